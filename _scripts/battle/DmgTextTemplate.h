#pragma once
#include "_scripts/battle/FloatingWord.h"
#include "_scripts/battle/WholeDigits.h"

// A damage number: 0.75 s of physics steps, rising fast and shrinking to 85 %.
class DmgTextTemplate : public FloatingWord {
public:
    DmgTextTemplate() : FloatingWord(0.75f, 1.8f) {}
    // The fixed step (real time: also while paused).
    void fixedUpdate() override;
    // Where the number's digits are written before their short form is shown.
    WholeDigits digits;
};
