#pragma once
// The tafeldiploma on paper: one landscape page described in plain values (texts and rules at
// places in points), composed from the test's outcome. The printing code draws it as vector
// text and lines, scaled down as a whole where it does not fit the printable area. Also the file
// name proposed when it is printed to a file.

#include "KaartPagina.h"
#include "Kalender.h"
#include "Tafeldiploma.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A rule, `Dikte` points thick.
struct TDiplomaLijn {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Dikte = 0.5;
};

// What the diploma says.
struct TDiplomaGegevens {
    std::string Naam; // empty: a line to write it on
    TDiplomaNiveau Niveau = TDiplomaNiveau::Tafels1tot5En10;
    TDiplomaNorm Norm = StandaardNorm;
    std::int64_t TijdMs = 0; // the test's time
    TDatum Datum;            // the day of the test
};

struct TDiplomaPagina {
    static constexpr double Breedte = 720, Hoogte = 500; // points, landscape
    // No text is wider than this, centred on the page: the printing code makes a text smaller
    // where the real font would overrun it.
    static constexpr double TekstBreedte = 600;
    static constexpr std::size_t LangsteNaam = 60; // characters; a longer name is cut, with "…"
    std::vector<TPaginaTekst> Teksten;
    std::vector<TDiplomaLijn> Lijnen;
};

// The page inside a double border with a multiplication cross in each corner, a seal between
// the signatures: "Tafeldiploma", the name (or a line for it), the level ("heeft de tafels 1, 2, 3,
// 4, 5 en 10 foutloos gemaakt"), the time against the norm ("60 sommen in 1:48 (norm 2:06)", or "60
// sommen zonder tijd"), the date, lines for the teacher's and the pupil's signatures, and the
// recheck date.
TDiplomaPagina MaakDiplomaPagina(const TDiplomaGegevens& gegevens);

// The name as the page writes it: control characters as spaces, runs of spaces as one, trimmed,
// cut after LangsteNaam characters.
std::string DiplomaNaam(std::string_view naam);

// "Tafeldiploma.pdf", or "Tafeldiploma-<name>.pdf" for a name: the name as DiplomaNaam writes
// it, each character a file name cannot hold on a common system (/ \ : * ? " < > |) as "-", cut
// between characters where the whole would pass 255 bytes.
std::string DiplomaBestandsnaam(std::string_view naam);
