#pragma once

class Commander;

// A description amount that a talent cell of the exotic commander scales while it is placed:
// amount x (1 + 0.1 x talent) in single precision, rounded half up. Unchanged without that cell
// (null), without the commander or while it is not placed.
int exoticTalentScaled(int amount, int Commander::*talentCell);
