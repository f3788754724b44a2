#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TowerDefinition;

// The code that applies a skill. What a skill does is wired to named towers of the roster; each
// path reads its towers and amounts from the wiring table below.
enum class SkillPath : std::uint8_t {
    Intake,               // the hit enemy's skill intake applies the row's effect
    PassiveDamage,        // the four passive sums of the tower stats, by the row's reach
    PassiveAttackSpeed,
    PassiveCritDamage,
    PassiveCritChance,
    Initiative,           // the hit skills, inside each attack
    Kingslayer,
    HitOrMiss,
    GameSpeedWhilePlaced, // the game speed, while the tower is placed
    GameSpeedPerSpecial,  // the game speed, for every special tower within range
    Execute,              // the damage intake
    Splash,
    GoldAura,             // the kill payout, for enemies within range
    ExpAura,
    EnergyAura,
};
constexpr std::size_t kSkillPathCount = 15;

// Whom a passive sum reaches: towers within range, every tower once per support tower within range,
// or every tower.
enum class SkillReach : std::uint8_t { None, Aura, Combo, Mastery };

// What the skill intake does to the enemy.
enum class SkillEffect : std::uint8_t {
    None, Pierce, Berserk, Explosive, Slow, Weaken, GoldLust, ExpBoost, Headshot, Stun, Poison, EnergySource,
    Confuse, Assassinate, Teleport, Nuke, Drain, Restore, Bleed,
};

// How a row's amount relates to the catalogue's tier value: a percent as a fraction (Pierce Shot I,
// 250 %, is 2.5), the same number (seconds, counts, chance points), or no amount at all.
enum class AmountUnit : std::uint8_t { None, Fraction, Same };

// One skill slot of one tower and the code that applies it.
struct SkillWire {
    std::string_view tower;  // roster id
    int slot;                // 1..4
    std::string_view skill;  // catalogue name
    int tier;                // 1..4
    SkillPath path;
    SkillReach reach;
    SkillEffect effect;
    AmountUnit unit;
    // In double: execute compares health shares in double (0.06f lies below 0.06). The float paths
    // read `amount()`, the float of the value as written (the `f` literal they used before).
    std::array<double, 2> amounts;  // Hit-or-Miss: the low and the high bound

    float amount() const { return static_cast<float>(amounts[0]); }
    float secondAmount() const { return static_cast<float>(amounts[1]); }
};

class SkillWiring {
public:
    // Every wired skill, in roster order and slot order. Each path reads its towers in this order
    // (the passive sums the auras first, then the combos, then the masteries), which fixes the
    // float rounding of their sums.
    static std::span<const SkillWire> table();
    // One line for every way the towers' titles and the table disagree, naming the file, the
    // tower, its entry and `skills[k]`: every title is applied by exactly one row of the same tower,
    // slot, name and tier, every row names a title that is there, a row's amount is its tier value,
    // and a row reaches the skill intake exactly when its title fires (base cooldown below 999).
    // `towers` is in roster order.
    static void check(const std::vector<TowerDefinition>& towers, std::span<const SkillWire> wiring,
                      const std::string& fileName, std::vector<std::string>& errors);
};
