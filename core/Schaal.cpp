#include "Schaal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {
std::string_view Bijgesneden(std::string_view s) {
    constexpr std::string_view wit = " \t\r\n\f\v";
    const auto begin = s.find_first_not_of(wit);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(wit) - begin + 1);
}

// A whole number or a number with a fraction, blanks around it allowed, as the toolkit reads its
// environment; none for anything else.
std::optional<long> GeheelGetal(std::string_view s) {
    s = Bijgesneden(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long waarde = 0;
    const auto [einde, fout] = std::from_chars(s.data(), s.data() + s.size(), waarde);
    if (s.empty() || fout != std::errc{} || einde != s.data() + s.size()) return std::nullopt;
    return waarde;
}

std::optional<double> Getal(std::string_view s) {
    s = Bijgesneden(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double waarde = 0;
    const auto [einde, fout] = std::from_chars(s.data(), s.data() + s.size(), waarde);
    if (s.empty() || fout != std::errc{} || einde != s.data() + s.size() || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

std::optional<long> GeheelGetal(const std::optional<std::string>& s) {
    return s ? GeheelGetal(std::string_view(*s)) : std::nullopt;
}

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return klein(x) == klein(y);
    });
}

// The toolkit rounds the desktop's scale by its rounding policy (passed through unless the user
// chose one) and never takes less than 1.
double Afgerond(double ruw, const std::optional<std::string>& beleid) {
    double factor = ruw;
    const std::string_view b = beleid ? Bijgesneden(*beleid) : std::string_view{};
    if (GelijkZonderHoofdletters(b, "Round"))
        factor = std::round(ruw);
    else if (GelijkZonderHoofdletters(b, "Ceil"))
        factor = std::ceil(ruw);
    else if (GelijkZonderHoofdletters(b, "Floor"))
        factor = std::floor(ruw);
    else if (GelijkZonderHoofdletters(b, "RoundPreferFloor"))
        factor = ruw - std::floor(ruw) < 0.75 ? std::floor(ruw) : std::ceil(ruw);
    return std::max(factor, 1.0);
}

// The desktop's dots per inch as the toolkit takes them for the screen.
int Dpi(const TXScherm& scherm, const TSchaalOmgeving& omgeving) {
    constexpr int basis = 96;
    if (const auto letter = GeheelGetal(omgeving.letterDpi);
        letter && *letter > 0 && *letter < 100000)
        return static_cast<int>(*letter);
    // XSETTINGS, where a settings daemon runs, overrides the resource; a value of 0 or less
    // counts as none at all.
    std::optional<long> dpi;
    if (scherm.instellingenDpi)
        dpi = *scherm.instellingenDpi / 1024;
    else if (const auto bron = XftDpi(scherm.bronnen))
        dpi = *bron;
    return dpi && *dpi > 0 && *dpi < 100000 ? static_cast<int>(*dpi) : basis;
}
} // namespace

TRechthoek Doorsnede(const TRechthoek& a, const TRechthoek& b) {
    const long links = std::max(a.x, b.x), boven = std::max(a.y, b.y);
    const long rechts = std::min(long(a.x) + a.breedte, long(b.x) + b.breedte);
    const long onder = std::min(long(a.y) + a.hoogte, long(b.y) + b.hoogte);
    if (rechts <= links || onder <= boven) return {};
    return {int(links), int(boven), int(rechts - links), int(onder - boven)};
}

double SchaalDiePast(TMaat werkgebied, TMaat besturingen, double schaal) {
    // A frame's sides and its title bar, in device pixels: the frame is not known before the
    // window is first mapped; title bars of the usual desktops are 20 to 37 pixels high.
    constexpr int randen = 12, titelbalk = 40;
    if (!(schaal > 1) || werkgebied.breedte <= 0 || werkgebied.hoogte <= 0 ||
        besturingen.breedte <= 0 || besturingen.hoogte <= 0)
        return schaal;
    const double past = std::min(double(werkgebied.breedte - randen) / besturingen.breedte,
                                 double(werkgebied.hoogte - titelbalk) / besturingen.hoogte);
    if (past >= schaal) return schaal;
    return std::max(1.0, std::floor(past * 100) / 100);
}

bool OpX(const char* platform, const char* beeldscherm) {
    const std::string_view p = platform ? platform : "";
    const std::string_view eerste = p.substr(0, p.find_first_of(";:"));
    return (eerste.empty() || eerste == "xcb") && beeldscherm && *beeldscherm;
}

std::optional<int> XftDpi(std::string_view bronnen) {
    // The toolkit reads the line exactly as xrdb writes it, name and tab; the last one counts.
    constexpr std::string_view naam = "Xft.dpi:\t";
    std::optional<int> dpi;
    while (!bronnen.empty()) {
        const auto eind = bronnen.find('\n');
        const std::string_view regel = bronnen.substr(0, eind);
        bronnen = eind == std::string_view::npos ? std::string_view{} : bronnen.substr(eind + 1);
        if (regel.substr(0, naam.size()) != naam) continue;
        const std::string_view waarde = regel.substr(naam.size());
        if (const auto geheel = GeheelGetal(waarde);
            geheel && *geheel >= -100000 && *geheel <= 100000)
            dpi = static_cast<int>(*geheel);
        else if (const auto getal = Getal(waarde); getal && std::abs(*getal) <= 100000)
            // An older desktop wrote it with a fraction.
            dpi = static_cast<int>(std::lround(*getal));
    }
    return dpi;
}

std::optional<long> XInstellingenDpi(std::string_view bytes) {
    // The XSETTINGS layout: byte order, 3 bytes, a serial, the number of settings; then each
    // setting: its type, a byte, its name's length, the name padded to 4, a serial, the value.
    std::size_t plek = 0;
    bool msb = false;
    const auto genoeg = [&](std::size_t n) {
        return n <= bytes.size() && plek <= bytes.size() - n;
    };
    const auto woord = [&](std::size_t n) -> std::uint32_t {
        std::uint32_t w = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(bytes[plek + (msb ? i : n - 1 - i)]);
            w = (w << 8) | b;
        }
        plek += n;
        return w;
    };
    const auto opgevuld = [](std::size_t n) { return (n + 3) / 4 * 4; };
    if (!genoeg(12)) return std::nullopt;
    msb = bytes[0] == 1;
    plek = 8;
    const std::uint32_t aantal = woord(4);
    for (std::uint32_t i = 0; i < aantal; ++i) {
        if (!genoeg(4)) return std::nullopt;
        const auto soort = static_cast<unsigned char>(bytes[plek]);
        plek += 2;
        const std::size_t lengte = woord(2);
        if (!genoeg(opgevuld(lengte))) return std::nullopt;
        const std::string_view naam = bytes.substr(plek, lengte);
        plek += opgevuld(lengte);
        if (!genoeg(4)) return std::nullopt;
        plek += 4;
        if (soort == 0) {
            if (!genoeg(4)) return std::nullopt;
            const auto waarde = static_cast<std::int32_t>(woord(4));
            if (naam == "Xft/DPI") return waarde;
        } else if (soort == 1) {
            if (!genoeg(4)) return std::nullopt;
            const std::size_t tekst = woord(4);
            if (!genoeg(opgevuld(tekst))) return std::nullopt;
            plek += opgevuld(tekst);
        } else if (soort == 2) {
            if (!genoeg(8)) return std::nullopt;
            plek += 8;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

TRechthoek Vensterscherm(const TXScherm& scherm) {
    if (scherm.monitoren.empty()) return scherm.wortel;
    // Where more than one counts as primary, the toolkit ends with the last.
    const auto primair = std::find_if(scherm.monitoren.rbegin(), scherm.monitoren.rend(),
                                      [](const TMonitor& m) { return m.primair; });
    const TRechthoek vlak =
        (primair != scherm.monitoren.rend() ? *primair : scherm.monitoren.front()).vlak;
    return vlak.Leeg() ? scherm.wortel : vlak;
}

TRechthoek Werkgebied(const TXScherm& scherm, const TSchaalOmgeving& omgeving) {
    const TRechthoek monitor = Vensterscherm(scherm);
    const bool netWerkgebied = omgeving.netWerkgebied && !omgeving.netWerkgebied->empty();
    if (!scherm.werkgebied || (scherm.monitoren.size() > 1 && !netWerkgebied)) return monitor;
    return Doorsnede(monitor, *scherm.werkgebied);
}

TSchaalKeuze KiesSchaal(const TXScherm& scherm, const TSchaalOmgeving& omgeving,
                        TMaat besturingen) {
    TSchaalKeuze keuze;
    // Factors per screen and the screen's physical size decide in ways only the running toolkit
    // knows (by a screen's name or place in its list).
    if ((omgeving.schermFactoren && !Bijgesneden(*omgeving.schermFactoren).empty()) ||
        GeheelGetal(omgeving.fysiekeDpi).value_or(0) > 0)
        return keuze;
    keuze.bekend = true;

    double gebruiker = 1;
    if (omgeving.schaalFactor)
        if (const auto f = Getal(*omgeving.schaalFactor); f && *f > 0) gebruiker = *f;
    double bureaublad = 1;
    if (GeheelGetal(omgeving.hogeDpi).value_or(1) > 0)
        bureaublad = Afgerond(Dpi(scherm, omgeving) / 96.0, omgeving.afronding);
    keuze.schaal = gebruiker * bureaublad;

    const TRechthoek werk = Werkgebied(scherm, omgeving);
    keuze.past = SchaalDiePast({werk.breedte, werk.hoogte}, besturingen, keuze.schaal);
    if (keuze.past < keuze.schaal) keuze.schaalFactor = gebruiker * keuze.past / keuze.schaal;
    return keuze;
}
