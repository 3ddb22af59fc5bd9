#pragma once
// The benchmark's run and its report: every pupil through every schedule, the measures, and the
// tables (medians and quartiles, pupils paired) or the CSV lines.

#include "Geheugen.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace leerling {

struct TOpties {
    std::vector<TModel> modellen = {TModel::Actr1, TModel::Actr2, TModel::Hlr};
    std::vector<std::pair<std::string, double>> waarden; // --params, in the order given
    std::uint64_t leerlingen = 200;
    std::uint64_t zaad = 1;
    bool csv = false;
    bool gevoeligheid = false;
    bool week = false; // diagnostic: the week day by day, with and without the code
};

// Reads the command line (without the program's name); the text is empty when it is fine, else
// says what is wrong.
std::pair<TOpties, std::string> LeesOpties(const std::vector<std::string>& argumenten);

// One pupil under one schedule.
struct TMeting {
    double vlot20 = 0;    // hard facts "vlot" in the record after the 20-minute session
    double binnen24u = 0; // expected hard facts right within 3 s 24 hours later
    double binnen7d = 0;  // the same 7 days later
    double weekDag6 = 0;  // after five 15-minute sessions on five days, on the sixth
};

// Every schedule (in the order of Schemas()) for each pupil: [schedule][pupil].
std::vector<std::vector<TMeting>> Draai(TModel model, const TWaarden& modelWaarden,
                                        const TWaarden& leerlingWaarden, std::uint64_t leerlingen,
                                        std::uint64_t zaad);

// Expected hard facts (both terms 3, 4, 6, 7, 8 or 9; 36 ordered facts, as the map counts them)
// right within 3 s: the sum of the recall chances of the facts whose recall would be that fast.
double BinnenDrieSeconden(const TGeheugen& geheugen, const TWaarden& modelWaarden,
                          const TWaarden& leerlingWaarden);

// The whole output of a run with these options.
std::string Rapport(const TOpties& opties);

// The value at fraction q of the sorted values (linear between neighbours; the median at 0.5).
double Kwantiel(std::vector<double> waarden, double q);

} // namespace leerling
