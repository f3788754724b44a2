#pragma once
#include <string_view>

class GameManager;
class TowerManager;

// A stored record is text the player can edit, and the rules do arithmetic on its counts, levels
// and prices (level + 1, cards - 1, counters that grow every second). Loading brings every stored
// number of the record, the towers and the commanders into the range the rules can use, so no rule
// has to guard against a count of minus two billion. A field without a rule of its own cannot be
// negative: a negative count, level, price or timer means nothing and loads as 0.
class StoredValueRepairs {
public:
    struct Range {
        double lowest;
        double highest;
    };
    enum class Table { Record, Tower, Commander };

    // Repairs the record, the 40 towers and the five commanders; one warning per value changed,
    // naming its owner and field.
    static void apply(GameManager& record, TowerManager& towers);
    // The range a stored int, float or double of that table's field is kept in.
    static Range rangeOf(Table table, std::string_view field);
};
