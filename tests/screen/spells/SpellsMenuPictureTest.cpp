// The spells menu as the window draws it: cells with no level, levelled ones with their equip and
// auto-cast rows, an equipped one highlighted, one at its cap. Every text fits its rect at a
// readable size.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/screen/spells/SpellsScene.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TextFit.h"

namespace {

TEST(SpellsMenuPicture, LockedLevelledEquippedAndCappedCellsAreReadable) {
    SpellsScene spells;
    BattleHarness& h = spells.h;
    GameManager& gm = h.gm();
    gm.resEnergy = 98765432;
    gm.resGems = 400;
    spells.level(1) = 7;
    spells.level(2) = 10;  // at its cap
    gm.spellPctDmgAutoUnlocked = true;
    gm.spellPctDmgAutoBosses = true;
    spells.level(9) = 3;
    spells.level(3) = 14;
    gm.spellActive1 = 1;
    gm.spellActive2 = 3;
    spells.level(8) = 30;  // a chance above 100
    spells.level(11) = 12;
    gm.spellGameSpeedAutoUnlocked = true;
    gm.spellGameSpeedAutoActive = true;
    spells.close();
    spells.open();

    const std::filesystem::path dir = VORLANTH_TEST_PICTURES;
    std::filesystem::create_directories(dir);
    h.writeFramePng(dir / "spells-menu-combat.png");
    h.scrollIntoView("SpellsCell6");
    h.writeFramePng(dir / "spells-menu-towers.png");
    h.scrollIntoView("SpellsCell11");
    h.writeFramePng(dir / "spells-menu-resources.png");

    // A description may take two lines; at 26, since two lines at 28 do not fit under the title of
    // a cell with no level.
    TextFit fit;
    for (const std::string& unreadable : fit.unreadableTexts(
             h, h.object("SpellsMenuPanel"), [](const std::string& name) { return name.ends_with("Desc") ? 2 : 1; }, 26.0f))
        ADD_FAILURE() << unreadable;

    // Each cell's title and description stand on the cell's own back, above its foot.
    const engine::Canvas& canvas = engine::Canvas::of(h.engine());
    for (int id = 1; id <= 12; ++id) {
        const std::string cell = "SpellsCell" + std::to_string(id);
        const engine::Rect back = canvas.screenRectOf(h.object(cell + "Back"));
        for (const char* part : {"Title", "Desc"}) {
            const engine::Rect r = canvas.screenRectOf(h.object(cell + part));
            EXPECT_TRUE(r.y >= back.y && r.y + r.h <= back.y + back.h) << cell << part << " crosses the cell's edge";
        }
    }
}

}  // namespace
