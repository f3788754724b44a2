#pragma once
#include "_scripts/battle/FloatingWord.h"

// A skill word (or a pet's perk word): 1.5 s of frame time, rising slowly and shrinking to 70 %.
class SkillsTextTemplate : public FloatingWord {
public:
    SkillsTextTemplate() : FloatingWord(1.5f, 0.05f) {}
    // Frame time (real time: also while paused).
    void update() override;
};
