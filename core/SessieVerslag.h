#pragma once
// The record of the session: every checked row of the program's run, in the drill and in a
// competition, as the last check of its set judged it. It lives as long as the program, in memory
// only; the competition's record and the tafelkaart both read it.

#include "Antwoord.h"
#include "OefenMaker.h"
#include "Vlotheid.h"
#include "VoortgangsCode.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One row as the last check judged it, with its recall time (nothing when none was measured)
// and whether its answer changed after the set's first check: such a row is never within the
// limit.
struct TGecontroleerdeRij {
    std::string Vermenigvuldiger, Tafel;
    TOordeel Oordeel = TOordeel::Fout;
    std::optional<std::int64_t> TijdMs = std::nullopt;
    bool NaControleGewijzigd = false;
};

// A set as its last check judged it. Rows from `Bereikt` on were never reached: the last set of
// a competition whose time ran out before the pupil came to them.
struct TVerslagSet {
    std::vector<TGecontroleerdeRij> Rijen;
    std::size_t Bereikt = 0;
};

// What the session says of one fact: a table against a multiplier, both by absolute value. A
// fact met in several rows of one set counts by its worst row there.
enum class TKaartStaat {
    NietGemaakt, // "nog niet gemaakt": never met in a checked row
    Fout,        // "fout": wrong or empty in the last check that met it
    Goed,        // "goed": right in the last check, not "vlot"
    Vlot         // "vlot": right within the limit in the last check and in at least one more of
                 // its last three checks; after a check not within the limit, its within-limit
                 // checks since then span at least `vlotAfstandNaMis` sets
};

// After a miss (wrong, empty or slow) the right answer is fresh in short-term memory: two quick
// answers in a row then say little of tomorrow. The within-limit checks since the miss must lie
// this many sets apart before the fact counts as "vlot" again.
inline constexpr std::uint64_t vlotAfstandNaMis = 3;

// One check's word on a fact: its verdict, and whether it was right within the limit.
struct TPoging {
    bool Goed = false;
    // The worst row's time; none when a row had none.
    std::optional<std::int64_t> TijdMs = std::nullopt;
    bool NooitBinnen = false; // a row of the fact changed after the first check
    std::uint64_t Set = 0;    // the set it was checked in, as the record numbers them
    bool Binnen(const TVlotGrens& grens) const {
        return Goed && !NooitBinnen && BinnenGrens(TijdMs, grens);
    }
    bool operator==(const TPoging&) const = default;
};

// The state from a fact's checks of the session, the last one last.
TKaartStaat StaatVan(std::span<const TPoging> pogingen, const TVlotGrens& grens);

struct TKaartFeit {
    std::uint64_t Tafel = 0, Vermenigvuldiger = 0; // absolute values; 7 x 8 and 8 x 7 are two
    TKaartStaat Staat = TKaartStaat::NietGemaakt;
    std::int32_t Gemist = 0; // wrong rows, in the last checks of all sets
    // The terms as last shown, sign and all ("-7", "+8").
    std::string LaatsteVermenigvuldiger = {}, LaatsteTafel = {};
    // The last check's time ("2,4 seconden"); nothing when it had none or never checked.
    std::optional<std::int64_t> LaatsteTijdMs = std::nullopt;
    // Its product is not to be shown: the fact, or its twin, stands in a row on screen.
    bool ProductVerborgen = false;
    // Earlier knowledge: the state a progress code gave the fact, and how many days before today
    // the code was made. Set only for a fact not met today; `Staat` then gives that state as the
    // map draws it ("fout" for weak), never a try of today.
    std::optional<TCodeStaat> Eerder = std::nullopt;
    std::int32_t DagenGeleden = 0;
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

// What the map draws, in one plain value. `Cellen` holds every cell of the grid `Vorm` lays out
// (a "nog niet gemaakt" fact too), by table and then multiplier; `Zwak` the weak facts ("fout",
// or right but not within the limit in the last check), the most often missed first, then in the
// order first missed, then by table and multiplier. The counts are of every fact met, on the grid
// and beyond it.
struct TKaartBeeld {
    TKaartVorm Vorm;
    std::vector<TKaartFeit> Cellen;
    std::vector<TKaartFeit> Zwak;
    std::int32_t AantalFout = 0, AantalGoed = 0, AantalVlot = 0;
    bool operator==(const TKaartBeeld&) const = default;
};

// A fact by absolute values: table, multiplier.
using TFeitSleutel = std::pair<std::uint64_t, std::uint64_t>;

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
    // Where the set on screen stands in Sets(); nothing while it is unchecked.
    std::optional<std::size_t> HuidigeSet() const;
    // A set checked earlier is on screen again as it was (the drill's set after practice): a
    // check of it replaces its verdicts where it stands among the sets, so that one set never
    // counts twice and what came after it stays the later word. The set on screen is left first.
    void Hervat(std::size_t set);

    TKaartStaat Staat(std::uint64_t tafel, std::uint64_t vermenigvuldiger,
                      const TVlotGrens& grens) const;
    // A fact's last three checks, the last one last; empty when never met.
    std::vector<TPoging> LaatstePogingen(std::uint64_t tafel, std::uint64_t vermenigvuldiger) const;
    // Every fact met in a reached row, by table and then multiplier.
    std::vector<TKaartFeit> Feiten(const TVlotGrens& grens) const;
    // The weak facts: "fout", or right but not within the limit in their last check; ordered as
    // TKaartBeeld::Zwak.
    std::vector<TKaartFeit> Zwak(const TVlotGrens& grens) const;
    // The known facts: right within the limit in their last check; by table and multiplier.
    std::vector<TFeitSleutel> Bekend(const TVlotGrens& grens) const;
    // The map's value. It gives a product only for a fact that is "vlot" and neither it nor its
    // twin stands on screen (`feitenOpScherm`: table, multiplier by absolute value): the map
    // gives no answer to copy before a timed answer.
    TKaartBeeld Kaart(const TVlotGrens& grens, std::span<const TFeitSleutel> feitenOpScherm) const;
    TKaartVorm Vorm() const;
    // The number the next set checked will get (the sets checked so far).
    std::uint64_t VolgendeSetNummer() const { return sets.size(); }
    // Earlier knowledge from a progress code made `dagenGeleden` days before today; a second
    // code replaces the first's. The rule, one for both orders: a fact met today (in any check of
    // the session) is judged by today's checks alone; a fact not met today that the code knows
    // (1 to 10 by 1 to 10, not "nog niet gemaakt") carries the code's state as earlier knowledge.
    // Earlier knowledge is no try: `Staat`, `LaatstePogingen`, `Feiten`, `Bekend` and the map's
    // counts give today's checks only, and the map never shows its product. In the map's cells it
    // shows as `TKaartFeit::Eerder`; `Zwak` puts the earlier weak facts first (in table order),
    // so practice takes them first (and checks each before it practises it); facts "vlot" earlier
    // are not known yet: practice asks them among its known rows, and only today's checks make
    // them "vlot".
    void LeesEerder(const TVoortgang& voortgang, std::int32_t dagenGeleden);
    // A fact's earlier knowledge as the map gets it: nothing when met today or unknown to the code.
    std::optional<TCodeStaat> Eerder(std::uint64_t tafel, std::uint64_t vermenigvuldiger) const;
    std::int32_t EerderDagenGeleden() const { return eerderDagen; }
    // What the session knows of a fact for the next session's code: today's state, or else the
    // earlier knowledge.
    TCodeStaat VoorCode(std::uint64_t tafel, std::uint64_t vermenigvuldiger,
                        const TVlotGrens& grens) const;

    // The set of a fact's last check; nothing when never met.
    std::optional<std::uint64_t> LaatsteSet(std::uint64_t tafel,
                                            std::uint64_t vermenigvuldiger) const;

private:
    using TSleutel = std::pair<std::uint64_t, std::uint64_t>; // table, multiplier
    struct TStand {
        bool ooitFout = false, laatsteFout = false;
        std::int32_t gemist = 0;
        std::uint64_t eersteFout = 0; // when it was first missed, in rows missed of the session
        std::string vermenigvuldiger, tafel;
        std::vector<TPoging> pogingen; // every check of the session that met it, in set order
    };
    struct TStanden {
        std::map<TSleutel, TStand> feiten;
        std::uint64_t gemisteRijen = 0;
        std::uint64_t hoogsteTafel = 0, hoogsteVermenigvuldiger = 0;
        bool nulTafel = false, nulVermenigvuldiger = false;
    };
    // Counts the set's reached rows in, as set number `nummer`; returns the facts it met.
    static std::vector<TSleutel> Tel(TStanden& standen, const TVerslagSet& set,
                                     std::uint64_t nummer);
    static TKaartFeit Feit(const TSleutel& sleutel, const TStand& stand, const TVlotGrens& grens);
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
    // The set on screen when it is an earlier one, back again; its checks count the session anew.
    std::optional<std::size_t> hervat;
    std::optional<TVoortgang> eerder;
    std::int32_t eerderDagen = 0;
    // A fact's cell for earlier knowledge, when it has some.
    std::optional<TKaartFeit> EerderFeit(const TSleutel& sleutel) const;
};

// How a progress code names a state of the map: "fout" and "goed" are both weak.
TCodeStaat CodeStaatVan(TKaartStaat staat);

// A term's absolute value; nothing for a text that is no integer.
std::optional<std::uint64_t> AbsoluteTerm(std::string_view term);
