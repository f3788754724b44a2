#pragma once
#include <filesystem>
#include <string>

#include "platform/PageSettings.h"

namespace platform {

// The online services' settings shipped with the game (data/services.json).
struct ServiceSettings {
    static constexpr const char* fileName = "services.json";

    // The title the game signs in to: five upper-case hexadecimal digits.
    std::string backendTitleId;
    // ---- outside pages ----
    // The guide, the wiki, the terms, the privacy policy and the store pages of the platforms.
    PageSettings pages;
    // ---- end of outside pages ----

    // Throws std::runtime_error naming the file and the fault.
    static ServiceSettings load(const std::filesystem::path& file);
};

}  // namespace platform
