/*
 * Turns a file on disk into a JSON document whose top level has the expected shape, so callers can
 * use "objects" as a list without testing again. Failures of the file system, the stream and the
 * parser all leave as a SceneLoadError.
 */
#include "engine/scene/SceneFileReader.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/JsonFault.h"
#include "engine/scene/SceneLoadError.h"

namespace engine {
namespace {
using nlohmann::json;

[[noreturn]] void failFile(const std::string& fileName, const std::string& what) {
    throw SceneLoadError("scene file " + fileName + ": " + what);
}

json readJson(const std::filesystem::path& file, const std::string& fileName) {
    // With an error_code these queries return false instead of throwing their own exception, so a
    // failed query also ends in failFile.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) failFile(fileName, "cannot be read: no such file");
    if (!std::filesystem::is_regular_file(file, error)) failFile(fileName, "cannot be read: not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) failFile(fileName, "cannot be read: " + std::generic_category().message(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) failFile(fileName, "cannot be read: the read failed");
    // The whole text is kept because describeJsonFault works from it after the parse has failed.
    const std::string content = text.str();
    try {
        return json::parse(content);
    } catch (const json::exception&) {
        failFile(fileName, "invalid JSON at " + describeJsonFault(content));
    }
}
}  // namespace

json readSceneFile(const std::filesystem::path& file, const std::string& fileName) {
    json doc = readJson(file, fileName);
    if (!doc.is_object()) failFile(fileName, "expected an object with \"objects\", got " + doc.dump());
    for (const auto& [key, value] : doc.items())
        if (key != "objects" && key != "templates") failFile(fileName, "unknown key \"" + key + "\"");
    // contains must come first, since operator[] on a non-const document would insert a missing
    // key. An empty list passes.
    if (!doc.contains("objects") || !doc["objects"].is_array()) failFile(fileName, "\"objects\" must be a list");
    if (doc.contains("templates") && !doc["templates"].is_object()) failFile(fileName, "\"templates\" must be an object");
    return doc;
}

}  // namespace engine
