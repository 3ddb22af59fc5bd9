#pragma once
// The tafelkaart on paper: one portrait page described in plain values (texts, state marks and
// rules at places in points), composed from the map's value. The printing code draws it as
// vector text and shapes, scaled down as a whole where it does not fit the printable area.

#include "SessieVerslag.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

enum class TUitlijning { Links, Midden, Rechts };

// A line of text; X is its left end, centre or right end, Y its baseline.
struct TPaginaTekst {
    double X = 0, Y = 0;
    std::string Tekst;
    int Grootte = 10; // points
    bool Vet = false;
    TUitlijning Uitlijning = TUitlijning::Links;
    // In a monospaced face, where 0 and O, 1 and I look apart: the progress code.
    bool Vast = false;
};

// A state's mark in black, centred on X, Y, `Grootte` points across: a dash for "nog niet
// gemaakt", a cross for "fout", a check mark for "goed", two check marks for "vlot", as on screen.
struct TPaginaMerk {
    double X = 0, Y = 0, Grootte = 8;
    TKaartStaat Staat = TKaartStaat::NietGemaakt;
};

struct TPaginaLijn {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The texts the window shows, so that the page says what the screen says.
struct TKaartPaginaTeksten {
    // The states' names, by TKaartStaat: "nog niet gemaakt", "fout", "goed", "vlot".
    std::array<std::string, 4> Staten;
    std::string Buiten; // the line about the facts beyond the grid; empty when there are none
    std::string Datum;
    std::string Code = {}; // the progress code to take along; empty for none
};

struct TKaartPagina {
    static constexpr double Breedte = 510; // points: an A4 or Letter page inside its margins
    static constexpr double HoogsteHoogte = 720;
    static constexpr int KleinsteLetter = 10; // the weak facts' list never goes below this
    double Hoogte = 0;
    std::vector<TPaginaTekst> Teksten;
    std::vector<TPaginaMerk> Merken;
    std::vector<TPaginaLijn> Lijnen;
    std::size_t ZwakGetoond = 0; // the weak facts listed; the rest are counted in "en nog N"
};

// The page: the title "Tafelkaart", a name line and the date; the grid (tables as rows,
// multipliers as columns), each cell with its fact, its product unless hidden, and its state's
// mark; the legend; the facts beyond the grid; the progress code, large, with a line telling the
// pupil to keep it; and the weak facts with their products (unless
// hidden), in the map's order, as many as fit, then "en nog N".
TKaartPagina MaakKaartPagina(const TKaartBeeld& beeld, const TKaartPaginaTeksten& teksten);

// The fact as the page writes it, "7 × 8" (multiplier × table), with " = 56" when shown.
std::string KaartFeitTekst(const TKaartFeit& feit, bool metProduct);
