// The shop's drawing: every deck's values from the record, their texts and layout, and the
// buttons' looks and prices; the multiplier row and the energy poll.
#include "_scripts/menus/TowerUnlockMenu.h"

#include <string>

#include <nlohmann/json.hpp>

#include "_scripts/battle/TowerManager.h"
#include "_scripts/menus/BalancePoll.h"
#include "_scripts/menus/TowerUnlockMenuCell.h"
#include "_scripts/menus/TowerUnlockNewCell.h"
#include "_scripts/record/DataManager.h"
#include "_scripts/record/GameManager.h"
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

constexpr float kPollSeconds = 2.0f;
// Indexed by the stored setting minus 1, so setting 3 means 25 decks. The row has one entry for
// each multiplier button.
constexpr std::array<int, 4> kMultAmounts{1, 5, 25, CardDeck::kBuyMax};

// The conversion to double keeps whole numbers exact up to 2^53, about 9 quadrillion.
std::string n0(std::int64_t value) { return platform::Culture::format(static_cast<double>(value), "n0"); }

// Turns a list of object names into pointers, in the order the scene gives them. A missing key
// gives an empty list; a value that is not a list, or an entry that is not a string, is reported
// under its key.
template <class T>
std::vector<T*> readList(engine::PropertyReader& reader, const char* key) {
    std::vector<T*> list;
    const nlohmann::json* names = reader.take(key);
    if (names == nullptr) return list;
    if (!names->is_array()) reader.fail(key, "must be a list of object names");
    for (const nlohmann::json& name : *names) {
        if (!name.is_string()) reader.fail(key, "must be a list of object names");
        // The choice is made at compile time: game objects are looked up by name directly,
        // anything else as a component of the named object.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            list.push_back(&reader.binding().object(name.get<std::string>()));
        else
            list.push_back(&reader.binding().component<T>(name.get<std::string>()));
    }
    return list;
}

// The tier lines' heights by which tiers are present: one line, two, or all three.
void layTierLines(TowerUnlockMenuCell& cell) {
    // Reads the adjusted chances, so updatePanel must have set them for this cell first. The first
    // tier has a line in each case; the other two only with a chance above zero.
    const bool mid = cell.rarityChanceAdj[1] > 0, top = cell.rarityChanceAdj[2] > 0;
    std::array<std::optional<float>, CardDeck::kTiers> heights;
    // Lines stand 23 apart: 52, 29 and 6 for three, 43 and 20 for two. When only the top tier
    // joins the first, it takes the 20 that the middle one would have had. A tier without a height
    // is hidden.
    if (mid && top) heights = {52.0f, 29.0f, 6.0f};
    else if (top) heights = {43.0f, std::nullopt, 20.0f};
    else if (mid) heights = {43.0f, 20.0f, std::nullopt};
    else heights = {29.0f, std::nullopt, std::nullopt};
    for (std::size_t t = 0; t < heights.size(); ++t) {
        engine::GameObject* line = cell.rectLine[t];
        engine::setShown(line, heights[t].has_value());
        // Heights above the line box's bottom, on a y-down canvas.
        if (line != nullptr && heights[t]) line->rect.anchoredPosition.y = -*heights[t];
    }
}

}  // namespace

void TowerUnlockMenu::awake() {
    defineMethod("clickedBuyMultButton", &TowerUnlockMenu::clickedBuyMultButton);
    defineMethod("clickedBuyButton", &TowerUnlockMenu::clickedBuyButton);
}

// Numbered keys count from 1 while the arrays count from 0, so newTowersRect[0] is read from
// newTowersRect1. Each key is a temporary string that lives to the end of its call, which is as
// long as its c_str is used here.
void TowerUnlockMenu::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerUnlockMenu");
    listCells = readList<TowerUnlockMenuCell>(reader, "listCells");
    for (std::size_t k = 0; k < buttonMult.size(); ++k)
        reader.readComponent(("buttonMult" + std::to_string(k + 1)).c_str(), buttonMult[k]);
    reader.read("newTowersPanel", newTowersPanel);
    for (std::size_t t = 0; t < newTowersRect.size(); ++t) {
        const std::string row = std::to_string(t + 1);
        reader.read(("newTowersRect" + row).c_str(), newTowersRect[t]);
        newHeaders[t] = readList<engine::GameObject>(reader, ("newHeaders" + row).c_str());
        newTowerCells[t] = readList<TowerUnlockNewCell>(reader, ("newTowerCells" + row).c_str());
        if (newHeaders[t].size() != static_cast<std::size_t>(kRarities))
            reader.fail(("newHeaders" + row).c_str(), "must name one header per rarity, eight");
    }
    reader.finish();
}

// Guards the order that updatePanel depends on: it finds decks by position in listCells and needs
// the energy decks before the gem decks. Position 0 must therefore hold deck 1, position 1 deck 2,
// and so on, with gem decks only after the last energy deck.
void TowerUnlockMenu::checkConfigured(engine::SceneBinding& binding) {
    auto fail = [&](const std::string& what) { binding.fail("TowerUnlockMenu.listCells: " + what); };
    for (std::size_t k = 0; k < listCells.size(); ++k) {
        const int id = listCells[k]->deckId;
        if (k < static_cast<std::size_t>(CardDeck::kEnergyDeckCount) && id != static_cast<int>(k) + 1)
            fail("position " + std::to_string(k) + " must be energy deck " + std::to_string(k + 1) + ", is deck " +
                 std::to_string(id));
        if (k >= static_cast<std::size_t>(CardDeck::kEnergyDeckCount) && id < CardDeck::kFirstGemDeckId)
            fail("position " + std::to_string(k) + " must be a gem deck (10 or more), is deck " + std::to_string(id));
    }
    // The loop above also accepts a list that stops early, so the length needs its own test;
    // updatePanel reads the last energy deck by its index.
    if (listCells.size() < static_cast<std::size_t>(CardDeck::kEnergyDeckCount))
        fail("must hold the nine energy decks, holds " + std::to_string(listCells.size()) + " decks");
    // Five towers a rarity: a row must hold a whole rarity's draw.
    for (std::size_t t = 0; t < newTowerCells.size(); ++t)
        if (newTowerCells[t].size() < 5)
            binding.fail("TowerUnlockMenu.newTowerCells" + std::to_string(t + 1) + ": must hold at least five cells");
}

// The poll timer restarts with each opening, and updatePanel records the energy it drew with, so
// the next poll compares against what is on screen.
void TowerUnlockMenu::onEnable() {
    updTimer = 0.0f;
    updatePanel();
}

// updTimer and savedRes carry the poll's state from frame to frame. A moved balance redraws the
// buttons alone, because the decks' contents and texts were settled by updatePanel.
void TowerUnlockMenu::update() {
    const GameManager* gm = GameManager::Instance;
    if (gm != nullptr && balanceMovedAtPoll(updTimer, savedRes, gm->resEnergy, engine().time.deltaTime, kPollSeconds))
        updButtons();
}

// Stores the button's number, not the amount; updatePanel translates it. The choice lives in the
// record, so it still holds when the menu opens again.
void TowerUnlockMenu::clickedBuyMultButton(int num) {
    if (DataManager::Instance == nullptr || !DataManager::Instance->doneTut || GameManager::Instance == nullptr) return;
    GameManager::Instance->towersBuyMultSetting = num;
    updatePanel();
}

// Works out everything the decks show, then calls updButtons, which relies on the unlocked flags,
// the adjusted card counts and buyMultAmt set here. That call has to stay last.
void TowerUnlockMenu::updatePanel() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    TowerManager* towers = TowerManager::Instance;
    if (gm == nullptr || ui == nullptr || towers == nullptr) return;
    savedRes = gm->resEnergy;

    // All buttons go dark first, so only the chosen one is lit, whichever was lit before.
    for (engine::Image* b : buttonMult)
        if (b != nullptr) b->sprite = ui->buttonNight;
    const int setting = gm->towersBuyMultSetting;
    // The range test protects both array lookups, as the setting comes from the record and could
    // hold any int.
    if (setting >= 1 && setting <= static_cast<int>(kMultAmounts.size())) {
        buyMultAmt = kMultAmounts[static_cast<std::size_t>(setting - 1)];
        if (engine::Image* lit = buttonMult[static_cast<std::size_t>(setting - 1)]) lit->sprite = ui->buttonBlue;
    } else if (!loggedMultSetting_) {
        // A stored value from outside the row: no button lit, the amount stays as it was.
        loggedMultSetting_ = true;
        // The flag limits this to one warning per menu object, although the panel is redrawn at
        // each opening.
        engine::Log::warning("towersBuyMultSetting " + std::to_string(setting) + " is not 1 to 4: no multiplier is lit");
    }

    const float deckSize = towers->getCardsInDeckGlobalBonus();
    const int midBonus = towers->getMidRarityChanceGlobalBonus();
    const int topBonus = towers->getTopRarityChanceGlobalBonus();
    // Holds the id of the last unlocked energy deck passed so far, 0 if there is none. The energy
    // decks come first and in rising order, so with decks 1 to 4 unlocked it stands at 4 when the
    // first gem deck is reached.
    int h = 0;
    for (TowerUnlockMenuCell* cell : listCells) {
        engine::setShown(cell->buyMultText, buyMultAmt > 1 && cell->isEnergyDeck());
        // Reaching exactly the required wave is enough.
        cell->unlocked = gm->achHighestWaveValue >= cell->waveReq;
        if (cell->unlocked && cell->isEnergyDeck()) h = cell->deckId;
        // A locked gem deck keeps what it last copied.
        if (cell->unlocked && !cell->isEnergyDeck()) {
            // The result is a position in listCells, not a deck id. Without one, the deck is built
            // from the last energy deck instead.
            if (std::optional<int> source = CardDeck::gemDeckSource(cell->deckId, h)) {
                cell->setContents(listCells[static_cast<std::size_t>(*source)]->contents());
            } else {
                const TowerUnlockMenuCell& last = *listCells[CardDeck::kEnergyDeckCount - 1];
                // The pack calculation is passed in as a callback bound to this GameManager.
                const std::int64_t energy =
                    CardDeck::divineEnergy(cell->deckId, [gm](int pack) { return gm->calcResPackBlocks(pack); });
                cell->setContents(CardDeck::divineDeck(last.contents(), last.cost, energy));
            }
        }
        if (cell->titleText != nullptr) cell->titleText->text = cell->title;
        if (cell->icon != nullptr) cell->icon->sprite = cell->iconSprite;
        // Adjusted values are worked out from the base values each time, so redrawing does not
        // apply a bonus twice. This follows the copying above, so that a gem deck's new contents
        // are what gets adjusted.
        cell->cardsInDeckAdj = CardDeck::cardsAdjusted(cell->cardsInDeckBase, deckSize);
        cell->rarityChanceAdj = CardDeck::adjustedChances(cell->rarityChanceBase, midBonus, topBonus);
        for (std::size_t t = 0; t < cell->rareText.size(); ++t)
            if (engine::Text* text = cell->rareText[t])
                text->text = "<b>" + std::to_string(cell->rarityChanceAdj[t]) + "%</b> chance for <b>" +
                             UIManager::getRarityText(cell->rarityNum[t]) + "</b>";
        layTierLines(*cell);
    }
    updButtons();
}

// Repaints the decks from what updatePanel left on the cells, and prices them against the current
// balances. The poll calls it alone, so it must not expect fresh deck contents.
void TowerUnlockMenu::updButtons() {
    GameManager* gm = GameManager::Instance;
    UIManager* ui = UIManager::Instance;
    if (gm == nullptr || ui == nullptr) return;
    for (TowerUnlockMenuCell* cell : listCells) {
        const bool open = cell->unlocked;
        if (cell->iconFrame != nullptr) {
            cell->iconFrame->sprite = open ? ui->frameCream : ui->frameBlack;
            cell->iconFrame->color = open ? UIManager::white : UIManager::colorWhite200a;
        }
        engine::setColor(cell->icon, open ? UIManager::white : UIManager::colorGrey128a);
        // The list's type is spelled out because its pointers are of different graphic classes,
        // from which no common element type could be deduced.
        for (engine::UiGraphic* g : std::initializer_list<engine::UiGraphic*>{cell->titleText, cell->cardsIcon, cell->cardsText})
            engine::setColor(g, open ? UIManager::white : UIManager::colorDisabledText);
        if (cell->cardsOutline != nullptr) cell->cardsOutline->setEnabled(open);
        // An open deck shows each tier in its rarity's color; a locked one has a single disabled
        // color for icon and text.
        for (std::size_t t = 0; t < cell->rareText.size(); ++t) {
            const engine::Color tierColor = open ? UIManager::getRarityColor(cell->rarityNum[t]) : UIManager::colorDisabledText;
            engine::setColor(cell->rareIcon[t], tierColor);
            engine::setColor(cell->rareText[t], tierColor);
            if (cell->rareOutline[t] != nullptr) cell->rareOutline[t]->setEnabled(open);
        }
        // The locked text carries no color tag, so the disabled color set above applies to all of
        // it.
        if (cell->cardsText != nullptr)
            cell->cardsText->text = open ? "<b><color=yellow>x" + n0(cell->cardsInDeckAdj) + "</color></b> Cards in Deck"
                                         : "<b>x" + std::to_string(cell->cardsInDeckAdj) + "</b> Cards in Deck";
        engine::setShown(cell->button != nullptr ? &cell->button->gameObject() : nullptr, open);
        engine::setShown(cell->lockedCover, !open);
        if (cell->lockedText != nullptr) cell->lockedText->text = "Wave\n" + std::to_string(cell->waveReq);
        // A locked deck's button has just been hidden, so it needs neither a quote nor a price.
        if (!open) continue;

        // Quoted anew at each call, since the number of decks, the price and the enabled state can
        // change with the balance or the multiplier.
        const CardDeck::Quote q = CardDeck::quote(cell->deckId, cell->cost, cell->cardsInDeckAdj, open, buyMultAmt,
                                                  gm->resEnergy, gm->resGems);
        // Only energy decks follow the multiplier row, so only they keep the quoted amount and
        // cost on the cell and show the count.
        if (cell->isEnergyDeck()) {
            cell->useUnlockAmt = q.decks;
            cell->useMultCost = q.price;
            if (cell->buyMultText != nullptr)
                if (auto* text = cell->buyMultText->getComponent<engine::Text>()) text->text = "(x" + n0(q.decks) + ")";
        }
        if (cell->buttonIcon != nullptr) cell->buttonIcon->sprite = cell->isEnergyDeck() ? ui->energySprite : ui->gemsSprite;
        // Prices up to 999,999 are written out in full; from 1,000,000 on they are shortened.
        if (cell->buttonText != nullptr)
            cell->buttonText->text = q.price < 1000000 ? n0(q.price) : UIManager::shortNumber(static_cast<double>(q.price));
        if (q.enabled)
            ui->enableButton(cell->button, cell->buttonIcon, cell->buttonText);
        else
            ui->disableButton(cell->button, cell->buttonIcon, cell->buttonText);
    }
}
