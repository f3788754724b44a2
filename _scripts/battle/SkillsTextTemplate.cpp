/*
 * Ages the word by the engine's delta time on each update.
 */
#include "_scripts/battle/SkillsTextTemplate.h"

#include "engine/core/Engine.h"

void SkillsTextTemplate::update() { age(engine().time.deltaTime); }
