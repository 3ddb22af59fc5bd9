#pragma once
// Fluency: the limit within which a right answer counts as known by heart, and the time a row's
// fact took to recall, measured from the window's events on the monotonic clock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

// The limit in milliseconds; nothing: "geen tijd", only right or wrong counts.
using TVlotGrens = std::optional<std::int64_t>;

// The limits a teacher can pick, in the order offered; 3 s is the default (recall within 2 to
// 3 seconds counts as automatic).
inline constexpr std::array<std::int64_t, 4> vlotGrenzenMs = {2000, 3000, 5000, 7000};
inline constexpr std::int64_t standaardVlotGrensMs = 3000;

// Whether a right answer with this time counts as within the limit. Without a limit every right
// answer does; with one, a row without a measured time does not.
bool BinnenGrens(const std::optional<std::int64_t>& tijdMs, const TVlotGrens& grens);

// The recall time of the rows of one set. A visit is the time an answer field holds the focus;
// its wait runs from the focus to the first digit reaching the field (typed, pasted, an input
// method or assistive technology), or to its end when no digit came. Only visits that change the
// answer count, summed; time while the window does not count as activated does not count.
// Every call takes the monotonic clock's reading; a reading before an earlier one counts as no
// time passing. Rows are numbered from 0.
class TDenktijd {
public:
    // New rows: every time and flag forgotten, nothing focused. The window counts as activated
    // as it did.
    void NieuweSet(std::int64_t nuMs);
    // The row's answer field got the focus: a visit begins (ending another row's visit).
    void Focus(std::size_t rij, std::int64_t nuMs);
    // The row's answer field lost the focus: its visit ends. Nothing when it had none.
    void FocusWeg(std::size_t rij, std::int64_t nuMs);
    // The window counts as activated or not (the event adapter's notion).
    void Actief(bool actief, std::int64_t nuMs);
    // The row's answer changed; `cijfer`: a digit reached the field with this change.
    void Invoer(std::size_t rij, bool cijfer, std::int64_t nuMs);
    // The set was checked. Only its first check matters: a row's answer changed after it never
    // counts as within the limit.
    void Gecontroleerd(std::int64_t nuMs);

    // The row's recall time, summed over the visits that changed its answer so far (an open
    // visit up to its first digit); nothing when no visit changed it.
    std::optional<std::int64_t> Tijd(std::size_t rij) const;
    // Whether the row's answer changed after the set's first check.
    bool NaControleGewijzigd(std::size_t rij) const;
    bool IsGecontroleerd() const { return gecontroleerd; }

private:
    struct TRij {
        std::int64_t som = 0;         // the waits of closed visits that changed the answer
        bool gemeten = false;         // a visit changed the answer
        bool naControle = false;      // changed after the first check
        std::int64_t bezoekWacht = 0; // the open visit's wait so far, up to its first digit
        bool bezoekGewijzigd = false, bezoekCijfer = false;
    };
    // Adds the open visit's active time since the last reading, up to its first digit.
    void Lopen(std::int64_t nuMs);
    void SluitBezoek(std::int64_t nuMs);

    std::map<std::size_t, TRij> rijen;
    std::optional<std::size_t> gefocust;
    bool actief = true, gecontroleerd = false;
    std::int64_t sinds = 0; // the reading up to which the open visit's wait is counted
};
