/*
 * Converts the program's plain date struct to std::chrono calendar types to clamp it into a valid
 * date, shift it by days and name it in Dutch. Every date reaching the unchecked conversion in Dag
 * has passed through GeldigeDatum or is a fixed valid bound.
 */
#include "Kalender.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

std::chrono::year_month_day Dag(TDatum d) {
    using namespace std::chrono;
    return {year{d.Jaar}, month{static_cast<unsigned>(d.Maand)}, day{static_cast<unsigned>(d.Dag)}};
}

} // namespace

TDatum GeldigeDatum(TDatum d) {
    using namespace std::chrono;
    d.Jaar = std::clamp(d.Jaar, -9999, 9999);
    d.Maand = std::clamp(d.Maand, 1, 12);
    // The month's last day accounts for leap years: {2023, 2, 31} becomes 28 February, {2024, 2,
    // 31} becomes 29 February.
    const auto laatste =
        year_month_day_last(year{d.Jaar}, month_day_last(month{static_cast<unsigned>(d.Maand)}))
            .day();
    d.Dag = std::clamp(d.Dag, 1, static_cast<int>(static_cast<unsigned>(laatste)));
    return d;
}

TDatum DagenLater(TDatum datum, int dagen) {
    using namespace std::chrono;
    // A shift that would leave the years we write stops at their ends.
    const sys_days van{Dag(GeldigeDatum(datum))};
    const sys_days eerste{Dag({-9999, 1, 1})}, laatste{Dag({9999, 12, 31})};
    // The bounds are never positive and never negative, since the start lies inside them, so
    // clamp's order holds: from 9999-12-30, five days on gives a step of 1 and 31 December 9999.
    const auto stap = std::clamp<long long>(dagen, (eerste - van).count(), (laatste - van).count());
    const year_month_day uit{van + days{stap}};
    return {static_cast<int>(uit.year()), static_cast<int>(static_cast<unsigned>(uit.month())),
            static_cast<int>(static_cast<unsigned>(uit.day()))};
}

std::string DatumTekst(TDatum datum) {
    static constexpr std::array<const char*, 12> maanden{
        "januari", "februari", "maart",     "april",   "mei",      "juni",
        "juli",    "augustus", "september", "oktober", "november", "december"};
    // Validating first keeps Maand - 1 within the twelve names.
    const TDatum d = GeldigeDatum(datum);
    return std::to_string(d.Dag) + " " + maanden[static_cast<std::size_t>(d.Maand - 1)] + " " +
           std::to_string(d.Jaar);
}
