#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

class UIManager;

// The 25 kinds of daily mission: the id the counting code reports, the name its completion notice
// shows, the label and icon of its cell, and its requirements by slot with the factor the highest wave gives.
struct MissionKind {
    // Below `belowWave` the factor is `factor`; a ladder's steps are tested in order, and past the
    // last one `otherwise` holds.
    struct ScaleStep {
        int belowWave;
        float factor;
    };
    struct Scale {
        std::span<const ScaleStep> steps;
        float otherwise;
        float factorAt(int highestWave) const;
    };

    std::string_view id;
    std::string_view noticeName;
    std::string_view label;
    std::array<int, 9> targets;
    const Scale* scale;  // nullptr: the target is the entry as written
    std::string UIManager::*icon;

    // The kind of that id, or nullptr.
    static const MissionKind* find(std::string_view id);
    static std::span<const MissionKind> all();
};
