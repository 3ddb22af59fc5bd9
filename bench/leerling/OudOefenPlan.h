#pragma once
// The benchmark's baseline: practice as the program had it before its own schedule was reworked,
// frozen here under its own name (with its own copy of the state rule it used), so that the
// simulated pupil can compare the old practice with whatever the core does now. Not built into
// the program.
//
// Practice: the weak facts asked again among facts the pupil knows, at widening gaps, until each
// is "vlot". Practice counts for no points and never draws in classic order, so the drill's
// standing and its classic counter stay as they were.

#include "OefenMaker.h"
#include "SessieVerslag.h"
#include "Vlotheid.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

// One row of a practice set: the exercise as shown, and whether its fact is in practice.
struct TOudOefenRij {
    TOefening Oefening;
    bool InOefening = false;
};

class TOudOefenPlan {
public:
    // At most this many facts in practice in one set: at least half of its ten rows are facts
    // the pupil knows.
    static constexpr std::size_t maxOefenFeiten = 5;

    // Takes every weak fact of the record into practice, each due in the first set, with its
    // last three checks as the record holds them.
    void Begin(const TSessieVerslag& verslag, const TVlotGrens& grens);
    // Practice is left; everything forgotten.
    void Stop();
    bool Loopt() const { return loopt; }

    // The next set of `aantal` rows: the facts in practice that are due (at most five, never one
    // twice; a fact missed or slow first, then the most often missed, then the one waiting
    // longest), the other rows facts not in practice that the record last found right within the
    // limit, or where those are too few, facts of the settings' range, easiest first (a 1, 10, 2
    // or 5 in either term), then beyond it. Every row in the settings' sign mode, in a shuffled
    // order; never in classic order. `bron` gives only random draws: its classic counter stays.
    std::vector<TOudOefenRij> VolgendeSet(const TSessieVerslag& verslag, const TInstellingen& s,
                                          TOefenMaker& bron, std::size_t aantal = 10);
    // The same set drawn afresh (the print dialog's return): the same facts in practice, the
    // schedule not moved on.
    std::vector<TOudOefenRij> ZelfdeSetOpnieuw(const TSessieVerslag& verslag,
                                               const TInstellingen& s, TOefenMaker& bron,
                                               std::size_t aantal = 10);
    // The set's check. Only the first check of a set schedules: a fact in practice missed or
    // slow comes back in the next set with room, one right within the limit after one set
    // between; a fact that is "vlot" leaves practice. A fact not in practice that the check
    // found weak joins it. Later checks of the same set change nothing.
    void Controle(std::span<const TGecontroleerdeRij> rijen, const TVlotGrens& grens);
    // The limit changed: facts now "vlot" leave practice.
    void ZetGrens(const TVlotGrens& grens);

    // The facts in practice that are not yet "vlot" ("Oefenen: nog 3").
    std::size_t NogNietVlot() const;
    // Every fact taken into practice is "vlot" ("Alles vlot!"); false when practice is not running.
    bool AllesVlot() const { return loopt && NogNietVlot() == 0; }
    // The facts in practice that are not yet "vlot", in the order they would be asked now.
    std::vector<TFeitSleutel> InOefening() const;
    // The number of sets drawn (the schedule's clock), 0 before the first.
    std::uint64_t SetNummer() const { return setNummer; }

private:
    struct TFeit {
        std::vector<TPoging> pogingen; // the last three, the last one last
        std::int32_t gemist = 0;
        std::uint64_t volgorde = 0; // when taken in
        std::uint64_t dueVanaf = 1; // the first set it is due in
        bool kortePauze = true;     // missed, slow or not yet asked in practice
        bool vlot = false;          // has left practice
    };
    void NeemOp(const TFeitSleutel& sleutel, std::vector<TPoging> pogingen, std::int32_t gemist);
    bool IsVlot(const TFeit& f) const;
    std::vector<TFeitSleutel> Verschuldigd() const;
    std::vector<TOudOefenRij> Trek(const TSessieVerslag& verslag, const TInstellingen& s,
                                   TOefenMaker& bron, std::size_t aantal);

    std::map<TFeitSleutel, TFeit> feiten;
    TVlotGrens grens;
    bool loopt = false, gecontroleerd = true;
    std::uint64_t setNummer = 0, opgenomen = 0;
    std::vector<TFeitSleutel> inSet; // the facts in practice in the set on screen
};
