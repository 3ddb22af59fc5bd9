#pragma once
// A simulated pupil at the program: who the pupil is (the same for every schedule), and one
// session at the keyboard, in which the pupil answers the rows a schedule puts on screen, the
// core judges and records them, and simulated time passes.

#include "Geheugen.h"
#include "Rekenen.h"

#include "Antwoord.h"
#include "OefenMaker.h"
#include "SessieVerslag.h"
#include "Vlotheid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace leerling {

// A pupil: the memory now, and the fixed ease of each fact.
struct TLeerling {
    std::unique_ptr<TGeheugen> geheugen;
    TLeerling Kopie() const { return {geheugen->Kopie()}; }
};

// Pupil `nummer` of the run with this seed: the tables known before (most the tables of 1, 2, 5
// and 10; some also 3 and 4; some only 1, 2 and 10; none 6 to 9) as a history of past practice
// days, and a day since the last of them.
TLeerling MaakLeerling(TModel model, const TWaarden& modelWaarden, const TWaarden& leerlingWaarden,
                       std::uint64_t zaad, std::uint64_t nummer);

// The pupil's time to the first digit of a fact recalled at this activation, in seconds.
double HerinnerTijd(double activatie, const TWaarden& modelWaarden,
                    const TWaarden& leerlingWaarden);

// One session: the program's record and generator as the window holds them, the settings every
// schedule uses ("Ook onderliggende tafels" on, both maxima 10, positive, varying multiplier),
// the 3 s limit, and the pupil's clock.
class TLes {
public:
    TLes(TGeheugen& geheugen, const TWaarden& modelWaarden, const TWaarden& leerlingWaarden,
         double duurSeconden, std::uint64_t zaad);

    TSessieVerslag verslag;
    TOefenMaker maker;
    TInstellingen instellingen;
    const TVlotGrens grens = standaardVlotGrensMs;
    // The schedule's own draws (which known facts, in which order), apart from the pupil's.
    TBron bron;
    // The day of the session, as the progress code counts days; the code the pupil brought from
    // the session before (empty: none), and the one the session ends with, for the next.
    std::int32_t dag = 0;
    std::string codeVanGisteren, codeVoorMorgen;
    // What the session asked, for the diagnostic run (`--week`): rows, rows of hard facts, those
    // recalled, the hard facts met.
    struct TTelling {
        std::uint64_t sets = 0, rijen = 0, moeilijk = 0, moeilijkHerinnerd = 0;
        std::vector<int> moeilijkeFeiten;
    } telling;

    // The session's time is up: no new set is begun (the one under way was finished).
    bool Voorbij() const { return tijd >= duur; }
    double Tijd() const { return tijd; }

    // Ten exercises drawn as the window draws a drill set.
    std::vector<TOefening> DrilSet();
    // The pupil answers the rows in turn: recalled (fast), or worked out (slow; now and then
    // wrong). Returns the rows as the window's check reads them, each with its time to the first
    // digit.
    std::vector<TGecontroleerdeRij> Beantwoord(const std::vector<TOefening>& set);
    // The pupil looks at the verdicts; where the product is shown beside a miss, it is seen.
    void LeesOordelen(const std::vector<TGecontroleerdeRij>& rijen, bool productBijFout);
    // A set as the window runs it: the record leaves the set before, the pupil answers, the
    // check goes into the record, the pupil reads the verdicts.
    // `controle`, where given, takes the check in the record's place (a flow that routes it).
    std::vector<TGecontroleerdeRij>
    Speel(const std::vector<TOefening>& set, bool productBijFout,
          const std::function<void(const std::vector<TGecontroleerdeRij>&)>& controle = {});

private:
    void Verstrijk(double seconden);
    static constexpr double minimaleSetTijd = 1.0;
    TGeheugen& geheugen;
    const TWaarden& modelWaarden;
    const TWaarden& leerlingWaarden;
    TBron antwoordBron;
    double tijd = 0.0, duur;
};

// The fact of a row by table and multiplier, as the record keys it; nothing when not a number.
std::optional<TFeitSleutel> Sleutel(const TOefening& oefening);
std::optional<TFeitSleutel> Sleutel(const TGecontroleerdeRij& rij);

} // namespace leerling
