/*
 * Runs the artifacts panel: configure binds the widgets and ties each cell to its kind, updPanel
 * redraws everything from the player's record, and the click handlers change the record and
 * redraw. Claims and shuffles both go through getNewArtifact, which draws a kind and raises its
 * count. The two offered checks decide how the buttons look and are asked again on each click,
 * because the record can change between redraws. The scene's own sizes and positions are captured
 * before the first layout, and every later layout starts from them.
 */
#include "_scripts/menus/ArtifactMenu.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/menus/ArtifactCell.h"
#include "_scripts/menus/ArtifactKinds.h"
#include "_scripts/record/GameManager.h"
#include "_scripts/record/NumberRules.h"
#include "_scripts/screen/SoundManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// The height of a closed tier's strip: each tier that opens moves the blocks after it up by it.
constexpr float kCoverStripHeight = 80.0f;
const engine::Color kPendingYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

std::string n0(std::int64_t value) { return platform::Culture::format(static_cast<double>(value), "n0"); }

// Clamps before the cast, so a sum beyond the int range ends at the nearest limit instead of
// wrapping.
int clampedToInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

// Registers the click handlers under text names, so each string must stay in step with the data
// that refers to it.
void ArtifactMenu::awake() {
    defineMethod("newArtifactButton", &ArtifactMenu::newArtifactButton);
    defineMethod("clickedShuffleButton", &ArtifactMenu::clickedShuffleButton);
    defineMethod("doShuffle", &ArtifactMenu::doShuffle);
}

void ArtifactMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "ArtifactMenu");
    reader.readComponent("newArtFrame", newArtFrame);
    reader.readComponent("newArtNum", newArtNum);
    reader.readComponent("newArtInfo", newArtInfo);
    reader.readComponent("newArtButton", newArtButton);
    reader.readComponent("newArtButtonText", newArtButtonText);
    reader.readComponent("shuffleDesc", shuffleDesc);
    reader.readComponent("shuffleButton", shuffleButton);
    reader.readComponent("shuffleButtonIcon", shuffleButtonIcon);
    reader.readComponent("shuffleButtonText", shuffleButtonText);
    reader.read("rectContent", rectContent);
    // Property names carry the tier number while the arrays start at 0: "rectTier3" fills
    // blocks[0] and "rectTier6" fills blocks[3]. Tier 2 has no block here because no strip stands
    // before it, so it never moves.
    for (int t = 3; t <= ArtifactKinds::kTierCount; ++t)
        reader.read(("rectTier" + std::to_string(t)).c_str(), blocks[static_cast<std::size_t>(t - 3)].rect);
    // Covers start one tier earlier than blocks: "tierCover2" fills covers[0] and "tierCover6"
    // fills covers[4].
    for (int t = 2; t <= ArtifactKinds::kTierCount; ++t)
        reader.read(("tierCover" + std::to_string(t)).c_str(), covers[static_cast<std::size_t>(t - 2)]);
    reader.read("newArtPanel", newArtPanel);
    for (int s = 2; s <= 5; ++s) {
        const std::string n = std::to_string(s);
        reader.readComponent(("newArtStar" + n).c_str(), newArtStars[static_cast<std::size_t>(s - 2)]);
        reader.readComponent(("newArtOutline" + n).c_str(), newArtOutlines[static_cast<std::size_t>(s - 2)]);
    }
    reader.readComponent("newArtIcon", newArtIcon);
    reader.readComponent("newArtTitle", newArtTitle);
    reader.readComponent("newArtTier", newArtTier);
    reader.readComponent("newArtDesc", newArtDesc);
    const nlohmann::json* table = reader.take("cells");
    // The table is dereferenced right after this, so the code counts on fail not returning.
    if (table == nullptr) reader.fail("cells", "missing: the table of the 37 artifact cells");
    readCellTable(*table, binding);
    reader.finish();
}

// Each entry names a cell and gives it its id, title and icon; the kinds' table gives the rest.
void ArtifactMenu::readCellTable(const nlohmann::json& table, engine::SceneBinding& binding) {
    if (!table.is_array()) binding.fail("ArtifactMenu.cells: must be a list of cell entries");
    static const std::set<std::string> kKeys{"cell", "cellId", "title", "icon"};
    // Holds views of the ids in the constant kinds' table, not of the JSON strings, so they stay
    // valid throughout the loop.
    std::set<std::string_view> ids;
    for (std::size_t k = 0; k < table.size(); ++k) {
        std::string place = "ArtifactMenu.cells[" + std::to_string(k) + "]";
        const nlohmann::json& entry = table[k];
        // Captures place by reference: once the cell is found and its name appended, later
        // messages carry that name as well as the index.
        const auto fail = [&](const std::string& what) { binding.fail(place + ": " + what); };
        if (!entry.is_object()) fail("must be an object");
        // A misspelled key is reported by its own name here, before the missing value it would
        // cause.
        for (const auto& [key, value] : entry.items())
            if (!kKeys.count(key)) fail("unknown key \"" + key + "\"");
        const auto text = [&](const char* key) {
            const auto it = entry.find(key);
            if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
                fail(std::string("\"") + key + "\" must be a text that is not empty");
            return it->get<std::string>();
        };
        ArtifactCell& cell = binding.component<ArtifactCell>(text("cell"));
        place += " (" + cell.gameObject().name() + ")";
        // Guards against one cell being listed twice, which would overwrite its first kind; the
        // check on ids below catches the other case, two cells claiming one kind.
        if (std::find(listCells.begin(), listCells.end(), &cell) != listCells.end()) fail("the cell stands in the table twice");
        cell.cellId = text("cellId");
        cell.kind = ArtifactKinds::find(cell.cellId);
        if (cell.kind == nullptr) fail("\"" + cell.cellId + "\" is not an artifact");
        if (!ids.insert(cell.kind->id).second) fail("\"" + cell.cellId + "\" has a cell already");
        // Tier, cap and amount are copied from the kind, so the scene cannot disagree with the
        // rules that draw uses.
        cell.tierNum = cell.kind->tierNum;
        cell.maxLevel = cell.kind->cap;
        cell.upgAmt = cell.kind->upgAmt;
        cell.title = text("title");
        cell.iconSprite = text("icon");
        listCells.push_back(&cell);
    }
    // Gathers all the absent ids so that one message names them together. With the duplicate
    // checks above, passing this means exactly one cell for each kind, which showFound needs to
    // find any drawn id.
    std::string missing;
    for (const ArtifactKinds::Kind& kind : ArtifactKinds::all())
        if (!ids.count(kind.id)) missing += (missing.empty() ? "\"" : ", \"") + std::string(kind.id) + "\"";
    if (!missing.empty()) binding.fail("ArtifactMenu.cells: no cell for " + missing);
}

void ArtifactMenu::onEnable() { updPanel(); }

// Looks at the pending number but not at the caps, so a claim can be offered when every open kind
// is full; newArtifactButton handles that case.
bool ArtifactMenu::claimOffered() const {
    const GameManager* gm = GameManager::Instance;
    return gm != nullptr && !ArtifactKinds::anyCountBelowZero(*gm) && ArtifactKinds::pending(*gm) >= 1;
}

// A shuffle draws every artifact again from the open kinds: it is offered only while their caps
// can hold them all, so none is lost.
bool ArtifactMenu::shuffleOffered() const {
    const GameManager* gm = GameManager::Instance;
    // At highest wave 150 only tier 1 is open, with room for 60, so a record holding 61 artifacts
    // gets no shuffle however many gems it has.
    return gm != nullptr && gm->resGems >= ArtifactKinds::kGemsPerShuffle && !ArtifactKinds::anyCountBelowZero(*gm) &&
           ArtifactKinds::openCapacity(*gm) >= ArtifactKinds::owned(*gm);
}

void ArtifactMenu::updPanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    engine::setShown(ui->artPanelNotif, false);
    ui->updUpgPanelNotif();
    // Must run before layOutTiers first moves anything. Capturing again on a later redraw would
    // take shifted positions as the originals and subtract the strips twice.
    if (initSizeContent <= 0.0f) {
        if (rectContent != nullptr) initSizeContent = rectContent->rect.sizeDelta.y;
        for (Block& block : blocks)
            if (block.rect != nullptr) block.initPos = block.rect->rect.anchoredPosition.y;
    }

    numArtifacts = clampedToInt(ArtifactKinds::owned(*gm));
    const std::int64_t pending = ArtifactKinds::pending(*gm);
    if (newArtFrame != nullptr) newArtFrame->sprite = pending < 1 ? ui->frameBlack : ui->frameCream;
    // Zero and negative numbers are shown as they are, in grey italics.
    if (pending < 1) {
        engine::setText(newArtNum, "<i>(x" + std::to_string(pending) + ")</i>");
        engine::setColor(newArtNum, UIManager::colorGreyLight200f);
    } else {
        engine::setText(newArtNum, "(x" + std::to_string(pending) + ")");
        engine::setColor(newArtNum, kPendingYellow);
    }
    // Asks claimOffered rather than testing pending again: a count below 0 can make the number
    // above yellow while the button must stay disabled.
    if (claimOffered()) ui->enableButton(newArtButton, nullptr, newArtButtonText);
    else ui->disableButton(newArtButton, nullptr, newArtButtonText);

    // Rounds down to a ten and adds ten: wave 257 gives 260, and wave 260 gives 270 because its
    // own artifact is already earned. The 64-bit type keeps the sum from overflowing near the int
    // limit.
    const std::int64_t nextWave = std::int64_t{gm->achHighestWaveValue} / 10 * 10 + 10;
    engine::setText(newArtInfo, "Earn a random new Artifact every <b>10th</b> highest wave.\n<color=yellow>Next Artifact: <b>Wave " +
                                    n0(nextWave) + "</b></color>");
    engine::setText(shuffleDesc, "Randomly reroll all <b><color=yellow>" + n0(numArtifacts) +
                                     "</color></b> of your Artifacts to new positions.");
    if (shuffleOffered()) ui->enableButton(shuffleButton, shuffleButtonIcon, shuffleButtonText);
    else ui->disableButton(shuffleButton, shuffleButtonIcon, shuffleButtonText);

    for (ArtifactCell* cell : listCells) cell->updCell();
    layOutTiers();
}

// The canvas is y-down: each open tier's strip is gone, so every later block moves up by it.
void ArtifactMenu::layOutTiers() {
    // Not checked for null here: updPanel has already returned if there is no GameManager.
    const GameManager& gm = *GameManager::Instance;
    float x = 0.0f;
    for (int t = 2; t <= ArtifactKinds::kTierCount; ++t) {
        // The block is placed before its own tier's strip is added to x, so only strips above it
        // count. At wave 500 tiers 2 and 3 are open: block 3 moves up 80, blocks 4 to 6 move up
        // 160, and the content becomes 160 shorter.
        if (t >= 3) {
            Block& block = blocks[static_cast<std::size_t>(t - 3)];
            if (block.rect != nullptr) block.rect->rect.anchoredPosition.y = block.initPos - x;
        }
        const bool open = ArtifactKinds::tierOpen(gm, t);
        engine::setShown(covers[static_cast<std::size_t>(t - 2)], !open);
        if (open) x += kCoverStripHeight;
    }
    if (rectContent != nullptr) rectContent->rect.sizeDelta.y = initSizeContent - x;
}

// Changes only the count. Callers must refresh the rest of the game and the panel themselves,
// which lets doShuffle draw many times and refresh once.
std::string ArtifactMenu::getNewArtifact() {
    GameManager& gm = *GameManager::Instance;
    const ArtifactKinds::Kind* kind = ArtifactKinds::draw(gm, engine().random);
    if (kind == nullptr) return {};
    // Raising the count at once lets the next draw see it, so a run of draws respects the caps. A
    // drawn kind is below its cap, so the addition cannot overflow.
    gm.*kind->count += 1;
    return std::string(kind->id);
}

void ArtifactMenu::newArtifactButton() {
    GameManager* gm = GameManager::Instance;
    if (gm == nullptr) return;
    // The button's state is as old as the last redraw.
    if (claimOffered()) {
        const std::string id = getNewArtifact();
        if (id.empty()) {
            engine::Log::error("an artifact is pending, but every open kind is at its cap: nothing was claimed");
        } else {
            // Records the ten waves this claim used, stopping at the type's limit. The pending
            // number does not read this value; it falls because the owned count rose.
            gm->artWaveClaimed = NumberRules::addSaturated(gm->artWaveClaimed, 10);
            SoundManager::play("reward");
            gm->updEverything();
            // The redraw comes before showFound, which copies the icon and title from the cell's
            // own widgets.
            updPanel();
            showFound(id);
            return;
        }
    }
    // Reached when the claim was no longer offered or no kind had room, so that a stale button
    // gets its current state.
    updPanel();
}

// Reads the cell rather than the kinds' table, because title and icon exist only in the scene. An
// id without a cell leaves the panel as it was.
void ArtifactMenu::showFound(const std::string& id) {
    UIManager& ui = *UIManager::Instance;
    const auto it = std::find_if(listCells.begin(), listCells.end(), [&](const ArtifactCell* c) { return c->cellId == id; });
    if (it == listCells.end()) return;
    const ArtifactCell& cell = **it;
    // Stars 2 to 5 light from tier 2 up; tiers 5 and 6 look alike.
    for (std::size_t k = 0; k < newArtStars.size(); ++k) {
        // Index k stands for star k + 2, so tier 3 lights k = 0 and 1, which are stars 2 and 3.
        // Tier 5 already passes the last test, 5 > 4, so tier 6 can add nothing.
        const bool lit = cell.tierNum > static_cast<int>(k) + 1;
        if (newArtStars[k] != nullptr) {
            newArtStars[k]->sprite = lit ? ui.starYellow : ui.starBlack;
            newArtStars[k]->color = lit ? UIManager::white : UIManager::colorWhite200a;
        }
        if (newArtOutlines[k] != nullptr) newArtOutlines[k]->setEnabled(lit);
    }
    if (newArtIcon != nullptr && cell.icon != nullptr) newArtIcon->sprite = cell.icon->sprite;
    engine::setText(newArtTitle, cell.titleText != nullptr ? cell.titleText->text : cell.title);
    engine::setText(newArtTier, "(Tier " + std::to_string(cell.tierNum) + ")");
    engine::setText(newArtDesc, cell.description(1));
    engine::setShown(newArtPanel, true);
}

// Only opens the confirmation box; no gems are spent and no count changes until doShuffle.
void ArtifactMenu::clickedShuffleButton() { engine::setShown(UIManager::Instance->rerollArtifactsPanel, true); }

void ArtifactMenu::doShuffle() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    engine::setShown(ui->rerollArtifactsPanel, false);
    // The box can have stood open while the gems were spent elsewhere or the record reloaded.
    if (shuffleOffered()) {
        SoundManager::play("reward");
        // Cannot go below 0, because shuffleOffered has just required at least this many gems.
        gm->resGems -= ArtifactKinds::kGemsPerShuffle;
        gm->addGemsSpent(ArtifactKinds::kGemsPerShuffle);
        ui->updateResPanel();
        // Must be read before the counts are zeroed, as it is the number of draws to make. The
        // clamp changes nothing here, since shuffleOffered has bounded the total by the open caps.
        const int count = clampedToInt(ArtifactKinds::owned(*gm));
        // Starting from zero brings back the forced first kinds: with 30 artifacts, the first four
        // draws give goldDrop1, dps1, killExp1 and prestigePts1, and the other 26 are random. The
        // total stays the same, so the pending number does too.
        for (const ArtifactKinds::Kind& kind : ArtifactKinds::all()) gm->*kind.count = 0;
        // The caps hold them all (shuffleOffered), so every draw finds a kind.
        for (int k = 0; k < count; ++k) getNewArtifact();
        gm->updEverything();
    }
    // Runs even when the shuffle was refused, so the button shows why the click did nothing.
    updPanel();
}
