#pragma once
#include <string>

#include "_scripts/menus/ArtifactKinds.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One artifact kind in the artifacts panel: how many the player owns and what they add, faded
// while its tier is closed. The panel's cell table gives it its id, title and icon; its tier, cap
// and amount come from the kinds' table.
class ArtifactCell : public engine::Component {
public:
    // ---- Scene values, given by the artifacts panel's cell table ----
    std::string cellId;
    int tierNum = 1;
    // What one artifact adds, as its text shows it.
    int upgAmt = 1;
    // The count at which the cell shows " (max)": the draw cap.
    int maxLevel = 1;
    std::string title;
    std::string iconSprite;
    const ArtifactKinds::Kind* kind = nullptr;

    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* descText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;

    void updCell();
    // useAmt x useLvl, at least useAmt: a cell at count 0 shows what its first artifact adds.
    static int getIntUseAmt(int useAmt, int useLvl);
    // What `count` artifacts of this cell's kind add (one, for a count below 1).
    std::string description(int count) const;
};
