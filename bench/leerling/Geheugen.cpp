/*
 * Holds the model values by name, maps model names both ways, gives each model's default values,
 * and indexes the 169 facts. Behind the TGeheugen interface it keeps two memory models: a
 * trace-decay model used for both ACT-R variants, and a half-life model. MaakGeheugen picks one. A
 * caller moves the clock with Verstrijk, adds evidence with Poging and Gezien, and reads strength
 * with Activatie, Kans or KansBij. Each model keeps its own clock `nu` and per-fact state, all
 * indexed by FeitIndex.
 */
#include "Geheugen.h"

#include "Rekenen.h"

#include <algorithm>
#include <limits>

namespace leerling {

// A linear scan where the first matching name wins; a missing name yields NaN, which spreads
// through any arithmetic that uses it.
double TWaarden::operator[](const std::string& naam) const {
    for (const auto& [n, w] : lijst)
        if (n == naam) return w;
    return std::numeric_limits<double>::quiet_NaN();
}

bool TWaarden::Heeft(const std::string& naam) const {
    for (const auto& [n, w] : lijst)
        if (n == naam) return true;
    return false;
}

// Only overwrites a name already present and never adds one, so an unknown name can be reported by
// the caller.
bool TWaarden::Zet(const std::string& naam, double waarde) {
    for (auto& [n, w] : lijst)
        if (n == naam) {
            w = waarde;
            return true;
        }
    return false;
}

// The strings here are what LeesModel matches against, so both stay in step; a value outside the
// enum gives "".
const char* Naam(TModel model) {
    switch (model) {
    case TModel::Actr1:
        return "actr1";
    case TModel::Actr2:
        return "actr2";
    case TModel::Hlr:
        return "hlr";
    }
    return "";
}

std::optional<TModel> LeesModel(const std::string& naam) {
    for (const TModel m : {TModel::Actr1, TModel::Actr2, TModel::Hlr})
        if (naam == Naam(m)) return m;
    return std::nullopt;
}

// Actr1 carries "a" itself, Actr2 carries "a_gem" and "a_sd" in its place, and Hlr has neither "c"
// nor "h", which only the trace model reads.
TWaarden ModelWaarden(TModel model) {
    switch (model) {
    case TModel::Actr1:
        return {
            {{"a", 0.177}, {"c", 0.217}, {"s", 0.255}, {"tau", -0.704}, {"h", 0.025}, {"F", 1.0}}};
    case TModel::Actr2:
        return {{{"a_gem", 0.30},
                 {"a_sd", 0.05},
                 {"c", 0.25},
                 {"s", 0.255},
                 {"tau", -0.704},
                 {"h", 0.025},
                 {"F", 1.0}}};
    case TModel::Hlr:
        return {{{"h0", 3600.0},
                 {"theta_r", 1.0},
                 {"theta_w", 0.5},
                 {"s", 0.255},
                 {"tau", -0.704},
                 {"F", 1.0}}};
    }
    return {};
}

TWaarden LeerlingWaarden() {
    return {{{"lees", 0.8},
             {"toets", 0.3},
             {"reken", 3.0},
             {"reken_term", 0.5},
             {"reken_goed", 0.9},
             {"verder", 0.5},
             {"controle", 4.0},
             {"leerling_sd", 0.15},
             {"feit_sd", 0.15},
             {"moeilijk", 0.3}}};
}

// Order-free: FeitIndex(7, 3) and FeitIndex(3, 7) both give 3*13+7 = 46; the largest is 12*13+12 =
// 168, inside aantalFeiten.
std::optional<int> FeitIndex(std::uint64_t a, std::uint64_t b) {
    if (a > 12 || b > 12) return std::nullopt;
    const auto laag = std::min(a, b), hoog = std::max(a, b);
    return static_cast<int>(laag * 13 + hoog);
}

namespace {

constexpr double minInf = -std::numeric_limits<double>::infinity();

// ACT-R's recall probability from an activation.
double KansUitActivatie(double m, double tau, double s) {
    // A never-met fact is given 0 directly rather than passing an infinite activation through the
    // formula.
    if (m == minInf) return 0.0;
    return 1.0 / (1.0 + Exp((tau - m) / s));
}

// Pavlik and Anderson's model: every encounter leaves a trace that decays with its own rate,
// set by the activation at the moment it was made; time between sessions runs slower by h.
class TActr final : public TGeheugen {
public:
    // `feit` must lie in [0, aantalFeiten): sporen and verschuiving are indexed without a check.
    TActr(const TWaarden& w, const std::vector<double>& verschuiving, double a)
        : a(a), c(w["c"]), s(w["s"]), tau(w["tau"]), h(w["h"]), verschuiving(verschuiving),
          sporen(aantalFeiten) {}
    // The copy duplicates every trace list, so the copy and the original then learn apart.
    std::unique_ptr<TGeheugen> Kopie() const override { return std::make_unique<TActr>(*this); }
    void Verstrijk(double seconden, bool tussenSessies) override {
        // With the default h of 0.025, a two-day gap of 172800 s advances the clock by only 4320
        // s.
        nu += tussenSessies ? seconden * h : seconden;
    }
    double Activatie(int feit) const override {
        const auto& lijst = sporen[static_cast<std::size_t>(feit)];
        if (lijst.empty()) return minInf;
        double som = 0.0; // in the order the traces were made
        for (const TSpoor& spoor : lijst)
            som += Macht(std::max(nu - spoor.tijd, minimaleLeeftijd), -spoor.verval);
        return Log(som) + verschuiving[static_cast<std::size_t>(feit)];
    }
    double Kans(int feit) const override { return KansBij(Activatie(feit)); }
    double KansBij(double m) const override { return KansUitActivatie(m, tau, s); }
    // A miss leaves no trace here; only a right recall or Gezien strengthens the fact.
    void Poging(int feit, bool herinnerd) override {
        if (herinnerd) Spoor(feit);
    }
    void Gezien(int feit) override { Spoor(feit); }

private:
    struct TSpoor {
        double tijd, verval;
    };
    // Two encounters in the same instant count as a second apart: a power of 0 has no value.
    static constexpr double minimaleLeeftijd = 1.0;
    void Spoor(int feit) {
        const double m = Activatie(feit);
        // A first trace decays at exactly `a`, for example 0.177 for actr1. The stronger the fact
        // already is, the faster its new trace fades.
        const double verval = c * (m == minInf ? 0.0 : Exp(m)) + a;
        sporen[static_cast<std::size_t>(feit)].push_back({nu, verval});
    }
    double a, c, s, tau, h;
    std::vector<double> verschuiving;
    std::vector<std::vector<TSpoor>> sporen;
    double nu = 0.0;
};

// Settles and Meeder's half-life regression: recall 2^(-elapsed/h), the half-life doubling with
// each right recall by theta_r and halving with each miss by theta_w. A fact's offset scales
// its half-life (one activation unit: a factor 4).
class THalfwaarde final : public TGeheugen {
public:
    THalfwaarde(const TWaarden& w, const std::vector<double>& verschuiving)
        : h0(w["h0"]), thetaR(w["theta_r"]), thetaW(w["theta_w"]), s(w["s"]), tau(w["tau"]),
          verschuiving(verschuiving), feiten(aantalFeiten) {}
    std::unique_ptr<TGeheugen> Kopie() const override {
        return std::make_unique<THalfwaarde>(*this);
    }
    // Between-session time is not scaled in this model.
    void Verstrijk(double seconden, bool) override { nu += seconden; }
    double Kans(int feit) const override {
        const TFeit& f = feiten[static_cast<std::size_t>(feit)];
        if (!f.gezien) return 0.0;
        // Counted in doublings of h0. For example, two right and one miss at offset 0 give 2*1.0 -
        // 1*0.5 = 1.5. Each unit of offset adds two doublings.
        const double exponent =
            thetaR * f.goed - thetaW * f.fout + 2.0 * verschuiving[static_cast<std::size_t>(feit)];
        const double halfwaarde = h0 * Exp(exponent * ln2);
        return Exp(-(nu - f.laatst) / halfwaarde * ln2);
    }
    double KansBij(double m) const override { return KansUitActivatie(m, tau, s); }
    double Activatie(int feit) const override {
        const double p = Kans(feit);
        // A fact never seen maps to -infinity, matching the trace model's value for a fact never
        // met.
        if (p <= 0.0) return minInf;
        // ACT-R's link turned round, kept off 0 and 1.
        const double q = std::clamp(p, 1e-12, 1.0 - 1e-12);
        return tau + s * Log(q / (1.0 - q));
    }
    // A miss on a fact never seen is not counted. A right recall marks the fact seen and restarts
    // its decay clock.
    void Poging(int feit, bool herinnerd) override {
        TFeit& f = feiten[static_cast<std::size_t>(feit)];
        if (herinnerd) {
            ++f.goed;
            f.laatst = nu;
            f.gezien = true;
        } else if (f.gezien) {
            ++f.fout;
        }
    }
    // Restarts the decay clock without changing the right or wrong counts.
    void Gezien(int feit) override {
        TFeit& f = feiten[static_cast<std::size_t>(feit)];
        f.laatst = nu;
        f.gezien = true;
    }

private:
    static constexpr double ln2 = 0.69314718055994530942;
    struct TFeit {
        bool gezien = false;
        int goed = 0, fout = 0;
        double laatst = 0.0;
    };
    double h0, thetaR, thetaW, s, tau;
    std::vector<double> verschuiving;
    std::vector<TFeit> feiten;
    double nu = 0.0;
};

} // namespace

std::unique_ptr<TGeheugen> MaakGeheugen(TModel model, const TWaarden& waarden,
                                        const std::vector<double>& verschuiving, double a) {
    // Actr1 and Actr2 both go to the trace model; only that model reads `a`.
    if (model == TModel::Hlr) return std::make_unique<THalfwaarde>(waarden, verschuiving);
    return std::make_unique<TActr>(waarden, verschuiving, a);
}

} // namespace leerling
