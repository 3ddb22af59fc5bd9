/*
 * Keeps a session's record of checked multiplication sets and derives from it each fact's verdict,
 * the map, the weak list and the states a progress code carries. Two tallies are kept: `gesloten`
 * holds every closed set, and `alle` holds those plus the set on screen, whose touched facts are
 * listed in `aangeraakt` so its counts can be undone. A re-check of the open set first restores
 * `alle` from `gesloten` and then recounts. `NieuweSet` commits the open set into `gesloten`, and
 * `Hervat` puts an earlier set back on screen, which forces a full recount on its next check.
 */
#include "SessieVerslag.h"

#include <algorithm>
#include <limits>

// Parses one optional sign and then decimal digits only, so "-7" and "7" both give 7. An empty
// term, a lone sign, any other character or a value past 2^64-1 gives none.
std::optional<std::uint64_t> AbsoluteTerm(std::string_view term) {
    if (!term.empty() && (term.front() == '+' || term.front() == '-')) term.remove_prefix(1);
    if (term.empty()) return std::nullopt;
    std::uint64_t waarde = 0;
    for (const char c : term) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto cijfer = static_cast<std::uint64_t>(c - '0');
        // This tests whether waarde*10+cijfer would exceed the maximum before doing the
        // multiplication, so the check itself cannot wrap.
        if (waarde > (std::numeric_limits<std::uint64_t>::max() - cijfer) / 10) return std::nullopt;
        waarde = waarde * 10 + cijfer;
    }
    return waarde;
}

void TSessieVerslag::Controle(std::span<const TGecontroleerdeRij> rijen) {
    // A check always counts every row as reached; only `Einde` lowers `Bereikt`.
    TVerslagSet set{{rijen.begin(), rijen.end()}, rijen.size()};
    if (hervat) {
        // Rare (a re-check after practice), so counted from the start rather than patched.
        sets[*hervat] = std::move(set);
        // `alle` is rebuilt from empty, so every set adds its attempts again in index order and
        // the order of each fact's attempts is kept.
        alle = TStanden{};
        for (std::size_t i = 0; i < sets.size(); ++i)
            Tel(alle, sets[i], i);
        return;
    }
    if (huidigGecontroleerd) {
        sets.back() = std::move(set);
        // This removes the earlier check of this same set from `alle` before it is counted again,
        // so one set never adds two attempts to a fact.
        Herstel();
    } else {
        sets.push_back(std::move(set));
    }
    huidigGecontroleerd = true;
    aangeraakt = Tel(alle, sets.back(), sets.size() - 1);
}

void TSessieVerslag::NeemMatenOver(TStanden& naar, const TStanden& van) {
    // Copies only the map-wide measures; per-fact entries are copied key by key by the callers.
    naar.gemisteRijen = van.gemisteRijen;
    naar.hoogsteTafel = van.hoogsteTafel;
    naar.hoogsteVermenigvuldiger = van.hoogsteVermenigvuldiger;
    naar.nulTafel = van.nulTafel;
    naar.nulVermenigvuldiger = van.nulVermenigvuldiger;
}

void TSessieVerslag::Herstel() {
    // Facts the open set brought in that `gesloten` lacks are erased, not reset, so they show as
    // not made again.
    for (const TSleutel& sleutel : aangeraakt) {
        if (const auto it = gesloten.feiten.find(sleutel); it != gesloten.feiten.end())
            alle.feiten[sleutel] = it->second;
        else
            alle.feiten.erase(sleutel);
    }
    aangeraakt.clear();
    NeemMatenOver(alle, gesloten);
}

std::optional<std::size_t> TSessieVerslag::HuidigeSet() const {
    if (hervat) return hervat;
    if (huidigGecontroleerd) return sets.size() - 1;
    return std::nullopt;
}

void TSessieVerslag::Hervat(std::size_t set) {
    NieuweSet();
    // An index past the end closes the open set but resumes nothing.
    if (set < sets.size()) hervat = set;
}

void TSessieVerslag::NieuweSet() {
    if (hervat) {
        hervat.reset();
        // After a full recount the touched list does not cover every change, so the whole tally is
        // copied.
        gesloten = alle;
        return;
    }
    if (!huidigGecontroleerd) return;
    huidigGecontroleerd = false;
    for (const TSleutel& sleutel : aangeraakt)
        gesloten.feiten[sleutel] = alle.feiten.at(sleutel);
    aangeraakt.clear();
    NeemMatenOver(gesloten, alle);
}

void TSessieVerslag::Einde(std::size_t onbereikt) {
    // A competition's set is always a new one: an earlier set back on screen has nothing to end.
    if (hervat) {
        NieuweSet();
        return;
    }
    if (!huidigGecontroleerd) return;
    TVerslagSet& set = sets.back();
    // Unreached rows are the last ones. With 10 rows and `onbereikt` 3, `Bereikt` is 7; with
    // `onbereikt` 15 it is 0 and nothing counts.
    set.Bereikt = set.Rijen.size() - std::min(onbereikt, set.Rijen.size());
    // The set is counted again over its reached rows only, and is then closed.
    Herstel();
    aangeraakt = Tel(alle, set, sets.size() - 1);
    NieuweSet();
}

std::vector<TSessieVerslag::TSleutel> TSessieVerslag::Tel(TStanden& standen,
                                                          const TVerslagSet& set,
                                                          std::uint64_t nummer) {
    // A fact may stand in several rows of one set: the set judges it by its worst row there,
    // wrong when any of them was, and by the longest time (none when a row had none).
    struct TInSet {
        TPoging poging{true, 0, false};
        std::size_t laatsteRij = 0;
    };
    std::map<TSleutel, TInSet> inSet;
    // Rows at or past `Bereikt` are left out, both from attempts and from misses.
    for (std::size_t i = 0; i < set.Bereikt && i < set.Rijen.size(); ++i) {
        const TGecontroleerdeRij& rij = set.Rijen[i];
        const auto v = AbsoluteTerm(rij.Vermenigvuldiger), t = AbsoluteTerm(rij.Tafel);
        if (!v || !t) continue; // the window only shows integers; anything else has no place
        const TSleutel sleutel{*t, *v};
        TInSet& s = inSet[sleutel];
        s.poging.Set = nummer;
        s.laatsteRij = i;
        s.poging.Goed = s.poging.Goed && rij.Oordeel == TOordeel::Goed;
        s.poging.NooitBinnen = s.poging.NooitBinnen || rij.NaControleGewijzigd;
        // Once a row without a time resets the held time, later rows cannot bring one back,
        // because the maximum is taken only while a time is held.
        if (!rij.TijdMs)
            s.poging.TijdMs.reset();
        else if (s.poging.TijdMs)
            s.poging.TijdMs = std::max(*s.poging.TijdMs, *rij.TijdMs);
        standen.hoogsteTafel = std::max(standen.hoogsteTafel, *t);
        standen.hoogsteVermenigvuldiger = std::max(standen.hoogsteVermenigvuldiger, *v);
        standen.nulTafel = standen.nulTafel || *t == 0;
        standen.nulVermenigvuldiger = standen.nulVermenigvuldiger || *v == 0;
        TStand& stand = standen.feiten[sleutel];
        if (rij.Oordeel == TOordeel::Fout) {
            // `eersteFout` is the number of wrong rows seen before this one, so it orders facts by
            // their first miss in the session.
            if (!stand.ooitFout) stand.eersteFout = standen.gemisteRijen;
            stand.ooitFout = true;
            if (stand.gemist < std::numeric_limits<std::int32_t>::max()) ++stand.gemist;
            // Every wrong row counts, including a second wrong row of the same fact in one set.
            // `gemist` stops at the int32 maximum.
            ++standen.gemisteRijen;
        }
    }
    std::vector<TSleutel> sleutels;
    sleutels.reserve(inSet.size());
    for (const auto& [sleutel, s] : inSet) {
        TStand& stand = standen.feiten[sleutel];
        stand.laatsteFout = !s.poging.Goed;
        // The texts come from the fact's last row in the set, so the map shows the terms as typed
        // there, a sign included.
        stand.vermenigvuldiger = set.Rijen[s.laatsteRij].Vermenigvuldiger;
        stand.tafel = set.Rijen[s.laatsteRij].Tafel;
        // Exactly one attempt per fact per set is added, whatever the number of rows.
        stand.pogingen.push_back(s.poging);
        sleutels.push_back(sleutel);
    }
    // The keys come out in the map's order: by table, then by multiplier.
    return sleutels;
}

TKaartStaat StaatVan(std::span<const TPoging> pogingen, const TVlotGrens& grens) {
    if (pogingen.empty()) return TKaartStaat::NietGemaakt;
    const std::size_t n = pogingen.size();
    const TPoging& laatste = pogingen[n - 1];
    if (!laatste.Goed) return TKaartStaat::Fout;
    if (!laatste.Binnen(grens)) return TKaartStaat::Goed;
    // The last check not within the limit, if any.
    std::size_t na = n - 1;
    // `na` ends at the first attempt of the unbroken run of attempts within the limit that ends
    // with the last one.
    while (na > 0 && pogingen[na - 1].Binnen(grens))
        --na;
    if (na > 0) {
        // Missed once: the quick answers since must span some sets, not come from memory that
        // still holds the answer just seen.
        return laatste.Set >= pogingen[na].Set + vlotAfstandNaMis ? TKaartStaat::Vlot
                                                                  : TKaartStaat::Goed;
    }
    // Never missed: one more quick answer among its last three.
    return n >= 2 ? TKaartStaat::Vlot : TKaartStaat::Goed;
}

TKaartFeit TSessieVerslag::Feit(const TSleutel& sleutel, const TStand& stand,
                                const TVlotGrens& grens) {
    TKaartFeit feit{sleutel.first, sleutel.second, StaatVan(stand.pogingen, grens), stand.gemist,
                    stand.vermenigvuldiger, stand.tafel};
    // The time shown is the last set's: its longest row, or none.
    if (!stand.pogingen.empty()) feit.LaatsteTijdMs = stand.pogingen.back().TijdMs;
    return feit;
}

TKaartStaat TSessieVerslag::Staat(std::uint64_t tafel, std::uint64_t vermenigvuldiger,
                                  const TVlotGrens& grens) const {
    const auto it = alle.feiten.find({tafel, vermenigvuldiger});
    return it == alle.feiten.end() ? TKaartStaat::NietGemaakt
                                   : StaatVan(it->second.pogingen, grens);
}

std::optional<std::uint64_t> TSessieVerslag::LaatsteSet(std::uint64_t tafel,
                                                        std::uint64_t vermenigvuldiger) const {
    const auto it = alle.feiten.find({tafel, vermenigvuldiger});
    if (it == alle.feiten.end() || it->second.pogingen.empty()) return std::nullopt;
    return it->second.pogingen.back().Set;
}

std::vector<TPoging> TSessieVerslag::LaatstePogingen(std::uint64_t tafel,
                                                     std::uint64_t vermenigvuldiger) const {
    const auto it = alle.feiten.find({tafel, vermenigvuldiger});
    if (it == alle.feiten.end()) return {};
    const std::vector<TPoging>& p = it->second.pogingen;
    // This returns up to the last three attempts, oldest first, and fewer when fewer exist.
    return {p.end() - static_cast<std::ptrdiff_t>(std::min<std::size_t>(p.size(), 3)), p.end()};
}

std::vector<TKaartFeit> TSessieVerslag::Feiten(const TVlotGrens& grens) const {
    std::vector<TKaartFeit> feiten;
    feiten.reserve(alle.feiten.size());
    for (const auto& [sleutel, stand] : alle.feiten)
        feiten.push_back(Feit(sleutel, stand, grens));
    return feiten;
}

TCodeStaat CodeStaatVan(TKaartStaat staat) {
    switch (staat) {
    case TKaartStaat::NietGemaakt:
        return TCodeStaat::NietGemaakt;
    case TKaartStaat::Vlot:
        return TCodeStaat::Vlot;
    case TKaartStaat::Fout:
    case TKaartStaat::Goed:
        // Both "fout" and "goed" become weak in a code, because only "vlot" counts as known.
        break;
    }
    return TCodeStaat::Zwak;
}

void TSessieVerslag::LeesEerder(const TVoortgang& voortgang, std::int32_t dagenGeleden) {
    eerder = voortgang;
    // A negative age is stored as 0 days.
    eerderDagen = std::max<std::int32_t>(dagenGeleden, 0);
}

std::optional<TCodeStaat> TSessieVerslag::Eerder(std::uint64_t tafel,
                                                 std::uint64_t vermenigvuldiger) const {
    // A code only covers facts 1 to 10 by 1 to 10.
    if (!eerder || tafel < 1 || tafel > 10 || vermenigvuldiger < 1 || vermenigvuldiger > 10)
        return std::nullopt;
    // Any attempt today overrides what the code said.
    if (const auto it = alle.feiten.find({tafel, vermenigvuldiger});
        it != alle.feiten.end() && !it->second.pogingen.empty())
        return std::nullopt;
    const TCodeStaat staat =
        eerder->Staat(static_cast<int>(tafel), static_cast<int>(vermenigvuldiger));
    if (staat == TCodeStaat::NietGemaakt) return std::nullopt;
    return staat;
}

std::optional<TKaartFeit> TSessieVerslag::EerderFeit(const TSleutel& sleutel) const {
    const auto staat = Eerder(sleutel.first, sleutel.second);
    if (!staat) return std::nullopt;
    TKaartFeit feit{sleutel.first, sleutel.second,
                    *staat == TCodeStaat::Vlot ? TKaartStaat::Vlot : TKaartStaat::Fout};
    feit.LaatsteVermenigvuldiger = std::to_string(sleutel.second);
    feit.LaatsteTafel = std::to_string(sleutel.first);
    feit.ProductVerborgen = true;
    feit.Eerder = staat;
    feit.DagenGeleden = eerderDagen;
    return feit;
}

TCodeStaat TSessieVerslag::VoorCode(std::uint64_t tafel, std::uint64_t vermenigvuldiger,
                                    const TVlotGrens& grens) const {
    const TKaartStaat vandaag = Staat(tafel, vermenigvuldiger, grens);
    // Today's verdict wins; the code's verdict is used only for facts untouched today.
    if (vandaag != TKaartStaat::NietGemaakt) return CodeStaatVan(vandaag);
    return Eerder(tafel, vermenigvuldiger).value_or(TCodeStaat::NietGemaakt);
}

std::vector<TKaartFeit> TSessieVerslag::Zwak(const TVlotGrens& grens) const {
    std::vector<std::pair<std::uint64_t, TKaartFeit>> zwak;
    for (const auto& [sleutel, stand] : alle.feiten) {
        if (stand.pogingen.empty() || stand.pogingen.back().Binnen(grens)) continue;
        // Facts that were never wrong get the largest key, so among ties they sort after every
        // fact that missed.
        zwak.emplace_back(stand.ooitFout ? stand.eersteFout
                                         : std::numeric_limits<std::uint64_t>::max(),
                          Feit(sleutel, stand, grens));
    }
    // Most misses come first, then the earliest first miss. The stable sort keeps map order
    // between facts that were never wrong.
    std::stable_sort(zwak.begin(), zwak.end(), [](const auto& a, const auto& b) {
        return a.second.Gemist != b.second.Gemist ? a.second.Gemist > b.second.Gemist
                                                  : a.first < b.first;
    });
    std::vector<TKaartFeit> feiten;
    // Earlier weak facts first: they were weak a day or more ago, and today has not met them.
    if (eerder)
        for (std::uint64_t t = 1; t <= 10; ++t)
            for (std::uint64_t v = 1; v <= 10; ++v)
                if (auto feit = EerderFeit({t, v}); feit && *feit->Eerder == TCodeStaat::Zwak)
                    feiten.push_back(std::move(*feit));
    feiten.reserve(feiten.size() + zwak.size());
    for (auto& [eerste, feit] : zwak)
        feiten.push_back(std::move(feit));
    return feiten;
}

std::vector<TFeitSleutel> TSessieVerslag::Bekend(const TVlotGrens& grens) const {
    std::vector<TFeitSleutel> bekend;
    for (const auto& [sleutel, stand] : alle.feiten)
        if (!stand.pogingen.empty() && stand.pogingen.back().Binnen(grens))
            bekend.push_back(sleutel);
    return bekend;
}

TKaartBeeld TSessieVerslag::Kaart(const TVlotGrens& grens,
                                  std::span<const TFeitSleutel> feitenOpScherm) const {
    // A product is shown only where it can no longer be copied into a timed answer: the fact
    // is known by heart, and it is not being asked now.
    const auto verborgen = [&](const TKaartFeit& f) {
        const auto zelfdeOfTweeling = [&](const TFeitSleutel& o) {
            return o == TFeitSleutel{f.Tafel, f.Vermenigvuldiger} ||
                   o == TFeitSleutel{f.Vermenigvuldiger, f.Tafel};
        };
        return f.Staat != TKaartStaat::Vlot ||
               std::any_of(feitenOpScherm.begin(), feitenOpScherm.end(), zelfdeOfTweeling);
    };
    TKaartBeeld beeld;
    beeld.Vorm = Vorm();
    const TKaartVorm& vorm = beeld.Vorm;
    for (std::uint64_t t = vorm.NulTafel ? 0 : 1; t <= vorm.HoogsteTafel; ++t)
        for (std::uint64_t v = vorm.NulVermenigvuldiger ? 0 : 1; v <= vorm.HoogsteVermenigvuldiger;
             ++v) {
            const auto it = alle.feiten.find({t, v});
            // A fact absent from the record is a blank cell: not made, product hidden, because it
            // is not "vlot".
            TKaartFeit cel = it == alle.feiten.end() ? TKaartFeit{t, v}
                                                     : Feit(it->first, it->second, grens);
            cel.ProductVerborgen = verborgen(cel);
            // A fact known only from a code replaces the cell entirely, with its product hidden.
            if (auto feit = EerderFeit({t, v})) cel = std::move(*feit);
            beeld.Cellen.push_back(std::move(cel));
        }
    beeld.Zwak = Zwak(grens);
    for (TKaartFeit& f : beeld.Zwak)
        f.ProductVerborgen = f.Eerder || verborgen(f);
    // The counts cover facts checked today only, including facts beyond the grid, and never facts
    // from a code.
    for (const auto& [sleutel, stand] : alle.feiten)
        switch (StaatVan(stand.pogingen, grens)) {
        case TKaartStaat::Fout:
            ++beeld.AantalFout;
            break;
        case TKaartStaat::Goed:
            ++beeld.AantalGoed;
            break;
        case TKaartStaat::Vlot:
            ++beeld.AantalVlot;
            break;
        case TKaartStaat::NietGemaakt:
            break;
        }
    return beeld;
}

TKaartVorm TSessieVerslag::Vorm() const {
    constexpr std::uint64_t gewoon = 10, breedst = 12;
    TKaartVorm vorm;
    // The grid spans at least 10 and at most 12. A highest table of 7 gives 10, and 15 gives 12.
    vorm.HoogsteTafel = std::clamp(alle.hoogsteTafel, gewoon, breedst);
    vorm.HoogsteVermenigvuldiger = std::clamp(alle.hoogsteVermenigvuldiger, gewoon, breedst);
    vorm.NulTafel = alle.nulTafel;
    vorm.NulVermenigvuldiger = alle.nulVermenigvuldiger;
    for (const auto& [sleutel, stand] : alle.feiten) {
        if (sleutel.first <= vorm.HoogsteTafel && sleutel.second <= vorm.HoogsteVermenigvuldiger)
            continue;
        // A fact outside the grid is counted by its last set's verdict alone.
        ++(stand.laatsteFout ? vorm.BuitenFout : vorm.BuitenGoed);
    }
    return vorm;
}
