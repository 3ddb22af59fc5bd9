#include "Schemas.h"

#include "OudOefenPlan.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace leerling {

namespace {
TOefening Oefening(const TFeitSleutel& f) {
    return {std::to_string(f.second), std::to_string(f.first)};
}
} // namespace

const std::vector<TSchemaNaam>& Schemas() {
    static const std::vector<TSchemaNaam> schemas = {{"dril", Dril},
                                                     {"gemist", Gemist},
                                                     {"leitner", Leitner},
                                                     {"ir", IncrementeleHerhaling},
                                                     {"quorbel_oud", QuorbelOud},
                                                     {"quorbel", Quorbel},
                                                     {"quorbel_code", QuorbelMetCode}};
    return schemas;
}

// Random sets only; the verdicts give no product.
void Dril(TLes& les) {
    while (!les.Voorbij())
        les.Speel(les.DrilSet(), false);
}

// After each drill set, one set of the facts it missed, each once, in the order met; the
// verdicts of that set give the product beside a miss.
void Gemist(TLes& les) {
    while (!les.Voorbij()) {
        std::vector<TOefening> gemist;
        std::set<TFeitSleutel> gezien;
        for (const TGecontroleerdeRij& rij : les.Speel(les.DrilSet(), false)) {
            const auto s = Sleutel(rij);
            if (rij.Oordeel == TOordeel::Fout && s && gezien.insert(*s).second)
                gemist.push_back(Oefening(*s));
        }
        if (!gemist.empty() && !les.Voorbij()) les.Speel(gemist, true);
    }
}

// Five boxes of cards, one card per fact as the map counts them (7 x 8 and 8 x 7 two cards). A
// fact enters box 1 when a drill set finds it weak (wrong, or not within the limit). A card in
// box k is due once 2^(k-1) sets have been drawn since it was last asked (box 1 the next set,
// box 5 after fifteen). When cards are due, the set is the due cards, lowest box first, then
// the longest waiting, at most ten; else a drill set. Right within the limit moves a card up a
// box (out of box 5: learnt, gone); anything else sends it back to box 1. The verdicts of a
// card set give the product beside a miss.
void Leitner(TLes& les) {
    struct TKaart {
        int doos = 1;
        std::uint64_t gevraagd = 0; // the set it was last asked in
    };
    std::map<TFeitSleutel, TKaart> kaarten;
    std::uint64_t setNummer = 0;
    while (!les.Voorbij()) {
        ++setNummer;
        std::vector<std::pair<TFeitSleutel, TKaart>> due;
        for (const auto& [f, k] : kaarten)
            if (setNummer - k.gevraagd >= (std::uint64_t{1} << (k.doos - 1)))
                due.emplace_back(f, k);
        std::stable_sort(due.begin(), due.end(), [](const auto& x, const auto& y) {
            if (x.second.doos != y.second.doos) return x.second.doos < y.second.doos;
            return x.second.gevraagd < y.second.gevraagd;
        });
        if (due.empty()) {
            for (const TGecontroleerdeRij& rij : les.Speel(les.DrilSet(), false)) {
                const auto s = Sleutel(rij);
                TPoging p{rij.Oordeel == TOordeel::Goed, rij.TijdMs, rij.NaControleGewijzigd};
                if (s && !p.Binnen(les.grens) && !kaarten.count(*s)) kaarten[*s] = {1, setNummer};
            }
            continue;
        }
        if (due.size() > 10) due.resize(10);
        std::vector<TOefening> set;
        for (const auto& [f, k] : due)
            set.push_back(Oefening(f));
        for (const TGecontroleerdeRij& rij : les.Speel(set, true)) {
            const auto s = Sleutel(rij);
            const auto it = s ? kaarten.find(*s) : kaarten.end();
            if (it == kaarten.end()) continue;
            TPoging p{rij.Oordeel == TOordeel::Goed, rij.TijdMs, rij.NaControleGewijzigd};
            if (!p.Binnen(les.grens)) {
                it->second = {1, setNummer};
            } else if (it->second.doos == 5) {
                kaarten.erase(it);
            } else {
                it->second = {it->second.doos + 1, setNummer};
            }
        }
    }
}

// Incremental rehearsal. Unknown facts are those a drill set finds weak (wrong, or not within
// the limit), queued in the order met; known facts those the record last found right within
// the limit. An unknown fact U is taught with up to nine known facts K1..K9 (drawn at random
// from the known, neither U nor its twin): sets U K1, then U K1 K2, up to U K1 .. K9, each
// checked, the product given beside a miss. After the last of them U counts as learnt: it
// becomes K1 for the next unknown fact and the last K is dropped. With no unknown fact queued,
// or no known fact yet, a drill set.
void IncrementeleHerhaling(TLes& les) {
    constexpr std::size_t maxBekend = 9;
    std::deque<TFeitSleutel> onbekend;
    std::set<TFeitSleutel> inRij, geleerd;
    std::vector<TFeitSleutel> bekend; // the known facts of the current round, K1 first
    while (!les.Voorbij()) {
        while (!onbekend.empty() && geleerd.count(onbekend.front()))
            onbekend.pop_front();
        std::vector<TFeitSleutel> pool;
        for (const TFeitSleutel& f : les.verslag.Bekend(les.grens))
            pool.push_back(f);
        if (onbekend.empty() || pool.empty()) {
            for (const TGecontroleerdeRij& rij : les.Speel(les.DrilSet(), false)) {
                const auto s = Sleutel(rij);
                TPoging p{rij.Oordeel == TOordeel::Goed, rij.TijdMs, rij.NaControleGewijzigd};
                if (s && !p.Binnen(les.grens) && !geleerd.count(*s) && inRij.insert(*s).second)
                    onbekend.push_back(*s);
            }
            continue;
        }
        const TFeitSleutel u = onbekend.front();
        onbekend.pop_front();
        inRij.erase(u);
        const TFeitSleutel tweeling{u.second, u.first};
        // Keep the known facts carried over from the last round, then draw more.
        std::erase_if(bekend, [&](const TFeitSleutel& k) { return k == u || k == tweeling; });
        std::erase_if(pool, [&](const TFeitSleutel& k) {
            return k == u || k == tweeling ||
                   std::find(bekend.begin(), bekend.end(), k) != bekend.end();
        });
        while (bekend.size() < maxBekend && !pool.empty()) {
            const auto i = static_cast<std::size_t>(les.bron.Geheel(pool.size()));
            bekend.push_back(pool[i]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (std::size_t j = 1; j <= bekend.size() && !les.Voorbij(); ++j) {
            std::vector<TOefening> set = {Oefening(u)};
            for (std::size_t k = 0; k < j; ++k)
                set.push_back(Oefening(bekend[k]));
            les.Speel(set, true);
        }
        geleerd.insert(u);
        bekend.insert(bekend.begin(), u);
        if (bekend.size() > maxBekend) bekend.pop_back();
    }
}

// The baseline practice, driven as the window drove it: drill sets; whenever a checked set leaves
// weak facts, practice sets until "Alles vlot!", then back to the drill.
void QuorbelOud(TLes& les) {
    TOudOefenPlan plan;
    bool oefenen = false;
    std::optional<std::size_t> drilSet;
    while (!les.Voorbij()) {
        if (!oefenen) {
            les.Speel(les.DrilSet(), false);
            if (!les.verslag.Zwak(les.grens).empty()) {
                plan.Begin(les.verslag, les.grens);
                drilSet = les.verslag.HuidigeSet();
                oefenen = true;
            }
            continue;
        }
        std::vector<TOefening> set;
        for (const TOudOefenRij& rij : plan.VolgendeSet(les.verslag, les.instellingen, les.maker))
            set.push_back(rij.Oefening);
        const auto rijen = les.Speel(set, true);
        plan.Controle(rijen, les.grens);
        if (plan.AllesVlot()) {
            plan.Stop();
            oefenen = false;
            if (drilSet)
                les.verslag.Hervat(*drilSet);
            else
                les.verslag.NieuweSet();
        }
    }
}

} // namespace leerling
