#pragma once
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "_scripts/battle/TowerInfo.h"

// A named animation clip of a tower look and the seconds one play takes.
struct TowerClip {
    std::string clip;
    float length = 1.0f;
};

// One of a tower's three evolution looks.
struct TowerLookDefinition {
    std::string towerName;  // display name
    std::string towerIcon;  // sprite name
    TowerClip idle;
    TowerClip attack;
};

struct TowerDefinition {
    TowerInfo info;
    int startCards = 0;  // cards a new player owns of this tower
    std::array<TowerLookDefinition, 3> looks;
};

// The data file with every fault found, one line each, naming the file, the tower and the field.
class TowerDataError : public std::runtime_error {
public:
    explicit TowerDataError(std::vector<std::string> errors);
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

// The 40 tower definitions of data/towers.json, checked when loaded.
class TowerDefinitions {
public:
    // The roster order: index N is the save slot Tower<N>Data, fixed for good.
    static constexpr std::array<std::string_view, 40> rosterOrder{
        "bee",     "bird",       "rabbit",   "flower",    "sunflower", "deliverybot", "plantspore",
        "blossom", "mushroom",   "ghost",    "skeleton",  "cat",       "bat",         "mole",
        "tentaclebot", "target", "crab",     "spider",    "dog",       "bomb",        "cactus",
        "ballbot", "creeper",    "worm",     "soul",      "wolf",      "firedragon",  "golem",
        "oneeyebot", "shade",    "firemage", "angel",     "icemage",   "deathmage",   "windmage",
        "nexusbot", "darkdragon", "snake",   "scorpion",  "reaper"};
    static constexpr int rarityCount = 8;

    // Throws TowerDataError listing every fault (an unreadable file is one).
    static TowerDefinitions load(const std::filesystem::path& file);
    // `fileName` names the source in the errors.
    static TowerDefinitions fromText(std::string_view text, const std::string& fileName);
    // The shipped file, data/towers.json.
    static std::filesystem::path shippedFile();
    // How errors name an entry: the file, the roster tower of that place and the entry number.
    static std::string describeEntry(const std::string& fileName, std::size_t index);

    const std::vector<TowerDefinition>& towers() const { return towers_; }
    // The definition of a roster tower; throws std::out_of_range for another id.
    const TowerDefinition& get(std::string_view towerId) const;

private:
    std::vector<TowerDefinition> towers_;
};
