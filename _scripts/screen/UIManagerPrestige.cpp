// The prestige's front: the HUD's prestige button, the panel in which the player picks the next map,
// the white-out that shows the map and its perks before the prestige runs, the map perks' texts and
// the space background.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/Enemy.h"
#include "_scripts/battle/EnemyManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// Two constant tables drive everything here: maps name their two perks by id, and the perk table
// turns an id into a text and an icon. Opening the panel redraws it completely from GameManager's
// state, so clicking a cell stores the number and opens the panel again. Confirming turns the
// stored choice into newMapNum and the newMapPerk strings, shows them on the white-out and then
// raises isPrestiging. Those members carry the result onward, so they must be complete before the
// flag is set.
struct MapRow {
    const char* whiteOutTitle;
    const char* perk1;
    const char* perk2;
};
// Index = map number; cell k of the panel is map k - 1.
constexpr std::array<MapRow, UIManager::kMapCount> kMaps{{
    {"Enchanted\nForest", "bossRush", "prestigePts"},
    {"Snowfall", "dps", "moveSpeed"},
    {"Haunted\nDungeon", "skillCd", "spellCd"},
    {"Eerie\nCemetery", "range", "critChance"},
    {"Desert\nRun", "killExp", "gameSpeed"},
    {"Marketplace", "goldDrop", "swarmCd"},
}};

// The factor is the percentage at perk strength 1, and the sign sits in the prefix, so factors
// stay positive even for reductions. The icon is a member pointer because the sprite names live in
// the UIManager instance, which a constexpr table cannot reach.
struct PerkRow {
    std::string_view id;
    const char* prefix;
    float factor;
    const char* suffix;
    std::string UIManager::*icon;
};
// In the order the random map draws from.
constexpr std::array<PerkRow, 12> kPerks{{
    {"bossRush", "<b><color=yellow>+", 15.0f, "%</color></b> Boss Rush Max Wave", &UIManager::waveSprite},
    {"prestigePts", "<b><color=yellow>+", 20.0f, "%</color></b> Prestige Points", &UIManager::prestigePtsSprite},
    {"skillCd", "<b><color=yellow>-", 8.0f, "%</color></b> Skill Cooldown", &UIManager::skillCdSprite},
    {"spellCd", "<b><color=yellow>-", 8.0f, "%</color></b> Spell Cooldown", &UIManager::spellCdSprite},
    {"dps", "<b><color=yellow>+", 25.0f, "%</color></b> DPS", &UIManager::dpsSprite},
    {"moveSpeed", "<b><color=yellow>-", 10.0f, "%</color></b> Enemy Movement Speed", &UIManager::moveSpeedSprite},
    {"range", "<b><color=yellow>+", 10.0f, "%</color></b> Range", &UIManager::rangeSprite},
    {"critChance", "<b><color=yellow>+", 5.0f, "%</color></b> Crit Hit Chance", &UIManager::critChanceSprite},
    {"killExp", "<b><color=yellow>+", 3.0f, "%</color></b> Kill Exp", &UIManager::killExpSprite},
    {"gameSpeed", "<b><color=yellow>+", 20.0f, "%</color></b> Game Speed", &UIManager::gameSpeedFlatSprite},
    {"goldDrop", "<b><color=yellow>+", 20.0f, "%</color></b> Gold Drop", &UIManager::goldDropSprite},
    {"swarmCd", "<b><color=yellow>-", 10.0f, "%</color></b> Mob Cooldown Time", &UIManager::swarmCdSprite},
}};

// Returns null for an unknown or empty id, so callers must test the result. The row belongs to a
// static table, so the pointer stays valid.
const PerkRow* perkRow(std::string_view perk) {
    for (const PerkRow& row : kPerks)
        if (row.id == perk) return &row;
    return nullptr;
}

engine::Image* imageOf(engine::Button* button) {
    return button != nullptr ? button->gameObject().getComponent<engine::Image>() : nullptr;
}

// Space background: planets stand below the ground, left or right of the maps and behind them.
constexpr float kPlanetHeight = -10.0f;
constexpr float kPlanetMinX = -35.0f;
constexpr float kPlanetMaxX = 35.0f;
constexpr float kPlanetMinZ = -10.0f;
constexpr float kPlanetMaxZ = 35.0f;

}  // namespace

// Needs an existing GameManager. The ready branch leaves the notification badge as it is; the
// dimmed branch and openPrestigeMenu hide it.
void UIManager::updPrestigeButton() {
    const GameManager& gm = *GameManager::Instance;
    if (gm.currHighestWave < gm.prestigeReqWave) {
        engine::setShown(prestigeHudButtonNotif, false);
        paintHudButton(imageOf(prestigeHudButton), prestigeHudButtonIcon, prestigeHudButtonText, HudLook::Dimmed,
                       "W." + std::to_string(gm.prestigeReqWave));
    } else {
        paintHudButton(imageOf(prestigeHudButton), prestigeHudButtonIcon, prestigeHudButtonText, HudLook::Ready,
                       "Ready!");
    }
}

// Serves both as the opener and as the redraw after a click on a cell, so each part is set again
// from the current state and repeated calls do no harm.
void UIManager::openPrestigeMenu() {
    const GameManager& gm = *GameManager::Instance;
    engine::setShown(prestigePanel, true);
    engine::setShown(prestigeHudButtonNotif, false);
    engine::setShown(prestigeFirstNotifArrow, false);
    setText(prestigePanelRewardsText,
            "<color=yellow>+" + shortNumber(gm.prestigePointsEarned) + "</color> Prestige Points");
    // The previously selected cell is not remembered, so the highlight is taken off all cells
    // before the current one gets it.
    for (std::size_t k = 0; k < prestigeMapCells.size(); ++k) {
        setColor(prestigeMapCells[k], transparent);
        engine::setShown(prestigeMapChecks[k], false);
    }
    for (std::size_t k = 0; k < kMaps.size(); ++k)
        setText(prestigeMapPerkTexts[k],
                "<b>Perks:</b>\n" + getMapPerkText(kMaps[k].perk1) + "\n" + getMapPerkText(kMaps[k].perk2));
    // The bounds test keeps a stored number outside the cells from indexing past the arrays;
    // nothing is highlighted then.
    if (gm.mapNumSelected >= 0 && gm.mapNumSelected <= kRandomMapCell) {
        const auto cell = static_cast<std::size_t>(gm.mapNumSelected);
        setColor(prestigeMapCells[cell], colorCellSelected);
        engine::setShown(prestigeMapChecks[cell], true);
    }
    // Joining a tournament demands wave 100 whatever the normal requirement is: with
    // prestigeReqWave 60 and a highest wave of 80, a prestige is open but the tournament shows
    // "Wave 100 Required". The number must agree with kJoinWave of the tournament button.
    const int required = tournDoJoin ? 100 : gm.prestigeReqWave;
    if (gm.currHighestWave < required) {
        setText(prestigePanelPrestigeButtonText, "Wave " + std::to_string(required) + "\nRequired");
        disableButton(prestigePanelPrestigeButton, nullptr, prestigePanelPrestigeButtonText);
    } else {
        setText(prestigePanelPrestigeButtonText, tournDoJoin ? "Begin\nTournament!" : "Prestige!");
        enableButton(prestigePanelPrestigeButton, nullptr, prestigePanelPrestigeButtonText);
    }
}

void UIManager::prestigeClickedMapCell(int num) {
    GameManager::Instance->mapNumSelected = num;
    openPrestigeMenu();
}

// Does not test the required wave itself; it relies on openPrestigeMenu having disabled the button
// below it.
void UIManager::doPrestige() {
    GameManager& gm = *GameManager::Instance;
    engine::setShown(defeatPanel, false);
    defeatTimer = kDefeatSeconds;
    // Enemies without hit points are passed over, so whatever animation they are playing is not
    // replaced by the idle one.
    if (EnemyManager::Instance != nullptr)
        for (Enemy* enemy : EnemyManager::Instance->listCurrEnemies)
            if (enemy->currHp > 0.0 && enemy->animator != nullptr) enemy->animator->play("Idle");
    SoundManager::play("prestige");
    engine::setShown(prestigePanel, false);

    // A stored choice outside the cells (an edited record) counts as the first map.
    const int cell = gm.mapNumSelected >= 0 && gm.mapNumSelected <= kRandomMapCell ? gm.mapNumSelected : 0;
    engine::Random& random = engine().random;
    if (cell < kMapCount) {
        newMapPerk1 = kMaps[static_cast<std::size_t>(cell)].perk1;
        newMapPerk2 = kMaps[static_cast<std::size_t>(cell)].perk2;
        // An earlier random map may have left a third perk here. Emptying it makes
        // getPrestigePerkInfo hide the third text and icon.
        newMapPerk3.clear();
        newMapNum = cell;
    } else {
        // Drawing without replacement: each drawn id leaves the list, so the three perks differ.
        // If the first draw is 4 it takes "dps", and a second 4 then takes "moveSpeed", which has
        // moved up. The index is valid because the range excludes its upper bound.
        std::vector<std::string_view> left;
        for (const PerkRow& row : kPerks) left.push_back(row.id);
        for (std::string* perk : {&newMapPerk1, &newMapPerk2, &newMapPerk3}) {
            const auto drawn = static_cast<std::size_t>(random.range(0, static_cast<int>(left.size())));
            *perk = std::string(left[drawn]);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
        // The map is drawn apart from the perks, so a random Snowfall does not bring its own two
        // perks from the table.
        newMapNum = random.range(0, kMapCount);
    }

    // Indexed by newMapNum and not by cell, since the random cell has no row in kMaps.
    setText(prestigeWhiteBgText, kMaps[static_cast<std::size_t>(newMapNum)].whiteOutTitle);
    const std::array<const std::string*, 3> perks{&newMapPerk1, &newMapPerk2, &newMapPerk3};
    for (std::size_t i = 0; i < perks.size(); ++i) getPrestigePerkInfo(*perks[i], prestigePerkTexts[i], prestigePerkIcons[i]);
    engine::setShown(prestigeWhiteBg, true);
    isPrestiging = true;
}

// Drops the wish to join a tournament, or the next opening would still ask for wave 100.
// doPrestige hides the panel directly instead of calling this, so tournDoJoin keeps its value
// there.
void UIManager::exitPrestigeMenu() {
    tournDoJoin = false;
    engine::setShown(prestigePanel, false);
}

// The factor is scaled by the map perk strength, or by 1 when there is no GameManager. For "dps"
// at strength 1.2 the number is 25 * 1.2 = 30, shown with a plus. An id without a row gives "N/A".
std::string UIManager::getMapPerkText(std::string_view perk) {
    const PerkRow* row = perkRow(perk);
    if (row == nullptr) return "N/A";
    const float strength = GameManager::Instance != nullptr ? GameManager::Instance->getMapPerkBonus() : 1.0f;
    return row->prefix + valueToString(row->factor * strength) + row->suffix;
}

// An empty perk means an unused slot and hides both parts. An unknown id still shows its text as
// "N/A", while the image keeps its previous sprite.
void UIManager::getPrestigePerkInfo(const std::string& perk, engine::Text* text, engine::Image* image) {
    const bool used = !perk.empty();
    engine::setShown(text, used);
    engine::setShown(image, used);
    if (!used) return;
    setText(text, getMapPerkText(perk));
    if (image != nullptr)
        if (const PerkRow* row = perkRow(perk)) image->sprite = this->*row->icon;
}

void UIManager::updSpaceBg() {
    // A copy, because each look is erased once drawn so that no two planets take the same list
    // entry; listPlanetImages itself must stay whole for the next call.
    std::vector<std::string> looks = listPlanetImages;
    engine::Random& random = engine().random;
    for (engine::SpriteRenderer* planet : listPlanets) {
        // The scene refuses fewer looks than planets; nothing is drawn twice all the same.
        if (looks.empty()) break;
        const auto drawn = static_cast<std::size_t>(random.range(0, static_cast<int>(looks.size())));
        planet->sprite = looks[drawn];
        looks.erase(looks.begin() + static_cast<std::ptrdiff_t>(drawn));
        const float x = random.range(kPlanetMinX, kPlanetMaxX);
        const float z = random.range(kPlanetMinZ, kPlanetMaxZ);
        planet->gameObject().transform.position = {x, kPlanetHeight, z};
    }
}
