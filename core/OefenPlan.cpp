#include "OefenPlan.h"

#include "Antwoord.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

// The ease of a fact with none of the easy terms.
constexpr int gemakMoeilijk = 4;

// How easy a term is: 1, 10, 2 and 5 first, in that order; every other term after them.
int Gemak(std::uint64_t term) {
    switch (term) {
    case 1:
        return 0;
    case 10:
        return 1;
    case 2:
        return 2;
    case 5:
        return 3;
    default:
        return gemakMoeilijk;
    }
}
int Gemak(const TFeitSleutel& f) { return std::min(Gemak(f.first), Gemak(f.second)); }

// The terms a fill draws from, easiest first: enough for any set, never the whole of a range of
// millions.
constexpr std::uint64_t hoogsteVulTerm = 12;

// The terms of one of the settings' numbers, by absolute value: 1 to the maximum (at least 1)
// when it varies, the maximum itself when it is fixed; at most up to `hoogsteVulTerm`, or the
// fixed value.
std::vector<std::uint64_t> Termen(const std::string& maximum, bool varieert) {
    const std::int64_t m = LeesGeheelGetal(maximum).value_or(0);
    if (!varieert) return {static_cast<std::uint64_t>(m < 0 ? -m : m)};
    std::vector<std::uint64_t> termen;
    for (std::uint64_t t = 1;
         t <= std::min<std::uint64_t>(std::max<std::int64_t>(m, 1), hoogsteVulTerm); ++t)
        termen.push_back(t);
    return termen;
}

std::string MetTeken(std::uint64_t waarde, bool negatief) {
    return (negatief && waarde != 0 ? "-" : "") + std::to_string(waarde);
}

template <class T> void Schud(std::vector<T>& v, TOefenMaker& bron) {
    for (std::size_t i = v.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(
            bron.Trek(static_cast<std::int32_t>(std::min<std::size_t>(i, INT32_MAX))));
        std::swap(v[i - 1], v[j]);
    }
}

} // namespace

void TOefenPlan::Stop() {
    // What practice taught stays worth recalling after it ends: the session's later practice
    // gives those facts the known rows first.
    std::set<TFeitSleutel> blijft = std::move(geoefend);
    for (const auto& [sleutel, f] : feiten)
        blijft.insert(sleutel);
    *this = TOefenPlan{};
    geoefend = std::move(blijft);
}

bool TOefenPlan::IsVlot(const TSessieVerslag& verslag, const TFeitSleutel& f) const {
    return verslag.Staat(f.first, f.second, grens) == TKaartStaat::Vlot;
}

void TOefenPlan::NeemOp(const TFeitSleutel& sleutel) {
    if (feiten.count(sleutel)) return;
    TFeit& f = feiten[sleutel];
    f.volgorde = opgenomen++;
}

void TOefenPlan::NeemZwakOp(const TSessieVerslag& verslag) {
    for (const TKaartFeit& f : verslag.Zwak(grens)) {
        const TFeitSleutel sleutel{f.Tafel, f.Vermenigvuldiger};
        if (feiten.count(sleutel)) continue;
        NeemOp(sleutel);
        feiten[sleutel].gemist = f.Gemist;
        feiten[sleutel].eerder = f.Eerder.has_value();
        feiten[sleutel].toetsen = f.Eerder.has_value();
    }
}

void TOefenPlan::LaatToe(const TSessieVerslag& verslag) {
    std::size_t actief = 0;
    std::vector<TFeitSleutel> wachtend;
    for (const auto& [sleutel, f] : feiten) {
        if (IsVlot(verslag, sleutel) || f.toetsen) continue;
        if (f.actief)
            ++actief;
        else
            wachtend.push_back(sleutel);
    }
    std::sort(wachtend.begin(), wachtend.end(), [this](const auto& a, const auto& b) {
        const TFeit &fa = feiten.at(a), &fb = feiten.at(b);
        if (fa.eerder != fb.eerder) return fa.eerder;
        return fa.gemist != fb.gemist ? fa.gemist > fb.gemist : fa.volgorde < fb.volgorde;
    });
    for (const TFeitSleutel& sleutel : wachtend) {
        if (actief >= maxTegelijk) break;
        TFeit& f = feiten.at(sleutel);
        f.actief = true;
        f.due = setNummer + 1;
        f.afstand = eersteAfstand;
        ++actief;
    }
}

void TOefenPlan::Begin(const TSessieVerslag& verslag, const TVlotGrens& g) {
    Stop();
    loopt = true;
    grens = g;
    NeemZwakOp(verslag);
    LaatToe(verslag);
}

std::size_t TOefenPlan::NogNietVlot(const TSessieVerslag& verslag) const {
    return static_cast<std::size_t>(std::count_if(
        feiten.begin(), feiten.end(), [&](const auto& f) { return !IsVlot(verslag, f.first); }));
}

std::optional<std::uint64_t> TOefenPlan::DueIn(const TFeitSleutel& feit) const {
    const auto it = feiten.find(feit);
    if (it == feiten.end() || !it->second.actief) return std::nullopt;
    return it->second.due;
}

bool TOefenPlan::InDeBekendeRijen(const TFeitSleutel& sleutel) const {
    const auto it = feiten.find(sleutel);
    return it != feiten.end() && it->second.toetsen && Gemak(sleutel) < gemakMoeilijk;
}

std::vector<TFeitSleutel> TOefenPlan::TeToetsen(const TSessieVerslag& verslag) const {
    std::vector<TFeitSleutel> uit;
    for (const auto& [sleutel, f] : feiten)
        if (f.toetsen && !InDeBekendeRijen(sleutel) && !IsVlot(verslag, sleutel))
            uit.push_back(sleutel);
    return uit;
}

namespace {
// Who is asked first: an earlier weak fact not checked yet today, then the one due longest, then
// one weak on an earlier day, then the most often missed, then the one taken in first. Facts
// waiting their turn come after every active one.
template <class F> bool EerderGevraagd(const F& a, const F& b) {
    if (a.toetsen != b.toetsen) return a.toetsen;
    if (a.actief != b.actief) return a.actief;
    if (a.actief && a.due != b.due) return a.due < b.due;
    if (a.eerder != b.eerder) return a.eerder;
    if (a.gemist != b.gemist) return a.gemist > b.gemist;
    return a.volgorde < b.volgorde;
}
TFeitSleutel Tweeling(const TFeitSleutel& f) { return {f.second, f.first}; }
} // namespace

std::vector<TFeitSleutel> TOefenPlan::InOefening(const TSessieVerslag& verslag) const {
    std::vector<TFeitSleutel> uit;
    for (const auto& [sleutel, f] : feiten)
        if (!IsVlot(verslag, sleutel) && !InDeBekendeRijen(sleutel)) uit.push_back(sleutel);
    std::sort(uit.begin(), uit.end(), [this](const TFeitSleutel& a, const TFeitSleutel& b) {
        return EerderGevraagd(feiten.at(a), feiten.at(b));
    });
    return uit;
}

std::vector<TOefenRij> TOefenPlan::VolgendeSet(const TSessieVerslag& verslag,
                                               const TInstellingen& s, TOefenMaker& bron,
                                               std::size_t aantal) {
    ++setNummer;
    gecontroleerd = false;
    inSet.clear();
    const std::size_t ruimte = std::min(maxOefenFeiten, aantal / 2);
    std::set<TFeitSleutel> bezet; // the facts of the set and their twins
    const auto vraag = [&](const TFeitSleutel& f) {
        inSet.push_back(f);
        bezet.insert(f);
        bezet.insert(Tweeling(f));
    };
    // Earlier weak facts are checked before they are practised; a few a set, and never before a
    // fact that was due in an earlier set already, so that today's misses are never kept waiting.
    std::size_t teLaat = 0;
    for (const auto& [sleutel, f] : feiten)
        if (f.actief && !f.toetsen && f.due < setNummer && !IsVlot(verslag, sleutel)) ++teLaat;
    const std::vector<TFeitSleutel> teToetsen = TeToetsen(verslag);
    const std::size_t eerstePlaatsen = std::min(maxEerderEerst, ruimte - std::min(teLaat, ruimte));
    for (const TFeitSleutel& f : teToetsen) {
        if (inSet.size() >= eerstePlaatsen) break;
        if (!bezet.count(f)) vraag(f);
    }
    for (const TFeitSleutel& f : InOefening(verslag)) {
        if (inSet.size() >= ruimte) break;
        const TFeit& feit = feiten.at(f);
        if (feit.toetsen) continue;
        if (!feit.actief || feit.due > setNummer) break; // sorted: no later one is due either
        if (bezet.count(f)) continue;                    // its twin is asked already
        vraag(f);
    }
    // Where few are due, the room for facts not yet met goes to the earlier weak ones first.
    for (const TFeitSleutel& f : teToetsen) {
        if (inSet.size() >= ruimte) break;
        if (!bezet.count(f)) vraag(f);
    }
    // Facts in practice that are not due stay out: they are not known yet. Earlier weak facts
    // with a 1, 10, 2 or 5 are likely known again: they are checked among the known rows.
    std::set<TFeitSleutel> nietGekend;
    std::vector<TFeitSleutel> eerderMakkelijk;
    for (const auto& [sleutel, f] : feiten) {
        if (IsVlot(verslag, sleutel)) continue;
        if (InDeBekendeRijen(sleutel))
            eerderMakkelijk.push_back(sleutel);
        else
            nietGekend.insert(sleutel);
    }

    std::vector<std::pair<TFeitSleutel, bool>> gekozen; // the fact, whether in practice
    for (const TFeitSleutel& f : inSet)
        gekozen.emplace_back(f, true);
    const auto neem = [&](const std::vector<TFeitSleutel>& kandidaten, std::size_t tot) {
        for (const TFeitSleutel& f : kandidaten) {
            if (gekozen.size() >= tot) return;
            if (nietGekend.count(f) || bezet.count(f)) continue;
            gekozen.emplace_back(f, false);
            bezet.insert(f);
            bezet.insert(Tweeling(f));
        }
    };
    const auto opGemak = [&](std::vector<TFeitSleutel> v) {
        Schud(v, bron);
        std::stable_sort(v.begin(), v.end(),
                         [](const auto& a, const auto& b) { return Gemak(a) < Gemak(b); });
        return v;
    };

    const std::vector<std::uint64_t> tafels = Termen(s.MaxTafel, s.Onderliggend);
    const std::vector<std::uint64_t> vermenigvuldigers = Termen(s.MaxVermenigvuldiger, s.Variabel);
    std::vector<TFeitSleutel> bereik, nieuw;
    for (const std::uint64_t t : tafels)
        for (const std::uint64_t v : vermenigvuldigers) {
            bereik.emplace_back(t, v);
            if (verslag.Staat(t, v, grens) == TKaartStaat::NietGemaakt) nieuw.emplace_back(t, v);
        }
    // Known facts: first those practice made "vlot", so that what was just learnt is recalled
    // again at growing gaps at no cost to the set; each group the one asked longest ago first.
    std::vector<TFeitSleutel> bekend;
    for (const TKaartFeit& f : verslag.Feiten(grens))
        if (f.Staat == TKaartStaat::Vlot) bekend.emplace_back(f.Tafel, f.Vermenigvuldiger);
    Schud(bekend, bron);
    std::stable_sort(bekend.begin(), bekend.end(), [&](const auto& a, const auto& b) {
        const bool ga = feiten.count(a) != 0 || geoefend.count(a) != 0,
                   gb = feiten.count(b) != 0 || geoefend.count(b) != 0;
        if (ga != gb) return ga;
        return verslag.LaatsteSet(a.first, a.second) < verslag.LaatsteSet(b.first, b.second);
    });
    // Before them, the facts a code from an earlier day says were "vlot": asked among the known
    // rows until today's answers say whether they still are; then the easy earlier weak ones.
    // A code made today says what today knows: its facts "vlot" come after today's known ones.
    std::vector<TFeitSleutel> eerderVlot;
    for (std::uint64_t t = 1; t <= 10; ++t)
        for (std::uint64_t v = 1; v <= 10; ++v)
            if (verslag.Eerder(t, v) == TCodeStaat::Vlot) eerderVlot.emplace_back(t, v);
    Schud(eerderVlot, bron);
    if (verslag.EerderDagenGeleden() >= eerderVlotLangGeleden) {
        eerderVlot.insert(eerderVlot.end(), eerderMakkelijk.begin(), eerderMakkelijk.end());
        bekend.insert(bekend.begin(), eerderVlot.begin(), eerderVlot.end());
    } else {
        bekend.insert(bekend.begin(), eerderMakkelijk.begin(), eerderMakkelijk.end());
        bekend.insert(bekend.end(), eerderVlot.begin(), eerderVlot.end());
    }

    // Where few facts are due, their room goes to facts of the range not yet met.
    Schud(nieuw, bron);
    neem(nieuw, ruimte);
    // The rest, at least half of the set, known facts; where too few, the easiest of the range.
    neem(bekend, aantal);
    neem(opGemak(bereik), aantal);
    if (gekozen.size() < aantal) {
        std::sort(bereik.begin(), bereik.end());
        std::vector<TFeitSleutel> daarbuiten;
        for (std::uint64_t t = 1; t <= hoogsteVulTerm; ++t)
            for (std::uint64_t v = 1; v <= hoogsteVulTerm; ++v)
                if (!std::binary_search(bereik.begin(), bereik.end(), TFeitSleutel{t, v}))
                    daarbuiten.emplace_back(t, v);
        neem(opGemak(std::move(daarbuiten)), aantal);
    }

    Schud(gekozen, bron);
    std::vector<TOefenRij> set;
    set.reserve(gekozen.size());
    for (const auto& [f, inOefening] : gekozen) {
        bool negatiefV = s.TekenModus == TTekenModus::tmNegatief;
        bool negatiefT = negatiefV;
        if (s.TekenModus == TTekenModus::tmPositiefNegatief) {
            negatiefV = bron.Trek(2) == 1;
            negatiefT = bron.Trek(2) == 1;
        }
        set.push_back({{MetTeken(f.second, negatiefV), MetTeken(f.first, negatiefT)}, inOefening});
    }
    return set;
}

void TOefenPlan::Overgeslagen() {
    if (!loopt || gecontroleerd) return;
    gecontroleerd = true;
    // Seen but not answered: not the same facts again at once, and no verdict either way.
    for (const TFeitSleutel& f : inSet)
        if (const auto it = feiten.find(f); it != feiten.end() && it->second.actief)
            it->second.due = std::max(it->second.due, setNummer + 2);
}

void TOefenPlan::Controle(const TSessieVerslag& verslag, std::span<const TFeitSleutel> inDeSet,
                          const TVlotGrens& g) {
    if (!loopt || gecontroleerd) return;
    gecontroleerd = true;
    grens = g;
    const std::set<TFeitSleutel> gezien(inDeSet.begin(), inDeSet.end());
    for (const TFeitSleutel& sleutel : gezien) {
        const std::vector<TPoging> pogingen = verslag.LaatstePogingen(sleutel.first, sleutel.second);
        if (pogingen.empty()) continue;
        const TPoging& laatste = pogingen.back();
        auto it = feiten.find(sleutel);
        if (it == feiten.end()) {
            // A fact of the other rows found weak joins practice.
            if (laatste.Binnen(grens)) continue;
            NeemOp(sleutel);
            it = feiten.find(sleutel);
        }
        TFeit& f = it->second;
        const bool gevraagd = std::find(inSet.begin(), inSet.end(), sleutel) != inSet.end();
        if (std::exchange(f.toetsen, false)) {
            // Checked: from now on a fact of today's practice. Right within the limit among the
            // known rows, it comes back after the first gap, as if asked in practice.
            f.actief = gevraagd || laatste.Binnen(grens);
            f.afstand = eersteAfstand;
            if (!gevraagd && laatste.Binnen(grens)) {
                f.due = setNummer + f.afstand;
                f.afstand = std::min(f.afstand * 2, langsteAfstand);
                continue;
            }
        }
        if (laatste.Binnen(grens)) {
            if (!gevraagd) continue;
            f.due = setNummer + f.afstand;
            f.afstand = std::min(f.afstand * 2, langsteAfstand);
            continue;
        }
        if (!laatste.Goed && f.gemist < INT32_MAX) ++f.gemist;
        if (gevraagd) {
            f.due = setNummer + 1;
            f.afstand = eersteAfstand;
        } else {
            // Taken in now, or found weak again among the known facts: it queues by how often it
            // was missed.
            f.actief = false;
        }
    }
    LaatToe(verslag);
}

void TOefenPlan::ZetGrens(const TSessieVerslag& verslag, const TVlotGrens& g) {
    std::vector<TFeitSleutel> wasVlot;
    for (const auto& [sleutel, f] : feiten)
        if (IsVlot(verslag, sleutel)) wasVlot.push_back(sleutel);
    grens = g;
    if (!loopt) return;
    // Known no longer: back in the queue, which takes it in as soon as there is room.
    for (const TFeitSleutel& sleutel : wasVlot)
        if (!IsVlot(verslag, sleutel)) feiten.at(sleutel).actief = false;
    NeemZwakOp(verslag);
    LaatToe(verslag);
}
