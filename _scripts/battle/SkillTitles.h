#pragma once
#include <string_view>

// The skill catalogue as far as titles go: which names exist and up to which tier. A title is a
// name and a tier suffix, "Slow IV".
class SkillTitles {
public:
    // True for a catalogue name followed by " I" ... up to the name's highest tier.
    static bool isKnown(std::string_view title);
};
