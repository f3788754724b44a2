/*
 * Checks one entry of a shop's cell table: the constructor rejects stray keys, and the readers
 * return a field only when its type and range fit. Each fault goes through fail, and the code
 * after a failed check relies on fail not returning.
 */
#include "_scripts/menus/UpgradeCellTable.h"

namespace upgrade_cell_table {

const std::set<std::string> Entry::kShopKeys{"cell", "cellId", "tierNum", "baseCost", "maxLevel", "icon"};

// The entry is kept by reference, so the table has to outlive this object.
Entry::Entry(const nlohmann::json& entry, std::string place, engine::SceneBinding& binding,
             const std::set<std::string>& keys)
    : entry_(entry), place_(std::move(place)), binding_(binding) {
    // Comes before the key loop: on a list, items() would yield "0", "1" and so on, and the
    // message would complain about those.
    if (!entry_.is_object()) fail("must be an object");
    for (const auto& [key, value] : entry_.items())
        if (!keys.count(key)) fail("unknown key \"" + key + "\"");
}

void Entry::fail(const std::string& what) const { binding_.fail(place_ + ": " + what); }

std::string Entry::text(const char* key) const {
    const auto it = entry_.find(key);
    if (it == entry_.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
        fail(std::string("\"") + key + "\" must be a text that is not empty");
    return it->get<std::string>();
}

int Entry::whole(const char* key, long long low, long long high) const {
    const auto it = entry_.find(key);
    // The range is compared as long long before the cast, so 3000000000 is refused against INT_MAX
    // instead of wrapping. A value written as 3.0 is a floating-point number in JSON terms here
    // and is refused too.
    if (it == entry_.end() || !it->is_number_integer() || it->get<long long>() < low || it->get<long long>() > high)
        fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
             std::to_string(high) + (it == entry_.end() ? ", missing" : ", found " + it->dump()));
    return static_cast<int>(it->get<long long>());
}

}  // namespace upgrade_cell_table
