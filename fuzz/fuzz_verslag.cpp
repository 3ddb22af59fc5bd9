// The record of a competition: any order of checks, VOLGENDE OEFENING, ends, starts and RESETs
// keeps the attempted rows and the facts to practise as a plain model of the rules says, and the
// cut list and the pace keep their shape.
//
// Input: operations, one byte each, then their arguments. Byte mod 8: 0 to 3 a check of
// (next byte mod 11) rows, each row three bytes (multiplier -12..12, table -12..12, verdict bit);
// 4 and 5 VOLGENDE OEFENING; 6 the end with (next byte mod 13) - 1 unreached rows; 7 a start or,
// with bit 3 set, RESET. After the operations: a signed byte of lines for the cut list, and the
// points, attempted and minutes of the pace. The session's record below it, which every check
// goes into, keeps the tafelkaart's states and the missed facts as a model of its own says.
#include "Antwoord.h"
#include "Fuzzhulp.h"
#include "SessieVerslag.h"
#include "Verslag.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

struct TModelRij {
    std::int64_t v, t;
    bool goed;
};

// The rules, written apart from the record: sets kept at VOLGENDE OEFENING and at the end, the
// last check of a set counting, and nothing kept outside a competition.
struct TModel {
    bool neemt = false, gecontroleerd = false;
    std::vector<TModelRij> huidig;
    std::vector<std::vector<TModelRij>> gemaakt; // the attempted rows of each kept set

    void Bewaar(std::size_t onbereikt) {
        if (!gecontroleerd) return;
        huidig.resize(huidig.size() - std::min(onbereikt, huidig.size()));
        gemaakt.push_back(huidig);
        huidig.clear();
        gecontroleerd = false;
    }
};

std::int64_t Term(std::uint8_t b) { return static_cast<std::int64_t>(b % 25) - 12; }

// The session's record, written apart from it: every check goes in, a set's last check counts,
// and a set is left when the competition leaves it (the window leaves it with every new set).
struct TSessieModel {
    using TSleutel = std::pair<std::uint64_t, std::uint64_t>; // table, multiplier
    std::vector<std::vector<std::pair<TSleutel, bool>>> sets; // the last checks, the current last
    bool gecontroleerd = false;

    void Controle(const std::vector<TModelRij>& rijen) {
        std::vector<std::pair<TSleutel, bool>> set;
        for (const TModelRij& r : rijen)
            set.push_back({{static_cast<std::uint64_t>(r.t < 0 ? -r.t : r.t),
                            static_cast<std::uint64_t>(r.v < 0 ? -r.v : r.v)},
                           !r.goed});
        if (gecontroleerd)
            sets.back() = set;
        else
            sets.push_back(set);
        gecontroleerd = true;
    }
    void Verlaat(std::size_t onbereikt = 0) {
        if (!gecontroleerd) return;
        sets.back().resize(sets.back().size() - std::min(onbereikt, sets.back().size()));
        gecontroleerd = false;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    TFuzzInvoer in(data, grootte);
    const std::string invoer(reinterpret_cast<const char*>(data), grootte);
    TSessieVerslag sessie;
    TWedstrijdVerslag verslag(sessie);
    TModel model;
    TSessieModel sessieModel;
    for (int stap = 0; stap < 64 && !in.Leeg(); ++stap) {
        const auto soort = in.Neem<std::uint8_t>();
        switch (soort % 8) {
        case 0:
        case 1:
        case 2:
        case 3: {
            std::vector<TGecontroleerdeRij> rijen;
            std::vector<TModelRij> modelRijen;
            for (int n = in.Neem<std::uint8_t>() % 11; n > 0; --n) {
                const auto v = Term(in.Neem<std::uint8_t>()), t = Term(in.Neem<std::uint8_t>());
                const bool goed = in.Neem<std::uint8_t>() & 1;
                rijen.push_back(
                    {SchrijfGeheel(v), SchrijfGeheel(t), goed ? TOordeel::Goed : TOordeel::Fout});
                modelRijen.push_back({v, t, goed});
            }
            sessie.Controle(rijen);
            sessieModel.Controle(modelRijen);
            if (model.neemt) {
                model.huidig = modelRijen;
                model.gecontroleerd = true;
            }
            break;
        }
        case 4:
        case 5:
            // The window leaves the set; the competition's view only reads the record.
            if (model.neemt) sessie.NieuweSet();
            if (model.neemt) sessieModel.Verlaat();
            if (model.neemt) model.Bewaar(0);
            break;
        case 6: {
            const int onbereikt = in.Neem<std::uint8_t>() % 13 - 1;
            if (model.neemt) sessie.Einde(onbereikt > 0 ? static_cast<std::size_t>(onbereikt) : 0);
            verslag.Einde();
            if (model.neemt)
                sessieModel.Verlaat(onbereikt > 0 ? static_cast<std::size_t>(onbereikt) : 0);
            if (model.neemt) {
                model.Bewaar(onbereikt > 0 ? static_cast<std::size_t>(onbereikt) : 0);
                model.neemt = false;
            }
            break;
        }
        default:
            model = TModel{};
            if (soort & 8) {
                verslag.Vergeet();
            } else {
                sessie.NieuweSet();
                verslag.Begin();
                sessieModel.Verlaat();
                model.neemt = true;
            }
            break;
        }
        Eis(verslag.Neemt() == model.neemt, "records exactly from a start to its end or RESET",
            invoer);
    }

    // The tafelkaart's states and the set of missed facts, as the session model says.
    struct TSessieFeit {
        bool ooitFout = false, laatsteFout = false;
        std::int32_t gemist = 0;
        std::size_t eersteFout = 0;
    };
    std::map<TSessieModel::TSleutel, TSessieFeit> sessieFeiten;
    std::size_t gemisteRijen = 0;
    for (const auto& set : sessieModel.sets) {
        std::map<TSessieModel::TSleutel, bool> inSet;
        for (const auto& [sleutel, fout] : set) {
            inSet[sleutel] = inSet[sleutel] || fout;
            TSessieFeit& f = sessieFeiten[sleutel];
            if (!fout) continue;
            if (!f.ooitFout) f.eersteFout = gemisteRijen;
            f.ooitFout = true;
            ++f.gemist;
            ++gemisteRijen;
        }
        for (const auto& [sleutel, fout] : inSet)
            sessieFeiten[sleutel].laatsteFout = fout;
    }
    Eis(sessie.Feiten(standaardVlotGrensMs).size() == sessieFeiten.size(), "the session holds every fact met once",
        invoer, std::to_string(sessie.Feiten(standaardVlotGrensMs).size()));
    std::vector<std::pair<TSessieModel::TSleutel, TSessieFeit>> rood;
    for (const auto& [sleutel, f] : sessieFeiten) {
        // The rows carry no time: under a limit nothing is "vlot".
        const TKaartStaat staat = f.laatsteFout ? TKaartStaat::Fout : TKaartStaat::Goed;
        Eis(sessie.Staat(sleutel.first, sleutel.second, standaardVlotGrensMs) == staat,
            "each fact's state on the tafelkaart", invoer,
            std::to_string(sleutel.second) + " x " + std::to_string(sleutel.first));
        if (f.laatsteFout) rood.emplace_back(sleutel, f);
    }
    std::stable_sort(rood.begin(), rood.end(), [](const auto& a, const auto& b) {
        return a.second.gemist != b.second.gemist ? a.second.gemist > b.second.gemist
                                                  : a.second.eersteFout < b.second.eersteFout;
    });
    // Without a limit the weak facts are exactly the red ones.
    const std::vector<TKaartFeit> fout = sessie.Zwak(std::nullopt);
    Eis(fout.size() == rood.size(), "the red facts", invoer, std::to_string(fout.size()));
    for (std::size_t i = 0; i < fout.size(); ++i)
        Eis(fout[i].Tafel == rood[i].first.first &&
                fout[i].Vermenigvuldiger == rood[i].first.second &&
                fout[i].Gemist == rood[i].second.gemist,
            "the red facts, most missed first, then in the order first missed", invoer,
            std::to_string(i));

    std::size_t rijen = 0;
    // Per fact (terms in a fixed order): how often missed, and where first.
    std::map<std::pair<std::int64_t, std::int64_t>, std::pair<int, std::size_t>> gemist;
    std::vector<TModelRij> eersteKeer;
    for (const auto& set : model.gemaakt) {
        rijen += set.size();
        for (const TModelRij& r : set) {
            if (r.goed) continue;
            auto [it, nieuw] = gemist.try_emplace(std::minmax(r.v, r.t), 0, eersteKeer.size());
            if (nieuw) eersteKeer.push_back(r);
            ++it->second.first;
        }
    }
    Eis(verslag.Gemaakt() == static_cast<std::int32_t>(rijen), "the attempted rows of kept sets",
        invoer, std::to_string(verslag.Gemaakt()));

    const std::vector<TFeit> feiten = verslag.NogOefenen();
    Eis(feiten.size() == gemist.size(), "every missed fact once, twins as one", invoer,
        std::to_string(feiten.size()));
    for (std::size_t i = 0; i < feiten.size(); ++i) {
        const TFeit& f = feiten[i];
        const auto v = GeheelRef(f.Vermenigvuldiger), t = GeheelRef(f.Tafel);
        Eis(v && t, "the terms as written", invoer, FeitTekst(f));
        const auto it = gemist.find(std::minmax(*v, *t));
        Eis(it != gemist.end(), "only missed facts", invoer, FeitTekst(f));
        const auto [aantal, eerste] = it->second;
        Eis(f.Gemist == aantal, "missed as often as the rows say", invoer, FeitTekst(f));
        Eis(*v == eersteKeer[eerste].v && *t == eersteKeer[eerste].t, "written as first met",
            invoer, FeitTekst(f));
        Eis(f.Product == SchrijfGeheel(*v * *t), "the product", invoer, FeitTekst(f));
        Eis(FeitTekst(f) == f.Vermenigvuldiger + " x " + f.Tafel + " = " + f.Product,
            "a fact reads \"a x b = c\"", invoer, FeitTekst(f));
        if (i > 0) {
            const TFeit& vorig = feiten[i - 1];
            const auto eerder =
                gemist.at(std::minmax(*GeheelRef(vorig.Vermenigvuldiger), *GeheelRef(vorig.Tafel)));
            Eis(vorig.Gemist > f.Gemist || (vorig.Gemist == f.Gemist && eerder.second < eerste),
                "most missed first, then in the order met", invoer, FeitTekst(f));
        }
    }

    const int regels = static_cast<std::int8_t>(in.Neem<std::uint8_t>());
    const TIngekort kort = KortIn(feiten, regels);
    const std::size_t passen = regels > 0 ? static_cast<std::size_t>(regels) : 0;
    Eis(passen == 0 || kort.Getoond.size() + (kort.Meer > 0 ? 1 : 0) <= passen,
        "the cut list and its last line fit", invoer);
    Eis(kort.Getoond.size() + static_cast<std::size_t>(kort.Meer) == feiten.size(),
        "shown and more make all", invoer);
    Eis((kort.Meer == 0) == (feiten.size() <= passen), "more only when they do not fit", invoer);
    Eis(std::equal(kort.Getoond.begin(), kort.Getoond.end(), feiten.begin()),
        "the first facts, in order", invoer);

    const auto punten = in.Neem<std::int32_t>(), gemaakt = in.Neem<std::int32_t>(),
               minuten = in.Neem<std::int32_t>();
    const TTempo tempo = BerekenTempo(punten, gemaakt, minuten);
    if (gemaakt <= 0 || minuten <= 0) {
        Eis(tempo.GoedPerMinuut == "0" && tempo.SecondenPerOefening == "0",
            "no pace without attempts or minutes", invoer);
        return 0;
    }
    // Cut after one decimal: at most a tenth away from the exact value, and never past it by
    // more than the 15 significant digits' rounding.
    const auto dichtBij = [&](const std::string& tekst, long double exact) {
        const auto gelezen = GetalRef(tekst);
        Eis(gelezen.has_value(), "the pace reads as a number", invoer, tekst);
        const long double speling = std::fabs(exact) * 1e-14L;
        Eis(std::fabs(*gelezen) <= std::fabs(exact) + speling &&
                std::fabs(exact) - std::fabs(*gelezen) < 0.1L + speling,
            "the pace is cut after one decimal", invoer, tekst);
        const auto komma = tekst.find(',');
        Eis(komma == std::string::npos || tekst.find('E') != std::string::npos ||
                tekst.size() == komma + 2,
            "one decimal at most", invoer, tekst);
    };
    dichtBij(tempo.GoedPerMinuut, static_cast<long double>(punten) / minuten);
    dichtBij(tempo.SecondenPerOefening, static_cast<long double>(minuten) * 60 / gemaakt);
    return 0;
}
