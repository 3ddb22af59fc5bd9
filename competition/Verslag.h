#pragma once
// What a competition leaves for the results panel beside its figures: its sets in the session's
// record, the facts the pupil missed in them, and the pace. Kept for one competition only.

#include "SessieVerslag.h"

#include <cstdint>
#include <string>
#include <vector>

// A fact to practise, written as it was first met, with its product and how often it was missed
// (its commuted twin included).
struct TFeit {
    std::string Vermenigvuldiger, Tafel, Product;
    std::int32_t Gemist = 0;
    bool operator==(const TFeit&) const = default;
};

// The competition's view on the session's record: which of its sets belong to the competition.
// It only reads the record: the checks, and a set being left, are told to the record by the
// window alone, so the two can never disagree whatever the order of the calls.
class TWedstrijdVerslag {
public:
    explicit TWedstrijdVerslag(TSessieVerslag& sessie) : sessie(sessie) {}

    // A competition starts: anything of an earlier one is forgotten; the sets checked from now on
    // are its own.
    void Begin();
    // RESET: everything is forgotten and nothing is recorded until the next start.
    void Vergeet();

    // Time is up: the sets checked so far are the competition's, and no more.
    void Einde();

    bool Neemt() const { return neemt; }
    // The rows attempted in the sets kept so far.
    std::int32_t Gemaakt() const;
    // The facts answered wrong or left empty in the attempted rows; a fact and its commuted twin
    // are one. The most often missed come first, facts missed equally often in the order met.
    std::vector<TFeit> NogOefenen() const;

private:
    TSessieVerslag& sessie;
    bool neemt = false;
    // The competition's sets, as places in the session's record: from `eerste` on, up to the
    // last set left while it runs, up to `laatste` once it has ended.
    std::size_t eerste = 0, laatste = 0;
    std::size_t Laatste() const;
};

// "7 x 8 = 56".
std::string FeitTekst(const TFeit& feit);

// The facts that fit in `regels` lines: all when they fit, otherwise one line fewer, which leaves
// a line to say how many more there are (`Meer`).
struct TIngekort {
    std::vector<TFeit> Getoond;
    std::int32_t Meer = 0;
};
TIngekort KortIn(std::vector<TFeit> feiten, std::int32_t regels);

// The pace, each written like the percentage: cut after one decimal, "0" when it cannot be
// computed.
struct TTempo {
    std::string GoedPerMinuut, SecondenPerOefening;
    bool operator==(const TTempo&) const = default;
};
TTempo BerekenTempo(std::int32_t punten, std::int32_t gemaakt, std::int32_t minuten);
