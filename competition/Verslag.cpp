/*
 * Keeps, as places in the session's record, the range of sets that belong to one competition, and
 * derives from those sets the rows attempted and the facts still to practise, plus the panel's
 * shortening of that list and its pace figures. Begin opens the range at the record's current size
 * and Einde fixes its end. Until Einde the end follows the record, one set short while the record
 * reports its current set as checked. Gemaakt and NogOefenen walk the same range, from `eerste` up
 * to Laatste().
 */
#include "Verslag.h"

#include "Getaltekst.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::string Product(const std::string& vermenigvuldiger, const std::string& tafel) {
    const auto v = LeesGetal(vermenigvuldiger);
    const auto t = LeesGetal(tafel);
    // A term that LeesGetal cannot read gives an empty product rather than failing.
    return v && t ? SchrijfProduct(*v, *t) : std::string();
}

std::string Afgekapt(long double waarde) { return AfgekaptReeel(SchrijfReeel(waarde), 1); }

} // namespace

void TWedstrijdVerslag::Begin() {
    Vergeet();
    eerste = laatste = sessie.Sets().size();
    neemt = true;
}

void TWedstrijdVerslag::Vergeet() {
    neemt = false;
    eerste = laatste = 0;
}

void TWedstrijdVerslag::Einde() {
    if (!neemt) return;
    laatste = sessie.Sets().size();
    neemt = false;
}

// While it runs, the set on screen is the competition's once it is left.
std::size_t TWedstrijdVerslag::Laatste() const {
    const std::size_t gelaten = sessie.Sets().size() - (sessie.HuidigeGecontroleerd() ? 1 : 0);
    // The min keeps the end within the record's present size, so the loops over Sets() never index
    // past it.
    return std::min(neemt ? gelaten : laatste, sessie.Sets().size());
}

std::int32_t TWedstrijdVerslag::Gemaakt() const {
    std::int64_t gemaakt = 0;
    for (std::size_t s = eerste; s < Laatste(); ++s)
        gemaakt += static_cast<std::int64_t>(sessie.Sets()[s].Bereikt);
    // Summed in 64 bits and clamped, so a huge total reads INT32_MAX instead of wrapping.
    return static_cast<std::int32_t>(std::min<std::int64_t>(gemaakt, INT32_MAX));
}

std::vector<TFeit> TWedstrijdVerslag::NogOefenen() const {
    std::vector<TFeit> feiten; // in the order first met
    std::map<std::pair<std::string, std::string>, std::size_t> plaats;
    for (std::size_t set = eerste; set < Laatste(); ++set) {
        const TVerslagSet& s = sessie.Sets()[set];
        for (std::size_t i = 0; i < s.Bereikt; ++i) {
            const TGecontroleerdeRij& rij = s.Rijen[i];
            if (rij.Oordeel == TOordeel::Goed) continue;
            // 7 x 8 and 8 x 7 are one fact: the key is the pair of terms in a fixed order.
            auto sleutel = std::minmax(rij.Vermenigvuldiger, rij.Tafel);
            const auto [it, nieuw] =
                plaats.try_emplace({sleutel.first, sleutel.second}, feiten.size());
            if (nieuw)
                feiten.push_back(
                    {rij.Vermenigvuldiger, rij.Tafel, Product(rij.Vermenigvuldiger, rij.Tafel), 0});
            // Runs for the first miss too, so a fact met once wrong counts 1, and 3 x 7 missed
            // after 7 x 3 counts 2 under the 7 x 3 entry.
            ++feiten[it->second].Gemist;
        }
    }
    // Stable, so two facts each missed twice stay in the order they were first met.
    std::stable_sort(feiten.begin(), feiten.end(),
                     [](const TFeit& a, const TFeit& b) { return a.Gemist > b.Gemist; });
    return feiten;
}

std::string FeitTekst(const TFeit& feit) {
    return feit.Vermenigvuldiger + " x " + feit.Tafel + " = " + feit.Product;
}

TIngekort KortIn(std::vector<TFeit> feiten, std::int32_t regels) {
    // A negative line count is treated as zero.
    const std::size_t passen = regels > 0 ? static_cast<std::size_t>(regels) : 0;
    // Five facts and three lines: two are shown and Meer is 3. With zero lines, nothing is shown
    // and Meer counts every fact, unless the list is empty.
    if (feiten.size() <= passen) return {std::move(feiten), 0};
    const std::size_t getoond = passen > 0 ? passen - 1 : 0;
    const auto meer = static_cast<std::int32_t>(feiten.size() - getoond);
    feiten.resize(getoond);
    return {std::move(feiten), meer};
}

TTempo BerekenTempo(std::int32_t punten, std::int32_t gemaakt, std::int32_t minuten) {
    // Nothing attempted: the panel's points read "0" then, and so does the pace.
    if (gemaakt <= 0 || minuten <= 0) return {"0", "0"};
    const long double m = minuten;
    // Example: 37 points in 3 minutes gives 12,3333333333333, cut to "12,3"; 50 rows in 5 minutes
    // gives 300 / 50 = "6" seconds each.
    return {Afgekapt(static_cast<long double>(punten) / m),
            Afgekapt(m * 60 / static_cast<long double>(gemaakt))};
}
