/*
 * Loads one deck of the shop from the scene, ties it to its widgets and checks its values.
 * configure reads the deck values first, then finds each widget by a name built from the cell's
 * own object name. checkConfigured judges the values that were read, so it has to run after
 * configure. setContents later replaces the cards, rarities and chances as one set. The adjusted
 * values and the price of a click are not worked out here; the shop fills them in on a redraw.
 */
#include "_scripts/menus/TowerUnlockMenuCell.h"

#include <numeric>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace {

// A missing key leaves the caller's defaults in place. A list such as [70, 30] is refused for its
// length, and 50.0 is refused too, because JSON holds it as a float and not an integer.
void readTriple(engine::PropertyReader& reader, const char* key, std::array<int, CardDeck::kTiers>& out) {
    const nlohmann::json* v = reader.take(key);
    if (v == nullptr) return;
    if (!v->is_array() || v->size() != out.size()) reader.fail(key, "must list three whole numbers, one per tier");
    for (std::size_t t = 0; t < out.size(); ++t) {
        if (!(*v)[t].is_number_integer()) reader.fail(key, "must list three whole numbers, one per tier");
        out[t] = (*v)[t].get<int>();
    }
}

}  // namespace

// Counterpart of contents(). The adjusted values and useMultCost keep describing the old contents
// until the shop recomputes them, and the rules of checkConfigured are not applied here.
void TowerUnlockMenuCell::setContents(const CardDeck::Contents& c) {
    cardsInDeckBase = c.cardsInDeckBase;
    rarityNum = c.rarityNum;
    rarityChanceBase = c.rarityChanceBase;
}

void TowerUnlockMenuCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "TowerUnlockMenuCell");
    reader.read("deckId", deckId);
    reader.read("waveReq", waveReq);
    reader.read("cost", cost);
    reader.read("cardsInDeckBase", cardsInDeckBase);
    reader.read("title", title);
    readTriple(reader, "rarityNum", rarityNum);
    readTriple(reader, "rarityChanceBase", rarityChanceBase);
    reader.read("icon", iconSprite);
    reader.finish();

    // The object's name is the prefix of its widgets' names, so renaming a cell means renaming
    // them as well.
    const std::string& cell = gameObject().name();
    auto widget = [&](const std::string& part) -> engine::GameObject& { return binding.object(cell + part); };
    iconFrame = &binding.component<engine::Image>(cell + "Frame");
    icon = &binding.component<engine::Image>(cell + "Icon");
    titleText = &binding.component<engine::Text>(cell + "Title");
    cardsIcon = &binding.component<engine::Image>(cell + "CardsIcon");
    cardsText = &binding.component<engine::Text>(cell + "CardsText");
    // Outline and text are two components of the same object, hence the same name; the tiers below
    // do likewise.
    cardsOutline = &binding.component<engine::Outline>(cell + "CardsText");
    for (std::size_t t = 0; t < rectLine.size(); ++t) {
        // Names count tiers from 1, arrays from 0: in a cell named Deck3, index 1 binds
        // Deck3Tier2, Deck3Tier2Icon and Deck3Tier2Text.
        const std::string tier = cell + "Tier" + std::to_string(t + 1);
        rectLine[t] = &widget("Tier" + std::to_string(t + 1));
        rareIcon[t] = &binding.component<engine::Image>(tier + "Icon");
        rareText[t] = &binding.component<engine::Text>(tier + "Text");
        rareOutline[t] = &binding.component<engine::Outline>(tier + "Text");
    }
    button = &binding.component<engine::Button>(cell + "Buy");
    buttonIcon = &binding.component<engine::Image>(cell + "BuyIcon");
    buttonText = &binding.component<engine::Text>(cell + "BuyText");
    buyMultText = &widget("BuyMult");
    lockedCover = &widget("Locked");
    lockedText = &binding.component<engine::Text>(cell + "LockedText");
}

void TowerUnlockMenuCell::checkConfigured(engine::SceneBinding& binding) {
    // Names the deck by id and title, so a message points to the cell to correct.
    auto fail = [&](const std::string& what) { binding.fail("deck " + std::to_string(deckId) + " \"" + title + "\": " + what); };
    // Max and the Divine size divide by the price.
    if (cost < 1) fail("cost must be at least 1, is " + std::to_string(cost));
    if (cardsInDeckBase < 1) fail("cardsInDeckBase must be at least 1, is " + std::to_string(cardsInDeckBase));
    for (std::size_t t = 0; t < rarityNum.size(); ++t) {
        const int chance = rarityChanceBase[t], rarity = rarityNum[t];
        // Needed besides the sum: chances of 100, 20 and -20 also add up to 100.
        if (chance < 0 || chance > 100)
            fail("tier " + std::to_string(t + 1) + "'s chance must be 0 to 100, is " + std::to_string(chance));
        // A tier with chance 0 may keep rarity 0, as the second and third do by default; its
        // rarity matters only once it can be rolled.
        if (chance > 0 && (rarity < 1 || rarity > 8))
            fail("tier " + std::to_string(t + 1) + " has a chance, so its rarity must be 1 to 8, is " + std::to_string(rarity));
    }
    // Base chances of 70, 25 and 5 pass; 70, 25 and 4 would leave one roll in a hundred without a
    // card.
    const int sum = std::accumulate(rarityChanceBase.begin(), rarityChanceBase.end(), 0);
    if (sum != 100) fail("the tiers' chances must sum to 100, they sum to " + std::to_string(sum));
}
