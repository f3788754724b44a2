#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Loads every data file and builds every scene headless, with every component type registered.
// Returns the errors found, each naming the file and the entry; empty when all is sound.
std::vector<std::string> findDataErrors(const std::filesystem::path& dataDir);

// `vorlanth --check-data`: prints each error and returns the exit status (0 when none).
int checkData(const std::filesystem::path& dataDir);

}  // namespace app
