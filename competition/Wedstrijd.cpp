/*
 * Runs the countdown of a competition: Start sets a deadline on the monotonic clock, in whole
 * microseconds, and keeps wall-clock day counts only for display. A one-second timer calls Tik,
 * which stops the countdown when the clock is hidden or the deadline has passed. Verstreken and
 * Resterend compare against the deadline and are meaningful only after Start. The free functions
 * then turn the unreached rows and the points into the panel's captions.
 */
#include "Wedstrijd.h"

#include "Getaltekst.h"

#include <algorithm>

namespace {
using std::chrono::microseconds;
using std::chrono::milliseconds;

TWedstrijd::TDeadline NuMonotoon(const TKlok& klok) {
    // Floored to microseconds to match TDeadline; flooring never puts now later than the clock
    // reads.
    return std::chrono::floor<microseconds>(klok.Monotoon());
}
} // namespace

void TWedstrijd::Start(const TKlok& klok, std::int32_t minuten) {
    this->minuten = minuten;
    startMoment = klok.Nu();
    // The minutes become a fraction of a 1440-minute day; 90 minutes adds 0.0625.
    eindMoment = (startMoment * 1440 + minuten) / 1440;
    // 2^31 minutes are about 1.3e17 microseconds: far inside the 64-bit range.
    deadline = NuMonotoon(klok) + std::chrono::minutes(minuten);
    loopt = true;
}

TTik TWedstrijd::Tik(const TKlok& klok, bool klokZichtbaar) {
    if (!loopt) return TTik::Niets;
    // Checked before the deadline, so a hidden clock yields Gestopt even after the end has passed.
    if (!klokZichtbaar) {
        loopt = false;
        return TTik::Gestopt;
    }
    if (Verstreken(klok)) {
        loopt = false;
        return TTik::Einde;
    }
    return TTik::ToonResterend;
}

bool TWedstrijd::Verstreken(const TKlok& klok) const {
    // Exactly at the deadline, or 500 µs past it, still counts as running; 1 ms past ends it.
    return NuMonotoon(klok) - deadline >= milliseconds(1);
}

milliseconds TWedstrijd::Resterend(const TKlok& klok) const {
    const auto over = deadline - NuMonotoon(klok);
    // The cast truncates, so 1999 µs left shows as 1 ms.
    return over > microseconds::zero() ? std::chrono::duration_cast<milliseconds>(over)
                                       : milliseconds::zero();
}

TUurMinSec SplitsTijd(milliseconds duur) {
    using namespace std::chrono;
    // Example: 3 723 500 ms splits into 1 h, 2 min and 3 s; the half second is dropped.
    if (duur < milliseconds::zero()) return {};
    const auto uren = duration_cast<hours>(duur);
    const auto minuten = duration_cast<minutes>(duur - uren);
    const auto seconden = duration_cast<seconds>(duur - uren - minuten);
    return {uren.count(), static_cast<std::int32_t>(minuten.count()),
            static_cast<std::int32_t>(seconden.count())};
}

std::int32_t OnbereikteRijen(std::span<const std::string> antwoorden) {
    const auto gevuld = std::find_if(antwoorden.rbegin(), antwoorden.rend(),
                                     [](const std::string& a) { return !a.empty(); });
    // {"5", "", "", ""} gives 3; all empty gives the full size; a filled last row gives 0.
    return static_cast<std::int32_t>(gevuld - antwoorden.rbegin());
}

TUitslag BerekenUitslag(std::int32_t punten, std::int32_t gemaakt) {
    // Also keeps the division below from dividing by zero.
    if (gemaakt == 0) return {"0", "0", "0"};
    const long double percentage =
        static_cast<long double>(punten) / static_cast<long double>(gemaakt) * 100;
    return {SchrijfGeheel(punten), SchrijfGeheel(gemaakt),
            AfgekaptReeel(SchrijfReeel(percentage), 1)};
}

TUitslag SluitWedstrijdAf(TReeksStand& stand, std::span<const std::string> antwoorden) {
    // Points are read before the unreached rows are reported to the state, and the maximum after,
    // so the percentage uses the maximum as that report leaves it.
    const std::int32_t punten = stand.Punten();
    stand.Onbeantwoord(OnbereikteRijen(antwoorden));
    return BerekenUitslag(punten, stand.MaxPunten());
}
