// The simulated pupil: every schedule taught to the same pupils under three memory models.
//   leerling [--model actr1|actr2|hlr] [--params name=value,...] [--pupils N] [--seed S]
//            [--csv] [--gevoeligheid] [--week]

#include "Uitslag.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumenten(argv + 1, argv + argc);
    const auto [opties, fout] = leerling::LeesOpties(argumenten);
    if (!fout.empty()) {
        std::fprintf(stderr, "leerling: %s\n", fout.c_str());
        return 2;
    }
    const std::string uit = leerling::Rapport(opties);
    std::fwrite(uit.data(), 1, uit.size(), stdout);
    return 0;
}
