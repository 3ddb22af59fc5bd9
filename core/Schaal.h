#pragma once
// The scale the window opens at: the desktop's scale as the toolkit reads it from the X server,
// and the largest scale at which the window's controls fit the work area of the screen it opens
// on. Plain arithmetic on what the server says; the window code asks the server.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TMaat {
    int breedte = 0, hoogte = 0;
    bool operator==(const TMaat&) const = default;
};

struct TRechthoek {
    int x = 0, y = 0, breedte = 0, hoogte = 0;
    bool operator==(const TRechthoek&) const = default;
    bool Leeg() const { return breedte <= 0 || hoogte <= 0; }
};

// The part two rectangles share; empty when they do not meet.
TRechthoek Doorsnede(const TRechthoek& a, const TRechthoek& b);

// The scale (device pixels to a window pixel) at which controls of `besturingen` window pixels fit
// a work area of `werkgebied` device pixels, with room for a window manager's frame and title
// bar: `schaal` itself where they fit at it, else the largest scale that fits (to a hundredth),
// but never less than 1: below that the window would be smaller than its own design.
double SchaalDiePast(TMaat werkgebied, TMaat besturingen, double schaal);

// A monitor as the X server's RandR extension lists it (active monitors, in its order).
struct TMonitor {
    TRechthoek vlak;
    bool primair = false;
};

// What the X server says about the screen the program starts on, read before any window exists.
struct TXScherm {
    TRechthoek wortel;                    // the whole X screen
    std::vector<TMonitor> monitoren;      // empty: the toolkit takes the whole X screen
    std::optional<TRechthoek> werkgebied; // _NET_WORKAREA's first desktop, when set
    std::string bronnen;                  // the root window's RESOURCE_MANAGER text
    std::optional<long> instellingenDpi;  // XSETTINGS' Xft/DPI (dots per inch times 1024)
};

// The toolkit's own environment variables that change its scale, as the user set them (absent
// where not set): QT_SCALE_FACTOR, QT_ENABLE_HIGHDPI_SCALING, QT_SCALE_FACTOR_ROUNDING_POLICY,
// QT_FONT_DPI, QT_SCREEN_SCALE_FACTORS, QT_USE_PHYSICAL_DPI, QT_RELY_ON_NET_WORKAREA_ATOM.
struct TSchaalOmgeving {
    std::optional<std::string> schaalFactor, hogeDpi, afronding, letterDpi, schermFactoren,
        fysiekeDpi, netWerkgebied;
};

// Whether Qt opens on X: its platform (QT_QPA_PLATFORM or -platform; none: the default) is xcb,
// alone or first in a list, and an X display is named (DISPLAY or -display).
bool OpX(const char* platform, const char* beeldscherm);

// Xft.dpi from a RESOURCE_MANAGER text: the last line "Xft.dpi:<tab>N" with a number (a fraction
// rounded); none when absent or not a number.
std::optional<int> XftDpi(std::string_view bronnen);

// The Xft/DPI setting (times 1024) from the bytes of an _XSETTINGS_SETTINGS property; none when
// absent, of another type or when the bytes are cut short.
std::optional<long> XInstellingenDpi(std::string_view bytes);

// The monitor the window opens on: the primary one (the last, where several say so), else the
// first; the whole X screen when the server lists none.
TRechthoek Vensterscherm(const TXScherm& scherm);

// That monitor's work area as the toolkit computes it: the monitor within _NET_WORKAREA; the whole
// monitor where there is no work area, or where there are several monitors (the toolkit then
// trusts _NET_WORKAREA only when QT_RELY_ON_NET_WORKAREA_ATOM says so).
TRechthoek Werkgebied(const TXScherm& scherm, const TSchaalOmgeving& omgeving);

struct TSchaalKeuze {
    // False where the toolkit's scale cannot be known before it starts (screen factors of the
    // user's own, the physical size of the screen): then it is read once the toolkit runs.
    bool bekend = false;
    double schaal = 1; // the scale the toolkit would take, the user's QT_SCALE_FACTOR included
    double past = 1;   // the scale that fits
    // The QT_SCALE_FACTOR that gives the scale that fits, where it is smaller than `schaal`.
    std::optional<double> schaalFactor;
};

// The scale the window's controls (`besturingen`, in window pixels) open at on that screen.
TSchaalKeuze KiesSchaal(const TXScherm& scherm, const TSchaalOmgeving& omgeving, TMaat besturingen);
