#pragma once
// Practice's schedule: when each weak fact is due again. The session's record alone judges every
// fact (its tries, its state); the plan keeps only which facts practice took in and when each is
// due. Practice counts for no points and never draws in classic order, so the drill's standing
// and its classic counter stay as they were.

#include "OefenMaker.h"
#include "SessieVerslag.h"
#include "Vlotheid.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

// One row of a practice set: the exercise as shown, and whether its fact is in practice.
struct TOefenRij {
    TOefening Oefening;
    bool InOefening = false;
};

class TOefenPlan {
public:
    // At most this many facts in practice in one set: at least half of its ten rows are facts
    // the pupil knows.
    static constexpr std::size_t maxOefenFeiten = 5;
    // A fact that is due is asked within this many sets of becoming due, whatever the others do.
    static constexpr std::uint64_t maxWachtSets = 6;
    // So practice works on at most this many facts at once, the rest waiting their turn: five a
    // set, oldest due first, drains them in four sets, and a twin asked in the same set costs a
    // fact one more.
    static constexpr std::size_t maxTegelijk = 20;
    // The gap after a right answer within the limit, in sets, doubling with each further one:
    // 3, 6, 12 ... up to `langsteAfstand`. A miss brings a fact back in the next set.
    static constexpr std::uint64_t eersteAfstand = 3, langsteAfstand = 16;
    // Facts weak on an earlier day (a progress code) are checked before they are practised: a
    // night may have made them known again, and a session that practised them all at once would
    // find out late what else the night took. Each set first checks at most this many of the
    // hard ones (no 1, 10, 2 or 5 in a term), more where it has room for facts not met yet; the
    // easy ones, likely known again (a slip on a 1 marks the whole table weak in a code), are
    // checked among the known rows. After its check a fact is one of today's practice. Chosen
    // with the simulated pupil's school week.
    static constexpr std::size_t maxEerderEerst = 3;
    // Facts "vlot" in a code this many days old or older are asked first among the known rows,
    // before they count as "vlot" today: in the simulated week even a night costs enough of them
    // that asking them first pays.
    static constexpr std::int32_t eerderVlotLangGeleden = 1;

    // Takes every weak fact of the record into practice: today's due in the first set, earlier
    // ones to be checked first (`maxEerderEerst`).
    void Begin(const TSessieVerslag& verslag, const TVlotGrens& grens);
    // Practice is left; everything forgotten but which facts it took in.
    void Stop();
    bool Loopt() const { return loopt; }

    // The next set of at most `aantal` rows, never a fact and its twin together: first up to
    // `maxEerderEerst` hard earlier weak facts not checked yet today, then the facts in practice
    // that are due (together at most half the set, the longest due first), then more hard
    // earlier weak facts to check where room is left, then facts
    // the record finds "vlot", those "vlot" on an earlier day first and the easy earlier weak ones
    // after them, the one asked longest ago first, for at least half of the set
    // (where too few are known, the easiest of the settings' range: a 1, 10, 2 or 5 in either
    // term); where few are due, facts of the range not yet made, so that a session meets every
    // fact it can; then more known facts, the range easiest first, and beyond it. Fewer rows
    // only when nothing else may be asked. Every row in the settings' sign mode, shuffled.
    // `bron` gives only random draws: its classic counter stays.
    std::vector<TOefenRij> VolgendeSet(const TSessieVerslag& verslag, const TInstellingen& s,
                                       TOefenMaker& bron, std::size_t aantal = 10);
    // The set on screen was left without a check (the print dialog's return): its facts in
    // practice are due again after the next set, neither missed nor right.
    void Overgeslagen();
    // The set on screen had its first check; the record already holds it. A fact in practice
    // missed or slow is due in the next set; one right within the limit after a gap that grows
    // with each such answer; a fact of the set that the record now finds weak joins practice.
    // Later checks of the same set change nothing.
    void Controle(const TSessieVerslag& verslag, std::span<const TFeitSleutel> feiten,
                  const TVlotGrens& grens);
    // The limit changed: facts the record no longer finds "vlot" come back, due at once, and
    // facts now weak join.
    void ZetGrens(const TSessieVerslag& verslag, const TVlotGrens& grens);

    // The facts taken into practice that the record does not find "vlot", those waiting their
    // turn included ("Oefenen: nog 14").
    std::size_t NogNietVlot(const TSessieVerslag& verslag) const;
    // Every fact taken into practice is "vlot" in the record ("Alles vlot!"); false when
    // practice is not running.
    bool AllesVlot(const TSessieVerslag& verslag) const {
        return loopt && NogNietVlot(verslag) == 0;
    }
    // The facts in practice that are not "vlot", in the order they would be asked now; not the
    // easy earlier weak ones waiting for their check among the known rows.
    std::vector<TFeitSleutel> InOefening(const TSessieVerslag& verslag) const;
    // The set in which a fact in practice is next due; nothing when it waits its turn or is
    // not in practice.
    std::optional<std::uint64_t> DueIn(const TFeitSleutel& feit) const;
    // The number of sets drawn (the schedule's clock), 0 before the first.
    std::uint64_t SetNummer() const { return setNummer; }

private:
    struct TFeit {
        std::uint64_t volgorde = 0; // when taken in
        std::int32_t gemist = 0;    // misses in practice, for who goes first in the queue
        bool eerder = false;        // weak on an earlier day (a progress code): goes first
        bool toetsen = false;       // and not checked yet today: asked as a check first
        bool actief = false;        // in the rotation; else waiting its turn
        std::uint64_t due = 1;      // the first set it is due in, while active
        std::uint64_t afstand = 0;  // the gap after its next right answer within the limit
    };
    void NeemOp(const TFeitSleutel& sleutel);
    void NeemZwakOp(const TSessieVerslag& verslag);
    // Fills the rotation from the queue, the most missed first, then the longest waiting.
    void LaatToe(const TSessieVerslag& verslag);
    bool IsVlot(const TSessieVerslag& verslag, const TFeitSleutel& f) const;
    // The hard earlier weak facts still to be checked in practice's rows, by table.
    std::vector<TFeitSleutel> TeToetsen(const TSessieVerslag& verslag) const;
    // An easy earlier weak fact still to be checked: its check is among the known rows.
    bool InDeBekendeRijen(const TFeitSleutel& sleutel) const;

    std::map<TFeitSleutel, TFeit> feiten;
    TVlotGrens grens;
    bool loopt = false, gecontroleerd = true;
    std::uint64_t setNummer = 0, opgenomen = 0;
    std::vector<TFeitSleutel> inSet; // the facts in practice in the set on screen
    std::set<TFeitSleutel> geoefend; // the facts earlier practice of the session took in
};
