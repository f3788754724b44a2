/*
 * Draws one ranking row from the entry its panel stored. updCell first returns every widget to the
 * look of an empty row, then fills it in if there is an entry. Icon, title and background travel
 * as one comma-separated text, which readAvatar splits into numbers; these are checked against the
 * sprite lists of UIManager before use, since the text comes from other players. The widgets are
 * optional, and UIManager must exist before a redraw does anything.
 */
#include "_scripts/online/LeaderboardCell.h"

#include <charconv>
#include <string_view>

#include "_scripts/online/LeaderboardFlair.h"
#include "_scripts/online/LoginManager.h"
#include "_scripts/screen/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/PropertyReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace {

// Trims blanks, then demands that the whole rest is one number: " 7 " gives 7, while "7x", "+7",
// an empty part or a number too big for int give 0. A minus sign parses, so callers still have to
// check the range.
int wholeNumber(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    int n = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    return ec == std::errc() && end == part.data() + part.size() ? n : 0;
}

bool validIndex(int n, const std::vector<std::string>& list) {
    return n >= 0 && static_cast<std::size_t>(n) < list.size();
}

}  // namespace

void LeaderboardCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LeaderboardCell");
    reader.read("borderHighlight", borderHighlight);
    reader.readComponent("backgroundImage", backgroundImage);
    reader.readComponent("frameImage", frameImage);
    reader.readComponent("placeText", placeText);
    reader.readComponent("nameText", nameText);
    reader.readComponent("scoreText", scoreText);
    reader.readComponent("nameOutline", nameOutline);
    reader.readComponent("iconImage", iconImage);
    reader.readComponent("titleImage", titleImage);
    reader.readComponent("titleText", titleText);
    reader.read("isTournCell", isTournCell);
    reader.finish();
    // Whatever the scene says: a player's name never reads as markup.
    if (nameText != nullptr) nameText->richText = false;
}

LeaderboardCell::Avatar LeaderboardCell::readAvatar(const std::string& avatarText) {
    Avatar a;
    std::string_view rest = avatarText;
    // Pointers in the order of the text, so the loop fills the fields by position. "3, 7" gives
    // icon 3, title 7 and background 0, and anything after a third comma is ignored.
    int* parts[] = {&a.icon, &a.title, &a.background};
    for (int* part : parts) {
        const std::size_t comma = rest.find(',');
        *part = wholeNumber(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return a;
}

void LeaderboardCell::updCell() {
    const UIManager* ui = UIManager::Instance;
    if (ui == nullptr) return;
    if (borderHighlight != nullptr) borderHighlight->setActive(false);
    engine::setShown(backgroundImage, false);
    if (frameImage != nullptr) frameImage->sprite = ui->frameBlack;
    setText(placeText, "");
    setText(nameText, "");
    setText(scoreText, "");
    if (nameOutline != nullptr) nameOutline->setEnabled(false);
    engine::setShown(iconImage, false);
    engine::setShown(titleImage, false);
    if (!leaderBoardCellData) return;
    platform::LeaderboardEntry& entry = *leaderBoardCellData;

    if (frameImage != nullptr) frameImage->sprite = ui->frameCream;
    setText(placeText, platform::Culture::format(entry.position + 1, "0"));

    // The entry is a reference into the cell's own data, so this default stays stored there.
    if (entry.avatarUrl.empty()) entry.avatarUrl = "0,0,0";
    const Avatar avatar = readAvatar(entry.avatarUrl);
    // An index beyond the sprite list falls back to 0 and still shows a picture. A background
    // differs: 0 or an unknown number shows none.
    const int icon = validIndex(avatar.icon, ui->lbIcons) ? avatar.icon : 0;
    const int title = validIndex(avatar.title, ui->lbTitles) ? avatar.title : 0;
    if (iconImage != nullptr && !ui->lbIcons.empty()) {
        iconImage->sprite = ui->lbIcons[static_cast<std::size_t>(icon)];
        engine::setShown(iconImage, true);
    }
    if (titleImage != nullptr && !ui->lbTitles.empty()) {
        titleImage->sprite = ui->lbTitles[static_cast<std::size_t>(title)];
        engine::setShown(titleImage, true);
        setText(titleText, std::string(LeaderboardFlair::titleName(title)));
    }
    if (backgroundImage != nullptr && avatar.background > 0 && validIndex(avatar.background, ui->lbBackgrounds)) {
        backgroundImage->sprite = ui->lbBackgrounds[static_cast<std::size_t>(avatar.background)];
        engine::setShown(backgroundImage, true);
    }

    setText(nameText, entry.displayName.empty() ? "NewPlayer" : entry.displayName);
    // Integer division drops the remainder: 1234567 shows as 12.
    const std::int32_t value = isTournCell ? entry.value / 100000 : entry.value;
    setText(scoreText, platform::Culture::format(static_cast<double>(value), "n0"));

    // The empty test matters: without a backend id, an entry whose id is also empty would be
    // framed as the player's own.
    const LoginManager* login = LoginManager::Instance;
    if (borderHighlight != nullptr && login != nullptr && !login->backendPlayerId.empty() &&
        entry.playerId == login->backendPlayerId)
        borderHighlight->setActive(true);
}
