#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PropertyReader.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The icons of one preview of a tower loadout: ten towers then two commanders, and the pet and
// targeting marks of the ten towers.
struct LoadoutIcons {
    static constexpr std::size_t kTowerIcons = 12;
    static constexpr std::size_t kMarkIcons = 10;
    std::vector<engine::Image*> towers, pets, targIcons;

    // Each list key names an object whose children, in order, carry the icons; a list of another
    // length stops the load, so a preview never shows a slot it has no icon for.
    void read(engine::PropertyReader& reader, const std::string& towersKey, const std::string& petsKey,
              const std::string& targIconsKey);
    // The tower icons side by side from the left, the marks at each tower's corners: the
    // compact rows.
    void layOutInLine();
    // Each tower's pet and targeting marks beside the tower's icon.
    void placeMarks();
};

// The components T on the children of the object a key names, which must number `count`.
template <class T>
std::vector<T*> childWidgets(engine::PropertyReader& reader, const std::string& key, std::size_t count);

// One tower loadout in the full form of the loadouts panel: a preview board per map, where the
// map's slots appear on screen, scaled into the board. The cell shows the current map's board.
class LoadoutCell : public engine::Component {
public:
    // forest, snow, dungeon, cemetary, desert, marketplace: the maps in number order.
    static constexpr std::size_t kMaps = 6;
    struct Board {
        engine::GameObject* map = nullptr;
        LoadoutIcons icons;
    };
    std::array<Board, kMaps> boards;
    // The lists of the current map's board (updCell).
    const LoadoutIcons* useLists = nullptr;

    void configure(const nlohmann::json& props, engine::SceneBinding& binding) override;
    // Shows the current map's board alone and takes its lists.
    void updCell();
    // Every board's icons where that map's slots appear through the main camera, scaled into the
    // board; `slots` are the twelve screen points of each map (ten towers, two commanders).
    void layOutBoards(const std::array<std::vector<engine::Vec2>, kMaps>& slots);
};
