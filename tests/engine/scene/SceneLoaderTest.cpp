// Building scenes from files: the tree, templates, references and objects that survive.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneProbe.h"

namespace enginetest {
namespace {

// Names of the direct children only, in their order, so that comparing lists checks order and
// number as well.
std::vector<std::string> childNames(const engine::GameObject& object) {
    std::vector<std::string> names;
    for (auto* child : object.children()) names.push_back(child->name());
    return names;
}

TEST_F(SceneTest, BuildsTheTreeWithTransformsRectsAndActivity) {
    eng.loadSceneNow("Good");
    auto& scene = eng.activeScene();
    EXPECT_EQ(scene.name(), "Good");
    std::vector<std::string> roots;
    for (auto* r : scene.roots()) roots.push_back(r->name());
    // Slot1 and Slot2 are copies of a repeated template at the top level. Keeper is missing
    // because an object that survives goes to the persistent scene.
    EXPECT_EQ(roots, (std::vector<std::string>{"Root", "Slot1", "Slot2"}));

    auto& root = *scene.find("Root");
    EXPECT_EQ(root.transform.position, (engine::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(root.transform.yaw, 90.0f);
    EXPECT_EQ(root.transform.scale, (engine::Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_FALSE(root.hasRect);
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"Panel", "Hidden"}));

    auto& panel = *scene.find("Panel");
    // Stops the test here, as the rect values below mean nothing on an object without a rect.
    ASSERT_TRUE(panel.hasRect);
    EXPECT_EQ(panel.rect.anchorMin, (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.rect.anchorMax, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(panel.rect.pivot, (engine::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(panel.rect.anchoredPosition, (engine::Vec2{10.0f, -20.0f}));
    EXPECT_EQ(panel.rect.sizeDelta, (engine::Vec2{300.0f, 400.0f}));
    EXPECT_EQ(panel.rect.scale, 1.5f);

    auto& hidden = *scene.find("Hidden");
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Hidden.awake"), 1) << "awake reaches inactive objects too";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Hidden.enable"), 0);
}

// Takes the awake entries out of the trace and expects the trace to begin with exactly those. Had
// it been A.awake, A.enable, B.awake, the two awakes would be compared with A.awake, A.enable and
// fail.
TEST_F(SceneTest, EveryComponentIsAwakeBeforeAnyIsEnabled) {
    eng.loadSceneNow("Good");
    const auto awakes = only(trace, ".awake");
    EXPECT_EQ(awakes.size(), 6u);  // Keeper, Root, three labels, Hidden
    // Keeps the end of the range below inside the trace.
    ASSERT_GE(trace.size(), awakes.size());
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + static_cast<std::ptrdiff_t>(awakes.size())), awakes);
}

TEST_F(SceneTest, RepeatedTemplatesNumberEveryStringOfTheirCopy) {
    eng.loadSceneNow("Good");
    auto& panel = *eng.find("Panel");
    // The copies are numbered from 0 in their names, while their labels count from 1: Cell0 holds
    // "cell 1".
    EXPECT_EQ(childNames(panel), (std::vector<std::string>{"Cell0", "Cell1", "Cell2"}));
    for (int i = 0; i < 3; ++i) {
        std::string cell = "Cell" + std::to_string(i);
        auto& label = probeOn(cell + "Label");
        // Every copy is made from the same template text, so the number has to be put into
        // references too; otherwise all three labels could not each find their own cell.
        EXPECT_EQ(label.target, eng.find(cell)) << "a reference inside a copy points to the same copy";
        EXPECT_EQ(label.gameObject().parent(), eng.find(cell));
        EXPECT_EQ(label.label, "cell " + std::to_string(i + 1));
        EXPECT_EQ(label.count, 7);
        EXPECT_EQ(eng.find(cell)->rect.sizeDelta, (engine::Vec2{100.0f, 50.0f}));
    }
    EXPECT_NE(eng.find("Slot2"), nullptr) << "without a name of its own a copy keeps the template's, numbered";
    EXPECT_EQ(childNames(*eng.find("Hidden")), (std::vector<std::string>{"Slot3", "Slot4"}))
        << "a repeat with a first number goes on where another stopped";
}

TEST_F(SceneTest, ARepeatOverItemsGivesEachCopyItsText) {
    eng.loadSceneNow("RepeatItems");
    // The names carry the item's text instead of a number.
    EXPECT_EQ(childNames(*eng.find("Shelf")), (std::vector<std::string>{"Jar_plum", "Jar_fig"}));
    // Text and number can be mixed in one string: fig is the second item, counted from 1.
    EXPECT_EQ(probeOn("Jar_figLabel").label, "fig 2");
    EXPECT_EQ(probeOn("Jar_figLabel").target, eng.find("Jar_fig"));
    // The whole-number form gives a numeric property the copy's number, not a text.
    EXPECT_EQ(probeOn("Jar_plumLabel").count, 1);
    EXPECT_EQ(probeOn("Jar_figLabel").count, 2);
}

// Three levels: rows by number, items by text, jars by number. Each name is put together from the
// levels around it, as in Row2, Row2_fig, Row2_figJar3, which keeps names unique across the scene.
TEST_F(SceneTest, NestedRepeatsNumberTheirCopiesByEveryLevel) {
    eng.loadSceneNow("RepeatNested");
    EXPECT_EQ(childNames(*eng.find("Grid")), (std::vector<std::string>{"Row1", "Row2"}));
    EXPECT_EQ(childNames(*eng.find("Row2")), (std::vector<std::string>{"Row2Head", "Row2_plum", "Row2_fig"}));
    EXPECT_EQ(childNames(*eng.find("Row2_fig")), (std::vector<std::string>{"Row2_figJar1", "Row2_figJar2", "Row2_figJar3"}))
        << "a nested name reads its own number and those of the copies around it";
    const SceneProbe& jar = probeOn("Row2_figJar3");
    // Draws on all three levels: the item, the jar's own number and the row's number.
    EXPECT_EQ(jar.label, "fig 3 of row 2");
    // The jar's own number is 3, so a 2 can only come from a level around it.
    EXPECT_EQ(jar.count, 2) << "the whole-number form of an enclosing level";
    EXPECT_EQ(jar.target, eng.find("Row2_fig"));
    EXPECT_EQ(probeOn("Row1Head").label, "row 1") << "the outer copy's own strings keep their number";
}

// The included objects take the place of the include entry itself, with no extra parent: IncPanel
// stands between Before and Holder, CellA and CellB between First and Last.
TEST_F(SceneTest, AnIncludedFileBuildsWhereItsIncludeStands) {
    eng.loadSceneNow("Included");
    std::vector<std::string> roots;
    for (auto* r : eng.activeScene().roots()) roots.push_back(r->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"Before", "IncPanel", "Holder"}));
    EXPECT_EQ(childNames(*eng.find("Holder")), (std::vector<std::string>{"First", "CellA", "CellB", "Last"}));
    EXPECT_EQ(childNames(*eng.find("IncPanel")), (std::vector<std::string>{"Row0", "Row1"})) << "the file's own templates";
    // References cross files both ways.
    EXPECT_EQ(probeOn("IncPanel").target, eng.find("Last"));
    // CellA and IncPanel both come from includes, but from different places in the scene, so names
    // are looked up over the whole scene and not within one include.
    EXPECT_EQ(probeOn("CellA").target, eng.find("IncPanel"));
    // Here the including scene refers to a component inside the included file, on a copy made by a
    // repeat.
    EXPECT_EQ(probeOn("Last").peer, &probeOn("Row1"));
    EXPECT_EQ(probeOn("Row1").label, "row 2");
}

TEST_F(SceneTest, ReferencesResolveByNameAcrossTheFileAndToSurvivors) {
    eng.loadSceneNow("Good");
    auto& root = probeOn("Root");
    // Cell2Label exists only as a copy of a template, so references can be bound only once the
    // repeats are expanded.
    EXPECT_EQ(root.peer, &probeOn("Cell2Label"));
    // The name is found although Keeper is not in the active scene.
    EXPECT_EQ(root.target, eng.persistentScene().find("Keeper"));
}

// Loads the same scene twice. The trace is not cleared in between, so the counts at the end span
// both loads.
TEST_F(SceneTest, AnObjectThatSurvivesKeepsASingleCopyAcrossLoads) {
    eng.loadSceneNow("Good");
    engine::GameObject* keeper = eng.persistentScene().find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // The survivor is moved out of the loaded scene, not shared with it.
    EXPECT_EQ(eng.activeScene().find("Keeper"), nullptr);
    eng.runFrame(0.01f);

    eng.loadSceneNow("Good");
    // Counts by name, because find returns one object and would hide a second Keeper.
    auto keepers = std::count_if(eng.persistentScene().roots().begin(), eng.persistentScene().roots().end(),
                                 [](auto* r) { return r->name() == "Keeper"; });
    EXPECT_EQ(keepers, 1);
    // The same address as before: the first object stays and the one from the second load is
    // dropped.
    EXPECT_EQ(eng.persistentScene().find("Keeper"), keeper);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Keeper.awake"), 1) << "the second copy never ran";
    EXPECT_EQ(probeOn("Root").target, keeper) << "the new scene binds the copy that survived";
    // Root does not survive, so it is built and woken anew by each load, in contrast to Keeper.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Root.awake"), 2);
}

}  // namespace
}  // namespace enginetest
