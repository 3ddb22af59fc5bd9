#pragma once
// The record of the session: every checked row of the program's run, in the drill and in a
// competition, as the last check of its set judged it. It lives as long as the program, in memory
// only; the competition's record and the tafelkaart both read it.

#include "Antwoord.h"
#include "OefenMaker.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One row as the last check judged it.
struct TGecontroleerdeRij {
    std::string Vermenigvuldiger, Tafel;
    TOordeel Oordeel = TOordeel::Fout;
};

// A set as its last check judged it. Rows from `Bereikt` on were never reached: the last set of
// a competition whose time ran out before the pupil came to them.
struct TVerslagSet {
    std::vector<TGecontroleerdeRij> Rijen;
    std::size_t Bereikt = 0;
};

// What the session says of one fact: a table against a multiplier, both by absolute value.
enum class TKaartStaat {
    NietGemaakt,    // never met in a checked row
    Goed,           // every check that met it found it right
    Fout,           // wrong in the last check that met it (in any of its rows there)
    EerstFoutNuGoed // wrong once, right in the last check that met it
};

struct TKaartFeit {
    std::uint64_t Tafel = 0, Vermenigvuldiger = 0; // absolute values; 7 x 8 and 8 x 7 are two
    TKaartStaat Staat = TKaartStaat::NietGemaakt;
    std::int32_t Gemist = 0; // wrong rows, in the last checks of all sets
    // The terms as last shown, sign and all ("-7", "+8").
    std::string LaatsteVermenigvuldiger, LaatsteTafel;
    bool operator==(const TKaartFeit&) const = default;
};

// How the map is laid out: tables as rows, multipliers as columns, 1 to 10, widened up to 12 when
// larger terms were met, with a 0 row or column only when a 0 was met. Facts that do not fit are
// counted: right in their last check, or wrong.
struct TKaartVorm {
    std::uint64_t HoogsteTafel = 10, HoogsteVermenigvuldiger = 10;
    bool NulTafel = false, NulVermenigvuldiger = false;
    std::int32_t BuitenGoed = 0, BuitenFout = 0;
    bool operator==(const TKaartVorm&) const = default;
};

class TSessieVerslag {
public:
    // The set on screen was checked; a later check of the same set replaces this one.
    void Controle(std::span<const TGecontroleerdeRij> rijen);
    // The set on screen is left (a new one is drawn): the next check is of another set.
    void NieuweSet();
    // Time is up: the last `onbereikt` rows of the set on screen were never reached and count for
    // nothing. The set is left.
    void Einde(std::size_t onbereikt);

    // The checked sets of the session in order, the set on screen last once it is checked.
    const std::vector<TVerslagSet>& Sets() const { return sets; }
    // Whether the last of those is the set on screen.
    bool HuidigeGecontroleerd() const { return huidigGecontroleerd; }

    TKaartStaat Staat(std::uint64_t tafel, std::uint64_t vermenigvuldiger) const;
    // Every fact met in a reached row, by table and then multiplier.
    std::vector<TKaartFeit> Feiten() const;
    // The facts wrong in their last check: the most often missed first, then in the order in
    // which they were first missed.
    std::vector<TKaartFeit> Fout() const;
    TKaartVorm Vorm() const;
    // A set of `aantal` exercises of the facts wrong in their last check, in the order of Fout(),
    // each with its terms as last shown, repeated in turn until the set is full. Empty when none.
    std::vector<TOefening> FoutOefeningen(std::size_t aantal) const;

private:
    using TSleutel = std::pair<std::uint64_t, std::uint64_t>; // table, multiplier
    struct TStand {
        bool ooitFout = false, laatsteFout = false;
        std::int32_t gemist = 0;
        std::uint64_t eersteFout = 0; // when it was first missed, in rows missed of the session
        std::string vermenigvuldiger, tafel;
    };
    struct TStanden {
        std::map<TSleutel, TStand> feiten;
        std::uint64_t gemisteRijen = 0;
        std::uint64_t hoogsteTafel = 0, hoogsteVermenigvuldiger = 0;
        bool nulTafel = false, nulVermenigvuldiger = false;
    };
    // Counts the set's reached rows in; returns the facts it met.
    static std::vector<TSleutel> Tel(TStanden& standen, const TVerslagSet& set);
    static TKaartFeit Feit(const TSleutel& sleutel, const TStand& stand);
    // The facts the set on screen met go back to what the sets left say of them.
    void Herstel();
    // Everything but the facts themselves.
    static void NeemMatenOver(TStanden& naar, const TStanden& van);

    std::vector<TVerslagSet> sets;
    bool huidigGecontroleerd = false;
    // The facts of the sets left, and of those with the set on screen: a check of the set on
    // screen starts again from the former, as the points start again from the committed ones.
    // The two differ only in the facts the set on screen met, so only those are copied: a long
    // session's checks cost no more than a short one's.
    TStanden gesloten, alle;
    std::vector<TSleutel> aangeraakt;
};

// A term's absolute value; nothing for a text that is no integer.
std::optional<std::uint64_t> AbsoluteTerm(std::string_view term);
