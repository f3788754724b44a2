#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The online services' settings shipped with the game (data/services.json).
struct ServiceSettings {
    static constexpr const char* fileName = "services.json";

    // The title the game signs in to: five upper-case hexadecimal digits.
    std::string backendTitleId;
    // The desktop build's store page (an https:// address), where "Get Update" and the missions' rate
    // button lead; empty: none.
    std::string storeDesktop;

    // Throws std::runtime_error naming the file and the fault.
    static ServiceSettings load(const std::filesystem::path& file);
};

}  // namespace platform
