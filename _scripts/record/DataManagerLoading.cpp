// The loading sequence: which copy of the container is read, how it is applied to the record, the
// commanders and the towers, the repairs and one-time upgrades of old records, and the start of play.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "_scripts/battle/EnemyManager.h"
#include "_scripts/battle/TowerDefinitions.h"
#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/ArtifactKinds.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/LoadoutFields.h"
#include "_scripts/record/MissionSlot.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/record/SavedForm.h"
#include "_scripts/record/SpellFields.h"
#include "_scripts/record/StoredValueRepairs.h"
#include "_scripts/screen/MusicManager.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/world/AudioSource.h"
#include "platform/Culture.h"
#include "platform/Services.h"

namespace {

constexpr int kMapCount = UIManager::kMapCount;

// This game only ever writes decimal integers there; anything else counts as no play time, so the
// device copy wins.
int backendTimePlayed(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc() && ptr == end) return value;
    engine::Log::warning(std::string("the backend's ") + DataManager::kTimePlayedKey + " \"" + text +
                         "\" is not a whole number: counted as 0");
    return 0;
}

void showLoading(float progress, const std::string& text) {
    if (LoginManager::Instance != nullptr) LoginManager::Instance->setLoading(progress, text);
}

// A loading that cannot go on leaves its cover up with the reason; nothing is saved, because
// saving waits for a loaded game.
void stopLoading(DataManager& data, const std::string& text) {
    data.gameIsLoaded = false;
    if (LoginManager* login = LoginManager::Instance) login->setLoading(login->loadingProgress(), text);
}

constexpr const char* kUnreadableText = "Saved game unreadable, nothing was changed";
constexpr const char* kNewPlayerName = "NewPlayer";

void nameWhenEmpty(std::string& name, const std::string& fallback) {
    if (name.empty()) name = fallback;
}

// A special enemy killed just before the game closed is stored with no health left; it would come
// back unable to die, so it returns with 5 % of its health.
void repairSpecialEnemyHp(double& currHp, double maxHp) {
    if (currHp <= 0.0) currHp = std::max(1.0, std::nearbyint(maxHp * 0.05));
}

// Records begun before the first tower counted as owned hold a Unique Towers count one short of
// the towers they own, so the ladder's last level could never be reached.
void repairUniqueTowersCount(GameManager& gm, const TowerManager& towers) {
    if (towers.bee == nullptr || towers.bee->cards <= 0) return;
    const auto owned = std::count_if(towers.allTowers.begin(), towers.allTowers.end(),
                                     [](const Tower* tower) { return tower->cards > 0; });
    if (gm.achUniqueTowersValue != owned - 1) return;
    engine::Log::info("the Unique Towers count " + std::to_string(gm.achUniqueTowersValue) +
                      " left out the first tower: raised to the " + std::to_string(owned) + " towers owned");
    gm.achUniqueTowersValue = static_cast<int>(owned);
}

// The map of the run and the prestige panel's last pick index tables: a stored number outside them
// (an edited record) would show no map and start the next run on none.
void repairMapNumbers(GameManager& gm) {
    auto repair = [](int& mapNum, int highest, const char* field) {
        if (mapNum >= 0 && mapNum <= highest) return;
        engine::Log::warning(std::string("the stored ") + field + " " + std::to_string(mapNum) + " names no map: loaded as 0");
        mapNum = 0;
    };
    repair(gm.onMapNum, kMapCount - 1, "onMapNum");
    repair(gm.mapNumSelected, UIManager::kRandomMapCell, "mapNumSelected");
}

}  // namespace

void DataManager::loadData() {
    const LoginManager* login = LoginManager::Instance;
    const bool signedIn = login != nullptr && login->isConnectedBackend;
    engine::Log::info(signedIn ? "loading data: signed in to the game backend" : "loading data: not signed in");
    showLoading(0.4f, "Loading Data");
    keepNewGameContainer();
    // Only a successful read of this account's copy may allow writing it back.
    timePlayedServer = 999999999;
    if (!preferences) preferences = platform::Services::current().preferences;
    if (!backend) backend = platform::Services::current().backend;
    if (testResetGame || testLoadPlayer || testLoadLocal || !signedIn || !backend) {
        loadLocalData();
        return;
    }
    loadBackendData(login->backendPlayerId);
}

// The backend copy wins only with more play time than the device's; the answer arrives on a later
// frame, so it reaches the DataManager through Instance.
void DataManager::loadBackendData(const std::string& playerId) {
    const int deviceTimePlayed = preferences ? preferences->getInt(kTimePlayedKey, 0) : 0;
    backend->getUserData(
        playerId, {},
        [deviceTimePlayed](const platform::UserData& values) {
            DataManager* data = Instance;
            if (data == nullptr) return;
            int serverTimePlayed = 0;
            std::string userData;
            if (auto it = values.find(kTimePlayedKey); it != values.end()) serverTimePlayed = backendTimePlayed(it->second.value);
            if (auto it = values.find(kUserDataKey); it != values.end()) userData = it->second.value;
            // An empty backend copy holds nothing to load, and would otherwise start a new game
            // over the device copy.
            if (deviceTimePlayed >= serverTimePlayed || userData.empty()) {
                data->timePlayedServer = serverTimePlayed;
                data->loadLocalData();
                return;
            }
            encoding::SavedFormError error;
            auto json = data->loadSavedForm(userData, error);
            if (!json) {
                // This run never writes the backend, so the copy stays there for a later look.
                engine::Log::error("the saved record on the server cannot be read (" + error.message() +
                                   "); loading the device copy");
                data->loadLocalData();
                return;
            }
            data->timePlayedServer = serverTimePlayed;
            engine::Log::info("loaded user data from server (" + std::to_string(json->size()) + " characters)");
            data->loadScene();
        },
        [](const platform::BackendError& error) {
            engine::Log::warning("failed to load user data from server // code = " + error.name);
            if (Instance != nullptr) Instance->loadLocalData();
        });
}

void DataManager::loadLocalData() {
    const bool resetGame = testResetGame, loadPlayer = testLoadPlayer;
    testResetGame = testLoadPlayer = testLoadLocal = false;
    if (resetGame) {
        engine::Log::info("loading as a new player (developer switch)");
    } else if (loadPlayer) {
        encoding::SavedFormError error;
        if (!loadSavedForm(testUserData, error)) {
            engine::Log::error("the developer test record cannot be read (" + error.message() + ")");
            stopLoading(*this, kUnreadableText);
            return;
        }
    } else {
        const DeviceCopy copy = readDeviceCopy();
        switch (copy.status) {
            case DeviceCopy::Status::Missing: engine::Log::info("no saved record on this device: a new game starts"); break;
            case DeviceCopy::Status::Read:  // already in the container
                engine::Log::info("loaded the saved record on this device (" + std::to_string(copy.json.size()) +
                                  " characters)");
                break;
            case DeviceCopy::Status::Unreadable:
                // The player can play on with a new game only when nothing of theirs can be lost
                // by it: readDeviceCopy has kept the unreadable text aside (or it was empty).
                if (!copy.safeToReplace) {
                    engine::Log::error("loading stopped: the saved record on this device cannot be read (" +
                                       copy.reason + ") and could not be kept aside");
                    stopLoading(*this, kUnreadableText);
                    return;
                }
                engine::Log::error("starting a new game in place of the saved record on this device, which cannot be read");
                break;
        }
    }
    loadScene();
}

void DataManager::loadScene() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) {
        engine::Log::error("loading stopped: the scene has no GameManager");
        return;
    }
    showLoading(0.75f, "Starting Game");
    const double version = GameManager::VersionToDouble(engine().app.version);
    if (version < highestVersionPlayed) {
        engine::Log::error("Incompatible Version: the saved record was written by a newer version of the game (" +
                           platform::Culture::enUS().formatNumber(highestVersionPlayed, "f0") + " > " +
                           platform::Culture::enUS().formatNumber(version, "f0") + "); nothing is loaded or saved");
        if (UIManager* ui = UIManager::Instance; ui != nullptr && ui->incompatibleVersionsCover != nullptr)
            ui->incompatibleVersionsCover->setActive(true);
        stopLoading(*this, "Incompatible Version");
        return;
    }
    // Every record load ends the battle that ran: nothing it scheduled may act on this record.
    if (EnemyManager::Instance != nullptr) EnemyManager::Instance->startNewBattle();

    std::string error;
    if (!gm->loadData(GameManagerData, &error)) {
        engine::Log::error("loading stopped: the stored game record is unreadable (" + error + ")");
        stopLoading(*this, kUnreadableText);
        return;
    }
    if (!ensureTowerRoster()) {
        stopLoading(*this, kUnreadableText);
        return;
    }
    highestVersionPlayed = std::max(highestVersionPlayed, version);
    if (LoginManager::Instance != nullptr && !LoginManager::Instance->backendPlayerId.empty())
        gm->playerId = LoginManager::Instance->backendPlayerId;

    repairMapNumbers(*gm);
    if (UIManager* ui = UIManager::Instance) {
        ui->showMap(gm->onMapNum);
        ui->updSpaceBg();
    }
    gm->setMapPlacementsPath();
    loadCommandersAndTowers();
    gm->calcBaseKillGold();
    gm->calcBaseKillExp();
    repairLoadedValues();
    // Only values in range take effect: a stored speed slider of 50 would multiply the speed.
    applyStoredSettings();
    gm->setGameSpeed();
    // A record without missions (a new player's first start) draws them now; the badges show
    // what the stored record has ready.
    if (gm->misTitle1.empty()) gm->resetDailyMissions();
    gm->checkAchievementsCompleted();
    gm->checkMissionsCompleted();
    if (UIManager* ui = UIManager::Instance) {
        // The shop and the resource panel's plus button open at wave 50.
        if (gm->achHighestWaveValue <= 49) {
            ui->disableButton(ui->storeMainMenuButton, ui->storeMainMenuIcon, ui->storeMainMenuText);
            if (ui->resPlusButton != nullptr) ui->resPlusButton->setActive(false);
        }
        ui->updateWavePanel();
        ui->updateResPanel();
        ui->updateSpellsPanel();
        ui->updPrestigeButton();
        ui->updSwarmEnemyButton();
        // The server-time step shows them when they are due.
        if (ui->eventButton != nullptr) ui->eventButton->setActive(false);
        if (ui->dailyPlayButton != nullptr) ui->dailyPlayButton->setActive(false);
        // The bonus button's cooldown starts anew with every start.
        ui->videoAdTimer = UIManager::kVideoAdCooldownSeconds;
        ui->updVideoAdButton();
        ui->updPromoRectPos();
        ui->showPrivacyPanelWhenDue();
    }
    // The server-time step ends the loading (finishLoadingScene), at once when offline.
    gm->checkTimes(true);
}

// The roster is the tower manager's (it builds it before the first frame's updates); without its
// 40 towers no saved record can be applied.
bool DataManager::ensureTowerRoster() {
    const TowerManager* towers = TowerManager::Instance;
    if (towers == nullptr || towers->allTowers.size() != TowerDefinitions::rosterOrder.size()) {
        engine::Log::error(towers == nullptr ? "loading stopped: the scene has no TowerManager"
                                             : "loading stopped: the tower roster is not complete");
        gameIsLoaded = false;
        return false;
    }
    return true;
}

void DataManager::loadCommandersAndTowers() {
    TowerManager& towers = *TowerManager::Instance;
    const std::array<Commander*, 5> commanders{towers.commanderDps, towers.commanderSupport, towers.commanderDebuff,
                                               towers.commanderSpecial, towers.commanderExotic};
    const auto commanderTexts = commanderData();
    // As for the towers below: only the commanders of the record being loaded may find a slot taken.
    towers.releaseCommanderSlots();
    for (std::size_t i = 0; i < commanders.size(); ++i) {
        std::string error;
        if (commanders[i] && !commanders[i]->loadData(*commanderTexts[i], &error))
            engine::Log::warning("commander " + std::to_string(i + 1) + ": the stored record is unreadable (" + error +
                                 "); it keeps its values");
    }
    // A record loaded again (a cloud take-over, a loadout) may swap towers between slots: only the
    // towers of the record being loaded may find a slot or a pet taken.
    towers.releaseSlotsAndPets();
    const auto towerTexts = towerData();
    for (std::size_t k = 0; k < towerTexts.size() && k < towers.allTowers.size(); ++k)
        if (towers.allTowers[k]) towers.allTowers[k]->loadData(*towerTexts[k]);
}

void DataManager::repairLoadedValues() {
    GameManager& gm = *GameManager::Instance;
    StoredValueRepairs::apply(gm, *TowerManager::Instance);
    for (int map = 0; map < TowerLoadoutFields::kMaps; ++map)
        for (int loadout = 1; loadout <= 3; ++loadout)
            nameWhenEmpty(gm.*TowerLoadoutFields::of(map, loadout)->name, "Loadout" + std::to_string(loadout));
    // A slot holds a spell number (0 for none) that indexes the spell tables.
    for (int* slot : {&gm.spellActive1, &gm.spellActive2, &gm.spellActive3, &gm.spellActive4})
        if (*slot < 0 || *slot > static_cast<int>(kSpellFields.size())) *slot = 0;
    // A cooldown is never shorter than half of what the spell's full cooldown is now.
    for (int spell = 1; spell <= static_cast<int>(kSpellFields.size()); ++spell) {
        float& cooldown = gm.*SpellFields::of(spell)->cooldownTime;
        const float half = UIManager::getSpellCooldownTime(spell) / 2.0f;
        if (cooldown > 0.0f && cooldown < half) cooldown = half;
    }
    repairSpecialEnemyHp(gm.tankEnemyCurrHp, gm.tankEnemyMaxHp);
    repairSpecialEnemyHp(gm.techEnemyCurrHp, gm.techEnemyMaxHp);
    repairUniqueTowersCount(gm, *TowerManager::Instance);
    // A rotation number no bonus has would make the next claim grant nothing.
    if (gm.videoAdRotation < 0 || gm.videoAdRotation >= UIManager::kVideoAdRewardCount) {
        engine::Log::warning("record: the stored videoAdRotation " + std::to_string(gm.videoAdRotation) +
                             " names no bonus and loads as 0");
        gm.videoAdRotation = 0;
    }
}

// The frame-rate button only knows these targets; any other stored one could never be changed.
void DataManager::applyStoredSettings() {
    GameManager& gm = *GameManager::Instance;
    engine::AppInfo& app = engine().app;
    app.qualityLevel = gm.settingsHighQuality ? 1 : 0;
    constexpr std::array<int, 4> kFrameRates{30, 60, 90, 120};
    if (std::find(kFrameRates.begin(), kFrameRates.end(), gm.settingsFps) == kFrameRates.end()) {
        const int fallback = app.onPhone() ? 30 : 60;
        // 0 is a new record's "not chosen yet".
        if (gm.settingsFps != 0)
            engine::Log::warning("record: the stored settingsFps " + std::to_string(gm.settingsFps) +
                                 " is not a frame rate the game offers and loads as " + std::to_string(fallback));
        gm.settingsFps = fallback;
    }
    app.targetFrameRate = gm.settingsFps;
    for (engine::AudioSource* source : {SoundManager::source(), MusicManager::source()})
        if (source != nullptr) source->setVolume(gm.settingsVolume);
}

void DataManager::finishLoadingScene() {
    GameManager& gm = *GameManager::Instance;
    if (doneTut) {
        applyOneTimeUpgrades();
    } else {
        startNewPlayer();
    }
    // After the upgrades, which fill the ninth slot of an old record.
    gm.warnDamagedMissionSlots();
    // The hint arrow to the play button, during a player's first starts.
    if (gm.showedPauseArrowStart < 3 || gm.achHighestWaveValue <= 99) {
        gm.showedPauseArrowStart = NumberRules::addSaturated(gm.showedPauseArrowStart, 1);
        if (UIManager* ui = UIManager::Instance; ui != nullptr && ui->arrowToPlayButton != nullptr)
            ui->arrowToPlayButton->setActive(true);
    }
    // The full recalculation, the ready-to-evolve markers included.
    gm.updEverything();
    TowerManager::Instance->updCommanderPlacements();
    gameIsLoaded = true;
    // The saved score of an ended tournament, which the loading's own status check could not push
    // before the record counted as loaded: a player who quits soon after must still rank with it.
    if (gm.tournStatus == 4 && !gm.tournScorePushed) gm.pushSavedTournScore();
    // A player who quit with an artifact pending finds its badge back.
    if (ArtifactKinds::pending(gm) >= 1 && !ArtifactKinds::anyCountBelowZero(gm))
        if (UIManager* ui = UIManager::Instance; ui != nullptr && ui->artPanelNotif != nullptr) {
            ui->artPanelNotif->setActive(true);
            ui->updUpgPanelNotif();
        }
    if (EnemyManager::Instance != nullptr) EnemyManager::Instance->spawnNewWave();
    if (LoginManager* login = LoginManager::Instance; login != nullptr && login->loadingPanel != nullptr)
        login->loadingPanel->setActive(false);
    if (MusicManager* music = MusicManager::Instance; music != nullptr && gm.settingsMusic) music->playMusic();
}

// A new player sees the intro over the hidden board, then the tutorial, which builds the first
// towers and saves the record at its end; until then nothing is saved, so a player who quits
// midway starts as a new player again. There is nothing old to upgrade.
void DataManager::startNewPlayer() {
    // A new record shows on the leaderboards with the default name, icon and title.
    updateBackendDisplayName(kNewPlayerName);
    updateBackendAvatarUrl();
    if (UIManager* ui = UIManager::Instance) ui->startNewPlayerScreens();
    for (bool* flag : {&hasV1, &hasV2, &hasV3, &hasV4, &hasV5, &hasV6, &hasV7, &hasV8}) *flag = true;
}

// Each upgrade runs once, in order, and sets its flag afterwards.
void DataManager::applyOneTimeUpgrades() {
    GameManager& gm = *GameManager::Instance;
    const std::vector<Tower*>& roster = TowerManager::Instance->allTowers;
    if (!hasV1) {
        gm.resGameSpeed = std::min(gm.resGameSpeed, 5);
        gm.tournGameSpeed = std::min(gm.tournGameSpeed, 5);
        for (Tower* tower : roster) {
            const EvolutionExp exp = rebasedEvolutionExp(tower->towerInfo.rarity, tower->evolveLvl, tower->evolveCurrExp);
            tower->evolveCurrExp = exp.currExp;
            tower->evolveNextExp = exp.nextExp;
        }
        hasV1 = true;
    }
    if (!hasV2) {
        for (Tower* tower : roster) {
            const CardMilestone milestone = cardMilestoneFor(tower->cards);
            tower->cardsMilestoneLevel = milestone.level;
            tower->cardsMilestoneLastAmt = milestone.lastAmt;
            tower->cardsMilestoneNextReq = milestone.nextReq;
        }
        hasV2 = true;
    }
    if (!hasV3) {
        // Records from the eight-mission days: the requirements follow today's tables, and the
        // ninth slot gets a mission.
        for (int k = 1; k <= kMissionSlots - 1; ++k)
            gm.*MissionSlot::of(k)->reqValue = gm.getMissionNeededValues(gm.*MissionSlot::of(k)->title, k);
        gm.misTitle9 = "enemyKills";
        gm.misReqValue9 = gm.getMissionNeededValues(gm.misTitle9, 9);
        gm.checkMissionsCompleted();
        hasV3 = true;
    }
    if (!hasV4) {
        // The ninth slot of the first upgrade repeated a mission the other eight often held.
        if (gm.misTitle9 == "enemyKills" && gm.misValue9 == 0) {
            constexpr std::array<std::string_view, 13> kNinthSlotChoices{
                "enemyKills", "totalWaves", "bossKills", "swarmKills", "critHits",       "skillsUsed", "spellsUsed",
                "towerCards", "towerLevels", "prestiges", "timePlayed", "resHaulerKills", "tankKills"};
            const auto heldByOthers = [&](std::string_view id) {
                for (int k = 1; k <= kMissionSlots - 1; ++k)
                    if (gm.*MissionSlot::of(k)->title == id) return true;
                return false;
            };
            const auto free = std::find_if_not(kNinthSlotChoices.begin(), kNinthSlotChoices.end(), heldByOthers);
            if (free != kNinthSlotChoices.end()) gm.misTitle9 = std::string(*free);
            gm.misReqValue9 = gm.getMissionNeededValues(gm.misTitle9, 9);
            gm.checkMissionsCompleted();
        }
        hasV4 = true;
    }
    if (!hasV5) {
        for (Tower* tower : roster) tower->baseDps = baseDpsForRarity(tower->towerInfo.rarity);
        hasV5 = true;
    }
    if (!hasV8) {
        grantEarlierLeaderboardTitles();
        hasV8 = true;
    }
    // A title bonus once stored with the wrong step.
    if (gm.lbTitleDpsBoost == 3.5f) gm.lbTitleDpsBoost = 5.0f;
}

double DataManager::baseDpsForRarity(int rarity) {
    static constexpr std::array<double, 8> kBaseDps{10.0, 12.5, 18.75, 32.8125, 65.625, 147.65625, 369.140625,
                                                    1015.13671875};
    return std::nearbyint(kBaseDps[static_cast<std::size_t>(std::clamp(rarity, 1, 8) - 1)]);
}

DataManager::CardMilestone DataManager::cardMilestoneFor(int cards) {
    const int repeats = cards - 1;
    if (repeats < 5) return {};
    // The repeat cards milestone n asks for, in single precision: 15, 45, 100, ... Compared as a
    // real number, so the requirement past the largest card count never has to fit an int.
    auto required = [](int n) {
        const float nf = static_cast<float>(n);
        return std::trunc(1.25f * nf * nf * (nf + 1.0f));
    };
    int lastAmt = 5;
    for (int n = 2;; ++n) {
        const float req = required(n);
        if (static_cast<double>(repeats) < req)
            return {n, lastAmt, static_cast<int>(std::min(static_cast<double>(req), 2147483647.0))};
        lastAmt = static_cast<int>(req);
    }
}

DataManager::EvolutionExp DataManager::rebasedEvolutionExp(int rarity, int evolveLvl, double evolveCurrExp) {
    double step = rarity >= 1 && rarity <= 8 ? std::ldexp(2000.0, rarity - 1) : 0.0;
    double spent = 0.0;
    for (int i = 0; evolveLvl >= i + 2; ++i) {
        // Past this point every further step adds nothing new: no cost at all, or a cost and a sum
        // that have both overflowed to infinity. A stored level in the billions then loads at once.
        if (step == 0.0 || (std::isinf(step) && std::isinf(spent))) break;
        spent += step;
        step = std::nearbyint(step * Tower::evolveExpFactor(i + 2));
    }
    return {std::max(0.0, evolveCurrExp - spent), step};
}
