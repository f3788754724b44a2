/*
 * Creates a randomly named folder under the system temp directory on construction, lets a test
 * write text files into it, and deletes the whole tree on destruction, where the error code keeps
 * a failed removal from throwing.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/RandomId.h"

// A fresh folder for one test, removed afterwards.
struct TempDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vorlanth-services-" + platform::randomHexId(12, platform::HexCase::Lower));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        auto file = path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }
};
