// What a hit and a kill show: the critical hit's sound and effect, the damage number, the death
// and reward sounds, the reward effect and the reward texts of kills and farm hits. Each picture
// has its setting and its pool; a setting that is off or a pool with nothing free skips the
// picture, never the hit or the payout. The jitter draws from the game's random source only when
// a number is shown. Numbers are written into buffers their texts keep: a hit asks the heap for
// nothing.
#include <optional>
#include <string>

#include "_scripts/battle/DmgTextTemplate.h"
#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/GoldTextTemplate.h"
#include "_scripts/battle/ObjectPoolManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/UtilityMethods.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Damage numbers: plain, critical, and 5 larger for a skill hit.
constexpr float kDmgSize = 20.0f;
constexpr float kCritDmgSize = 25.0f;
constexpr float kSkillDmgGrowth = 5.0f;
// Reward texts stand beside the enemy; energy, then gems, below the gold.
constexpr float kRewardSide = 0.4f;
constexpr float kKillEnergyDrop = 1.25f;
constexpr float kFarmEnergyDrop = 1.1f;
constexpr float kGemsDrop = 2.5f;

bool particlesOn() { return GameManager::Instance->settingsParticleEffects; }

// "+" or "-" and the short form of a whole value, written into the text without temporaries that
// outgrow a string's inline room.
void writeShortNumber(engine::Text& text, char sign, WholeDigits& digits, double value) {
    text.text.assign(1, sign);
    text.text += UIManager::convertNumberFormat(digits.of(value), GameManager::Instance->settingsScientificNotation);
}

GoldTextTemplate* freeRewardText(const std::vector<GoldTextTemplate*>& pool) {
    GoldTextTemplate* shown = ObjectPoolManager::getGoldText(pool);
    return shown != nullptr && shown->text != nullptr ? shown : nullptr;
}

}  // namespace

void Enemy::showCritHit() {
    SoundManager::play("critHit");
    if (particlesOn())
        ObjectPoolManager::showAt(&ObjectPoolManager::enemyCritHit,
                                  gameObject().worldPosition() + engine::Vec3{0.0f, 0.5f * enemyHeight, 0.0f});
}

void Enemy::spawnDmgText(double dmg, bool isCrit, bool isSkillHit) {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (!GameManager::Instance->settingsTextDamage || pools == nullptr || enemyUiFollower == nullptr) return;
    engine::Text* number = ObjectPoolManager::getText(pools->textDmg);
    if (number == nullptr) return;
    auto& mover = *number->gameObject().getComponent<DmgTextTemplate>();
    writeShortNumber(*number, '-', mover.digits, dmg);
    number->color = isSkillHit ? UIManager::cyan : isCrit ? UIManager::red : UIManager::white;
    number->fontSize = (isCrit ? kCritDmgSize : kDmgSize) + (isSkillHit ? kSkillDmgGrowth : 0.0f);
    const float rise = 0.25f * enemyHeight + engine().random.range(-0.1f, 0.1f);
    // As the skill words: the number hangs on the anchor over the enemy's feet with the screen
    // offset of the raised point.
    const engine::Vec3 here = gameObject().worldPosition();
    const std::optional<engine::Vec2> feet = UtilityMethods::worldToCanvasPoint(engine(), here);
    const std::optional<engine::Vec2> raised =
        UtilityMethods::worldToCanvasPoint(engine(), here + engine::Vec3{0.0f, rise, 0.0f});
    mover.spawnAt(enemyUiFollower, feet && raised ? *raised - *feet : engine::Vec2{});
}

void Enemy::petSpawnGoldText(double amount) {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (!GameManager::Instance->settingsTextGoldDrop || pools == nullptr) return;
    GoldTextTemplate* shown = freeRewardText(pools->textGold);
    if (shown == nullptr) return;
    writeShortNumber(*shown->text, '+', shown->digits, amount);
    shown->setLook(UIManager::Instance->goldSprite, 1.0f, UIManager::colorGoldText, 24.0f);
    shown->spawnAt(gameObject().worldPosition() + engine::Vec3{kRewardSide, 0.5f * enemyHeight, 0.0f});
}

void Enemy::petSpawnEnergyText(int amount) {
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (!GameManager::Instance->settingsTextGoldDrop || pools == nullptr) return;
    GoldTextTemplate* shown = freeRewardText(pools->textEnergy);
    if (shown == nullptr) return;
    shown->text->text.assign(1, '+');
    shown->text->text += platform::Culture::format(amount, "n0");
    shown->setLook(UIManager::Instance->energySprite, 1.0f, UIManager::green, 28.0f);
    shown->spawnAt(gameObject().worldPosition() +
                   engine::Vec3{kRewardSide, 0.5f * enemyHeight - kFarmEnergyDrop, 0.0f});
}

void Enemy::showKillReward(const KillReward& reward) {
    if (particlesOn()) ObjectPoolManager::showAt(&ObjectPoolManager::goldDrop, gameObject().worldPosition());
    const ObjectPoolManager* pools = ObjectPoolManager::Instance;
    if (!GameManager::Instance->settingsTextGoldDrop || pools == nullptr) return;
    const UIManager& ui = *UIManager::Instance;
    const engine::Vec3 here = gameObject().worldPosition();
    const float h = 0.5f * enemyHeight;
    auto at = [&](float height) { return here + engine::Vec3{kRewardSide, height, 0.0f}; };

    if (reward.gold > 0.0) {
        if (GoldTextTemplate* shown = freeRewardText(reward.bossText ? pools->textGoldBoss : pools->textGold)) {
            writeShortNumber(*shown->text, '+', shown->digits, reward.gold);
            float size = reward.bossText ? 28.0f : 24.0f;
            if (reward.goldLust) size += 4.0f;
            if (reward.swarmOrTank) size += 4.0f;
            const std::string* icon = &ui.goldSprite;
            engine::Color color = UIManager::colorGoldText;
            float iconScale = reward.goldLust || reward.bossText || reward.swarmOrTank ? 1.2f : 1.0f;
            if (reward.is2x && reward.is10x) {
                icon = &ui.gold12xSprite, color = UIManager::colorGold10xText, size += 10.0f, iconScale = 1.5f;
            } else if (reward.is2x || reward.safe) {
                icon = reward.is2x ? &ui.gold2xSprite : &ui.gold3xSprite;
                color = UIManager::colorGold2xText, size += 4.0f, iconScale = 1.2f;
            } else if (reward.is10x) {
                icon = &ui.gold10xSprite, color = UIManager::colorGold10xText, size += 7.0f, iconScale = 1.35f;
            }
            shown->setLook(*icon, iconScale, color, size);
            shown->spawnAt(at(h));
        }
    }
    if (reward.energy > 0) {
        const bool bossEnergy = enemyType == kMiniBoss || enemyType == kStageBoss || enemyType == kResHauler ||
                                enemyType == kTank;
        if (GoldTextTemplate* shown = freeRewardText(bossEnergy ? pools->textEnergyBoss : pools->textEnergy)) {
            shown->text->text.assign(1, '+');
            shown->text->text += platform::Culture::format(static_cast<double>(reward.energy), "n0");
            shown->setLook(ui.energySprite, enemyType == kTank ? 1.25f : 1.0f, UIManager::green, shown->text->fontSize);
            shown->spawnAt(at(h - kKillEnergyDrop));
        }
    }
    // The gem and tech texts are single objects whose look the scene sets.
    if (reward.gems > 0)
        if (GoldTextTemplate* shown = freeRewardText(pools->textGem)) {
            shown->text->text.assign(1, '+');
            shown->text->text += platform::Culture::format(static_cast<double>(reward.gems), "n0");
            shown->spawnAt(at(h - kGemsDrop));
        }
    if (reward.techPts > 0)
        if (GoldTextTemplate* shown = freeRewardText(pools->textTech)) {
            shown->text->text.assign(1, '+');
            shown->text->text += platform::Culture::format(static_cast<double>(reward.techPts), "n0");
            shown->spawnAt(at(h));
        }
}
