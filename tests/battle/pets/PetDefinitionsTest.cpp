// data/pets.json: six pets per type in tier order, and perk values that fit each slot's perk.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "_scripts/battle/PetDefinitions.h"
#include "_scripts/battle/PetPerks.h"

namespace {

nlohmann::json shippedPets() {
    std::ifstream in(PetDefinitions::shippedFile());
    return nlohmann::json::parse(in);
}

// Sends the JSON back through text, so the edited data meets the same parser and checks as a
// file's text. An empty result means the data was accepted; otherwise each error stands on its own
// line. Only TowerDataError is caught, so another exception fails the test.
std::string petDataErrors(const nlohmann::json& data) {
    try {
        PetDefinitions::fromText(data.dump(), "data/pets.json");
    } catch (const TowerDataError& e) {
        std::string text;
        for (const std::string& line : e.errors()) text += line + "\n";
        return text;
    }
    return {};
}

TEST(PetDefinitions, TheShippedPetsStandInTierOrderWithTheirPerksValues) {
    const PetDefinitions defs = PetDefinitions::load(PetDefinitions::shippedFile());
    // Stops here on a wrong count, since the loop derives type and tier from the position alone.
    ASSERT_EQ(defs.pets().size(), 24u);
    for (std::size_t i = 0; i < defs.pets().size(); ++i) {
        const PetDefinition& pet = defs.pets()[i];
        SCOPED_TRACE(pet.id);
        // Index 17, for example, must hold type 17 / 6 + 1 = 3 and tier 17 % 6 + 1 = 6.
        EXPECT_EQ(pet.type, static_cast<int>(i / 6) + 1);
        EXPECT_EQ(pet.tier, static_cast<int>(i % 6) + 1);
        // Checks both ways: a pet with an active perk needs a chance above 0, and one without must
        // not have any.
        EXPECT_EQ(pet.baseTriggerChance > 0.0f, PetPerk::active(pet.type, pet.tier) != nullptr);
    }
}

// Each spoiling of the shipped file and the line that names it.
struct Spoiled {
    const char* name;
    // Receives the "pets" array, not the whole document. A plain function pointer, so the lambdas
    // cannot capture.
    void (*spoil)(nlohmann::json& pets);
    const char* expected;
};

// Indexes count from 0 but the messages' entries from 1: p[8] is entry 9. The 0.4 rows sit exactly
// on the limit, which is itself refused.
const Spoiled kSpoiled[] = {
    {"a pet missing", [](nlohmann::json& p) { p.erase(p.end() - 1); },
     "\"pets\" must list the 24 pets, six of each type 1 to 4, found 23"},
    {"an active perk that never rolls", [](nlohmann::json& p) { p[0]["triggerChance"] = 0.0; },
     "pet \"petDmg1\" (entry 1): field \"triggerChance\": must be above 0"},
    {"a share perk of 0.4", [](nlohmann::json& p) { p[8]["perkPower1"] = 0.4; },
     "pet \"petSupport3\" (entry 9): field \"perkPower1\": must be below 0.4"},
    {"Mass Reset's cut of 0.4", [](nlohmann::json& p) { p[17]["perkPower2"] = 0.4; },
     "pet \"petDebuff6\" (entry 18): field \"perkPower2\": must be below 0.4"},
    {"Mass Reset without its cut", [](nlohmann::json& p) { p[17].erase("perkPower2"); },
     "pet \"petDebuff6\" (entry 18): field \"perkPower2\": must be above 0"},
    {"two pets of one name", [](nlohmann::json& p) { p[1]["id"] = "petDmg1"; },
     "field \"id\": \"petDmg1\" names another pet too"},
    {"a pet of another type", [](nlohmann::json& p) { p[5]["type"] = 5; },
     "pet \"petDmg6\" (entry 6): field \"type\": must be a whole number from 1 to 4, found 5"},
    {"a power of nothing", [](nlohmann::json& p) { p[3]["perkPower1"] = 0; },
     "pet \"petDmg4\" (entry 4): field \"perkPower1\": must be a number above 0"},
};

TEST(PetDefinitions, ASpoiledCopyNamesThePetAndTheField) {
    // The unspoiled data must pass first, so that an error below can be put down to its spoiling.
    EXPECT_EQ(petDataErrors(shippedPets()), "");
    for (const Spoiled& c : kSpoiled) {
        SCOPED_TRACE(c.name);
        // Parsed anew for each case, so spoilings never add up.
        nlohmann::json data = shippedPets();
        c.spoil(data["pets"]);
        EXPECT_NE(petDataErrors(data).find(c.expected), std::string::npos) << petDataErrors(data);
    }
}

}  // namespace
