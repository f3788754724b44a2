#pragma once
#include <array>
#include <string>
#include <vector>

#include "_scripts/battle/Commander.h"
#include "_scripts/battle/Tower.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CommanderPlacement;
class Enemy;
class Pet;
class TowerPlacement;
class TowerUiFollower;
namespace engine {
class Image;
class PropertyReader;
class Text;
}

// Holds the player's roster: the 40 towers (their index is their save slot) and the five
// commanders.
class TowerManager : public engine::Component {
public:
    static TowerManager* Instance;

    ~TowerManager() override;
    void awake() override;
    void start() override;
    // Makes the roster's 40 tower objects in this manager's scene from data/towers.json; throws
    // TowerDataError when the file cannot be used.
    void buildShippedRoster();
    // Makes the five commander objects from data/commanders.json; throws TowerDataError when the
    // file cannot be used.
    void buildShippedCommanders();
    // Makes the 24 pet objects from data/pets.json; throws TowerDataError when the file cannot be
    // used.
    void buildShippedPets();

    std::vector<Tower*> allTowers;
    Commander* commanderDps = nullptr;
    Commander* commanderSupport = nullptr;
    Commander* commanderDebuff = nullptr;
    Commander* commanderSpecial = nullptr;
    Commander* commanderExotic = nullptr;

    // ---- Roster and tower stats ----
    // The towers of each rarity 1..8, read by the card decks.
    std::vector<Tower*> commonTowers, uncommonTowers, rareTowers, epicTowers, legendaryTowers, mythicTowers,
        immortalTowers, godlyTowers;
    // A tower outside the roster, shown by the statistics panel.
    Tower* emptyTower = nullptr;
    // The roster towers by name: the formulas single towers out through these.
    Tower *bee = nullptr, *bird = nullptr, *rabbit = nullptr, *flower = nullptr, *sunflower = nullptr,
        *deliverybot = nullptr, *plantspore = nullptr, *blossom = nullptr, *mushroom = nullptr, *ghost = nullptr,
        *skeleton = nullptr, *cat = nullptr, *bat = nullptr, *mole = nullptr, *tentaclebot = nullptr,
        *target = nullptr, *crab = nullptr, *spider = nullptr, *dog = nullptr, *bomb = nullptr,
        *cactus = nullptr, *ballbot = nullptr, *creeper = nullptr, *worm = nullptr, *soul = nullptr,
        *wolf = nullptr, *firedragon = nullptr, *golem = nullptr, *oneeyebot = nullptr, *shade = nullptr,
        *firemage = nullptr, *angel = nullptr, *icemage = nullptr, *deathmage = nullptr, *windmage = nullptr,
        *nexusbot = nullptr, *darkdragon = nullptr, *snake = nullptr, *scorpion = nullptr, *reaper = nullptr;
    // Slot sprites: free and occupied.
    std::string placementEmpty = "placementEmpty";
    std::string placementActive = "placementActive";

    // Takes the 40 roster towers in roster order and fills the named fields, the rarity lists and
    // the skill wiring.
    void setRoster(std::vector<Tower*> roster);
    // Takes the five commanders in type order (1 damage ... 5 exotic) and fills the named fields.
    void setCommanders(std::vector<Commander*> commanders);
    // Takes the 24 pets, six per type in slot order, and fills allPets and the lists of each type.
    void setPets(std::vector<Pet*> pets);
    // A roster tower whose skill a path applies, and the skill's wiring row.
    struct WiredSource {
        Tower* tower;
        const SkillWire* wire;
    };
    // The towers whose skills a path applies, in the wiring table's order, the passive sums' sources
    // as auras, then combos, then masteries (the order their float sums have always had).
    const std::vector<WiredSource>& wiredSources(SkillPath path) const {
        return wiredSourcesByPath[static_cast<std::size_t>(path)];
    }
    // The pets of a tower type (1 damage ... 4 special); an empty list for any other type.
    const std::vector<Pet*>& petsOfType(int towerType) const;
    // Pet slotNum (1 to 6) of a tower type's list; none when the list has no such pet.
    Pet* pet(int towerType, int slotNum) const;
    // The current map's tower slot of that number (1 up); none for a number the map lacks.
    TowerPlacement* towerSlot(int placeNum) const;
    // The towers on the current map's slots, in slot order.
    std::vector<Tower*> towersOnSlots() const;
    // Lets go of every tower slot of every map and every pet, before a record's towers take theirs.
    void releaseSlotsAndPets();
    // Every tower and commander slot of every map lets go of what it held and shows empty; the
    // pets stay with their towers.
    void emptyAllSlots();
    // The current map's commander slot of that number (11 up); none for a number the map lacks.
    CommanderPlacement* commanderSlot(int placeNum) const;
    // Every commander slot of every map empty, before a record's commanders take theirs.
    void releaseCommanderSlots();

    // Evolution attributes at the tower's evolution, or the next one: DPS and gold grow with the
    // remote tuning values; speed, critical damage and chance and range stop growing at 11.
    double getAttrDps(const Tower& tower, bool nextLevel);
    float getAttrGold(const Tower& tower, bool nextLevel, bool isReward);
    float getAttrSpeed(int evolveLvl);
    float getAttrCritDmg(int evolveLvl);
    float getAttrCritChance(int evolveLvl);
    float getAttrRange(int evolveLvl);

    // Card bonuses: the DPS percent of numCards repeat cards, and the global card factors.
    float getRepeatCardDpsBonus(const Tower& tower, int numCards);
    float getRepeatCardsGlobalBonus();
    float getCardsInDeckGlobalBonus();
    int getMidRarityChanceGlobalBonus();
    int getTopRarityChanceGlobalBonus();

    // "n0" when whole, else "f1".
    static std::string valueToString(float useVal);
    // The rich text describing skill 1..4 of the tower, its value scaled by the tower's skill power;
    // an empty text for another number or a title that names no skill.
    static std::string getSkillDesc(Tower& tower, int skillNum);

    // ---- Bulk refreshers ----
    // Refreshes the stats of every tower on the map's slots, after a bonus they read has changed,
    // then the selection's range circle and badges, which show them.
    void updAllTowerStats();
    // The range alone of every tower on the map's slots.
    void updAllTowerRange();
    // Every pet's level and kills from the record, then its stat share, perk chance and perk power.
    void updAllPetPerks();

    // ---- Map slots and the marked target ----
    // The enemy the player tapped; towers turn to it while it is in range. None when unmarked.
    Enemy* targetEnemy = nullptr;
    // The ground marker under the marked enemy.
    engine::GameObject* targetEnemyIcon = nullptr;
    // Takes each map's tower slots and commander slots and the target marker from the scene. Tower
    // slots are numbered 1..10 and commander slots 11 and 12 by their place in the map's list; a map
    // with other than ten tower slots or two commander slots stops the load.
    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // ---- end of map slots and the marked target ----

    // ---- used by the rules ----
    // The current map's tower slots, in slot-number order.
    std::vector<TowerPlacement*> placementsUseList;
    // Each map's tower slots, and the commander slots of the current map and of each map; the
    // record picks one of each by its map number.
    std::vector<TowerPlacement*> placementsForest;
    std::vector<TowerPlacement*> placementsSnow;
    std::vector<TowerPlacement*> placementsDungeon;
    std::vector<TowerPlacement*> placementsCemetary;
    std::vector<TowerPlacement*> placementsDesert;
    std::vector<TowerPlacement*> placementsMarketplace;
    std::vector<CommanderPlacement*> commPlacementsUseList;
    std::vector<CommanderPlacement*> commPlacementsForest;
    std::vector<CommanderPlacement*> commPlacementsSnow;
    std::vector<CommanderPlacement*> commPlacementsDungeon;
    std::vector<CommanderPlacement*> commPlacementsCemetary;
    std::vector<CommanderPlacement*> commPlacementsDesert;
    std::vector<CommanderPlacement*> commPlacementsMarketplace;
    // The 24 pets, and the six of each tower type in slot order: a tower's petActiveNum n picks
    // element n - 1 of its type's list, and the record's pet fields follow the same order.
    std::vector<Pet*> allPets;
    std::vector<Pet*> dmgPets;
    std::vector<Pet*> supportPets;
    std::vector<Pet*> debuffPets;
    std::vector<Pet*> specialPets;
    std::vector<Commander*> listCommanders;
    // The selection: one tower or one commander at a time.
    Tower* selectedTower = nullptr;
    Commander* selectedCommander = nullptr;
    // The slot the player last tapped: the build picker builds onto it.
    TowerPlacement* selectedPlacement = nullptr;
    // The level-up panel, shown with a tower selection.
    engine::GameObject* selectedTowerPanel = nullptr;
    // The badges of the selected tower's passive bonuses, under one parent that stands at the
    // tower's screen point.
    engine::GameObject* passiveParent = nullptr;
    engine::GameObject* passivePanelDps = nullptr;
    engine::Text* passiveTextDps = nullptr;
    engine::GameObject* passivePanelAttSpeed = nullptr;
    engine::Text* passiveTextAttSpeed = nullptr;
    engine::GameObject* passivePanelCritDmg = nullptr;
    engine::Text* passiveTextCritDmg = nullptr;
    engine::GameObject* passivePanelCritChance = nullptr;
    engine::Text* passiveTextCritChance = nullptr;
    engine::GameObject* petPassivePanelDps = nullptr;
    engine::Image* petPassiveIconDps = nullptr;
    engine::Text* petPassiveTextDps = nullptr;
    engine::GameObject* petPassivePanelRange = nullptr;
    engine::Text* petPassiveTextRange = nullptr;
    engine::GameObject* petPassivePanelSkillCd = nullptr;
    engine::Text* petPassiveTextSkillCd = nullptr;
    engine::GameObject* petPassivePanelSkillPower = nullptr;
    engine::Text* petPassiveTextSkillPower = nullptr;
    // The flat disc that marks the selected tower's range; its look's radius at scale 1 is
    // kRangeCircleRadius.
    engine::GameObject* selectedRangeCircle = nullptr;
    static constexpr float kRangeCircleRadius = 2.5f;
    // Slot sprites of the selection: the selected tower's slot, and the occupied slots it reaches.
    std::string placementSelected = "placementSelected";
    std::string placementInRange = "placementInRange";

    // ---- the board's operations ----
    // Builds the tower chosen in the build picker onto `selectedPlacement`: only an owned tower
    // that is not placed, and only onto an empty slot of the current map.
    void buildTower(Tower* thisTower);
    // The placement effect of a build (or a loadout), at the placed object's feet, with the
    // particle effects on.
    void showPlacedEffect(engine::Vec3 at);
    // Ends the tower selection (the chosen slot stays chosen).
    void deselectTower();
    // Ends any selection, tower or commander, and hides the level-up panel; before the tutorial is
    // done only at its step "build tower 1".
    void closeUpgradePanel();
    // Opens the tower details panel for the selected tower.
    void clickedInfoButton();
    // The slots' looks for the selection, and the ring of the selected tower's range.
    void updateRangeCircle();
    // The selected tower's passive badges; all hidden without a selection.
    void updatePassiveDisplays();
    // The rows of shown badges, first shown first, as offsets from the parent's point: x right,
    // y up (so a negative y lies below the tower). Empty outside 1 to 8.
    static std::vector<engine::Vec2> passiveBadgeLayout(int shownCount);
    // A badge's text: "+12%" for a share (value x 100), "+8%" for points (critical chance), "-12%"
    // for a cooldown share.
    enum class BadgeForm { Share, Points, Reduction };
    static std::string passiveBadgeText(float value, BadgeForm form);

    // ---- the selection's panels ----
    // Shows the level-up panel (its showing refreshes it and lifts the HUD buttons), or refreshes
    // it when it already shows; then the toasts make room for it.
    void showSelectedTowerPanel();
    void hideSelectedTowerPanel();
    // ---- Commanders on the board ----
    // Slot sprites of the commander slots: free and occupied (the selected one shows
    // placementSelected).
    std::string commPlacementEmpty = "commanderEmpty";
    std::string commPlacementActive = "commanderActive";
    // The commander slot the player last tapped: the commanders' list builds onto it.
    CommanderPlacement* selectedCommanderPlacement = nullptr;
    // The selected commander's panel (CommanderSelectedPanel), in the level-up panel's place.
    engine::GameObject* selectedCommanderPanel = nullptr;
    // The price of a commander's next evolution in its own currency (gold, energy, prestige
    // points, tech points, gems for types 1 to 5); 0 for another type. A negative level counts as 0.
    static double getCommanderCost(const Commander& commander);
    // Places the commander chosen in the commanders' list on `selectedCommanderPlacement`: only a
    // commander that stands on no slot, and only onto an empty commander slot of the current map.
    void buildCommander(Commander* thisCommander);
    // No commander selected: the slot choice cleared, the commander slots' looks refreshed and the
    // commander's panel hidden.
    void deselectCommander();
    // The commander slots' looks: locked below the highest wave of 3,500, else free, occupied or
    // selected with the map's tint; then the outlines.
    void updCommanderPlacements();
    // Opens the commander details for the selected commander, when the scene has them.
    void clickedCommanderInfoButton();
    void openCommanderDetails();
    // Shows the commander's panel (its showing refreshes it and lifts the HUD buttons), or refreshes
    // it when it already shows; then the toasts make room for it.
    void showSelectedCommanderPanel();
    // The highest wave from which the commanders (and their slots) are open.
    static constexpr int kCommandersOpenWave = 3500;
    // ---- end of commanders on the board ----
    // Opens the tower details panel for the selected tower, when the scene has one.
    void openTowerDetails();
    // One screen anchor per roster tower, in roster order: each follows its tower.
    std::vector<TowerUiFollower*> towerUiFollowers;

    // The progress a commander needs for its next level: 1 at level 0; otherwise damage and
    // support 50,000 x level, debuff 20,000 x level, special 2,000 x level, exotic 25 x level + 75,
    // and 0 for a commander of another type.
    static int getCommanderProgressReq(const Commander& commander);
    // Outlines the placed towers, the pets of placed towers and the placed commanders: the
    // selection look for the selected one, the ready look for one that can evolve or be upgraded,
    // no outline otherwise.
    void updCharOutlines();
    // Shows the ready-to-evolve marker of every tower slot whose tower has full kill experience and
    // of every commander slot whose commander has its progress, hides the others, then refreshes
    // the outlines.
    void checkEvolveParticles();

private:
    // The selection's scene objects: the level-up panel, the badges, the range circle and the
    // towers' screen anchors.
    void readSelectionObjects(engine::PropertyReader& reader);
    // Gives each roster tower the rows of its skills and each path its towers.
    void wireSkills();
    // Every map's tower slots empty, their towers and pets untouched.
    void releaseTowerSlots();
    std::array<std::vector<WiredSource>, kSkillPathCount> wiredSourcesByPath;
};
