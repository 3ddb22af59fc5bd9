/*
 * Runs every schedule from Schemas() on the same simulated pupils and turns the outcomes into a
 * report. Draai makes each pupil once and gives every schedule its own copy. Each copy gets a
 * 20-minute session measured at its end, a day later and a week later, then a five-day school week
 * measured on the sixth day. Results are indexed [schedule][pupil]. Rapport picks the week
 * diagnostic, the sensitivity table, the plain table or CSV from the TOpties that LeesOpties
 * builds out of the command-line arguments.
 */
#include "Uitslag.h"

#include "Leerling.h"
#include "Schemas.h"

#include "VoortgangsCode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace leerling {

namespace {

// Seconds in a day, used to move a pupil's memory on by a day or a week.
constexpr double dag = 86400.0;
// Every ordered pair of these terms is a hard fact, 36 in all, so 7 x 8 and 8 x 7 count
// separately.
constexpr std::uint64_t moeilijkeTermen[] = {3, 4, 6, 7, 8, 9};

std::string Getal(double x, int decimalen = 2) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimalen, x);
    return buf;
}

// Pads on the right only; a longer string is kept whole and pushes the rest of the row along.
std::string Vul(std::string s, std::size_t breedte) {
    if (s.size() < breedte) s.append(breedte - s.size(), ' ');
    return s;
}

// The values the run uses for this model: the defaults, with those given that it knows.
std::pair<TWaarden, TWaarden> Waarden(TModel model, const TOpties& opties) {
    // A given value goes to the model's values when the model knows its name (Zet returns true),
    // otherwise to the pupil's values.
    TWaarden mw = ModelWaarden(model), lw = LeerlingWaarden();
    for (const auto& [naam, waarde] : opties.waarden)
        if (!mw.Zet(naam, waarde)) lw.Zet(naam, waarde);
    return {mw, lw};
}

// Kwantiel at 0.5, so with an even number of pupils the median is the mean of the two middle
// values.
double Mediaan(const std::vector<TMeting>& metingen, double TMeting::*maat) {
    std::vector<double> v;
    for (const TMeting& m : metingen)
        v.push_back(m.*maat);
    return Kwantiel(std::move(v), 0.5);
}

struct TMaat {
    const char* naam;
    double TMeting::*veld;
};
// The four measures, in the order of the table's columns and the CSV's fields; each names the
// TMeting field it reads.
constexpr TMaat maten[] = {{"vlot_20min", &TMeting::vlot20},
                           {"binnen3s_24u", &TMeting::binnen24u},
                           {"binnen3s_7d", &TMeting::binnen7d},
                           {"week_dag6", &TMeting::weekDag6}};

// Where the schedule stands among all on a median: 1 + the number strictly better, and after it
// how many share that median when it is not alone ("1 (6 equal)": all six the same).
std::string Plaats(const std::vector<std::vector<TMeting>>& uitslag, std::size_t schema,
                   double TMeting::*maat) {
    // Example: medians 7, 5, 7, 3 with this schedule's 7 give place 1, since none is strictly
    // higher, and "1 (2 equal)", since the count includes the schedule itself.
    const double eigen = Mediaan(uitslag[schema], maat);
    int plaats = 1, gelijk = 0;
    for (const auto& ander : uitslag) {
        const double m = Mediaan(ander, maat);
        if (m > eigen) ++plaats;
        if (m == eigen) ++gelijk;
    }
    return std::to_string(plaats) + (gelijk > 1 ? " (" + std::to_string(gelijk) + " equal)" : "");
}

// The position of "quorbel" in Schemas(), or 0 when no entry has that name.
std::size_t QuorbelIndex() {
    const auto& s = Schemas();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].naam == "quorbel") return i;
    return 0;
}

std::string Tabel(TModel model, const std::vector<std::vector<TMeting>>& uitslag,
                  const TOpties& opties) {
    const auto& schemas = Schemas();
    std::string uit = std::string("model ") + Naam(model) + ", " +
                      std::to_string(opties.leerlingen) + " pupils, seed " +
                      std::to_string(opties.zaad) + ": median (quartiles)\n";
    uit += Vul("schema", 13);
    for (const TMaat& m : maten)
        uit += Vul(m.naam, 22);
    uit += "\n";
    // One row per schedule; each cell is the median and the quartiles over the pupils, with one
    // decimal, padded to 22 characters.
    for (std::size_t s = 0; s < schemas.size(); ++s) {
        uit += Vul(schemas[s].naam, 13);
        for (const TMaat& m : maten) {
            std::vector<double> v;
            for (const TMeting& meting : uitslag[s])
                v.push_back(meting.*m.veld);
            uit += Vul(Getal(Kwantiel(v, 0.5), 1) + " (" + Getal(Kwantiel(v, 0.25), 1) + "-" +
                           Getal(Kwantiel(v, 0.75), 1) + ")",
                       22);
        }
        uit += "\n";
    }
    const std::size_t q = QuorbelIndex();
    uit += "quorbel against each, pupil by pupil, on binnen3s_24u: better / worse / equal\n";
    for (std::size_t s = 0; s < schemas.size(); ++s) {
        if (s == q) continue;
        int beter = 0, slechter = 0, gelijk = 0;
        // The comparison is pupil by pupil: Draai pushes pupil l's result as entry l for every
        // schedule, so uitslag[q][l] and uitslag[s][l] are the same pupil.
        for (std::size_t l = 0; l < uitslag[s].size(); ++l) {
            const double a = uitslag[q][l].binnen24u, b = uitslag[s][l].binnen24u;
            // Adds one to exactly one of the three counters.
            ++(a > b ? beter : a < b ? slechter : gelijk);
        }
        uit += "  " + Vul(schemas[s].naam, 13) + std::to_string(beter) + " / " +
               std::to_string(slechter) + " / " + std::to_string(gelijk) + "\n";
    }
    return uit + "\n";
}

std::string Gevoeligheid(TModel model, const TOpties& opties) {
    const auto [mw, lw] = Waarden(model, opties);
    const std::size_t q = QuorbelIndex();
    std::string uit = std::string("sensitivity, model ") + Naam(model) +
                      ": quorbel's place (1 = best of " + std::to_string(Schemas().size()) +
                      ") on the medians of binnen3s_24u and binnen3s_7d\n";
    const auto regel = [&](const std::string& naam, const TWaarden& w) {
        const auto uitslag = Draai(model, w, lw, opties.leerlingen, opties.zaad);
        uit += Vul(naam, 22) + Vul(Plaats(uitslag, q, &TMeting::binnen24u), 14) +
               Plaats(uitslag, q, &TMeting::binnen7d) + "\n";
    };
    uit += Vul("value", 22) + Vul("24u", 14) + "7d\n";
    regel("as given", mw);
    for (const auto& [naam, waarde] : mw.Lijst())
        for (const double factor : {1.25, 0.75}) {
            TWaarden w = mw;
            w.Zet(naam, waarde * factor);
            regel(naam + (factor > 1 ? " +25%" : " -25%") + " = " + Getal(waarde * factor, 4), w);
        }
    return uit + "\n";
}

} // namespace

// Linear interpolation between sorted neighbours at position q(n-1). Example: five values and q =
// 0.25 give position 1.0, the second smallest. With q = 1 the position reaches the last index and
// the largest value is returned. An empty list gives 0. The vector is taken by value, so the sort
// leaves the caller's copy unchanged.
double Kwantiel(std::vector<double> waarden, double q) {
    if (waarden.empty()) return 0.0;
    std::sort(waarden.begin(), waarden.end());
    const double plek = q * static_cast<double>(waarden.size() - 1);
    const auto onder = static_cast<std::size_t>(plek);
    if (onder + 1 >= waarden.size()) return waarden.back();
    const double deel = plek - static_cast<double>(onder);
    return waarden[onder] + deel * (waarden[onder + 1] - waarden[onder]);
}

// For each of the 36 hard facts, adds its recall probability only when the recall time at its
// current activation is at most 3 s. The sum is the expected number of hard facts recalled within
// 3 s.
double BinnenDrieSeconden(const TGeheugen& g, const TWaarden& mw, const TWaarden& lw) {
    double som = 0.0; // in a fixed order: table, then multiplier
    for (const std::uint64_t t : moeilijkeTermen)
        for (const std::uint64_t v : moeilijkeTermen) {
            const int feit = *FeitIndex(t, v);
            const double m = g.Activatie(feit);
            const double p = g.KansBij(m);
            if (p > 0.0 && HerinnerTijd(m, mw, lw) <= 3.0) som += p;
        }
    return som;
}

// The day before the week, as the progress code counts days (1 December 2026): any it can hold.
constexpr std::int32_t eersteSchooldag = 700;

// The per-session seeds depend only on the seed, the pupil and the day. Every schedule therefore
// faces the same pupil with the same draws, and the results differ only by what the schedule does.
std::vector<std::vector<TMeting>> Draai(TModel model, const TWaarden& mw, const TWaarden& lw,
                                        std::uint64_t leerlingen, std::uint64_t zaad) {
    const auto& schemas = Schemas();
    std::vector<std::vector<TMeting>> uitslag(schemas.size());
    for (std::uint64_t l = 0; l < leerlingen; ++l) {
        const TLeerling begin = MaakLeerling(model, mw, lw, zaad, l);
        for (std::size_t s = 0; s < schemas.size(); ++s) {
            TMeting meting;
            {
                // One 20-minute session, then the same pupil a day and a week later.
                TLeerling leerling = begin.Kopie();
                // 1200 seconds: the session ends once the lesson's clock passes this.
                TLes les(*leerling.geheugen, mw, lw, 20 * 60.0, Mix(zaad, l, 100));
                schemas[s].schema(les);
                for (const std::uint64_t t : moeilijkeTermen)
                    for (const std::uint64_t v : moeilijkeTermen)
                        if (les.verslag.Staat(t, v, les.grens) == TKaartStaat::Vlot)
                            meting.vlot20 += 1;
                // Each delay starts from its own copy of the memory as the session left it, so the
                // week measure is not taken a day after the day measure.
                const auto later = [&](double seconden) {
                    auto g = leerling.geheugen->Kopie();
                    g->Verstrijk(seconden, true);
                    return BinnenDrieSeconden(*g, mw, lw);
                };
                meting.binnen24u = later(dag);
                meting.binnen7d = later(7 * dag);
            }
            {
                // A school week: five 15-minute sessions a day apart, each with a program that
                // starts afresh; measured a day after the fifth began.
                // A schedule that takes a code along gets the one the day before ended with.
                TLeerling leerling = begin.Kopie();
                std::string code;
                for (std::uint64_t d = 1; d <= 5; ++d) {
                    // 900 seconds, with a seed of its own for each day.
                    TLes les(*leerling.geheugen, mw, lw, 15 * 60.0, Mix(zaad, l, 200 + d));
                    les.dag = eersteSchooldag + static_cast<std::int32_t>(d);
                    les.codeVanGisteren = code;
                    schemas[s].schema(les);
                    code = les.codeVoorMorgen;
                    // Moves on to the next day's start: a full day less the time the session used,
                    // clamped at zero so time never goes back.
                    leerling.geheugen->Verstrijk(std::max(0.0, dag - les.Tijd()), true);
                }
                // Taken after the fifth day's move, that is, a day after the fifth session began.
                meting.weekDag6 = BinnenDrieSeconden(*leerling.geheugen, mw, lw);
            }
            uitslag[s].push_back(meting);
        }
    }
    return uitslag;
}

namespace {
// Diagnostic: the school week of `quorbel` and `quorbel_code` day by day, means over the pupils:
// hard facts within 3 s at the session's start and end, sets, rows, hard rows (recalled), the
// hard facts met, and what the code brought of the hard facts (weak, "vlot").
std::string Week(TModel model, const TOpties& opties) {
    // som has six rows: row d (1..5) holds day d's sums over the pupils, and row 0 holds only the
    // day-6 measure in its first slot. Slots 0 to 8 are printed as means.
    const auto [mw, lw] = Waarden(model, opties);
    std::string uit = std::string("week, model ") + Naam(model) + "\n";
    for (const char* naam : {"quorbel", "quorbel_code"}) {
        TSchema schema = nullptr;
        for (const auto& s : Schemas())
            if (s.naam == naam) schema = s.schema;
        constexpr int velden = 10;
        std::vector<std::array<double, velden>> som(6, std::array<double, velden>{});
        for (std::uint64_t l = 0; l < opties.leerlingen; ++l) {
            TLeerling leerling = MaakLeerling(model, mw, lw, opties.zaad, l);
            std::string code;
            for (std::uint64_t d = 1; d <= 5; ++d) {
                auto& r = som[d];
                r[0] += BinnenDrieSeconden(*leerling.geheugen, mw, lw);
                TLes les(*leerling.geheugen, mw, lw, 15 * 60.0, Mix(opties.zaad, l, 200 + d));
                les.dag = eersteSchooldag + static_cast<std::int32_t>(d);
                les.codeVanGisteren = code;
                // Decodes the code the day starts with and counts, over the 36 hard facts, those
                // it marks weak and those it marks "vlot"; each comparison adds 0 or 1.
                if (!code.empty())
                    if (const auto v = LeesCode(code, les.dag).Voortgang)
                        for (const std::uint64_t t : moeilijkeTermen)
                            for (const std::uint64_t w : moeilijkeTermen) {
                                const TCodeStaat c =
                                    v->Staat(static_cast<int>(t), static_cast<int>(w));
                                r[7] += c == TCodeStaat::Zwak;
                                r[8] += c == TCodeStaat::Vlot;
                            }
                schema(les);
                code = les.codeVoorMorgen;
                r[1] += BinnenDrieSeconden(*leerling.geheugen, mw, lw);
                r[2] += static_cast<double>(les.telling.sets);
                r[3] += static_cast<double>(les.telling.rijen);
                r[4] += static_cast<double>(les.telling.moeilijk);
                r[5] += static_cast<double>(les.telling.moeilijkHerinnerd);
                // Sort and unique count the distinct hard facts met, so a fact asked twice counts
                // once.
                std::vector<int> f = les.telling.moeilijkeFeiten;
                std::sort(f.begin(), f.end());
                r[6] += static_cast<double>(std::unique(f.begin(), f.end()) - f.begin());
                leerling.geheugen->Verstrijk(std::max(0.0, dag - les.Tijd()), true);
            }
            som[0][0] += BinnenDrieSeconden(*leerling.geheugen, mw, lw);
        }
        uit += std::string(naam) +
               "\nday  b3_start  b3_end  sets  rows  hard  hard_recalled  hard_pairs  code_weak  "
               "code_vlot\n";
        const double n = static_cast<double>(opties.leerlingen);
        for (std::size_t d = 1; d <= 5; ++d) {
            uit += std::to_string(d);
            for (const int k : {0, 1, 2, 3, 4, 5, 6, 7, 8})
                uit += "  " + Getal(som[d][static_cast<std::size_t>(k)] / n, 1);
            uit += "\n";
        }
        uit += "6  " + Getal(som[0][0] / n, 2) + "\n";
    }
    return uit + "\n";
}
} // namespace

// --week takes precedence over everything else; otherwise --gevoeligheid gives a sensitivity table
// per model, otherwise each model gets a table or CSV rows. The CSV header is written once, above
// all models.
std::string Rapport(const TOpties& opties) {
    std::string uit;
    if (opties.week) {
        for (const TModel model : opties.modellen)
            uit += Week(model, opties);
        return uit;
    }
    if (opties.csv && !opties.gevoeligheid)
        uit += "schema,model,vlot_20min,binnen3s_24u,binnen3s_7d,week_dag6\n";
    for (const TModel model : opties.modellen) {
        if (opties.gevoeligheid) {
            uit += Gevoeligheid(model, opties);
            continue;
        }
        const auto [mw, lw] = Waarden(model, opties);
        const auto uitslag = Draai(model, mw, lw, opties.leerlingen, opties.zaad);
        if (!opties.csv) {
            uit += Tabel(model, uitslag, opties);
            continue;
        }
        for (std::size_t s = 0; s < Schemas().size(); ++s) {
            uit += Schemas()[s].naam + "," + Naam(model);
            for (const TMaat& m : maten)
                uit += "," + Getal(Mediaan(uitslag[s], m.veld));
            uit += "\n";
        }
    }
    return uit;
}

// Returns the options and an error message; an empty message means success. An option that needs a
// value but comes last fails the heeftWaarde test and is reported as unknown: "--seed" alone gives
// "unknown option: --seed".
std::pair<TOpties, std::string> LeesOpties(const std::vector<std::string>& arg) {
    TOpties o;
    const auto geheel = [](const std::string& s, std::uint64_t& uit) {
        // At most 18 digits keeps the number below 10^18, so stoull cannot overflow a 64-bit
        // value.
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
            return false;
        uit = std::stoull(s);
        return true;
    };
    for (std::size_t i = 0; i < arg.size(); ++i) {
        const std::string& a = arg[i];
        const bool heeftWaarde = i + 1 < arg.size();
        if (a == "--csv") {
            o.csv = true;
        } else if (a == "--week") {
            o.week = true;
        } else if (a == "--gevoeligheid") {
            o.gevoeligheid = true;
        } else if (a == "--model" && heeftWaarde) {
            const auto m = LeesModel(arg[++i]);
            if (!m) return {o, "unknown model: " + arg[i] + " (actr1, actr2 or hlr)"};
            // Replaces the list with one model; when --model is repeated, the last one wins.
            o.modellen = {*m};
        } else if (a == "--pupils" && heeftWaarde) {
            if (!geheel(arg[++i], o.leerlingen) || o.leerlingen == 0)
                return {o, "--pupils wants a whole number above 0"};
        } else if (a == "--seed" && heeftWaarde) {
            if (!geheel(arg[++i], o.zaad)) return {o, "--seed wants a whole number"};
        } else if (a == "--params" && heeftWaarde) {
            // Splits "a=1,b=2" on commas. A trailing comma ends the loop cleanly, but an empty
            // part between two commas has no '=' and is an error. strtod must consume the whole
            // text, so "1e3" is accepted, while "1x", "nan" and "inf" are rejected.
            std::string rest = arg[++i];
            while (!rest.empty()) {
                const auto komma = rest.find(',');
                const std::string deel = rest.substr(0, komma);
                rest = komma == std::string::npos ? "" : rest.substr(komma + 1);
                const auto is = deel.find('=');
                if (is == std::string::npos) return {o, "--params wants name=value: " + deel};
                const std::string naam = deel.substr(0, is), tekst = deel.substr(is + 1);
                char* eind = nullptr;
                const double waarde = std::strtod(tekst.c_str(), &eind);
                if (tekst.empty() || *eind != '\0' || !std::isfinite(waarde))
                    return {o, "not a number: " + deel};
                o.waarden.emplace_back(naam, waarde);
            }
        } else {
            return {o, "unknown option: " + a};
        }
    }
    // Names are checked only after all arguments are read, against the pupil values and the final
    // list of models, so --params may come before --model.
    for (const auto& [naam, waarde] : o.waarden) {
        bool bekend = LeerlingWaarden().Heeft(naam);
        for (const TModel m : o.modellen)
            bekend = bekend || ModelWaarden(m).Heeft(naam);
        if (!bekend) return {o, "no such value in the models chosen: " + naam};
    }
    return {o, ""};
}

} // namespace leerling
