/*
 * Binds and places the icons that preview a tower loadout, either on a board that mirrors where a
 * map's slots stand on screen or in one compact row. The icon lists must be filled to their fixed
 * lengths first, because the placing code indexes them directly. layOutBoards and layOutInLine set
 * the tower positions and then call placeMarks, which derives the marks from them. updCell shows
 * the current map's board and points useLists at its icons for the code that draws the sprites.
 */
#include "_scripts/menus/LoadoutCell.h"

#include <algorithm>
#include <limits>

#include "_scripts/record/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Position here is the map number that updCell compares with onMapNum. Each text is also a key
// prefix, as in "forestMap" and "cemetaryTowers", so its spelling must match the scene's keys.
constexpr std::array<const char*, LoadoutCell::kMaps> kMapKeys{"forest", "snow", "dungeon", "cemetary", "desert",
                                                               "marketplace"};
// Room kept around the icons inside a board, and where a mark stands beside its tower's icon.
constexpr float kBoardMargin = 0.5f;  // icon sizes
// Offsets are fractions of the tower icon's size: for an icon 100 wide centred at x = 200, the pet
// mark stands at 235 and the targeting mark at 165.
constexpr engine::Vec2 kPetOffset{0.35f, 0.3f};
constexpr engine::Vec2 kTargOffset{-0.35f, -0.3f};
// The compact rows: one icon and a quarter apart.
constexpr float kLineStep = 1.25f;

}  // namespace

// Each child is resolved through the binding by its name, and the children's order becomes the
// order of the list.
template <class T>
std::vector<T*> childWidgets(engine::PropertyReader& reader, const std::string& key, std::size_t count) {
    engine::GameObject* parent = nullptr;
    reader.read(key.c_str(), parent);
    if (parent == nullptr) reader.fail(key, "must name the object whose children are the list");
    std::vector<T*> widgets;
    for (engine::GameObject* child : parent->children())
        widgets.push_back(&reader.binding().component<T>(child->name()));
    if (widgets.size() != count)
        reader.fail(key, "\"" + parent->name() + "\" holds " + std::to_string(widgets.size()) + " entries; it needs " +
                             std::to_string(count));
    return widgets;
}
// The template's body is in this source file, so every type another file uses needs an
// instantiation here; without it the program does not link.
template std::vector<engine::Image*> childWidgets<engine::Image>(engine::PropertyReader&, const std::string&, std::size_t);
template std::vector<engine::Text*> childWidgets<engine::Text>(engine::PropertyReader&, const std::string&, std::size_t);

void LoadoutIcons::read(engine::PropertyReader& reader, const std::string& towersKey, const std::string& petsKey,
                        const std::string& targIconsKey) {
    towers = childWidgets<engine::Image>(reader, towersKey, kTowerIcons);
    pets = childWidgets<engine::Image>(reader, petsKey, kMarkIcons);
    targIcons = childWidgets<engine::Image>(reader, targIconsKey, kMarkIcons);
}

// Icons 40 wide get their centres at 20, 70 and 120: half an icon in, then 1.25 icons per step.
void LoadoutIcons::layOutInLine() {
    for (std::size_t i = 0; i < towers.size(); ++i) {
        engine::RectTransform& rect = towers[i]->gameObject().rect;
        rect.anchoredPosition = {rect.sizeDelta.x * (kLineStep * static_cast<float>(i) + 0.5f), rect.sizeDelta.y * 0.5f};
    }
    placeMarks();
}

void LoadoutIcons::placeMarks() {
    // Stops at ten, so the two commander icons at indexes 10 and 11 get no marks.
    for (std::size_t i = 0; i < kMarkIcons && i < towers.size(); ++i) {
        const engine::RectTransform& tower = towers[i]->gameObject().rect;
        const engine::Vec2 at = tower.anchoredPosition;
        const engine::Vec2 size = tower.sizeDelta;
        pets[i]->gameObject().rect.anchoredPosition = {at.x + kPetOffset.x * size.x, at.y + kPetOffset.y * size.y};
        targIcons[i]->gameObject().rect.anchoredPosition = {at.x + kTargOffset.x * size.x, at.y + kTargOffset.y * size.y};
    }
}

void LoadoutCell::configure(const nlohmann::json& props, engine::SceneBinding& binding) {
    engine::PropertyReader reader(props, binding, "LoadoutCell");
    for (std::size_t m = 0; m < kMaps; ++m) {
        const std::string map = kMapKeys[m];
        reader.read((map + "Map").c_str(), boards[m].map);
        if (boards[m].map == nullptr) reader.fail(map + "Map", "must name the map's preview board");
        boards[m].icons.read(reader, map + "Towers", map + "Pets", map + "TargIcons");
    }
    reader.finish();
}

void LoadoutCell::updCell() {
    const int current = GameManager::Instance != nullptr ? GameManager::Instance->onMapNum : 0;
    // Cleared first, so a map number outside 0 to 5 hides all the boards and leaves useLists null;
    // users of it must check.
    useLists = nullptr;
    for (std::size_t m = 0; m < kMaps; ++m) {
        const bool shown = static_cast<int>(m) == current;
        engine::setShown(boards[m].map, shown);
        if (shown) useLists = &boards[m].icons;
    }
}

void LoadoutCell::layOutBoards(const std::array<std::vector<engine::Vec2>, kMaps>& slots) {
    for (std::size_t m = 0; m < kMaps; ++m) {
        Board& board = boards[m];
        const std::vector<engine::Vec2>& points = slots[m];
        // Points and icons are paired by index, so a list of any other length leaves that board's
        // icons where they are.
        if (points.size() != LoadoutIcons::kTowerIcons) continue;
        engine::Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        engine::Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (engine::Vec2 p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        const engine::Vec2 area = board.map->rect.sizeDelta;
        const engine::Vec2 icon = board.icons.towers[0]->gameObject().rect.sizeDelta;
        // The points are icon centres, so one icon size is kept for the two outer halves and
        // another for the margins: a board 300 wide with icons 40 wide leaves 220.
        const engine::Vec2 room{area.x - icon.x * (1.0f + 2.0f * kBoardMargin), area.y - icon.y * (1.0f + 2.0f * kBoardMargin)};
        // At least 1, so slots that share a coordinate do not cause a division by zero.
        const engine::Vec2 span{std::max(high.x - low.x, 1.0f), std::max(high.y - low.y, 1.0f)};
        // Each axis fills the board: a map's slots often stand in a tall band, and icons drawn at
        // one scale would cover one another.
        const engine::Vec2 scale{std::max(0.0f, room.x / span.x), std::max(0.0f, room.y / span.y)};
        // Centres the scaled span: with an area of 300 and a room of 220 the outermost centres
        // fall at 40 and 260.
        const engine::Vec2 offset{(area.x - span.x * scale.x) * 0.5f, (area.y - span.y * scale.y) * 0.5f};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Vec2 at{offset.x + (points[i].x - low.x) * scale.x, offset.y + (points[i].y - low.y) * scale.y};
            board.icons.towers[i]->gameObject().rect.anchoredPosition = at;
        }
        board.icons.placeMarks();
    }
}
