#pragma once
#include <string_view>

#include "_scripts/online/BoostDamage.h"

// The remote value "ZRK193_Boost_Damage": an object whose member Boost_Damage holds the record.
struct ConfigDataAttack {
    BoostDamage Boost_Damage;

    // Text that does not parse, or lacks the wrapper member, gives an empty record.
    static ConfigDataAttack parse(std::string_view text);
};
