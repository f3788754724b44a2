/*
 * Ages a damage number by the fixed step, whatever the frame rate.
 */
#include "_scripts/battle/DmgTextTemplate.h"

#include "engine/core/Time.h"

void DmgTextTemplate::fixedUpdate() { age(engine::Time::fixedDeltaTime); }
