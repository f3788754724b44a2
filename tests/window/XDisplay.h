#pragma once
// The X server's side of the game's window: the mouse and the keys driven through the server
// (XTest), so they reach the game as a player's would, through SDL and the engine's translator; and
// pictures of what the server shows where the window is.
#include <string_view>

#include "engine/core/Math.h"
#include "tests/support/Picture.h"

struct SDL_Window;
struct _XDisplay;

class XDisplay {
public:
    // Connects to $DISPLAY and finds the SDL window there. Throws std::runtime_error when there is
    // no server, no XTest on it, or the window is not an X window.
    explicit XDisplay(SDL_Window* window);
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    // Points are window pixels, the engine's screen pixels. Each call returns once the server has
    // handled it; the game sees it when the window loop next takes its events.
    void moveMouse(engine::Vec2 windowPixel);
    void pressButton();
    void releaseButton();
    // A press and release of the key of that X key name ("Escape", "Return", "a").
    void tapKey(std::string_view keyName);
    // Gives the window the keyboard, as clicking a window manager's title bar would.
    void focusWindow();
    // Takes the keyboard from it, as switching to another program would.
    void focusRoot();

    // What the screen shows over the window's area, read from the server.
    Picture capture() const;

private:
    struct Area {
        int x, y, width, height;  // on the root window
    };
    Area area() const;

    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
    unsigned long root_ = 0;
};
