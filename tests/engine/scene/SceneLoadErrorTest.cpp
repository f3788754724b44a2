// Every fault of a scene file stops the load with a message that points at it, and leaves the
// engine as it was.
#include <gtest/gtest.h>

#include "engine/scene/SceneLoadError.h"
#include "tests/engine/scene/SceneProbe.h"

namespace enginetest {
namespace {

struct BadScene {
    // Name passed to loadSceneNow, without the extension; the message must hold it with ".json"
    // added.
    const char* scene;
    // Each entry is looked for on its own, so neither their order nor the words between them
    // matter.
    std::vector<std::string> mentions;  // what the message must name, besides the file
};

// One row per fault. The row NoName passes if the message holds "NoName.json", the place
// children[1] of "Panel" and the words "has no name". Places count from 0, so that is the second
// child. In the include rows the scene's own file must still be named, even when the fault lies in
// a file below parts.
const BadScene kBadScenes[] = {
    {"Missing", {"no such file"}},
    {"BadJson", {"invalid JSON at line 3"}},
    {"NoName", {"children[1] of \"Panel\"", "has no name"}},
    {"DuplicateName", {"object \"Twin\"", "duplicate name"}},
    {"RepeatedName", {"object \"Cell\"", "duplicate name"}},
    {"NameTaken", {"object \"Survivor\"", "survives from an earlier scene"}},
    {"UnknownType", {"object \"Title\"", "unknown component type \"Txt\""}},
    {"UnknownTemplate", {"objects[1], repeat", "unknown template \"Cel\""}},
    {"SelfRepeat", {"template \"Loop\" repeats itself"}},
    {"RepeatItemsAndCount", {"children[0] of \"Shelf\", repeat", "not both"}},
    {"BadProperty", {"object \"Counter\", component Probe", "bad property value"}},
    {"UnresolvedReference", {"object \"Seeker\", component Probe", "no object named \"Nobody\""}},
    {"SurvivorChild", {"object \"Inner\"", "top-level objects only"}},
    {"UnknownKey", {"object \"Typo\"", "unknown key \"positon\""}},
    {"BadVector", {"object \"Bent\"", "position: expected [x, y, z] numbers"}},
    {"BadUiScale", {"object \"Shrunk\"", "rect.scale: expected a number above 0, got 0"}},
    // Includes: a fault inside an included file names that file and the files that include it.
    {"IncludeMissing", {"children[0] of \"Holder\", include \"parts/Nowhere\"", "parts/Nowhere.json: cannot be read: no such file"}},
    {"IncludeBadJson", {"parts/BadJson.json: invalid JSON at line 2"}},
    {"IncludeRepeatedName", {"parts/HasTwin.json (included by ", "object \"Twin\"", "duplicate name: an object of "}},
    {"IncludeRepeatedTemplate", {"parts/Panel.json (included by ", "template \"Row\"", "has a template of that name"}},
    {"IncludeCycle", {"the file includes itself", "IncludeCycle.json -> ", "parts/CycleA.json -> ", "parts/CycleB.json -> "}},
    {"IncludeTwice", {"objects[1], include \"parts/HasTwin\"", "parts/HasTwin.json is already included once"}},
    {"IncludeOutside", {"objects[0]", "include: expected a file below the scene folder", "\"../scene/Good\""}},
    {"IncludeWithName", {"an entry with \"include\" holds nothing else"}},
    {"IncludeBadProperty", {"parts/BadProbe.json (included by ", "object \"Deep\", component Probe", "bad property value"}},
};

TEST_F(SceneTest, EachFaultNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    // A good scene is loaded first, so that there is something a failed load could damage.
    eng.loadSceneNow("Second");
    // A copy of the list, not a reference, so the later comparison is with the state before the
    // first bad load. It holds pointers, so a survivor replaced by an equal object would show.
    const auto survivors = eng.persistentScene().roots();
    for (const auto& bad : kBadScenes) {
        SCOPED_TRACE(bad.scene);
        // Drops what the load of "Second" or the previous case left, so that the check for an
        // empty trace speaks of this load alone.
        trace.clear();
        try {
            eng.loadSceneNow(bad.scene);
            // Reached only if the load did not throw. The state checks below still run, and so do
            // the remaining cases.
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneLoadError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(std::string(bad.scene) + ".json"), std::string::npos) << message;
            for (const auto& m : bad.mentions) EXPECT_NE(message.find(m), std::string::npos) << message << "\nlacks: " << m;
        }
        // These checks hold after every case, so a load that fails halfway, even deep in an
        // included file, must not have switched scenes or added a survivor.
        EXPECT_EQ(eng.activeScene().name(), "Second");
        EXPECT_EQ(eng.persistentScene().roots(), survivors);
        EXPECT_EQ(trace, Trace{}) << "nothing of a refused scene may run";
    }
}

// Covers a path that climbs, an absolute path, an empty name and one with the extension. "Good"
// loads by its plain name in other tests, so it is the form of the name that is refused, not a
// lack of the file.
TEST_F(SceneTest, ASceneNameThatIsNotAPlainFileNameIsRefused) {
    for (const char* name : {"../scene/Good", "/etc/passwd", "", "Good.json"}) {
        EXPECT_THROW(eng.loadSceneNow(name), engine::SceneLoadError) << name;
    }
}

}  // namespace
}  // namespace enginetest
