/*
 * Supplies the shared lookups and number formats of the interface. Constant tables map sprite
 * field names, rarities and tower types to members of `UIManager`, so the texts and colours come
 * from the tables and the sprites from the instance the scene has filled. Numbers go from
 * `shortNumber` through `displayableNumber`, which replaces values that cannot be shown, to
 * `convertNumberFormat`, which works on the plain digits. Upgrade titles, icons and descriptions
 * come from `UpgradeTexts`, whose icon entries lead back to the sprite table by name.
 */
#include "_scripts/screen/UIManager.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "_scripts/record/GameManager.h"
#include "_scripts/screen/UpgradeTexts.h"
#include "engine/core/Log.h"
#include "platform/Culture.h"

// May be null, so users test it before reading.
UIManager* UIManager::Instance = nullptr;

namespace {

// Pairs a name with a pointer to member, not with a sprite, so one constant table serves whichever
// instance it is applied to.
struct SpriteFieldName {
    std::string_view name;
    std::string UIManager::*field;
};

// The scene sets sprites by field name, and the upgrade icons name their field the same way.
constexpr std::array spriteFields{
    SpriteFieldName{"frameCommon", &UIManager::frameCommon},
    SpriteFieldName{"frameUncommon", &UIManager::frameUncommon},
    SpriteFieldName{"frameRare", &UIManager::frameRare},
    SpriteFieldName{"frameEpic", &UIManager::frameEpic},
    SpriteFieldName{"frameLegendary", &UIManager::frameLegendary},
    SpriteFieldName{"frameMythic", &UIManager::frameMythic},
    SpriteFieldName{"frameImmortal", &UIManager::frameImmortal},
    SpriteFieldName{"frameGodly", &UIManager::frameGodly},
    SpriteFieldName{"typeDamageSprite", &UIManager::typeDamageSprite},
    SpriteFieldName{"typeSupportSprite", &UIManager::typeSupportSprite},
    SpriteFieldName{"typeDebuffSprite", &UIManager::typeDebuffSprite},
    SpriteFieldName{"typeSpecialSprite", &UIManager::typeSpecialSprite},
    SpriteFieldName{"typeExoticSprite", &UIManager::typeExoticSprite},
    SpriteFieldName{"attSpeedSprite", &UIManager::attSpeedSprite},
    SpriteFieldName{"critChanceSprite", &UIManager::critChanceSprite},
    SpriteFieldName{"critDmgSprite", &UIManager::critDmgSprite},
    SpriteFieldName{"rangeSprite", &UIManager::rangeSprite},
    SpriteFieldName{"skillCdSprite", &UIManager::skillCdSprite},
    SpriteFieldName{"spellCdSprite", &UIManager::spellCdSprite},
    SpriteFieldName{"spellDurationSprite", &UIManager::spellDurationSprite},
    SpriteFieldName{"enemyHpSprite", &UIManager::enemyHpSprite},
    SpriteFieldName{"killExpSprite", &UIManager::killExpSprite},
    SpriteFieldName{"killExp2xSprite", &UIManager::killExp2xSprite},
    SpriteFieldName{"killExpPctSprite", &UIManager::killExpPctSprite},
    SpriteFieldName{"goldDropSprite", &UIManager::goldDropSprite},
    SpriteFieldName{"goldDrop2xSprite", &UIManager::goldDrop2xSprite},
    SpriteFieldName{"goldDrop10xSprite", &UIManager::goldDrop10xSprite},
    SpriteFieldName{"goldDropPctSprite", &UIManager::goldDropPctSprite},
    SpriteFieldName{"bossDmgSprite", &UIManager::bossDmgSprite},
    SpriteFieldName{"bossGoldSprite", &UIManager::bossGoldSprite},
    SpriteFieldName{"bossEnergySprite", &UIManager::bossEnergySprite},
    SpriteFieldName{"prestigePtsSprite", &UIManager::prestigePtsSprite},
    SpriteFieldName{"tournPtsSprite", &UIManager::tournPtsSprite},
    SpriteFieldName{"starFlatSprite", &UIManager::starFlatSprite},
    SpriteFieldName{"resHaulerGoldSprite", &UIManager::resHaulerGoldSprite},
    SpriteFieldName{"resHaulerEnergySprite", &UIManager::resHaulerEnergySprite},
    SpriteFieldName{"swarmGoldSprite", &UIManager::swarmGoldSprite},
    SpriteFieldName{"swarmCdSprite", &UIManager::swarmCdSprite},
    SpriteFieldName{"swarmDurationSprite", &UIManager::swarmDurationSprite},
    SpriteFieldName{"tankGoldSprite", &UIManager::tankGoldSprite},
    SpriteFieldName{"tankEnergySprite", &UIManager::tankEnergySprite},
    SpriteFieldName{"tankGemsSprite", &UIManager::tankGemsSprite},
    SpriteFieldName{"tankCdSprite", &UIManager::tankCdSprite},
    SpriteFieldName{"midHeroChanceSprite", &UIManager::midHeroChanceSprite},
    SpriteFieldName{"topHeroChanceSprite", &UIManager::topHeroChanceSprite},
    SpriteFieldName{"cardsInDeckSprite", &UIManager::cardsInDeckSprite},
    SpriteFieldName{"jackpotSprite", &UIManager::jackpotSprite},
    SpriteFieldName{"dpsFlatSprite", &UIManager::dpsFlatSprite},
    SpriteFieldName{"techSprite", &UIManager::techSprite},
    SpriteFieldName{"cardsSprite", &UIManager::cardsSprite},
    SpriteFieldName{"gameSpeedFlatSprite", &UIManager::gameSpeedFlatSprite},
    SpriteFieldName{"waveSprite", &UIManager::waveSprite},
    SpriteFieldName{"infoSprite", &UIManager::infoSprite},
    SpriteFieldName{"gemsSprite", &UIManager::gemsSprite},
    SpriteFieldName{"energySprite", &UIManager::energySprite},
    SpriteFieldName{"gameSpeedSprite", &UIManager::gameSpeedSprite},
    SpriteFieldName{"dpsSprite", &UIManager::dpsSprite},
    SpriteFieldName{"chestSprite", &UIManager::chestSprite},
    SpriteFieldName{"spellsSprite", &UIManager::spellsSprite},
    SpriteFieldName{"levelsSprite", &UIManager::levelsSprite},
    SpriteFieldName{"gemsFlatSprite", &UIManager::gemsFlatSprite},
    SpriteFieldName{"techFlatSprite", &UIManager::techFlatSprite},
    SpriteFieldName{"evolveSprite", &UIManager::evolveSprite},
    SpriteFieldName{"moveSpeedSprite", &UIManager::moveSpeedSprite},
    // ---- Reward texts ----
    SpriteFieldName{"goldSprite", &UIManager::goldSprite},
    SpriteFieldName{"gold2xSprite", &UIManager::gold2xSprite},
    SpriteFieldName{"gold3xSprite", &UIManager::gold3xSprite},
    SpriteFieldName{"gold10xSprite", &UIManager::gold10xSprite},
    SpriteFieldName{"gold12xSprite", &UIManager::gold12xSprite},
    // ---- daily missions and achievements ----
    SpriteFieldName{"starGreen", &UIManager::starGreen},
    SpriteFieldName{"dailyFlatSprite", &UIManager::dailyFlatSprite},
    SpriteFieldName{"petPerksSprite", &UIManager::petPerksSprite},
    SpriteFieldName{"timePlayedSprite", &UIManager::timePlayedSprite},
    SpriteFieldName{"prestigeSprite", &UIManager::prestigeSprite},
    SpriteFieldName{"enemyKillsSprite", &UIManager::enemyKillsSprite},
    SpriteFieldName{"resHaulerSprite", &UIManager::resHaulerSprite},
    SpriteFieldName{"bossSprite", &UIManager::bossSprite},
    SpriteFieldName{"swarmSprite", &UIManager::swarmSprite},
    SpriteFieldName{"tankSprite", &UIManager::tankSprite},
    SpriteFieldName{"skillsSprite", &UIManager::skillsSprite},
    // ---- end of daily missions and achievements ----
    // ---- prestige perks ----
    SpriteFieldName{"mapPerkSprite", &UIManager::mapPerkSprite},
    // ---- end of prestige perks ----
    // ---- commander menus ----
    SpriteFieldName{"resPrestigePtsSprite", &UIManager::resPrestigePtsSprite},
    SpriteFieldName{"resTechPtsSprite", &UIManager::resTechPtsSprite},
    // ---- end of commander menus ----
    SpriteFieldName{"buttonBrown", &UIManager::buttonBrown},
    SpriteFieldName{"buttonCream", &UIManager::buttonCream},
    SpriteFieldName{"buttonBlue", &UIManager::buttonBlue},
    SpriteFieldName{"buttonNight", &UIManager::buttonNight},
    SpriteFieldName{"buttonGreen", &UIManager::buttonGreen},
    SpriteFieldName{"buttonOrange", &UIManager::buttonOrange},
    SpriteFieldName{"buttonYellow", &UIManager::buttonYellow},
    SpriteFieldName{"buttonRed", &UIManager::buttonRed},
    SpriteFieldName{"buttonGrey", &UIManager::buttonGrey},
    SpriteFieldName{"buttonBlack", &UIManager::buttonBlack},
    SpriteFieldName{"frameCream", &UIManager::frameCream},
    SpriteFieldName{"frameBlack", &UIManager::frameBlack},
    // ---- tower details ----
    SpriteFieldName{"starBlack", &UIManager::starBlack},
    SpriteFieldName{"starYellow", &UIManager::starYellow},
    // ---- spells HUD ----
    SpriteFieldName{"spellFrameBlack", &UIManager::spellFrameBlack},
    SpriteFieldName{"spellFrameCream", &UIManager::spellFrameCream},
    SpriteFieldName{"spellFrameGreen", &UIManager::spellFrameGreen},
    // ---- end of spells HUD ----
    // ---- the bonus button and events ----
    SpriteFieldName{"expSprite", &UIManager::expSprite},
    SpriteFieldName{"cyclopsIcon", &UIManager::cyclopsIcon},
    SpriteFieldName{"skillsIcon", &UIManager::skillsIcon},
    SpriteFieldName{"cooldownIcon", &UIManager::cooldownIcon},
    // ---- end of the bonus button and events ----
};

// The colour is held by address, which is a constant even where the colour itself is not, so the
// table can be `constexpr`. The frame is a pointer to member because sprites belong to an
// instance.
struct RarityLook {
    std::string_view text;
    const engine::Color* color;
    std::string UIManager::*frame;  // nullptr: no frame
};

// Index = rarity - 1; the last row serves every code outside 1..8.
constexpr std::array rarityLooks{
    RarityLook{"Common", &UIManager::colorCommon, &UIManager::frameCommon},
    RarityLook{"Uncommon", &UIManager::colorUncommon, &UIManager::frameUncommon},
    RarityLook{"Rare", &UIManager::cyan, &UIManager::frameRare},
    RarityLook{"Epic", &UIManager::colorEpic, &UIManager::frameEpic},
    RarityLook{"Legendary", &UIManager::colorLegendary, &UIManager::frameLegendary},
    RarityLook{"Mythic", &UIManager::colorMythic, &UIManager::frameMythic},
    RarityLook{"Immortal", &UIManager::colorRedDark, &UIManager::frameImmortal},
    RarityLook{"Divine", &UIManager::white, &UIManager::frameGodly},
    RarityLook{"Divine", &UIManager::white, nullptr},
};

// Unlike a rarity's frame, the icon is set in each row, so `getTowerTypeIcon` needs no empty case.
struct TowerTypeLook {
    std::string_view text;
    std::string UIManager::*icon;
    const engine::Color* color;
};

// Index = type - 1; the last row serves every code outside 1..5.
constexpr std::array towerTypeLooks{
    TowerTypeLook{"Damage", &UIManager::typeDamageSprite, &UIManager::colorRedDark},
    TowerTypeLook{"Support", &UIManager::typeSupportSprite, &UIManager::cyan},
    TowerTypeLook{"Debuff", &UIManager::typeDebuffSprite, &UIManager::green},
    TowerTypeLook{"Special", &UIManager::typeSpecialSprite, &UIManager::yellow},
    TowerTypeLook{"Exotic", &UIManager::typeExoticSprite, &UIManager::blue},
    TowerTypeLook{"", &UIManager::typeDamageSprite, &UIManager::white},
};

// Shared by both tables, and relies on their layout: codes count from 1 and the last row is the
// fallback. A new rarity or type must go before that row.
template <class Look, std::size_t N>
const Look& lookFor(const std::array<Look, N>& looks, int code) {
    // The rarity table has 9 rows: code 3 picks index 2, "Rare", while 0, 9 and negative codes
    // pick index 8. The fallback row itself has no code of its own.
    bool known = code >= 1 && code < static_cast<int>(N);
    return looks[known ? static_cast<std::size_t>(code - 1) : N - 1];
}

// Suffixes of the short number form, by the number of digit groups after the first.
constexpr std::array<std::string_view, 4> namedSuffixes{"K", "M", "B", "T"};
constexpr std::string_view suffixLetters = "abcdefghijklmnopqrstuvwxyz";

// `groups` must be at least 1, since 0 would index before the table. Numbers below 1000 are
// returned by the caller before they get here.
std::string suffixForGroups(std::size_t groups) {
    if (groups <= namedSuffixes.size()) return std::string(namedSuffixes[groups - 1]);
    // Counts from 0 at the first group beyond "T": 5 groups give 0 and "aa", 6 give "ab", 31 give
    // 26 and "ba".
    std::size_t past = groups - namedSuffixes.size() - 1;
    // The braces build a string of these two characters. The largest double has 309 digits, thus
    // 102 groups and the suffix "dt", well inside the two-letter range.
    return {suffixLetters[past / suffixLetters.size()], suffixLetters[past % suffixLetters.size()]};
}

// 10^exponent exactly: the parser rounds once, where pow() may be off by an ulp.
double exactPowerOfTen(std::size_t exponent) {
    std::string text = "1e" + std::to_string(exponent);
    double value = 0.0;
    // `from_chars` ignores the locale and needs no terminator. It leaves `value` at 0 if the power
    // does not fit a double; the largest double needs no more than 1e306.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Without a record the setting counts as off, so numbers can be formatted before a game exists.
bool scientificNotationChosen() {
    const GameManager* record = GameManager::Instance;
    return record != nullptr && record->settingsScientificNotation;
}

}  // namespace

UIManager::~UIManager() {
    // An instance that is no longer the registered one must not clear the pointer to its
    // successor.
    if (Instance == this) Instance = nullptr;
}

std::string* UIManager::spriteField(std::string_view fieldName) {
    // Reuses the const search so the lookup exists once. Casting const away is allowed because
    // this overload is called on a non-const object.
    return const_cast<std::string*>(std::as_const(*this).spriteField(fieldName));
}

const std::string* UIManager::spriteField(std::string_view fieldName) const {
    // A linear search that compares names exactly, including case.
    auto it = std::find_if(spriteFields.begin(), spriteFields.end(),
                           [fieldName](const SpriteFieldName& f) { return f.name == fieldName; });
    // The pointer leads into this object, so it is valid while the `UIManager` lives and shows
    // later changes to the field. An unknown name gives null, which callers must check.
    return it == spriteFields.end() ? nullptr : &(this->*(it->field));
}

// Adds the player's chosen notation; the overload below takes it as an argument and so depends on
// no game state.
std::string UIManager::convertNumberFormat(std::string_view inputNumString) const {
    return convertNumberFormat(inputNumString, scientificNotationChosen());
}

std::string UIManager::convertNumberFormat(std::string_view inputNumString, bool scientificNotation) {
    // Checked separately because `from_chars` would accept "-5" or "1e5" and would stop quietly at
    // trailing text. The digit count is used below, so the input must hold digits and nothing
    // else.
    bool digitsOnly = !inputNumString.empty() && std::all_of(inputNumString.begin(), inputNumString.end(),
                                                              [](char c) { return c >= '0' && c <= '9'; });
    double x = 0.0;
    auto parsed = std::from_chars(inputNumString.data(), inputNumString.data() + inputNumString.size(), x);
    // Besides malformed text, this catches digit strings too large for a double, which
    // `from_chars` reports as out of range.
    if (!digitsOnly || parsed.ec != std::errc() || !std::isfinite(x))
        throw std::invalid_argument("convertNumberFormat takes the plain digits of a finite number, not \"" +
                                    std::string(inputNumString) + "\"");

    // 1e15 is the first number with 16 digits, where the letter suffixes would begin. Scientific
    // notation thus replaces "aa" and beyond, while "K" to "T" stay in use: 2500000000000000 reads
    // "2.50E+15" instead of "2.50aa".
    if (scientificNotation && x >= 1e15) return platform::Culture::format(x, "0.00E+0");
    std::size_t length = inputNumString.size();
    // Up to 999 the number is shown whole, without decimals or suffix.
    if (length <= 3) return platform::Culture::format(x, "n0");

    // The suffix follows the digit count, not the rounded value: 999999 reads "1,000.00K".
    std::size_t groups = (length - 1) / 3;
    // 1234567 has 7 digits, so 2 groups; divided by 1e6 it is 1.234567 and reads "1.23M".
    double shortValue = x / exactPowerOfTen(3 * groups);
    return platform::Culture::format(shortValue, "n2") + suffixForGroups(groups);
}

// Keeps values that cannot be written as digits away from the formatter, which would throw on
// them. A bad value in a display costs a warning, not the screen.
double UIManager::displayableNumber(double value) {
    // Finite negative numbers fail this test too: they are reported but returned unchanged at the
    // end.
    if (std::isfinite(value) && value >= 0.0) return value;
    static std::atomic<bool> warned{false};
    // `exchange` returns the old value, so a single caller logs even when several threads arrive
    // together. The flag is shared by all displays, and later bad values are replaced without a
    // message.
    if (!warned.exchange(true))
        engine::Log::warning("a number display was given " + platform::Culture::enUS().formatNumber(value, "0") +
                             ", which no count should be; displays show NaN as 0, an infinity as the largest "
                             "finite number and a negative number with its sign (said once per run)");
    if (std::isnan(value)) return 0.0;
    // `copysign` keeps the direction, so a negative infinity becomes the lowest finite number.
    return std::isinf(value) ? std::copysign(DBL_MAX, value) : value;
}

// Splits off the sign, formats the size as digits and puts the sign back, because
// `convertNumberFormat` accepts digits alone.
std::string UIManager::shortNumber(double wholeValue) {
    const double shown = displayableNumber(wholeValue);
    // Rounds to a whole number before the digits are counted: 999.6 becomes "1000", which has 4
    // digits and reads "1.00K".
    const std::string digits = platform::Culture::format(std::fabs(shown), "0");
    const std::string text = convertNumberFormat(digits, scientificNotationChosen());
    // The test on `digits` prevents "-0": a value of -0.3 rounds to "0" and loses its sign.
    return shown < 0.0 && digits != "0" ? "-" + text : text;
}

std::string UIManager::valueToString(float useVal) {
    // Whole values are grouped without decimals, others get one decimal: 3 reads "3" and 2.5 reads
    // "2.5". The choice is made before rounding, so 2.04 reads "2.0".
    return platform::Culture::format(useVal, std::fmod(useVal, 1.0f) == 0.0f ? "n0" : "f1");
}

std::string UIManager::getRarityText(int rarityNum) {
    // The table stores views of literals; the caller receives a string of its own.
    return std::string(lookFor(rarityLooks, rarityNum).text);
}

// Returns a copy, so changing the result leaves the shared colour as it is.
engine::Color UIManager::getRarityColor(int rarityNum) { return *lookFor(rarityLooks, rarityNum).color; }

std::optional<std::string> UIManager::getRarityFrame(int rarityNum) const {
    auto frame = lookFor(rarityLooks, rarityNum).frame;
    // Codes outside 1 to 8 have a text and a colour but no frame, so callers have to handle the
    // empty result.
    if (!frame) return std::nullopt;
    return this->*frame;
}

// An unknown type gives an empty string.
std::string UIManager::getTowerTypeText(int elementNum) {
    return std::string(lookFor(towerTypeLooks, elementNum).text);
}

// An unknown type falls back to the damage icon, though its text is empty and its colour white.
std::string UIManager::getTowerTypeIcon(int elementNum) const {
    return this->*lookFor(towerTypeLooks, elementNum).icon;
}

engine::Color UIManager::getTowerTypeColor(int elementNum) { return *lookFor(towerTypeLooks, elementNum).color; }

std::string UIManager::getUpgTitle(std::string_view upgName) { return std::string(UpgradeTexts::title(upgName)); }

// Two lookups in a row: upgrade name to field name, then field name to the sprite this instance
// holds.
std::optional<std::string> UIManager::getUpgIcon(std::string_view upgName) const {
    auto fieldName = UpgradeTexts::iconSpriteField(upgName);
    // An upgrade without an icon is a normal case and gives an empty result.
    if (!fieldName) return std::nullopt;
    const std::string* sprite = spriteField(*fieldName);
    // A field name that is not in `spriteFields` is a mismatch between two tables in the code, so
    // it throws instead of passing for an upgrade without an icon.
    if (!sprite)
        throw std::logic_error("upgrade icon names a sprite field UIManager lacks: " + std::string(*fieldName));
    return *sprite;
}

std::string UIManager::getUpgDesc(std::string_view upgName, std::string_view amtString) {
    const UpgradeTexts::Description* row = UpgradeTexts::description(upgName);
    // An unknown upgrade gives an empty description, not an error.
    if (!row) return {};
    std::string text(row->before);
    // The amount stands between the two parts of the text. A row that takes none uses `before`
    // alone, and both `amtString` and `after` are left out.
    if (row->takesAmount) {
        text += amtString;
        text += row->after;
    }
    return text;
}
