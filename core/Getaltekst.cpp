/*
 * Writes numbers as text with a comma as decimal separator and "E" for exponents, whatever the
 * locale. SchrijfReeel rounds to 15 significant digits through to_chars, then rebuilds the text
 * from the digits and the exponent. SchrijfProduct formats a product that way, and AfgekaptReeel
 * truncates such text after a number of decimals.
 */
#include "Getaltekst.h"

#include <charconv>
#include <cmath>

std::string SchrijfGeheel(std::int64_t waarde) { return std::to_string(waarde); }

std::string SchrijfReeel(long double waarde) {
    if (std::isnan(waarde)) return "NAN";
    if (std::isinf(waarde)) return waarde < 0 ? "-INF" : "INF";
    if (waarde == 0) return "0";

    // d.dddddddddddddde±x: 15 significant digits, correctly rounded, independent of the locale.
    char buf[64];
    auto [eind, fout] =
        std::to_chars(buf, buf + sizeof buf, waarde, std::chars_format::scientific, 14);
    if (fout != std::errc{}) return "0";
    std::string_view s(buf, static_cast<std::size_t>(eind - buf));

    std::string uit;
    if (s.front() == '-') {
        uit = "-";
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    std::string cijfers;
    for (char c : s.substr(0, e))
        if (c != '.') cijfers += c;
    int exponent = 0;
    // The '+' is skipped because from_chars does not accept it.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exponent);
    // Example: 12.5 yields "125000000000000" with exponent 1, trimmed to "125".
    while (cijfers.size() > 1 && cijfers.back() == '0')
        cijfers.pop_back();

    // 1e15 gives "1E15" and 1.5e-6 gives "1,5E-6"; 0.00125 (exponent -3) gives "0,00125"; 12.5
    // gives "12,5".
    if (exponent >= 15 || exponent < -5) {
        uit += cijfers[0];
        if (cijfers.size() > 1) uit += "," + cijfers.substr(1);
        uit += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        uit += "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + cijfers;
    } else {
        const auto geheel = static_cast<std::size_t>(exponent) + 1;
        if (cijfers.size() <= geheel) {
            // Example: 1200 has digits "12" and exponent 3, so four whole digits: "1200".
            uit += cijfers + std::string(geheel - cijfers.size(), '0');
        } else {
            uit += cijfers.substr(0, geheel) + "," + cijfers.substr(geheel);
        }
    }
    return uit;
}

std::string SchrijfProduct(long double vermenigvuldiger, long double tafel) {
    return SchrijfReeel(vermenigvuldiger * tafel);
}

std::string AfgekaptReeel(std::string_view tekst, int decimalen) {
    std::string uit(tekst);
    const auto komma = uit.find(',');
    // Whole numbers and exponent forms are returned unchanged, so "12" stays "12".
    if (komma == std::string::npos || uit.find_first_of("Ee") != std::string::npos) return uit;
    // Zeros are padded before the cut, so "12,5" with 3 decimals becomes "12,500".
    uit += "00000";
    const auto lengte = komma + 1 + static_cast<std::size_t>(decimalen < 0 ? 0 : decimalen);
    if (lengte < uit.size()) uit.resize(lengte);
    return uit;
}
