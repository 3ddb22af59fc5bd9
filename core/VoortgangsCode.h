#pragma once
// The progress code: what the next session needs of a pupil's facts, in a short text the pupil
// carries (the program keeps nothing between runs). Encoding, reading back with a precise reason
// when it fails, the civil dates it counts its days in, and the spelling read to a screen reader.

#include "Kalender.h"
#include "Vlotheid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the code says of a pair or a table. The map's "fout" and "goed" (right, not within the
// limit) are one state here: the next session does the same with both, it takes them into
// practice first. Keeping them apart would cost a fourth state per pair (4^38 in place of 3^38,
// 16 bits: 22 characters, past the 20 a pupil should copy) for no difference in what happens
// next.
enum class TCodeStaat : std::uint8_t {
    NietGemaakt = 0, // "nog niet gemaakt": no fact of it was met
    Zwak = 1,        // wrong, or right but not within the limit
    Vlot = 2         // "vlot"
};

// The code counts days from this date: day 0. Its 14 bits reach day 16383, 9 November 2069.
inline constexpr TDatum codeBeginDatum = {2025, 1, 1};
inline constexpr std::int32_t codeLaatsteDag = (1 << 14) - 1;

// Days from codeBeginDatum (negative before it); nothing for a date that does not exist
// (month 13, 29 February 2027). Any year from -1,000,000 to 1,000,000.
std::optional<std::int32_t> DagNummer(const TDatum& datum);
// The date of a day number; the inverse of DagNummer over the same years.
TDatum DatumVan(std::int32_t dagNummer);

// The facts the code carries. Each pair a x b with b x a of the tables 2 to 9 has a state of its
// own; the tables of 1 and 10 have one state each: nearly every pupil knows them early, and they
// are learnt as rules (the number itself; a nought behind it), not fact by fact, so a pupil who
// is slow on one of them is slow on the rule.
struct TVoortgang {
    // The pairs a <= b in the code's order: (2,2), (2,3) ... (2,9), (3,3) ... (9,9).
    static constexpr std::size_t aantalParen = 36;
    std::array<TCodeStaat, aantalParen> Paren{};
    TCodeStaat TafelVanEen = TCodeStaat::NietGemaakt, TafelVanTien = TCodeStaat::NietGemaakt;
    // The limit the states were judged by: one of vlotGrenzenMs, or "geen tijd".
    TVlotGrens Grens = standaardVlotGrensMs;
    // The day it was made, counted from codeBeginDatum.
    std::int32_t Dag = 0;

    // Where pair a x b (2 to 9, either order) stands in Paren.
    static std::size_t PaarIndex(int a, int b);
    TCodeStaat Paar(int a, int b) const { return Paren[PaarIndex(a, b)]; }
    TCodeStaat& Paar(int a, int b) { return Paren[PaarIndex(a, b)]; }
    // The state the code gives fact tafel x vermenigvuldiger (1 to 10 each): its pair's, or its
    // table's for a 1 or a 10 (1 x 10 and 10 x 1: the worse of the two tables, as for a pair).
    TCodeStaat Staat(int tafel, int vermenigvuldiger) const;

    bool operator==(const TVoortgang&) const = default;
};

// The layout this program writes and reads.
inline constexpr unsigned voortgangsCodeVersie = 1;

// The code's characters, hyphens not counted, and the form it is written in:
// "K7Q2-M9XD-3TA4-WPR8-Q2".
inline constexpr std::size_t codeTekens = 18;
inline constexpr std::size_t codeGroep = 4;

// The code of a value, in capitals and groups of four joined by "-". Nothing when the value holds
// what the code cannot carry: a limit not offered, or a day before codeBeginDatum or past
// codeLaatsteDag (a machine's clock far off).
//
// Its 90 bits, first bit first, five to a character of Crockford's base32 (0-9, A-Z without I, L,
// O and U): the version (3 bits); the day (14 bits); one number (63 bits), the limit's index
// (0 "geen tijd", then 1 to 4 for vlotGrenzenMs in order) plus 5 times the states as a base-3
// number, the first pair of Paren its lowest digit, then the rest of Paren, then the table of 1,
// then the table of 10, each digit its TCodeStaat's value; and a 10-bit CRC of those 80 bits,
// polynomial x^10 + x^7 + x^2 + 1 (no initial value, nothing added after). That polynomial
// catches every single wrong character and every swap of two neighbours, and it sends every
// single wrong character to a check value of its own, which no swap ever gives: a single change
// that makes a code pass is always the only one, and never one for a swap.
std::optional<std::string> Codeer(const TVoortgang& voortgang);

// Why a text is not a code.
enum class TCodeFout {
    Geen,            // it is one
    GeenTeken,       // a character that is no symbol of the code (U among them)
    VerkeerdeLengte, // more or fewer than codeTekens characters
    KlopNiet,        // the check fails: mistyped
    OnbekendeVersie, // a version or a number this program does not write (only a later one can)
    InDeToekomst     // made more than one day after today
};

struct TCodeLezing {
    std::optional<TVoortgang> Voortgang; // exactly when Fout is TCodeFout::Geen
    TCodeFout Fout = TCodeFout::Geen;
    // Which character, counted from 1 over the code's characters as the pupil sees them (hyphens
    // and spaces not counted): for GeenTeken the first one that is no symbol; for KlopNiet the one
    // where exactly one change of a single character makes the code valid, nothing when no such
    // change exists (or more than one).
    std::optional<std::size_t> Teken;
};

// Reads a code typed or pasted: capitals or not; hyphens, dashes and spaces (also non-breaking
// ones, tabs and line ends) ignored; I and L read as 1, O as 0. `vandaag` is today's day number:
// a code dated more than one day after it is refused (a day ahead allows for clocks and time
// zones). Any bytes, any length; UTF-8 characters count as one character each.
TCodeLezing LeesCode(std::string_view tekst, std::int32_t vandaag);

// The value a session's facts give: `staat(tafel, vermenigvuldiger)` for every ordered fact 1 to
// 10 by 1 to 10. A pair or a table takes the worst state of its facts that were met ("zwak" before
// "vlot"); a fact not met says nothing against its twin; "nog niet gemaakt" only when none was
// met. The table of 1 holds every fact with a 1, the table of 10 every fact with a 10 (1 x 10 and
// 10 x 1 count for both).
TVoortgang VoortgangVan(const std::function<TCodeStaat(int tafel, int vermenigvuldiger)>& staat,
                        const TVlotGrens& grens, std::int32_t dag);

// A code as a screen reader should read it: each character on its own, a hyphen as "streepje",
// separated by commas ("K, 7, Q, 2, streepje, M").
std::string SpelCode(std::string_view code);
