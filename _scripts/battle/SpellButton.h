#pragma once
#include <vector>

#include "_scripts/battle/ObjectPoolManager.h"
#include "engine/core/Component.h"

class Enemy;
namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}

// One of the four HUD spell slots. Its button casts the spell the record has equipped in the slot;
// the auto-cast of the record's frame step casts through it too. It shows the spell's icon, its
// active or cooldown time as a radial fill and in seconds, and the slot's auto-cast toggle.
class SpellButton : public engine::Component {
public:
    // 1 to 4: which of spellActive1 ... spellActive4 this slot shows.
    int spellSlotNum = 1;
    // The slot's widgets, bound by name in the scene; a slot made in code has none and only casts.
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* fillImage = nullptr;
    engine::GameObject* equipText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* autoButton = nullptr;
    engine::Text* autoText = nullptr;

    void awake() override;
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    void update() override;

    // Casts the slot's spell: counters, active and cooldown times, the wave marker, the sound and
    // effects, the instant effect and the 'Spellcaster' title. Nothing before the tutorial is done
    // and nothing while the spell is active or cooling down; an empty slot opens the spells menu.
    void useSpell();
    // The spell number equipped in this slot, 0 for none. A stored number outside 1 ... 12 is an
    // empty slot, with one warning for each such number the slot is given.
    int activeSpellNum() const;
    // Refreshes the slot from the record: icon, frame, the equip hint and the auto-cast toggle.
    void updPanel();
    // The slot's auto-cast toggle: Off -> Boss -> Auto -> Off, both flags written together.
    void clickedSpellAutocastHud();
    // The running state of the slot's spell: its button, frame, fill and seconds left.
    void updSpellStatus();
    // One free object of the pool over every tower on the current map's slots.
    static void doSpellParticlesOverTowers(ObjectPoolManager::ObjectPool useList);
    // The spells the tower stats read while they run (damage, attack speed, critical damage and
    // chance): their cast and their end refresh every tower on the map.
    static bool changesTowerStats(int spellNum);

    // The instant damage of spell 1: what every enemy of the field takes at the cast.
    static double mapDamage();
    // The health share of spell 2's hit on an enemy of that type.
    static float pctDamageShare(int enemyType);

private:
    enum class Look { Unset, Empty, Ready, Active, Cooling };
    void showLook(Look look);
    void showSeconds(float seconds);
    void castInstantEffect(int spellNum);

    Look look_ = Look::Unset;
    int shownSeconds_ = -1;
    mutable int warnedSpellNum_ = 0;
    // The field's enemies at a cast, copied: a kill takes its enemy out of the registry.
    std::vector<Enemy*> castTargets_;
};
