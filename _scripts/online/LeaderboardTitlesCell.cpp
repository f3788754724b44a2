/*
 * Measures the player's progress towards one title and shows it as a bar, a text and either a lock
 * or a checkbox. configure() fixes the title id and looks up its goal; progress() then turns the
 * id into a current value and its text. updCell() and clickedCheckbox() both compare that value
 * with neededVal, so what is drawn as unlocked and what can be chosen follow the same test. The
 * chosen title is not kept in the cell but in GameManager's lbTitleNum.
 */
#include "_scripts/online/LeaderboardTitlesCell.h"

#include <algorithm>
#include <charconv>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LeaderboardTitleCounts.h"
#include "_scripts/online/LeaderboardTitlesPanel.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

using Ladder = LeaderboardFlair::Ladder;

std::string n0(std::int64_t v) { return platform::Culture::format(static_cast<double>(v), "n0"); }

// Whole hours only, the rest is dropped: 100000 seconds are 1 day and 13600 seconds over, shown as
// "1d 3h".
std::string daysHours(std::int64_t seconds) {
    return std::to_string(seconds / 86400) + "d " + std::to_string(seconds % 86400 / 3600) + "h";
}

}  // namespace

// Numbers and strings take the same path, as dump() turns the number 7 into "7". The whole text
// must be used up, so "7a" and 7.5 are refused. id may already be overwritten when this returns
// false, so callers must go by the result.
bool readTitleId(const nlohmann::json& value, int& id) {
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    return ec == std::errc() && end == text.data() + text.size() && id >= 1 && id <= LeaderboardFlair::kTitleCount;
}

void LeaderboardTitlesCell::awake() { defineMethod("clickedCheckbox", &LeaderboardTitlesCell::clickedCheckbox); }

void LeaderboardTitlesCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardTitlesCell");
    // The null test comes first because readTitleId() needs a value to read. That function accepts
    // ids up to kTitleCount, so the narrower limit of 40 for these cells is checked here.
    if (const nlohmann::json* id = reader.take("cellId"); id == nullptr || !readTitleId(*id, cellId) || cellId > 40)
        reader.fail("cellId", "must be a ladder or challenge title id 1..40");
    reader.read("selectedBg", selectedBg);
    reader.readComponent("progText", progText);
    reader.readComponent("progSlider", progSlider);
    reader.read("checkBox", checkBox);
    reader.read("checkIcon", checkIcon);
    reader.read("lockIcon", lockIcon);
    reader.readComponent("banner", banner);
    reader.readComponent("bannerText", bannerText);
    reader.readComponent("bonusText", bonusText);
    reader.finish();
    // Looked up last, as it depends on the cellId read above. A goal of 0 or less keeps the title
    // locked in both updCell() and clickedCheckbox().
    neededVal = LeaderboardFlair::titleNeededVal(cellId);
}

// Dereferences GameManager::Instance without a test, so callers check it first.
LeaderboardTitlesCell::Progress LeaderboardTitlesCell::progress() const {
    const GameManager& gm = *GameManager::Instance;
    auto counted = [&](const char* label, std::int64_t v) { return Progress{v, label + n0(v) + " / " + n0(neededVal)}; };
    Ladder ladder{};
    int level = 0;
    // Ladder titles are settled here by their ladder. The level is filled in but not needed,
    // because neededVal already holds the goal of this step.
    if (LeaderboardFlair::ladderLevelOf(cellId, ladder, level)) {
        switch (ladder) {
            case Ladder::HighestWave: return counted("<b>Highest Wave:</b> ", gm.achHighestWaveValue);
            case Ladder::GemsSpent: return counted("<b>Gems Spent:</b> ", gm.statGemsSpent);
            case Ladder::EnemyKills: return counted("<b>Enemy Kills:</b> ", gm.achEnemyKillsValue);
            case Ladder::Prestiges: return counted("<b>Prestiges:</b> ", gm.achPrestigesValue);
            case Ladder::TimePlayed:
                return {gm.achTimePlayedValue,
                        "<b>Time Played:</b> " + daysHours(gm.achTimePlayedValue) + " / " + daysHours(neededVal)};
        }
    }
    const TowerManager* towers = TowerManager::Instance;
    // Same layout as counted(), but both numbers go through UIManager's number format.
    auto shortForm = [&](const char* label, std::int64_t v) {
        const UIManager& ui = *UIManager::Instance;
        return Progress{v, label + ui.convertNumberFormat(std::to_string(v)) + " / " + ui.convertNumberFormat(std::to_string(neededVal))};
    };
    switch (cellId) {
        // Without a tower manager the count is 0, so the title shows as locked.
        case 21: return counted("<b>Monsters:</b> ", towers ? LeaderboardTitleCounts::towersAtEvolution(*towers, 3) : 0);
        case 24: return counted("<b>Monsters:</b> ", towers ? LeaderboardTitleCounts::towersAtEvolution(*towers, 11) : 0);
        case 22: return counted("<b>Components:</b> ", gm.statPerfectTankProcs);
        case 23: {
            // A lower place is better, so it is turned round to grow towards the goal: place 1
            // gives 50, place 50 gives 1, and place 51 or worse gives 0. The text shows the place
            // itself.
            const std::int64_t v = std::max(0, 51 - gm.tournBestPlace);
            // Places above 99999 are shown as a dash instead of a number.
            if (gm.tournBestPlace > 99999) return {v, "<b>Best Place:</b> - / 1"};
            return {v, "<b>Best Place:</b> " + n0(gm.tournBestPlace) + " / 1"};
        }
        case 25: {
            // The best single type counts, not the sum: 3, 5, 1 and 0 maxed pets give 5.
            const auto pets = LeaderboardTitleCounts::maxedPetsByType(gm);
            return counted("<b>Maxed Pets:</b> ", *std::max_element(pets.begin(), pets.end()));
        }
        case 26: return counted("<b>Maxed Spells:</b> ", LeaderboardTitleCounts::maxedSpells(gm));
        case 32: return counted("<b>Completed Packs:</b> ", gm.achCardPacksValue);
        case 33: return shortForm("<b>Mob Kills:</b> ", gm.achSwarmKillsValue);
        case 34: return counted("<b>Tank Kills:</b> ", gm.achTankKillsValue);
        case 35: return counted("<b>Necro Kills:</b> ", gm.achTechKillsValue);
        case 36: return counted("<b>Highest Level:</b> ", gm.highestTowerLvl);
        case 37: return counted("<b>Total Evolutions:</b> ", gm.achEvolutionsValue);
        case 38: return shortForm("<b>Max Energy:</b> ", gm.statEnergyMax);
        case 39: return counted("<b>Tournaments:</b> ", gm.achTournamentsValue);
        case 40: return counted("<b>Achievements:</b> ", LeaderboardTitleCounts::achievementsAtLevel10(gm));
        // An id with no case gives value 0 and an empty text.
        default: return {};
    }
}

void LeaderboardTitlesCell::updCell() {
    const GameManager* gm = GameManager::Instance;
    const UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    // Everything that depends on the state is hidden first, so a redraw cannot leave the lock or
    // the tick of an earlier state behind.
    engine::setShown(selectedBg, false);
    engine::setShown(checkBox, false);
    engine::setShown(checkIcon, false);
    engine::setShown(lockIcon, false);
    // An id past the end of the sprite list keeps the banner's present picture.
    if (banner != nullptr && static_cast<std::size_t>(cellId) < ui->lbTitles.size())
        banner->sprite = ui->lbTitles[static_cast<std::size_t>(cellId)];
    if (bannerText != nullptr) bannerText->text = std::string(LeaderboardFlair::titleName(cellId));
    if (bonusText != nullptr) bonusText->text = std::string(LeaderboardFlair::titleBonus(cellId));
    const Progress p = progress();
    if (progText != nullptr) progText->text = p.text;
    // The bar keeps the single-precision quotient; reaching the goal is decided on whole numbers,
    // so a value one short of a large goal (its quotient already 1 in float) stays locked.
    const float share = neededVal > 0 ? static_cast<float>(p.value) / static_cast<float>(neededVal) : 0.0f;
    // Values past the goal are capped: 150 of 100 still gives a full bar.
    if (progSlider != nullptr) progSlider->setValue(std::min(1.0f, share));
    if (neededVal > 0 && p.value >= neededVal) {
        engine::setShown(checkBox, true);
        // Only an unlocked title can show as chosen; while the goal is not met, a matching
        // lbTitleNum shows just the lock.
        if (gm->lbTitleNum == cellId) {
            engine::setShown(selectedBg, true);
            engine::setShown(checkIcon, true);
        }
    } else {
        engine::setShown(lockIcon, true);
    }
}

void LeaderboardTitlesCell::clickedCheckbox() {
    GameManager* gm = GameManager::Instance;
    // Progress is measured again at the click, so the choice does not depend on what the last
    // redraw showed.
    if (gm == nullptr || neededVal <= 0 || progress().value < neededVal) return;
    // Set before the redraw, because updCell() compares each cell's id with it to move the tick
    // from the old title to this one.
    gm->lbTitleNum = cellId;
    if (LeaderboardTitlesPanel::Instance != nullptr) LeaderboardTitlesPanel::Instance->updAllCells();
    if (DataManager::Instance != nullptr) DataManager::Instance->updateBackendAvatarUrl();
}
