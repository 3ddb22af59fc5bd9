#pragma once
// Fluency: the limit within which a right answer counts as known by heart, and the time a row's
// fact took to recall, computed from a log of the window's events on the monotonic clock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The limit in milliseconds; nothing: "geen tijd", only right or wrong counts.
using TVlotGrens = std::optional<std::int64_t>;

// The limits a teacher can pick, in the order offered; 3 s is the default (recall within 2 to
// 3 seconds counts as automatic).
inline constexpr std::array<std::int64_t, 4> vlotGrenzenMs = {2000, 3000, 5000, 7000};
inline constexpr std::int64_t standaardVlotGrensMs = 3000;

// Whether a right answer with this time counts as within the limit. Without a limit every right
// answer does; with one, a row without a measured time does not.
bool BinnenGrens(const std::optional<std::int64_t>& tijdMs, const TVlotGrens& grens);

// The log of one set: what the pupil did and when, on the monotonic clock.
enum class TDenkSoort {
    Begin,     // the set appears
    Focus,     // a row's answer field gets the focus
    GeenFocus, // the focus goes to no row: a button, the map, a settings field, or nowhere
    Invoer,    // a row's text changed; `Tekst` is the new text
    Actief,    // the window counts as activated again
    Inactief,  // the window stops counting as activated
    Controle,  // the set is checked
};

struct TDenkGebeurtenis {
    TDenkSoort Soort = TDenkSoort::Begin;
    std::int64_t Ms = 0;
    std::size_t Rij = 0; // for Focus and Invoer; rows are numbered from 0
    std::string Tekst = {};
    bool operator==(const TDenkGebeurtenis&) const = default;
};

// A row's recall time, and whether it can never count as within the limit: its answer changed
// after the set's first check, or it owns a moment right around the window losing or regaining
// its activation (the pupil may have worked the answer out elsewhere).
struct TRijTijd {
    std::optional<std::int64_t> TijdMs = std::nullopt; // nothing for a row never changed
    bool NooitBinnen = false;
    bool operator==(const TRijTijd&) const = default;
};

// Typing is not recalling: of the pause before each further character of an answer, at most
// this much is taken off its time.
inline constexpr std::int64_t typPauzeMs = 1000;

// Every row's time from the log of its set, counted from the set's (last) appearance to its first
// check, or to the log's last event before one. Every moment while the window is active belongs
// to at most one row: to the focused row up to the last change of its text before the check;
// time in a row after that, or with the focus on no row, goes to the next row the pupil goes to
// whose text still changes before the check (a change of a row without the focus counts as
// going there), else to no row. A row's time is its share less typing: for each character of its
// answer at the check after the first, the time since the character before it (each character
// dated by the change that put it there, followed through edits by the text's common start), at
// most `typPauzeMs` and at most the row's own share of that pause. A whole answer in one change
// (pasted, an input method, assistive technology) takes nothing off. Never within the limit: the
// rows that own the last moment before the window loses its activation or the first after it
// comes back (a set that appears in the background starts with the activation), and the rows
// changed after the first check. A reading earlier than the one before counts as no time
// passing. Rows that appear in no event are absent.
std::map<std::size_t, TRijTijd> Denktijden(std::span<const TDenkGebeurtenis> log);

// The window's recorder of a set's log: each call takes the monotonic clock's reading and only
// writes the event down; the times are computed from the log when they are asked for. A copy is
// a full copy, to be resumed later.
class TDenktijd {
public:
    // A new set: the log starts again, nothing focused. The window counts as activated as it did.
    void NieuweSet(std::int64_t nuMs);
    // The row's answer field got the focus.
    void Focus(std::size_t rij, std::int64_t nuMs);
    // The row's answer field lost the focus (to no row). Nothing when it did not have it.
    void FocusWeg(std::size_t rij, std::int64_t nuMs);
    // The window counts as activated or not (the event adapter's notion).
    void Actief(bool actief, std::int64_t nuMs);
    // The row's text is now `tekst`, by any means: typed, pasted, an input method or assistive
    // technology.
    void Invoer(std::size_t rij, std::string tekst, std::int64_t nuMs);
    // The set was checked. Only its first check ends the times; after it only changes of the
    // rows are kept, which make them never within the limit.
    void Gecontroleerd(std::int64_t nuMs);

    std::optional<std::int64_t> Tijd(std::size_t rij) const;
    bool NooitBinnen(std::size_t rij) const;
    const std::vector<TDenkGebeurtenis>& Log() const { return log; }

private:
    TRijTijd Rij(std::size_t rij) const;

    std::vector<TDenkGebeurtenis> log;
    std::optional<std::size_t> gefocust;
    bool actief = true, gecontroleerd = false;
};
