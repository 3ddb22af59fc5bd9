#pragma once
// The tafeldiploma's test: its levels and norms, the draw of its sums in tens, the test's
// progress driven by monotonic times passed in, and the rule that says whether it was passed.

#include "Kalender.h"
#include "OefenMaker.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Which tables the test asks: 1, 2, 3, 4, 5 and 10, or all of 1 to 10; each times 1 to 10.
enum class TDiplomaNiveau { Tafels1tot5En10, AlleTafels };

// The time allowed, per 100 sums: 3½, 5 or 7 minutes, or none at all.
enum class TDiplomaNorm { DrieEnHalfMinuut, VijfMinuten, ZevenMinuten, GeenTijd };

inline constexpr TDiplomaNorm StandaardNorm = TDiplomaNorm::DrieEnHalfMinuut;
inline constexpr std::size_t SommenPerTiental = 10;

// The level's tables in ascending order.
std::vector<int> DiplomaTafels(TDiplomaNiveau niveau);
// How many sums the level asks: 60 or 100.
std::size_t DiplomaAantal(TDiplomaNiveau niveau);
// The norm scaled to the level's number of sums, in ms; nothing for "no time".
std::optional<std::int64_t> NormMs(TDiplomaNiveau niveau, TDiplomaNorm norm);

// The recheck: six weeks after the diploma, before the tables fade.
inline constexpr int HerhalingNaDagen = 42;
TDatum HerhalingsDatum(TDatum diploma);

// Every sum of the level exactly once, in a random order from `maker`, such that a x b and b x a
// never stand in the same ten (a square is its own twin). Terms as the drill shows them:
// multiplier, then table, positive. The same seed gives the same draw.
std::vector<TOefening> TrekDiploma(TDiplomaNiveau niveau, TOefenMaker& maker);

// A duration as "m:ss", cut to whole seconds: "1:48", "0:05", "12:00". Negative counts as 0. The
// time left during the test is TDiplomaToets::ResterendeSeconden() * 1000 written so: "nog 1:52".
std::string MinutenTekst(std::int64_t ms);

// One sum of the test as the pupil left it.
struct TDiplomaSom {
    TOefening Oefening;
    std::string Antwoord; // the field's text
    bool Bereikt = false; // the focus came to it
};

// How a sum came out.
enum class TSomUitkomst { Goed, Fout, Leeg, NietBereikt };

TSomUitkomst BeoordeelSom(const TDiplomaSom& som);

// What the test left behind, for the rule below.
struct TDiplomaVerloop {
    TDiplomaNiveau Niveau = TDiplomaNiveau::Tafels1tot5En10;
    TDiplomaNorm Norm = StandaardNorm;
    std::vector<TDiplomaSom> Sommen; // in the test's order
    std::int64_t VerstrekenMs = 0;   // from BEGIN to the end of the test
    bool TijdOp = false;             // the test ended at its norm
    bool VensterSteedsActief = true;
};

// A sum that was answered wrong or left empty: the pupil's answer and the right product.
struct TDiplomaMisser {
    TOefening Oefening;
    TSomUitkomst Uitkomst = TSomUitkomst::Fout; // Fout or Leeg
    std::string Antwoord;                       // trimmed; empty for Leeg
    std::string Product;
    bool operator==(const TDiplomaMisser& a) const {
        return Oefening.Vermenigvuldiger == a.Oefening.Vermenigvuldiger &&
               Oefening.Tafel == a.Oefening.Tafel && Uitkomst == a.Uitkomst &&
               Antwoord == a.Antwoord && Product == a.Product;
    }
};

struct TDiplomaUitslag {
    bool Geslaagd = false;
    std::size_t Goed = 0, Fout = 0, Leeg = 0, NietBereikt = 0;
    bool TijdOp = false;                      // the norm was reached before the last sum
    bool VensterVerlaten = false;             // the window was not active all along
    std::vector<TDiplomaMisser> Missers;      // wrong and empty sums, in the test's order
    std::vector<TOefening> NietBereiktSommen; // in the test's order
};

// Passed when the level's every sum is right, the test did not run into its norm (with "no
// time": no limit) and the window stayed active all along. Otherwise the shortfalls. Sums the
// level asks but the outcome lacks count as not reached.
TDiplomaUitslag BeoordeelDiploma(const TDiplomaVerloop& verloop);

// The test in progress: which ten is shown, the sum with the focus, the time left; ended by the
// last ten, by the norm, or by a stop (unscored). Every event carries the monotonic time in ms;
// an event at or past the norm ends the test at the norm first and is then ignored.
class TDiplomaToets {
public:
    enum class TFase { Bezig, Klaar, TijdOp, Gestopt };
    // What Enter or Tab did.
    enum class TStap { Genegeerd, VolgendeRij, VolgendTiental, Einde };

    TDiplomaToets(TDiplomaNiveau niveau, TDiplomaNorm norm, std::vector<TOefening> sommen,
                  std::int64_t beginMs);

    TFase Fase(std::int64_t nuMs); // applies the norm first
    TFase Fase() const { return fase; }
    std::size_t Aantal() const { return sommen.size(); }
    std::size_t Tiental() const { return focus / SommenPerTiental; } // the ten on screen, from 0
    // Every sum as it stands: its answer and whether it was reached; a ten left behind is
    // final, for the session's record.
    std::span<const TDiplomaSom> Sommen() const { return sommen; }
    // The sums of the ten on screen (the last ten may be short).
    std::span<const TDiplomaSom> TientalSommen() const;
    std::size_t FocusRij() const { return focus % SommenPerTiental; } // in the ten, from 0
    std::size_t FocusSom() const { return focus; }                    // in the test, from 0
    // Whole seconds left, rounded up (0 only at the norm); nothing for "no time".
    std::optional<std::int64_t> ResterendeSeconden(std::int64_t nuMs);

    // The pupil's text in row `rij` of the ten on screen.
    void ZetAntwoord(std::int64_t nuMs, std::size_t rij, std::string tekst);
    TStap Volgende(std::int64_t nuMs);                 // Enter or Tab on the focused row
    void Vorige(std::int64_t nuMs);                    // Shift+Tab: back within the ten
    void ZetFocus(std::int64_t nuMs, std::size_t rij); // a row of the ten on screen clicked
    void VensterInactief(std::int64_t nuMs);
    void Stop(); // unscored

    // The outcome for BeoordeelDiploma once the test ended by its last ten or its norm; nothing
    // while it runs or when it was stopped.
    std::optional<TDiplomaVerloop> Verloop() const;

private:
    bool Loopt(std::int64_t nuMs); // applies the norm; true while the test runs
    void Bereik(std::size_t som);

    TDiplomaNiveau niveau;
    TDiplomaNorm norm;
    std::vector<TDiplomaSom> sommen;
    std::int64_t begin, laatst, eind = 0;
    std::optional<std::int64_t> normMs;
    std::size_t focus = 0;
    TFase fase = TFase::Bezig;
    bool steedsActief = true;
};
