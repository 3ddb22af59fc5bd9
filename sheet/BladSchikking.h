#pragma once
// How a printed page is laid on paper: at its natural size where it fits the printable area,
// otherwise scaled down uniformly until it fits in width and height; centred across, from the
// top down. Never wrapped or split over sheets.

#include <optional>

// A width and a height, in any one unit.
struct TMaat {
    double Breedte = 0, Hoogte = 0;
};

// Margins in millimetres.
struct TMarges {
    double Links = 0, Boven = 0, Rechts = 0, Onder = 0;
};

// The margins a sheet gets unless the user chooses others: room to punch holes and file it.
inline constexpr TMarges StandaardMarges{15, 12, 15, 12};

struct TSchikking {
    double Schaal = 1;           // 1 at the natural size, below 1 when scaled down to fit
    double Links = 0, Boven = 0; // the page's top left corner from the printable area's own
};

// Where a page of size `pagina` goes in a printable area of size `vlak` (both in the same unit).
// Nothing when there is no area to print on or a size is not a number.
std::optional<TSchikking> SchikPagina(TMaat pagina, TMaat vlak);
