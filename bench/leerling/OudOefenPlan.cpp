#include "OudOefenPlan.h"

#include "Antwoord.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

namespace {

// The state rule as the baseline used it: "vlot" when the last check was right within the limit
// and so was one more of the last three.
TKaartStaat OudeStaatVan(const TPoging* laatsteDrie, std::size_t aantal, const TVlotGrens& grens) {
    if (aantal == 0) return TKaartStaat::NietGemaakt;
    const TPoging& laatste = laatsteDrie[aantal - 1];
    if (!laatste.Goed) return TKaartStaat::Fout;
    if (laatste.Binnen(grens))
        for (std::size_t i = aantal > 3 ? aantal - 3 : 0; i + 1 < aantal; ++i)
            if (laatsteDrie[i].Binnen(grens)) return TKaartStaat::Vlot;
    return TKaartStaat::Goed;
}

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
        return 4;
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

void TOudOefenPlan::Stop() { *this = TOudOefenPlan{}; }

void TOudOefenPlan::NeemOp(const TFeitSleutel& sleutel, std::vector<TPoging> pogingen,
                           std::int32_t gemist) {
    TFeit& f = feiten[sleutel];
    f.pogingen = std::move(pogingen);
    f.gemist = gemist;
    f.volgorde = opgenomen++;
    f.dueVanaf = setNummer + 1;
    f.kortePauze = true;
    f.vlot = false;
}

void TOudOefenPlan::Begin(const TSessieVerslag& verslag, const TVlotGrens& g) {
    Stop();
    loopt = true;
    grens = g;
    for (const TKaartFeit& f : verslag.Zwak(grens)) {
        const TFeitSleutel sleutel{f.Tafel, f.Vermenigvuldiger};
        NeemOp(sleutel, verslag.LaatstePogingen(f.Tafel, f.Vermenigvuldiger), f.Gemist);
    }
}

bool TOudOefenPlan::IsVlot(const TFeit& f) const {
    return OudeStaatVan(f.pogingen.data(), f.pogingen.size(), grens) == TKaartStaat::Vlot;
}

std::size_t TOudOefenPlan::NogNietVlot() const {
    return static_cast<std::size_t>(
        std::count_if(feiten.begin(), feiten.end(), [](const auto& f) { return !f.second.vlot; }));
}

namespace {
// Who is asked first: a fact missed or slow before one that was right within the limit, then the
// most often missed, then the one due longest, then the one taken in first.
template <class F> bool EerderGevraagd(const F& a, const F& b) {
    if (a.kortePauze != b.kortePauze) return a.kortePauze;
    if (a.gemist != b.gemist) return a.gemist > b.gemist;
    if (a.dueVanaf != b.dueVanaf) return a.dueVanaf < b.dueVanaf;
    return a.volgorde < b.volgorde;
}
} // namespace

std::vector<TFeitSleutel> TOudOefenPlan::InOefening() const {
    std::vector<TFeitSleutel> uit;
    for (const auto& [sleutel, f] : feiten)
        if (!f.vlot) uit.push_back(sleutel);
    std::sort(uit.begin(), uit.end(), [this](const TFeitSleutel& a, const TFeitSleutel& b) {
        return EerderGevraagd(feiten.at(a), feiten.at(b));
    });
    return uit;
}

std::vector<TFeitSleutel> TOudOefenPlan::Verschuldigd() const {
    std::vector<TFeitSleutel> uit = InOefening();
    std::erase_if(uit, [this](const TFeitSleutel& s) { return feiten.at(s).dueVanaf > setNummer; });
    return uit;
}

std::vector<TOudOefenRij> TOudOefenPlan::VolgendeSet(const TSessieVerslag& verslag,
                                                     const TInstellingen& s, TOefenMaker& bron,
                                                     std::size_t aantal) {
    ++setNummer;
    gecontroleerd = false;
    inSet = Verschuldigd();
    const std::size_t ruimte = std::min(maxOefenFeiten, (aantal + 1) / 2);
    if (inSet.size() > ruimte) inSet.resize(ruimte);
    return Trek(verslag, s, bron, aantal);
}

std::vector<TOudOefenRij> TOudOefenPlan::ZelfdeSetOpnieuw(const TSessieVerslag& verslag,
                                                          const TInstellingen& s, TOefenMaker& bron,
                                                          std::size_t aantal) {
    // A set already checked has done its work for the schedule: what follows it is the next.
    if (setNummer == 0 || gecontroleerd) return VolgendeSet(verslag, s, bron, aantal);
    return Trek(verslag, s, bron, aantal);
}

std::vector<TOudOefenRij> TOudOefenPlan::Trek(const TSessieVerslag& verslag, const TInstellingen& s,
                                              TOefenMaker& bron, std::size_t aantal) {
    std::vector<std::pair<TFeitSleutel, bool>> gekozen; // the fact, whether in practice
    std::set<TFeitSleutel> bezet;
    for (const TFeitSleutel& f : inSet)
        if (gekozen.size() < aantal) {
            gekozen.emplace_back(f, true);
            bezet.insert(f);
        }
    // Facts in practice but not due stay out of the fill: they are not known yet.
    for (const auto& [sleutel, f] : feiten)
        if (!f.vlot) bezet.insert(sleutel);

    const auto vul = [&](std::vector<TFeitSleutel> kandidaten, bool opGemak) {
        Schud(kandidaten, bron);
        if (opGemak)
            std::stable_sort(kandidaten.begin(), kandidaten.end(),
                             [](const auto& a, const auto& b) { return Gemak(a) < Gemak(b); });
        for (const TFeitSleutel& f : kandidaten) {
            if (gekozen.size() >= aantal) return;
            if (bezet.insert(f).second) gekozen.emplace_back(f, false);
        }
    };

    // Known facts: last found right within the limit.
    vul(verslag.Bekend(grens), false);

    // Too few known: the settings' range, easiest first, then beyond it.
    const std::vector<std::uint64_t> tafels = Termen(s.MaxTafel, s.Onderliggend);
    const std::vector<std::uint64_t> vermenigvuldigers = Termen(s.MaxVermenigvuldiger, s.Variabel);
    std::vector<TFeitSleutel> bereik, daarbuiten;
    if (gekozen.size() < aantal) {
        for (const std::uint64_t t : tafels)
            for (const std::uint64_t v : vermenigvuldigers)
                bereik.emplace_back(t, v);
        vul(bereik, true);
    }
    if (gekozen.size() < aantal) {
        std::sort(bereik.begin(), bereik.end());
        for (std::uint64_t t = 1; t <= hoogsteVulTerm; ++t)
            for (std::uint64_t v = 1; v <= hoogsteVulTerm; ++v)
                if (!std::binary_search(bereik.begin(), bereik.end(), TFeitSleutel{t, v}))
                    daarbuiten.emplace_back(t, v);
        vul(std::move(daarbuiten), true);
    }

    Schud(gekozen, bron);
    std::vector<TOudOefenRij> set;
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

void TOudOefenPlan::Controle(std::span<const TGecontroleerdeRij> rijen, const TVlotGrens& g) {
    if (!loopt || gecontroleerd) return;
    gecontroleerd = true;
    grens = g;
    // Each fact by its worst row, as the record judges it.
    std::map<TFeitSleutel, std::pair<TPoging, std::int32_t>> inSetGezien;
    for (const TGecontroleerdeRij& rij : rijen) {
        const auto v = AbsoluteTerm(rij.Vermenigvuldiger), t = AbsoluteTerm(rij.Tafel);
        if (!v || !t) continue;
        auto [it, nieuw] = inSetGezien.try_emplace({*t, *v}, TPoging{true, 0, false}, 0);
        TPoging& p = it->second.first;
        p.Goed = p.Goed && rij.Oordeel == TOordeel::Goed;
        p.NooitBinnen = p.NooitBinnen || rij.NaControleGewijzigd;
        if (!rij.TijdMs)
            p.TijdMs.reset();
        else if (p.TijdMs)
            p.TijdMs = std::max(*p.TijdMs, *rij.TijdMs);
        if (rij.Oordeel == TOordeel::Fout && it->second.second < INT32_MAX) ++it->second.second;
    }
    for (const auto& [sleutel, gezien] : inSetGezien) {
        const auto& [poging, fouten] = gezien;
        const auto it = feiten.find(sleutel);
        if (it == feiten.end() || it->second.vlot) {
            // A fill fact found weak joins practice.
            if (poging.Binnen(grens)) continue;
            std::vector<TPoging> pogingen =
                it == feiten.end() ? std::vector<TPoging>{} : it->second.pogingen;
            NeemOp(sleutel, std::move(pogingen), it == feiten.end() ? 0 : it->second.gemist);
        }
        TFeit& f = feiten.at(sleutel);
        f.pogingen.push_back(poging);
        if (f.pogingen.size() > 3) f.pogingen.erase(f.pogingen.begin());
        f.gemist = f.gemist > INT32_MAX - fouten ? INT32_MAX : f.gemist + fouten;
        f.kortePauze = !poging.Binnen(grens);
        f.dueVanaf = setNummer + (f.kortePauze ? 1 : 2);
        f.vlot = IsVlot(f);
    }
}

void TOudOefenPlan::ZetGrens(const TVlotGrens& g) {
    grens = g;
    for (auto& [sleutel, f] : feiten)
        if (!f.vlot && IsVlot(f)) f.vlot = true;
}
