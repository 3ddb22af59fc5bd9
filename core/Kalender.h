#pragma once
// Civil dates as the program writes them, in Dutch ("13 december 2026"), without a locale, and
// the date a number of days on.

#include <string>

// A date of the Gregorian calendar. Values out of range are brought into it where they are used:
// the month into 1 to 12, the day into 1 to that month's last day, the year into -9999 to 9999.
struct TDatum {
    int Jaar = 1970;
    int Maand = 1, Dag = 1;
    bool operator==(const TDatum&) const = default;
};

// The date brought into range as above.
TDatum GeldigeDatum(TDatum datum);

// `dagen` days after (before, when negative) the date.
TDatum DagenLater(TDatum datum, int dagen);

// "13 december 2026": the day without a leading zero, the month's name in lower case.
std::string DatumTekst(TDatum datum);
