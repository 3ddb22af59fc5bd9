#include "Leerling.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace leerling {

namespace {
constexpr double dag = 86400.0;
// How the pupils learnt the tables they know: eighty practice days two days apart; on each, a
// known fact met twice (half a minute apart) with this chance; the session comes a day after the
// last.
constexpr int voorgaandeDagen = 80;
constexpr double dagenTussen = 2.0;
constexpr double kansPerDag = 0.7;
constexpr int keerPerDag = 2;
} // namespace

TLeerling MaakLeerling(TModel model, const TWaarden& mw, const TWaarden& lw, std::uint64_t zaad,
                       std::uint64_t nummer) {
    TBron bron(Mix(zaad, nummer, 1));
    // The pupil's tables: drawn first, so that every model meets the same pupils.
    std::array<bool, 13> kent{};
    const double soort = bron.Uniform();
    std::vector<int> tafels = {1, 2, 10};
    if (soort >= 0.15) tafels.push_back(5);
    if (soort >= 0.15 && soort < 0.40) {
        tafels.push_back(3);
        tafels.push_back(4);
    }
    for (const int t : tafels)
        kent[static_cast<std::size_t>(t)] = true;

    const double eigen = bron.Normaal(0.0, lw["leerling_sd"]);
    std::vector<double> verschuiving(aantalFeiten, 0.0);
    for (std::uint64_t x = 0; x <= 12; ++x)
        for (std::uint64_t y = x; y <= 12; ++y) {
            const bool moeilijk = (x >= 6 && x <= 9) || (y >= 6 && y <= 9);
            verschuiving[static_cast<std::size_t>(*FeitIndex(x, y))] =
                eigen + bron.Normaal(0.0, lw["feit_sd"]) - (moeilijk ? lw["moeilijk"] : 0.0);
        }
    double a = mw["a"];
    if (model == TModel::Actr2) a = std::max(0.05, bron.Normaal(mw["a_gem"], mw["a_sd"]));

    TLeerling leerling{MaakGeheugen(model, mw, verschuiving, a)};
    TGeheugen& g = *leerling.geheugen;
    for (int d = 0; d < voorgaandeDagen; ++d) {
        for (std::uint64_t x = 1; x <= 10; ++x)
            for (std::uint64_t y = x; y <= 10; ++y) {
                const bool bekend =
                    kent[static_cast<std::size_t>(x)] || kent[static_cast<std::size_t>(y)];
                // Drawn for every fact, known or not, so that each fact's draws stay put.
                const double u = bron.Uniform();
                if (!bekend || u >= kansPerDag) continue;
                for (int k = 0; k < keerPerDag; ++k) {
                    g.Poging(*FeitIndex(x, y), true);
                    g.Verstrijk(30.0, false);
                }
            }
        g.Verstrijk((d + 1 < voorgaandeDagen ? dagenTussen : 1.0) * dag, true);
    }
    return leerling;
}

double HerinnerTijd(double activatie, const TWaarden& mw, const TWaarden& lw) {
    return lw["lees"] + mw["F"] * Exp(-activatie) + lw["toets"];
}

TLes::TLes(TGeheugen& geheugen, const TWaarden& mw, const TWaarden& lw, double duurSeconden,
           std::uint64_t zaad)
    : bron(Mix(zaad, 1)), geheugen(geheugen), modelWaarden(mw), leerlingWaarden(lw),
      antwoordBron(Mix(zaad, 2)), duur(duurSeconden) {
    maker.Zaai(Mix(zaad, 3));
    instellingen.MaxTafel = "10";
    instellingen.MaxVermenigvuldiger = "10";
    instellingen.Onderliggend = true;
    instellingen.Variabel = true;
    instellingen.Klassiek = false;
    instellingen.TekenModus = TTekenModus::tmPositief;
}

void TLes::Verstrijk(double seconden) {
    // Whatever values were given, time never runs back or stands still on a number that is none.
    if (!(seconden >= 0.0)) seconden = 0.0;
    tijd += seconden;
    geheugen.Verstrijk(seconden, false);
}

std::vector<TOefening> TLes::DrilSet() {
    std::vector<TOefening> set;
    for (int k = 0; k < 10; ++k)
        set.push_back(maker.MaakOefening(instellingen));
    return set;
}

std::optional<TFeitSleutel> Sleutel(const TOefening& o) {
    const auto v = AbsoluteTerm(o.Vermenigvuldiger), t = AbsoluteTerm(o.Tafel);
    if (!v || !t) return std::nullopt;
    return TFeitSleutel{*t, *v};
}

std::optional<TFeitSleutel> Sleutel(const TGecontroleerdeRij& rij) {
    return Sleutel(TOefening{rij.Vermenigvuldiger, rij.Tafel});
}

std::vector<TGecontroleerdeRij> TLes::Beantwoord(const std::vector<TOefening>& set) {
    const TWaarden& lw = leerlingWaarden;
    std::vector<TGecontroleerdeRij> rijen;
    for (const TOefening& o : set) {
        TGecontroleerdeRij rij{o.Vermenigvuldiger, o.Tafel};
        const auto sleutel = Sleutel(o);
        const std::uint64_t t = sleutel ? sleutel->first : 0, v = sleutel ? sleutel->second : 0;
        // A fact beyond the memory's terms is never recalled: always worked out.
        const int feit = sleutel ? FeitIndex(t, v).value_or(-1) : -1;
        // Two draws per row, whatever is drawn: recall, then working out.
        const double herinner = antwoordBron.Uniform(), reken = antwoordBron.Uniform();
        std::uint64_t antwoord = t * v;
        double denk = 0.0;
        const double m = feit >= 0 ? geheugen.Activatie(feit) : 0.0;
        const bool moeilijk = t >= 3 && v >= 3 && t != 5 && v != 5 && t <= 9 && v <= 9;
        ++telling.rijen;
        if (moeilijk) {
            ++telling.moeilijk;
            telling.moeilijkeFeiten.push_back(feit);
        }
        if (feit >= 0 && herinner < geheugen.KansBij(m)) {
            if (moeilijk) ++telling.moeilijkHerinnerd;
            denk = HerinnerTijd(m, modelWaarden, lw);
            Verstrijk(denk);
            geheugen.Poging(feit, true);
        } else {
            // Worked out by counting on from a known product: the smaller term's steps.
            denk = lw["lees"] + lw["reken"] +
                   lw["reken_term"] * static_cast<double>(std::min(t, v)) + lw["toets"];
            Verstrijk(denk);
            if (feit >= 0) geheugen.Poging(feit, false);
            if (reken < lw["reken_goed"]) {
                if (feit >= 0) geheugen.Gezien(feit);
            } else {
                antwoord = t * (v + 1); // a step too far
            }
        }
        // Kept to a day, and a number: any values given must still make a time in milliseconds.
        denk = denk >= 0.0 ? std::min(denk, 86400.0) : 0.0;
        const std::string tekst = std::to_string(antwoord);
        rij.Oordeel = ControleerRij(tekst, o.Vermenigvuldiger, o.Tafel);
        rij.TijdMs = static_cast<std::int64_t>(denk * 1000.0 + 0.5);
        Verstrijk(lw["toets"] * static_cast<double>(tekst.size() - 1) + lw["verder"]);
        rijen.push_back(rij);
    }
    return rijen;
}

void TLes::LeesOordelen(const std::vector<TGecontroleerdeRij>& rijen, bool productBijFout) {
    Verstrijk(leerlingWaarden["controle"]);
    if (!productBijFout) return;
    for (const TGecontroleerdeRij& rij : rijen) {
        if (rij.Oordeel != TOordeel::Fout) continue;
        if (const auto s = Sleutel(rij))
            if (const auto feit = FeitIndex(s->first, s->second)) geheugen.Gezien(*feit);
    }
}

std::vector<TGecontroleerdeRij>
TLes::Speel(const std::vector<TOefening>& set, bool productBijFout,
            const std::function<void(const std::vector<TGecontroleerdeRij>&)>& controle) {
    const double begin = tijd;
    ++telling.sets;
    verslag.NieuweSet();
    std::vector<TGecontroleerdeRij> rijen = Beantwoord(set);
    if (controle)
        controle(rijen);
    else
        verslag.Controle(rijen);
    LeesOordelen(rijen, productBijFout);
    // Every set takes some time, so that any schedule reaches the session's end, whatever
    // values the pupil was given.
    if (tijd < begin + minimaleSetTijd) Verstrijk(begin + minimaleSetTijd - tijd);
    return rijen;
}

} // namespace leerling
