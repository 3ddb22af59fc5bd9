// Practice against a simulated pupil: after every set the scheduler keeps its promises. At most
// five facts in practice and no fact twice in a set; every fact missed or slow in practice back
// in the first set with room, one right within the limit not in the very next; the rows besides
// practice known facts before any other; "Alles vlot!" exactly when every fact taken in is
// "vlot" by a model of the state rule written apart from the core; the classic counter untouched.
//
// Input: an 8-byte seed; a settings byte (sign mode, classic order, fixed or varying terms) and
// the two maxima; the limit (2, 3, 5, 7 s or "geen tijd"); the drill before practice: sets of
// rows (multiplier and table 0..12, a verdict bit and a time in tenths of a second). Then per
// practice set one byte (draw the set afresh, check it twice) and per row one answer: wrong,
// slow, or right within the limit. Once the input is used up the pupil answers right within.
#include "Antwoord.h"
#include "Fuzzhulp.h"
#include "OefenPlan.h"
#include "SessieVerslag.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using TSleutel = TFeitSleutel;

// The state rule, apart from the core: "vlot" is right within the limit in the last check and
// in at least one more of the last three.
bool Binnen(const TPoging& p, const TVlotGrens& grens) {
    if (!p.Goed || p.NooitBinnen) return false;
    return !grens || (p.TijdMs && *p.TijdMs <= *grens);
}
bool Vlot(const std::vector<TPoging>& p, const TVlotGrens& grens) {
    if (p.empty() || !Binnen(p.back(), grens)) return false;
    const std::size_t van = p.size() > 3 ? p.size() - 3 : 0;
    for (std::size_t i = van; i + 1 < p.size(); ++i)
        if (Binnen(p[i], grens)) return true;
    return false;
}

struct TModelFeit {
    std::vector<TPoging> pogingen;
    bool vlot = false;
    bool kort = true; // missed, slow or not yet asked in practice: owed to the next set with room
    bool geradenIn = false; // right within the limit in the last set
};

std::string Tekst(const TSleutel& f) {
    return std::to_string(f.second) + " x " + std::to_string(f.first);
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
    const TVlotGrens grens = grenzen[in.Neem<std::uint8_t>() % 5];
    const std::int64_t binnen = grens.value_or(3000), traag = grens.value_or(3000) + 1;

    // The drill before practice.
    TSessieVerslag verslag;
    for (int set = in.Neem<std::uint8_t>() % 6; set > 0; --set) {
        std::vector<TGecontroleerdeRij> rijen;
        for (int n = in.Neem<std::uint8_t>() % 11; n > 0; --n) {
            const auto v = in.Neem<std::uint8_t>() % 13, t = in.Neem<std::uint8_t>() % 13;
            const auto a = in.Neem<std::uint8_t>();
            rijen.push_back({std::to_string(v), std::to_string(t),
                             a & 1 ? TOordeel::Goed : TOordeel::Fout, std::int64_t{a >> 1} * 100});
        }
        verslag.Controle(rijen);
        verslag.NieuweSet();
    }
    bron.HerstartKlassiek();
    const std::int32_t klassiek = bron.KlassiekTeller();

    TOefenPlan plan;
    plan.Begin(verslag, grens);
    std::map<TSleutel, TModelFeit> model;
    // Each fact's last check, kept here from then on: which facts are known.
    std::map<TSleutel, TPoging> laatste;
    for (const TKaartFeit& f : verslag.Feiten(grens)) {
        const auto p = verslag.LaatstePogingen(f.Tafel, f.Vermenigvuldiger);
        laatste[{f.Tafel, f.Vermenigvuldiger}] = p.back();
        if (!Binnen(p.back(), grens)) model[{f.Tafel, f.Vermenigvuldiger}].pogingen = p;
    }
    const auto nogNietVlot = [&] {
        std::size_t n = 0;
        for (const auto& [sleutel, f] : model)
            n += !f.vlot;
        return n;
    };
    Eis(plan.NogNietVlot() == nogNietVlot(), "every weak fact taken into practice", invoer,
        std::to_string(plan.NogNietVlot()));

    for (int ronde = 0; ronde < 40 && !plan.AllesVlot(); ++ronde) {
        const auto keuze = in.Leeg() ? std::uint8_t{0} : in.Neem<std::uint8_t>();
        std::vector<TOefenRij> set = plan.VolgendeSet(verslag, s, bron);
        if (keuze & 1) {
            // The print dialog's return: the same facts in practice, drawn afresh.
            std::set<TSleutel> eerst, opnieuw;
            for (const TOefenRij& r : set)
                if (r.InOefening)
                    eerst.insert({*AbsoluteTerm(r.Oefening.Tafel),
                                  *AbsoluteTerm(r.Oefening.Vermenigvuldiger)});
            set = plan.ZelfdeSetOpnieuw(verslag, s, bron);
            for (const TOefenRij& r : set)
                if (r.InOefening)
                    opnieuw.insert({*AbsoluteTerm(r.Oefening.Tafel),
                                    *AbsoluteTerm(r.Oefening.Vermenigvuldiger)});
            Eis(eerst == opnieuw, "the set drawn afresh practises the same facts", invoer);
        }
        Eis(bron.KlassiekTeller() == klassiek, "practice never moves the classic counter", invoer);
        Eis(set.size() == 10, "ten rows", invoer, std::to_string(set.size()));

        // The set's promises.
        std::set<TSleutel> inSet, oefenen;
        bool vreemdeVulling = false;
        for (const TOefenRij& r : set) {
            const auto v = AbsoluteTerm(r.Oefening.Vermenigvuldiger),
                       t = AbsoluteTerm(r.Oefening.Tafel);
            Eis(v && t, "the terms are integers", invoer,
                r.Oefening.Vermenigvuldiger + " x " + r.Oefening.Tafel);
            const TSleutel f{*t, *v};
            Eis(inSet.insert(f).second, "no fact twice in a set", invoer, Tekst(f));
            for (const std::string& term : {r.Oefening.Vermenigvuldiger, r.Oefening.Tafel}) {
                Eis(term[0] != '+', "no plus sign", invoer, term);
                if (s.TekenModus == TTekenModus::tmPositief)
                    Eis(term[0] != '-', "positive mode", invoer, term);
                if (s.TekenModus == TTekenModus::tmNegatief)
                    Eis(term[0] == '-' || term == "0", "negative mode", invoer, term);
            }
            const auto it = model.find(f);
            const bool inOefening = it != model.end() && !it->second.vlot;
            Eis(r.InOefening == inOefening,
                "a row is practice exactly when its fact is in practice", invoer, Tekst(f));
            if (r.InOefening) {
                oefenen.insert(f);
                Eis(!it->second.geradenIn, "right within the limit: not in the very next set",
                    invoer, Tekst(f));
            } else {
                const auto l = laatste.find(f);
                if (l == laatste.end() || !Binnen(l->second, grens)) vreemdeVulling = true;
            }
        }
        Eis(oefenen.size() <= 5, "at most five facts in practice", invoer,
            std::to_string(oefenen.size()));
        // Owed facts: every one in the set, or the set full of owed facts.
        std::size_t kortInSet = 0;
        for (const TSleutel& f : oefenen)
            kortInSet += model.at(f).kort;
        for (const auto& [f, m] : model)
            if (!m.vlot && m.kort && !oefenen.count(f))
                Eis(kortInSet == 5, "a fact missed or slow back in the first set with room", invoer,
                    Tekst(f));
        // Known facts before any other.
        if (vreemdeVulling)
            for (const auto& [f, p] : laatste) {
                const auto it = model.find(f);
                if ((it == model.end() || it->second.vlot) && Binnen(p, grens))
                    Eis(inSet.count(f) == 1, "known facts fill before any other", invoer, Tekst(f));
            }

        // The pupil answers; the set is checked, perhaps twice.
        std::vector<TGecontroleerdeRij> rijen;
        for (const TOefenRij& r : set) {
            const auto a = in.Leeg() ? std::uint8_t{2} : in.Neem<std::uint8_t>();
            TGecontroleerdeRij rij{r.Oefening.Vermenigvuldiger, r.Oefening.Tafel,
                                   a % 3 == 0 ? TOordeel::Fout : TOordeel::Goed,
                                   a % 3 == 1 ? traag : binnen};
            if (a & 8) rij.TijdMs.reset();
            rijen.push_back(rij);
        }
        plan.Controle(rijen, grens);
        if (keuze & 2) {
            std::vector<TGecontroleerdeRij> anders = rijen;
            for (TGecontroleerdeRij& r : anders)
                r.Oordeel = r.Oordeel == TOordeel::Goed ? TOordeel::Fout : TOordeel::Goed;
            plan.Controle(anders, grens); // a second check of the set schedules nothing
        }
        verslag.Controle(rijen);
        verslag.NieuweSet();

        // The model after the set's first check, each fact by its worst row.
        std::map<TSleutel, TPoging> gezien;
        for (const TGecontroleerdeRij& r : rijen) {
            const TSleutel f{*AbsoluteTerm(r.Tafel), *AbsoluteTerm(r.Vermenigvuldiger)};
            auto [it, nieuw] = gezien.try_emplace(f, TPoging{true, 0, false});
            TPoging& p = it->second;
            p.Goed = p.Goed && r.Oordeel == TOordeel::Goed;
            if (!r.TijdMs || !p.TijdMs)
                p.TijdMs.reset();
            else
                p.TijdMs = std::max(*p.TijdMs, *r.TijdMs);
        }
        for (const auto& [f, p] : gezien)
            laatste[f] = p;
        for (auto& [f, m] : model)
            m.geradenIn = false;
        for (const auto& [f, p] : gezien) {
            auto it = model.find(f);
            if (it == model.end() || it->second.vlot) {
                if (Binnen(p, grens)) continue; // known and right: stays out of practice
                TModelFeit& m = model[f];
                m.vlot = false;
                it = model.find(f);
            }
            TModelFeit& m = it->second;
            m.pogingen.push_back(p);
            if (m.pogingen.size() > 3) m.pogingen.erase(m.pogingen.begin());
            m.kort = !Binnen(p, grens);
            m.geradenIn = !m.kort;
            m.vlot = Vlot(m.pogingen, grens);
        }
        Eis(plan.NogNietVlot() == nogNietVlot(), "the facts not yet vlot", invoer,
            std::to_string(plan.NogNietVlot()) + " against " + std::to_string(nogNietVlot()));
        Eis(plan.AllesVlot() == (nogNietVlot() == 0),
            "Alles vlot exactly when every fact in practice is vlot", invoer);
    }
    return 0;
}
