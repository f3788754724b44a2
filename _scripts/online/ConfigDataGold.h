#pragma once
#include <string_view>

#include "_scripts/online/BoostGold.h"

// The remote value "ZRK193_Boost_Gold": an object whose member BoostGold holds the record.
struct ConfigDataGold {
    ::BoostGold BoostGold;

    // Text that does not parse, or lacks the wrapper member, gives an empty record.
    static ConfigDataGold parse(std::string_view text);
};
