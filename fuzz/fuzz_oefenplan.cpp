// Practice against a simulated pupil, through the flow the window calls. After every step the
// record's states, "Oefenen: nog N" and "Alles vlot!" agree with a model of the rules written
// apart from the core, and the scheduler keeps its promises: at most five facts in practice and
// no fact or twin twice in a set, at least half the set known or easy, no due fact waiting six
// sets, the classic counter untouched.
//
// Input: an 8-byte seed; a settings byte (sign mode, classic order, fixed or varying terms) and
// the two maxima; the limit (2, 3, 5, 7 s or "geen tijd"); the drill before practice: sets of
// rows (multiplier and table 0..12, a verdict bit and a time in tenths of a second). Then per
// practice set one byte (the print dialog's return instead of a check, a second check, a new
// limit) and per row one answer: wrong, slow, right within the limit, or no time. Once the input
// is used up the pupil answers right within the limit.
#include "Antwoord.h"
#include "Fuzzhulp.h"
#include "OefenVerloop.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using TSleutel = TFeitSleutel; // table, multiplier

// One check of a fact as the model keeps it: right, its time (none: not measured), its set.
struct TModelPoging {
    bool goed = false;
    std::optional<std::int64_t> tijd;
    std::uint64_t set = 0;
};

// The state rule, apart from the core. Within: right, with a time at most the limit (any right
// answer without a limit). "vlot": the last check within; never missed before, one more within
// of the last three; once missed, the checks within since the last miss spanning three sets.
bool Binnen(const TModelPoging& p, const TVlotGrens& grens) {
    return p.goed && (!grens || (p.tijd && *p.tijd <= *grens));
}
TKaartStaat Staat(const std::vector<TModelPoging>& p, const TVlotGrens& grens) {
    if (p.empty()) return TKaartStaat::NietGemaakt;
    if (!p.back().goed) return TKaartStaat::Fout;
    if (!Binnen(p.back(), grens)) return TKaartStaat::Goed;
    std::optional<std::size_t> laatsteMis;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (!Binnen(p[i], grens)) laatsteMis = i;
    if (!laatsteMis) return p.size() >= 2 ? TKaartStaat::Vlot : TKaartStaat::Goed;
    const std::uint64_t eerste = p[*laatsteMis + 1].set;
    return p.back().set >= eerste + 3 ? TKaartStaat::Vlot : TKaartStaat::Goed;
}

std::string Tekst(const TSleutel& f) {
    return std::to_string(f.second) + " x " + std::to_string(f.first);
}
// How easy a fact is: a 1, then a 10, a 2, a 5 in either term; the others last.
int Gemak(const TSleutel& f) {
    const auto term = [](std::uint64_t t) { return t == 1 ? 0 : t == 10 ? 1 : t == 2 ? 2 : t == 5 ? 3 : 4; };
    return std::min(term(f.first), term(f.second));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    TFuzzInvoer in(data, grootte);
    const std::string invoer(reinterpret_cast<const char*>(data), grootte);
    TOefenMaker bron;
    bron.Zaai(in.Neem<std::uint64_t>());

    TInstellingen s;
    const auto soort = in.Neem<std::uint8_t>();
    s.TekenModus = static_cast<TTekenModus>(soort % 3);
    s.Klassiek = soort & 4;
    s.Onderliggend = soort & 8;
    s.Variabel = !(soort & 16);
    s.MaxTafel = std::to_string(static_cast<int>(in.Neem<std::uint8_t>() % 26) - 12);
    s.MaxVermenigvuldiger = std::to_string(static_cast<int>(in.Neem<std::uint8_t>() % 26) - 12);
    const TVlotGrens grenzen[] = {2000, 3000, 5000, 7000, std::nullopt};
    TVlotGrens grens = grenzen[in.Neem<std::uint8_t>() % 5];
    // The settings' range, by absolute value, as far as practice draws from it.
    const auto termen = [](const std::string& max, bool varieert) {
        const std::uint64_t m = static_cast<std::uint64_t>(std::abs(std::stoi(max)));
        std::vector<std::uint64_t> t;
        if (!varieert) return std::vector<std::uint64_t>{m};
        for (std::uint64_t i = 1; i <= std::clamp<std::uint64_t>(m, 1, 12); ++i)
            t.push_back(i);
        return t;
    };
    std::set<TSleutel> bereik;
    for (const std::uint64_t t : termen(s.MaxTafel, s.Onderliggend))
        for (const std::uint64_t v : termen(s.MaxVermenigvuldiger, s.Variabel))
            bereik.insert({t, v});

    TSessieVerslag verslag;
    TOefenVerloop verloop(verslag);
    std::map<TSleutel, std::vector<TModelPoging>> model;
    std::uint64_t setNummer = 0; // the record's numbering: every set checked, in order
    // A set's rows into the model, each fact by its worst row: wrong if any row is, the longest
    // time, none when a row has none.
    const auto tel = [&](const std::vector<TGecontroleerdeRij>& rijen, bool vervang) {
        std::map<TSleutel, TModelPoging> inSet;
        for (const TGecontroleerdeRij& r : rijen) {
            const TSleutel f{*AbsoluteTerm(r.Tafel), *AbsoluteTerm(r.Vermenigvuldiger)};
            auto [it, nieuw] = inSet.try_emplace(f, TModelPoging{true, r.TijdMs, setNummer});
            TModelPoging& p = it->second;
            p.goed = p.goed && r.Oordeel == TOordeel::Goed;
            if (!nieuw)
                p.tijd = p.tijd && r.TijdMs ? std::optional(std::max(*p.tijd, *r.TijdMs))
                                             : std::nullopt;
        }
        if (vervang)
            for (auto& [f, pogingen] : model)
                if (!pogingen.empty() && pogingen.back().set == setNummer) pogingen.pop_back();
        for (const auto& [f, p] : inSet)
            model[f].push_back(p);
    };

    // The drill before practice.
    for (int set = in.Neem<std::uint8_t>() % 6; set > 0; --set) {
        std::vector<TGecontroleerdeRij> rijen;
        for (int n = in.Neem<std::uint8_t>() % 11; n > 0; --n) {
            const auto v = in.Neem<std::uint8_t>() % 13, t = in.Neem<std::uint8_t>() % 13;
            const auto a = in.Neem<std::uint8_t>();
            rijen.push_back({std::to_string(v), std::to_string(t),
                             a & 1 ? TOordeel::Goed : TOordeel::Fout, std::int64_t{a >> 1} * 100});
        }
        verloop.Controle(rijen, grens);
        tel(rijen, false);
        ++setNummer;
        verslag.NieuweSet();
    }
    bron.HerstartKlassiek();
    const std::int32_t klassiek = bron.KlassiekTeller();

    // Every state against the model; "Oefenen: nog N" and "Alles vlot!" against the facts taken
    // in, which are every fact weak when practice began or found weak by a check or a new limit.
    std::set<TSleutel> genomen;
    const auto neemZwakOp = [&] {
        for (const auto& [f, p] : model)
            if (!p.empty() && !Binnen(p.back(), grens)) genomen.insert(f);
    };
    const auto vergelijk = [&](const char* waar) {
        for (const auto& [f, p] : model)
            Eis(verslag.Staat(f.first, f.second, grens) == Staat(p, grens),
                "each fact's state as the model's", invoer, std::string(waar) + ": " + Tekst(f));
        if (!verloop.Oefent()) return;
        std::size_t nog = 0;
        for (const TSleutel& f : genomen)
            nog += Staat(model[f], grens) != TKaartStaat::Vlot;
        const TOefenStand stand = verloop.Stand();
        Eis(stand.nog == nog, "Oefenen: nog N counts the facts taken in not vlot", invoer,
            std::string(waar) + ": " + std::to_string(stand.nog) + " against " +
                std::to_string(nog));
        Eis(stand.allesVlot == (nog == 0), "Alles vlot exactly when every fact taken in is",
            invoer, waar);
    };
    vergelijk("after the drill");

    std::optional<std::vector<TOefenRij>> set = verloop.Begin({}, s, bron, grens);
    const bool zwak = std::any_of(model.begin(), model.end(), [&](const auto& f) {
        return !f.second.empty() && !Binnen(f.second.back(), grens);
    });
    Eis(set.has_value() == zwak, "practice begins exactly when a fact is weak", invoer);
    if (!set) return 0;
    neemZwakOp();
    vergelijk("at the start");

    std::map<TSleutel, std::uint64_t> dueSinds;
    for (int ronde = 0; ronde < 60 && set; ++ronde) {
        const TOefenPlan& plan = verloop.Plan();
        const std::uint64_t nu = plan.SetNummer();
        // Each fact due now, since the set in which it was first seen due (a fact that left
        // practice and came back is due from its return).
        std::map<TSleutel, std::uint64_t> nuDue;
        for (const TSleutel& f : plan.InOefening(verslag))
            if (const auto due = plan.DueIn(f); due && *due <= nu)
                nuDue[f] = dueSinds.count(f) ? dueSinds[f] : nu;
        dueSinds = std::move(nuDue);
        Eis(bron.KlassiekTeller() == klassiek, "practice never moves the classic counter", invoer);
        Eis(!set->empty() && set->size() <= 10, "one to ten rows", invoer,
            std::to_string(set->size()));

        // The set's promises.
        std::set<TSleutel> inSet;
        std::size_t oefenen = 0, onbekend = 0;
        for (const TOefenRij& r : *set) {
            const auto v = AbsoluteTerm(r.Oefening.Vermenigvuldiger),
                       t = AbsoluteTerm(r.Oefening.Tafel);
            Eis(v && t, "the terms are integers", invoer,
                r.Oefening.Vermenigvuldiger + " x " + r.Oefening.Tafel);
            const TSleutel f{*t, *v};
            Eis(inSet.insert(f).second, "no fact twice in a set", invoer, Tekst(f));
            Eis(f.first == f.second || !inSet.count({f.second, f.first}), "no twins in a set",
                invoer, Tekst(f));
            for (const std::string& term : {r.Oefening.Vermenigvuldiger, r.Oefening.Tafel}) {
                Eis(term[0] != '+', "no plus sign", invoer, term);
                if (s.TekenModus == TTekenModus::tmPositief)
                    Eis(term[0] != '-', "positive mode", invoer, term);
                if (s.TekenModus == TTekenModus::tmNegatief)
                    Eis(term[0] == '-' || term == "0", "negative mode", invoer, term);
            }
            const bool gekend = Staat(model[f], grens) == TKaartStaat::Vlot;
            Eis(!r.InOefening || (genomen.count(f) && !gekend),
                "a row is practice only for a fact taken in and not vlot", invoer, Tekst(f));
            oefenen += r.InOefening;
            onbekend += r.InOefening || !gekend;
            dueSinds.erase(f);
        }
        Eis(oefenen <= 5, "at most five facts in practice", invoer, std::to_string(oefenen));
        // At least half known wherever the pupil knows enough facts that may stand here.
        std::size_t beschikbaar = 0;
        for (const auto& [g, p] : model)
            beschikbaar += Staat(p, grens) == TKaartStaat::Vlot;
        if (beschikbaar >= 40)
            Eis(onbekend <= 5, "at least half of the set known", invoer, std::to_string(onbekend));
        // The rows besides practice: facts not met before where few are due, then known facts,
        // and where too few, the range easiest first: no easier fact of the range that could
        // stand here was passed over.
        for (const TOefenRij& r : *set) {
            const TSleutel f{*AbsoluteTerm(r.Oefening.Tafel),
                             *AbsoluteTerm(r.Oefening.Vermenigvuldiger)};
            // Facts not met before come first where few are due, in their own order.
            const auto it = model.find(f);
            if (r.InOefening || it == model.end() || it->second.empty() ||
                Staat(it->second, grens) == TKaartStaat::Vlot || !bereik.count(f))
                continue;
            for (const TSleutel& g : bereik) {
                const bool vrij = !inSet.count(g) && !inSet.count({g.second, g.first}) &&
                                  !(genomen.count(g) && Staat(model[g], grens) != TKaartStaat::Vlot);
                Eis(!vrij || Gemak(g) >= Gemak(f), "the range's easiest facts first", invoer,
                    Tekst(f) + " before " + Tekst(g));
            }
        }
        for (const auto& [f, sinds] : dueSinds)
            Eis(nu < sinds + 6, "a due fact asked within six sets", invoer, Tekst(f));

        // The pupil answers; or the print dialog's return skips the set unanswered.
        const auto keuze = in.Leeg() ? std::uint8_t{0} : in.Neem<std::uint8_t>();
        if (keuze & 1) {
            set = verloop.NaAfdrukken(s, bron);
            vergelijk("after the print dialog");
            continue;
        }
        std::vector<TGecontroleerdeRij> rijen;
        for (const TOefenRij& r : *set) {
            const auto a = in.Leeg() ? std::uint8_t{2} : in.Neem<std::uint8_t>();
            TGecontroleerdeRij rij{r.Oefening.Vermenigvuldiger, r.Oefening.Tafel,
                                   a % 3 == 0 ? TOordeel::Fout : TOordeel::Goed,
                                   a % 3 == 1 ? grens.value_or(3000) + 1 : 1000};
            if (a & 8) rij.TijdMs.reset();
            rijen.push_back(rij);
        }
        verloop.Controle(rijen, grens);
        tel(rijen, false);
        for (const TOefenRij& r : *set) {
            const TSleutel f{*AbsoluteTerm(r.Oefening.Tafel),
                             *AbsoluteTerm(r.Oefening.Vermenigvuldiger)};
            if (!Binnen(model[f].back(), grens)) genomen.insert(f);
        }
        vergelijk("after a check");
        if (keuze & 2) {
            // Checked again with other answers: the record takes the later check.
            for (TGecontroleerdeRij& r : rijen)
                r.Oordeel = r.Oordeel == TOordeel::Goed ? TOordeel::Fout : TOordeel::Goed;
            verloop.Controle(rijen, grens);
            tel(rijen, true);
            vergelijk("after a second check");
        }
        if (keuze & 4) {
            grens = grenzen[(keuze >> 3) % 5];
            verloop.ZetGrens(grens);
            neemZwakOp();
            vergelijk("after a new limit");
        }
        ++setNummer;
        set = verloop.Volgende(s, bron);
        Eis(set.has_value() != verloop.Stand().allesVlot, "the next set until Alles vlot",
            invoer);
    }
    return 0;
}
