#include "_scripts/battle/SpellButton.h"

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/record/CommanderCells.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/LeaderboardTitles.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/screen/UIManager.h"

namespace {

constexpr int kSpellCasterCasts = 25;
constexpr int kSpellDps = 3, kSpellCritChance = 6, kSpellGameSpeed = 11, kSpellWeaken = 12;

}  // namespace

bool SpellButton::changesTowerStats(int spellNum) { return spellNum >= kSpellDps && spellNum <= kSpellCritChance; }

int SpellButton::activeSpellNum() const {
    const GameManager& gm = *GameManager::Instance;
    switch (spellSlotNum) {
        case 1:
            return gm.spellActive1;
        case 2:
            return gm.spellActive2;
        case 3:
            return gm.spellActive3;
        case 4:
            return gm.spellActive4;
        default:
            return 0;
    }
}

void SpellButton::useSpell() {
    if (DataManager::Instance == nullptr || !DataManager::Instance->doneTut) return;
    const int n = activeSpellNum();
    const SpellFields* spell = SpellFields::of(n);
    if (spell == nullptr) return;

    GameManager& gm = *GameManager::Instance;
    if (TowerManager* towers = TowerManager::Instance;
        towers != nullptr && CommanderCells::isPlaced(towers->commanderSpecial))
        gm.giveCommanderExp(*towers->commanderSpecial, 2);
    gm.statCurrRunSpells = NumberRules::addSaturated(gm.statCurrRunSpells, 1);
    gm.achSpellsUsedValue = NumberRules::addSaturated(gm.achSpellsUsedValue, 1);
    if (gm.achSpellsUsedValue == gm.getAchNeededValues("spellsUsed")) gm.announceAchievement("spellsUsed");
    gm.addValToMission("spellsUsed", 1);

    gm.*spell->activeTime = UIManager::getSpellActiveTime(n);
    gm.*spell->cooldownTime = UIManager::getSpellCooldownTime(n);
    gm.*spell->castWave = gm.onWaveNum;

    if (changesTowerStats(n)) {
        if (TowerManager::Instance != nullptr) TowerManager::Instance->updAllTowerStats();
    } else if (n == kSpellGameSpeed) {
        gm.setGameSpeed();
    } else if (n == kSpellWeaken && EnemyManager::Instance != nullptr) {
        for (Enemy* enemy : EnemyManager::Instance->listCurrEnemies) enemy->useMoveSpeed = enemy->calcUseMoveSpeed();
    }

    // 'Spellcaster': every one of the twelve spells cast in the same wave; each further cast in
    // that wave counts again.
    if (!gm.lbTitleSpellCaster && gm.spell1Wave > 0) {
        bool allSameWave = true;
        for (const SpellFields& other : kSpellFields) allSameWave = allSameWave && gm.*other.castWave == gm.spell1Wave;
        if (allSameWave &&
            (gm.lbTrackSpellCaster = NumberRules::addSaturated(gm.lbTrackSpellCaster, 1)) >= kSpellCasterCasts) {
            gm.lbTitleSpellCaster = true;
            UIManager::notifyOnScreen(
                LeaderboardTitles::unlockedText(LeaderboardTitles::Kind::SecretCyan, "Spellcaster"),
                &UIManager::spellsSprite, "+5");
        }
    }
}
