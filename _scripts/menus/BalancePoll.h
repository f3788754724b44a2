#pragma once

// The poll of the menus that follow a balance while shown: their buttons can light or dim as the
// balance moves, without redrawing every frame. Adds the frame's real time to `timer`; once
// `period` has passed it starts over, and says whether `balance` moved from `saved` since the
// last redraw or poll (`saved` then takes it).
inline bool balanceMovedAtPoll(float& timer, int& saved, int balance, float frameSeconds, float period) {
    timer += frameSeconds;
    if (timer < period) return false;
    timer = 0.0f;
    if (balance == saved) return false;
    saved = balance;
    return true;
}
