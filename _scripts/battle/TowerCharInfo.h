#pragma once
#include <string>

#include "_scripts/battle/TowerDefinitions.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class OutlineRenderer;
}  // namespace engine

// One evolution look of a tower: a child object of the tower with its own name, icon, clips and
// outline. The tower shows one of its three looks at a time.
class TowerCharInfo : public engine::Component {
public:
    std::string towerName;
    std::string towerIcon;  // sprite name
    TowerClip idle;
    TowerClip attack;
    engine::Animator* animator = nullptr;        // on this look's object, when it has one
    engine::OutlineRenderer* objOutline = nullptr;

    // The animator's speed parameter, written by the tower's stat refresh.
    static inline const std::string animSpeedParameter = "AnimSpeed";

    void setLook(const TowerLookDefinition& look);
    void awake() override;
    // The shared "tower idle" and "tower attack" states play this look's own clips.
    void start() override;
};
