/*
 * Walks the JSON of a scene file depth first and creates its objects inside the scene being built.
 * buildEntry sends each list entry on as a repeat, an include or a plain object, and the first two
 * lead back to buildObject and buildList, so they can nest. building_ and templatesExpanding_ are
 * stacks of what is in progress and reveal cycles, while files_, objectFiles_ and templateFiles_
 * remember what the whole load has met and reveal clashes. Components are created and attached
 * here, but their values only wait in pending_, in the order of the walk.
 */
#include "engine/scene/SceneTreeBuilder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/SceneFileReader.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/TemplateIndex.h"

namespace engine {
namespace {
using nlohmann::json;

// A repeat bigger than this is a typo, not a pool: it would only exhaust memory.
constexpr int kMaxRepeatCount = 10000;

// These lists decide which keys a file may hold: a key that the code below learns to read must be
// added here too, or unknownKey refuses it.
const std::array kObjectKeys{"name", "active", "position", "yaw", "scale", "rect", "dontDestroyOnLoad", "components", "children"};
const std::array kRectKeys{"anchorMin", "anchorMax", "pivot", "position", "size", "scale"};
const std::array kRepeatKeys{"template", "count", "name", "items", "first"};

// An include names a file below the scene folder without its ".json": plain names joined by '/',
// so it can never reach outside that folder.
bool isIncludeName(const std::string& name) {
    // True at the start and after each '/', so "menus/Towers" passes while "", "/a", "a//b" and
    // "a/" fail. A dot is refused below, which rules out "..".
    bool segmentStart = true;
    for (unsigned char c : name) {
        if (c == '/') {
            if (segmentStart) return false;
            segmentStart = true;
        } else if (std::isalnum(c) || c == '_' || c == '-') {
            segmentStart = false;
        } else {
            return false;
        }
    }
    return !segmentStart;
}

// Gives the first key that is not in `known`, or null when all are. The pointer refers to the key
// inside `object` and is good only as long as that lives.
template <std::size_t N>
const char* unknownKey(const json& object, const std::array<const char*, N>& known) {
    for (const auto& [key, value] : object.items())
        if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) return key.c_str();
    return nullptr;
}

// N sets both the required length and the wording of the message. It indexes kShapes, so a size
// above 3 needs a new entry there. Whole numbers are accepted as well: [1, 2] becomes 1.0f and
// 2.0f.
template <std::size_t N>
std::array<float, N> numbers(const json& value, const char* key, SceneBinding& binding) {
    static constexpr const char* kShapes[] = {"", "[x]", "[x, y]", "[x, y, z]"};
    if (!value.is_array() || value.size() != N || !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); }))
        binding.fail(std::string(key) + ": expected " + kShapes[N] + " numbers, got " + value.dump());
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = value[i].get<float>();
    return out;
}

Vec2 vec2(const json& value, const char* key, SceneBinding& binding) {
    auto n = numbers<2>(value, key, binding);
    return {n[0], n[1]};
}

Vec3 vec3(const json& value, const char* key, SceneBinding& binding) {
    auto n = numbers<3>(value, key, binding);
    return {n[0], n[1], n[2]};
}

// Only a missing key gives the fallback; a null in the file is present and not a boolean, so it
// fails.
bool flag(const json& desc, const char* key, bool fallback, SceneBinding& binding) {
    auto it = desc.find(key);
    if (it == desc.end()) return fallback;
    if (!it->is_boolean()) binding.fail(std::string(key) + ": expected true or false, got " + it->dump());
    return it->get<bool>();
}

const json& list(const json& desc, const char* key, SceneBinding& binding) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const json kEmpty = json::array();
    auto it = desc.find(key);
    if (it == desc.end()) return kEmpty;
    if (!it->is_array()) binding.fail(std::string(key) + ": expected a list, got " + it->dump());
    return *it;
}
}  // namespace

SceneTreeBuilder::SceneTreeBuilder(Scene& scene, const Scene& survivors, const ComponentRegistry& registry,
                                   std::filesystem::path sceneDir, SceneFileBinding& binding)
    : scene_(scene), survivors_(survivors), registry_(registry), sceneDir_(std::move(sceneDir)), binding_(binding) {}

void SceneTreeBuilder::build(const std::string& fileName, json doc) { buildFile(fileName, std::move(doc), nullptr); }

void SceneTreeBuilder::buildFile(const std::string& fileName, json doc, GameObject* parent) {
    // The label nests with the includes: C, included by B, included by A, reads "C (included by B
    // (included by A))".
    std::string label = building_.empty() ? fileName : fileName + " (included by " + building_.back()->label + ")";
    // The document is kept for the whole load: buildRepeat reads templates from it while its
    // objects are being built, and building_ points to this entry.
    const File& file = files_.emplace_back(File{fileName, std::move(label), std::move(doc)});
    binding_.inFile(file.label);
    binding_.atFile();
    if (auto templates = file.doc.find("templates"); templates != file.doc.end())
        for (const auto& [name, body] : templates->items()) {
            // emplace leaves an existing entry alone, so on a clash `other` still names the file
            // that had the template first. Names must differ across all files, although a template
            // serves only its own.
            auto [other, added] = templateFiles_.emplace(name, fileName);
            if (!added) binding_.fail("template \"" + name + "\": " + other->second + " has a template of that name");
        }
    building_.push_back(&file);
    buildList(file.doc["objects"], parent, "objects");
    building_.pop_back();
    // Back to the including file; otherwise faults in the rest of its entries would be blamed on
    // the included one.
    if (!building_.empty()) binding_.inFile(building_.back()->label);
}

void SceneTreeBuilder::buildList(const json& entries, GameObject* parent, const std::string& listName) {
    // Places read like objects[2] at the top level and children[0] of "Panel" below an object.
    std::string owner = parent ? " of \"" + parent->name() + "\"" : "";
    for (std::size_t i = 0; i < entries.size(); ++i)
        buildEntry(entries[i], parent, listName + "[" + std::to_string(i) + "]" + owner);
}

void SceneTreeBuilder::buildEntry(const json& entry, GameObject* parent, const std::string& place) {
    binding_.atPlace(place);
    if (!entry.is_object()) binding_.fail("expected an object, got " + entry.dump());
    for (const char* kind : {"repeat", "include"}) {
        auto spec = entry.find(kind);
        if (spec == entry.end()) continue;
        if (entry.size() != 1) binding_.fail(std::string("an entry with \"") + kind + "\" holds nothing else");
        if (spec.key() == "repeat") buildRepeat(*spec, parent, place);
        else buildInclude(*spec, parent, place);
        return;
    }
    buildObject(entry, parent, place);
}

void SceneTreeBuilder::buildInclude(const json& spec, GameObject* parent, const std::string& place) {
    if (!spec.is_string() || !isIncludeName(spec.get_ref<const std::string&>()))
        binding_.fail("include: expected a file below the scene folder without \".json\" (\"menus/TowersMenu\"), got " + spec.dump());
    binding_.atPlace(place + ", include " + spec.dump());
    // Normalised, so that two spellings of one path compare equal in the checks below.
    const auto path = (sceneDir_ / (spec.get<std::string>() + ".json")).lexically_normal();
    const std::string fileName = path.string();
    std::string chain;
    for (const File* file : building_) chain += file->name + " -> ";
    auto isThisFile = [&path](const std::string& name) { return std::filesystem::path(name).lexically_normal() == path; };
    // Files in progress are checked before all files read, because they are in files_ too: in the
    // other order a cycle would be reported as a mere second include.
    for (const File* file : building_)
        if (isThisFile(file->name)) binding_.fail("the file includes itself: " + chain + fileName);
    for (const File& file : files_)
        if (isThisFile(file.name)) binding_.fail(fileName + " is already included once");
    json doc;
    try {
        doc = readSceneFile(path, fileName);
    } catch (const SceneLoadError& e) {
        // Thrown again through the binding, so the message also names the including file and the
        // place of the include.
        binding_.fail(e.what());
    }
    buildFile(fileName, std::move(doc), parent);
}

void SceneTreeBuilder::buildRepeat(const json& spec, GameObject* parent, const std::string& place) {
    binding_.atPlace(place + ", repeat");
    if (!spec.is_object()) binding_.fail("expected an object, got " + spec.dump());
    if (const char* key = unknownKey(spec, kRepeatKeys)) binding_.fail("unknown key \"" + std::string(key) + "\"");
    auto templateName = spec.find("template");
    if (templateName == spec.end() || !templateName->is_string()) binding_.fail("\"template\" must name a template");
    const std::string& name = templateName->get_ref<const std::string&>();
    static const json kNoTemplates = json::object();
    // Templates come from the file on top of building_, so an included file does not see those of
    // the file that includes it.
    const json& doc = building_.back()->doc;
    const json& templates = doc.contains("templates") ? doc["templates"] : kNoTemplates;
    auto body = templates.find(name);
    if (body == templates.end())
        binding_.fail("unknown template \"" + name + "\"" +
                      (templateFiles_.count(name) ? " (" + templateFiles_[name] + " has it; a template serves its own file)" : ""));
    if (!body->is_object()) binding_.fail("template \"" + name + "\" must be an object, got " + body->dump());
    // "items" gives each copy a text of its own; the count is then the list's length.
    std::vector<std::string> items;
    if (auto list = spec.find("items"); list != spec.end()) {
        if (!list->is_array()) binding_.fail("\"items\" must be a list of texts");
        for (const json& item : *list) {
            if (!item.is_string()) binding_.fail("\"items\" must be a list of texts, got " + item.dump());
            items.push_back(item.get<std::string>());
        }
        if (spec.contains("count")) binding_.fail("give \"count\" or \"items\", not both");
        if (items.size() > static_cast<std::size_t>(kMaxRepeatCount))
            binding_.fail("\"items\" may hold at most " + std::to_string(kMaxRepeatCount) + " texts");
    }
    auto count = spec.find("count");
    const bool countOk = count != spec.end() && count->is_number_integer() && count->get<long long>() >= 0 &&
                         count->get<long long>() <= kMaxRepeatCount;
    if (!spec.contains("items") && !countOk)
        binding_.fail("\"count\" must be a whole number from 0 to " + std::to_string(kMaxRepeatCount));
    // Three items make three copies; an empty list, like a count of 0, makes none.
    const int copies = spec.contains("items") ? static_cast<int>(items.size()) : count->get<int>();
    // Repeats of one template in several places continue one numbering by starting where the
    // last one stopped, so their copies' names stay unique.
    auto first = spec.find("first");
    if (first != spec.end() && (!first->is_number_integer() || first->get<long long>() < 0 || first->get<long long>() > kMaxRepeatCount))
        binding_.fail("\"first\" must be a whole number from 0 to " + std::to_string(kMaxRepeatCount));
    // With "first" 5 and "count" 3 the copies are numbered 5, 6 and 7, and a later repeat can go
    // on from 8.
    const int firstIndex = first == spec.end() ? 0 : first->get<int>();
    auto namePattern = spec.find("name");
    if (namePattern != spec.end() && !namePattern->is_string()) binding_.fail("\"name\" must be a text");
    // Only templates still being expanded are listed, so two repeats of one template side by side
    // are fine, while one nested inside itself, which would never end, is refused.
    if (std::find(templatesExpanding_.begin(), templatesExpanding_.end(), name) != templatesExpanding_.end())
        binding_.fail("template \"" + name + "\" repeats itself");

    templatesExpanding_.push_back(name);
    for (int i = firstIndex; i < firstIndex + copies; ++i) {
        // Each copy starts from the untouched body, because the substitution writes into it.
        json copy = *body;
        // Items count from 0 whatever "first" is: with "first" 5, copy 5 takes items[0]. Without
        // items the pointer is null.
        const std::string* item = items.empty() ? nullptr : &items[static_cast<std::size_t>(i - firstIndex)];
        copyNumbers_.push_back({i, item});
        substituteIndex(copy, copyNumbers_);
        // The repeat's name replaces the one in the body. It is filled in separately because it
        // comes from the spec, which substituteIndex above does not touch.
        if (namePattern != spec.end()) copy["name"] = withIndex(namePattern->get<std::string>(), copyNumbers_);
        // Goes straight to buildObject, not buildEntry, so a template's body must itself be an
        // object; a repeat or an include can stand only among its children.
        buildObject(copy, parent, "copy " + std::to_string(i) + " of template \"" + name + "\"");
        copyNumbers_.pop_back();
    }
    templatesExpanding_.pop_back();
}

// Creates the object before its children, which need it as their parent. From atObject on, faults
// are reported by the object's name instead of its place in the list.
void SceneTreeBuilder::buildObject(const json& desc, GameObject* parent, const std::string& place) {
    binding_.atPlace(place);
    auto nameIt = desc.find("name");
    if (nameIt == desc.end() || !nameIt->is_string() || nameIt->get_ref<const std::string&>().empty())
        binding_.fail("has no name");
    const std::string& name = nameIt->get_ref<const std::string&>();
    binding_.atObject(name);
    if (const char* key = unknownKey(desc, kObjectKeys)) binding_.fail("unknown key \"" + std::string(key) + "\"");
    bool survives = flag(desc, "dontDestroyOnLoad", false, binding_);
    // Left out before anything is created, so its components and children are skipped too, and the
    // children's names are never claimed.
    if (!claimName(name, survives, parent)) return;

    GameObject& object = scene_.createObject(name, parent);
    if (survives) survivingRoots_.push_back(&object);
    readTransform(desc, object);
    object.setActive(flag(desc, "active", true, binding_));
    addComponents(list(desc, "components", binding_), object);
    buildList(list(desc, "children", binding_), &object, "children");
}

// Checks the name against this load first, then against the survivors. If "Music" survives from an
// earlier scene, a new "Music" marked dontDestroyOnLoad gives false and is dropped, while an
// unmarked one fails.
bool SceneTreeBuilder::claimName(const std::string& name, bool dontDestroyOnLoad, GameObject* parent) {
    const std::string& fileName = currentFile();
    if (auto [other, added] = objectFiles_.emplace(name, fileName); !added)
        binding_.fail(other->second == fileName ? "duplicate name: another object of this file has it"
                                                : "duplicate name: an object of " + other->second + " has it");
    // The parent counts, not the list: a top-level object of an included file is refused as well
    // when the include stands among an object's children.
    if (dontDestroyOnLoad && parent) binding_.fail("dontDestroyOnLoad is for top-level objects only");
    if (!survivors_.find(name)) return true;
    // The copy that survives from an earlier load stays the only one.
    if (dontDestroyOnLoad) return false;
    binding_.fail("duplicate name: an object that survives from an earlier scene has it");
}

// A key that is absent leaves the value the new object was created with.
void SceneTreeBuilder::readTransform(const json& desc, GameObject& object) {
    if (auto it = desc.find("position"); it != desc.end()) object.transform.position = vec3(*it, "position", binding_);
    if (auto it = desc.find("scale"); it != desc.end()) object.transform.scale = vec3(*it, "scale", binding_);
    if (auto it = desc.find("yaw"); it != desc.end()) {
        if (!it->is_number()) binding_.fail("yaw: expected a number, got " + it->dump());
        object.transform.yaw = it->get<float>();
    }
    if (auto it = desc.find("rect"); it != desc.end()) readRect(*it, object);
}

void SceneTreeBuilder::readRect(const json& rect, GameObject& object) {
    if (!rect.is_object()) binding_.fail("rect: expected an object, got " + rect.dump());
    if (const char* key = unknownKey(rect, kRectKeys)) binding_.fail("rect: unknown key \"" + std::string(key) + "\"");
    // The presence of "rect" is enough: an empty one still makes this a rect object, with its
    // values as they were.
    object.hasRect = true;
    RectTransform& r = object.rect;
    // Two keys differ from the fields they fill: "position" goes to anchoredPosition and "size" to
    // sizeDelta.
    const std::pair<const char*, Vec2*> fields[] = {{"anchorMin", &r.anchorMin}, {"anchorMax", &r.anchorMax}, {"pivot", &r.pivot},
                                                    {"position", &r.anchoredPosition}, {"size", &r.sizeDelta}};
    for (const auto& [key, field] : fields)
        if (auto it = rect.find(key); it != rect.end()) *field = vec2(*it, (std::string("rect.") + key).c_str(), binding_);
    // A single number, unlike the three of the object's own "scale". The finite test catches
    // values too large for a float, such as 1e39, which are above 0 as well.
    if (auto it = rect.find("scale"); it != rect.end()) {
        // Zero would hide the subtree and leave nothing to tap; hiding is the active flag's job.
        if (!it->is_number() || !(it->get<float>() > 0.0f) || !std::isfinite(it->get<float>()))
            binding_.fail("rect.scale: expected a number above 0, got " + it->dump());
        r.scale = it->get<float>();
    }
}

void SceneTreeBuilder::addComponents(const json& entries, GameObject& object) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const json& entry = entries[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            binding_.fail("components[" + std::to_string(i) + "] has no \"type\"");
        const std::string& typeName = entry["type"].get_ref<const std::string&>();
        // A null result means the registry cannot make this type, so it must be tested before
        // attach.
        auto component = registry_.create(typeName);
        if (!component) binding_.fail("unknown component type \"" + typeName + "\"");
        json props = entry;
        props.erase("type");
        // Name and label are stored with the component because configuring starts only after the
        // whole walk, when building_ is empty and the binding points elsewhere.
        pending_.push_back({&object.attach(std::move(component), typeName), std::move(props), object.name(), building_.back()->label});
    }
}

}  // namespace engine
