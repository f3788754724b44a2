/*
 * Drives and observes an SDL window from outside, over an X connection of its own. The constructor
 * takes the window's id from SDL and checks for XTest, which the mouse and key methods then use to
 * inject input. Pointer moves and captures both ask for the window's current place first, so they
 * still fit after it has moved or been resized. Each input or focus request ends in XSync, which
 * sends it and waits until the server has processed it.
 */
#include "tests/window/XDisplay.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_syswm.h>
// Last: Xlib's macros (None, Bool, Status) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// Position of the mask's lowest set bit; the test for zero keeps an empty mask from looping
// forever.
int shiftOf(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1ul)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales one colour field to 0..255, whatever its width. With mask 0xF800 the shift is 11 and top
// is 31, so a field of 16 gives 16 * 255 / 31 = 131.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    const unsigned long top = mask >> shiftOf(mask);
    return static_cast<std::uint8_t>(((pixel & mask) >> shiftOf(mask)) * 255ul / top);
}

}  // namespace

XDisplay::XDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        throw std::runtime_error("the game's window is not an X window (SDL_VIDEODRIVER=x11 is needed)");
    window_ = info.info.x11.window;
    // Window ids are valid across the whole server, so SDL's id also works on this second
    // connection.
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("cannot connect to the X server of DISPLAY");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
        // The destructor does not run when a constructor throws, so the connection is closed here.
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no XTest extension");
    }
    root_ = DefaultRootWindow(display_);
}

XDisplay::~XDisplay() { XCloseDisplay(display_); }

XDisplay::Area XDisplay::area() const {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window_, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    // The attributes' own x and y are relative to the parent, which may be a window manager's
    // frame; translating the origin gives root coordinates.
    XTranslateCoordinates(display_, window_, root_, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

void XDisplay::moveMouse(engine::Vec2 p) {
    const Area a = area();
    XTestFakeMotionEvent(display_, DefaultScreen(display_), a.x + static_cast<int>(std::lround(p.x)),
                         a.y + static_cast<int>(std::lround(p.y)), CurrentTime);
    XSync(display_, False);
}

void XDisplay::pressButton() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
}

void XDisplay::releaseButton() {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XDisplay::tapKey(std::string_view keyName) {
    const KeySym sym = XStringToKeysym(std::string(keyName).c_str());
    // Keycode 0 is never a real key, so it stands for both an unknown name and a key missing from
    // the keyboard map.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display_, sym);
    if (!code) throw std::runtime_error("the X server has no key \"" + std::string(keyName) + "\"");
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XDisplay::focusWindow() {
    XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void XDisplay::focusRoot() {
    XSetInputFocus(display_, root_, RevertToParent, CurrentTime);
    XSync(display_, False);
}

Picture XDisplay::capture() const {
    const Area a = area();
    // Reading the root includes whatever covers the window. The rectangle must lie wholly on the
    // screen, or the server answers with a BadMatch error.
    XImage* image = XGetImage(display_, root_, a.x, a.y, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("the X server gave no picture of the window's area");
    Picture picture{a.width, a.height, std::vector<std::uint8_t>(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height) * 4)};
    std::uint8_t* out = picture.rgba.data();
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x, out += 4) {
            const unsigned long pixel = XGetPixel(image, x, y);
            out[0] = channel(pixel, image->red_mask);
            out[1] = channel(pixel, image->green_mask);
            out[2] = channel(pixel, image->blue_mask);
            out[3] = 255;
        }
    XDestroyImage(image);
    return picture;
}
