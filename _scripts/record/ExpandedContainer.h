#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace encoding {

// The container as people read it: every "...Data" entry, which the container holds as a JSON
// text inside a string, expanded into the object itself, indented by two spaces.
// nullopt, with the reason in `error`, when the container or one of its entries is not a JSON
// object, nests deeper than a record may, or a key of the container holds a value of another type
// than its field (the error names the key).
std::optional<std::string> expandContainer(std::string_view containerJson, std::string& error);

// The reverse: "...Data" objects back into compact JSON texts, the container compact and ASCII.
// Entries that are still texts are kept as they are. Refused alike: what expandContainer would
// not read back is never encoded.
std::optional<std::string> collapseContainer(std::string_view expandedJson, std::string& error);

}  // namespace encoding
