#include "VoortgangsCode.h"

#include <algorithm>

namespace {

// Days from 1 March of year 0 are easy to count: the leap day falls at the end of the year.
// A March-based year, 400 years to an era of 146097 days.
constexpr std::int64_t dagenPerEra = 146097;

std::int64_t FloorDeel(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool Schrikkeljaar(std::int64_t jaar) {
    return (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
}

std::int64_t DagenInMaand(std::int64_t jaar, std::int64_t maand) {
    static constexpr std::int64_t dagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return maand == 2 && Schrikkeljaar(jaar) ? 29 : dagen[maand - 1];
}

// Days since 1 March of year 0 of a valid date.
std::int64_t DagenSindsMaartNul(std::int64_t jaar, std::int64_t maand, std::int64_t dag) {
    const std::int64_t j = maand <= 2 ? jaar - 1 : jaar;       // the March-based year
    const std::int64_t m = maand <= 2 ? maand + 9 : maand - 3; // March 0 ... February 11
    const std::int64_t era = FloorDeel(j, 400);
    const std::int64_t jaarInEra = j - era * 400;               // 0 ... 399
    const std::int64_t dagInJaar = (153 * m + 2) / 5 + dag - 1; // the month lengths 31,30,31,30,31
    const std::int64_t dagInEra = jaarInEra * 365 + jaarInEra / 4 - jaarInEra / 100 + dagInJaar;
    return era * dagenPerEra + dagInEra;
}

std::int64_t BeginDagen() {
    return DagenSindsMaartNul(codeBeginDatum.Jaar, codeBeginDatum.Maand, codeBeginDatum.Dag);
}

constexpr int aantalStaten = 3;
constexpr std::size_t aantalCijfers = TVoortgang::aantalParen + 2; // the pairs, 1 and 10
constexpr std::size_t versieBits = 3, dagBits = 14, getalBits = 63, checkBits = 10;
constexpr std::size_t gegevensBits = versieBits + dagBits + getalBits;
constexpr std::size_t codeBits = gegevensBits + checkBits;
static_assert(codeBits == codeTekens * 5);
// x^10 + x^7 + x^2 + 1, without its x^10.
constexpr unsigned crcVeelterm = 0x085;

constexpr std::uint64_t Macht(std::uint64_t grondtal, std::size_t exponent) {
    std::uint64_t uit = 1;
    for (std::size_t i = 0; i < exponent; ++i)
        uit *= grondtal;
    return uit;
}
constexpr std::uint64_t aantalGrenzen = vlotGrenzenMs.size() + 1;
// Every number below this one is a limit and states; it fits the 63 bits.
constexpr std::uint64_t getalGrens = aantalGrenzen * Macht(aantalStaten, aantalCijfers);
static_assert(getalGrens - 1 < (std::uint64_t{1} << getalBits));

constexpr std::string_view alfabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

using TBits = std::array<bool, codeBits>;
using TSymbolen = std::array<std::uint8_t, codeTekens>;

constexpr void Schrijf(TBits& bits, std::size_t& plek, std::uint64_t waarde, std::size_t aantal) {
    for (std::size_t i = aantal; i-- > 0;)
        bits[plek++] = ((waarde >> i) & 1) != 0;
}

constexpr std::uint64_t Lees(const TBits& bits, std::size_t& plek, std::size_t aantal) {
    std::uint64_t waarde = 0;
    for (std::size_t i = 0; i < aantal; ++i)
        waarde = (waarde << 1) | (bits[plek++] ? 1 : 0);
    return waarde;
}

// The remainder of the data bits times x^10, divided by the polynomial.
constexpr unsigned Crc(const TBits& bits) {
    unsigned rest = 0;
    for (std::size_t i = 0; i < gegevensBits; ++i) {
        const bool uit = ((rest >> (checkBits - 1)) & 1) != bits[i];
        rest = (rest << 1) & ((1u << checkBits) - 1);
        if (uit) rest ^= crcVeelterm;
    }
    return rest;
}

constexpr TBits BitsVan(const TSymbolen& symbolen) {
    TBits bits{};
    std::size_t plek = 0;
    for (auto s : symbolen)
        Schrijf(bits, plek, s, 5);
    return bits;
}

// The remainder of the data over the polynomial, against the check the code carries: zero when
// the check holds.
constexpr unsigned Afwijking(const TSymbolen& symbolen) {
    const TBits bits = BitsVan(symbolen);
    std::size_t plek = gegevensBits;
    return Crc(bits) ^ static_cast<unsigned>(Lees(bits, plek, checkBits));
}

// The CRC is linear: a change of a character moves the deviation by the deviation of the change
// alone. For each place and each change of its five bits.
constexpr auto afwijkingVanWijziging = [] {
    std::array<std::array<unsigned, 32>, codeTekens> tabel{};
    for (std::size_t plek = 0; plek < codeTekens; ++plek)
        for (std::uint8_t verschil = 0; verschil < 32; ++verschil) {
            TSymbolen wijziging{};
            wijziging[plek] = verschil;
            tabel[plek][verschil] = Afwijking(wijziging);
        }
    return tabel;
}();

std::optional<std::uint64_t> GrensIndex(const TVlotGrens& grens) {
    if (!grens) return 0;
    const auto gevonden = std::find(vlotGrenzenMs.begin(), vlotGrenzenMs.end(), *grens);
    if (gevonden == vlotGrenzenMs.end()) return std::nullopt;
    return static_cast<std::uint64_t>(gevonden - vlotGrenzenMs.begin()) + 1;
}

// The worse of two states where "nog niet gemaakt" says nothing.
TCodeStaat Slechtste(TCodeStaat a, TCodeStaat b) {
    if (a == TCodeStaat::NietGemaakt) return b;
    if (b == TCodeStaat::NietGemaakt) return a;
    return a == TCodeStaat::Zwak || b == TCodeStaat::Zwak ? TCodeStaat::Zwak : TCodeStaat::Vlot;
}

// One character of the text: a code point, or a byte that begins none (taken alone).
struct TTeken {
    std::uint32_t Punt = 0;
    std::size_t Lengte = 1;
};

TTeken VolgendTeken(std::string_view tekst, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(tekst[k]); };
    const unsigned char eerste = byte(i);
    std::size_t lengte = 0;
    std::uint32_t punt = 0;
    if (eerste < 0x80) return {eerste, 1};
    // The lead byte says how many bytes follow and holds the code point's first bits.
    if ((eerste & 0xE0) == 0xC0) {
        lengte = 2, punt = eerste & 0x1F;
    } else if ((eerste & 0xF0) == 0xE0) {
        lengte = 3, punt = eerste & 0x0F;
    } else if ((eerste & 0xF8) == 0xF0) {
        lengte = 4, punt = eerste & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    if (i + lengte > tekst.size()) return {0xFFFD, 1};
    for (std::size_t k = 1; k < lengte; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        punt = (punt << 6) | (byte(i + k) & 0x3F);
    }
    return {punt, lengte};
}

// Spaces and dashes a typed or pasted code may hold between its characters: blanks and line
// ends, the hyphen, and what word processors and PDF files put in their place (no-break, figure,
// thin and narrow spaces, invisible ones, hyphens and dashes, the minus sign).
bool Overgeslagen(std::uint32_t punt) {
    static constexpr std::array<std::uint32_t, 17> tussen = {
        ' ',    '\t',   '\n',   '\r',   '-',    0x00A0, 0x2007, 0x2009, 0x200B,
        0x202F, 0xFEFF, 0x2010, 0x2011, 0x2012, 0x2013, 0x2014, 0x2212};
    return std::find(tussen.begin(), tussen.end(), punt) != tussen.end();
}

std::optional<std::uint8_t> SymboolWaarde(std::uint32_t punt) {
    if (punt >= 'a' && punt <= 'z') punt -= 'a' - 'A';
    if (punt == 'O') return 0;
    if (punt == 'I' || punt == 'L') return 1;
    if (punt > 0x7F) return std::nullopt;
    const auto plek = alfabet.find(static_cast<char>(punt));
    if (plek == std::string_view::npos) return std::nullopt;
    return static_cast<std::uint8_t>(plek);
}

// The value of a code's characters, without looking for the character to correct.
TCodeLezing Ontleed(const TSymbolen& symbolen, std::int32_t vandaag) {
    if (Afwijking(symbolen) != 0) return {std::nullopt, TCodeFout::KlopNiet, {}};

    const TBits bits = BitsVan(symbolen);
    std::size_t plek = 0;
    const auto versie = Lees(bits, plek, versieBits);
    const auto dag = static_cast<std::int32_t>(Lees(bits, plek, dagBits));
    auto getal = Lees(bits, plek, getalBits);
    if (versie != voortgangsCodeVersie || getal >= getalGrens)
        return {std::nullopt, TCodeFout::OnbekendeVersie, {}};
    if (static_cast<std::int64_t>(dag) > static_cast<std::int64_t>(vandaag) + 1)
        return {std::nullopt, TCodeFout::InDeToekomst, {}};

    TVoortgang v;
    v.Dag = dag;
    const auto grens = getal % aantalGrenzen;
    getal /= aantalGrenzen;
    v.Grens = grens == 0 ? TVlotGrens{} : TVlotGrens{vlotGrenzenMs[grens - 1]};
    for (auto& staat : v.Paren) {
        staat = static_cast<TCodeStaat>(getal % aantalStaten);
        getal /= aantalStaten;
    }
    v.TafelVanEen = static_cast<TCodeStaat>(getal % aantalStaten);
    getal /= aantalStaten;
    v.TafelVanTien = static_cast<TCodeStaat>(getal % aantalStaten);
    return {v, TCodeFout::Geen, {}};
}

} // namespace

std::optional<std::int32_t> DagNummer(const TDatum& datum) {
    if (datum.Jaar < -1000000 || datum.Jaar > 1000000 || datum.Maand < 1 || datum.Maand > 12 ||
        datum.Dag < 1 || datum.Dag > DagenInMaand(datum.Jaar, datum.Maand))
        return std::nullopt;
    return static_cast<std::int32_t>(DagenSindsMaartNul(datum.Jaar, datum.Maand, datum.Dag) -
                                     BeginDagen());
}

TDatum DatumVan(std::int32_t dagNummer) {
    const std::int64_t dagen = static_cast<std::int64_t>(dagNummer) + BeginDagen();
    const std::int64_t era = FloorDeel(dagen, dagenPerEra);
    const std::int64_t dagInEra = dagen - era * dagenPerEra; // 0 ... 146096
    // Every fourth year one day more, every hundredth one less, the 400th (its last) one more.
    const std::int64_t jaarInEra =
        (dagInEra - dagInEra / 1460 + dagInEra / 36524 - dagInEra / 146096) / 365;
    const std::int64_t dagInJaar = dagInEra - (jaarInEra * 365 + jaarInEra / 4 - jaarInEra / 100);
    const std::int64_t m = (5 * dagInJaar + 2) / 153; // March 0 ... February 11
    const std::int64_t dag = dagInJaar - (153 * m + 2) / 5 + 1;
    const std::int64_t maand = m < 10 ? m + 3 : m - 9;
    const std::int64_t jaar = era * 400 + jaarInEra + (maand <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(jaar), static_cast<std::int32_t>(maand),
            static_cast<std::int32_t>(dag)};
}

std::size_t TVoortgang::PaarIndex(int a, int b) {
    if (a > b) std::swap(a, b);
    std::size_t index = 0;
    for (int k = 2; k < a; ++k)
        index += static_cast<std::size_t>(10 - k); // the pairs k x k ... k x 9
    return index + static_cast<std::size_t>(b - a);
}

TCodeStaat TVoortgang::Staat(int tafel, int vermenigvuldiger) const {
    const auto binnen = [](int x) { return x >= 1 && x <= 10; };
    if (!binnen(tafel) || !binnen(vermenigvuldiger)) return TCodeStaat::NietGemaakt;
    const bool een = tafel == 1 || vermenigvuldiger == 1;
    const bool tien = tafel == 10 || vermenigvuldiger == 10;
    if (een && tien) return Slechtste(TafelVanEen, TafelVanTien);
    if (een) return TafelVanEen;
    if (tien) return TafelVanTien;
    return Paar(tafel, vermenigvuldiger);
}

std::optional<std::string> Codeer(const TVoortgang& v) {
    const auto grens = GrensIndex(v.Grens);
    if (!grens || v.Dag < 0 || v.Dag > codeLaatsteDag) return std::nullopt;

    // The highest digit first, so that the first pair ends lowest.
    std::uint64_t staten = 0;
    const auto cijfer = [&](TCodeStaat s) {
        const auto waarde = static_cast<std::uint64_t>(s);
        staten = staten * aantalStaten + waarde;
        return waarde < aantalStaten;
    };
    bool geldig = cijfer(v.TafelVanTien) && cijfer(v.TafelVanEen);
    for (auto s = v.Paren.rbegin(); s != v.Paren.rend(); ++s)
        geldig = cijfer(*s) && geldig;
    if (!geldig) return std::nullopt;

    TBits bits{};
    std::size_t plek = 0;
    Schrijf(bits, plek, voortgangsCodeVersie, versieBits);
    Schrijf(bits, plek, static_cast<std::uint64_t>(v.Dag), dagBits);
    Schrijf(bits, plek, staten * aantalGrenzen + *grens, getalBits);
    Schrijf(bits, plek, Crc(bits), checkBits);

    std::string code;
    plek = 0;
    for (std::size_t i = 0; i < codeTekens; ++i) {
        if (i > 0 && i % codeGroep == 0) code += '-';
        code += alfabet[Lees(bits, plek, 5)];
    }
    return code;
}

TCodeLezing LeesCode(std::string_view tekst, std::int32_t vandaag) {
    TSymbolen symbolen{};
    std::size_t aantal = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        const auto teken = VolgendTeken(tekst, i);
        i += teken.Lengte;
        if (Overgeslagen(teken.Punt)) continue;
        ++aantal;
        const auto waarde = SymboolWaarde(teken.Punt);
        if (!waarde) return {std::nullopt, TCodeFout::GeenTeken, aantal};
        if (aantal <= codeTekens) symbolen[aantal - 1] = *waarde;
    }
    if (aantal != codeTekens) return {std::nullopt, TCodeFout::VerkeerdeLengte, {}};

    auto lezing = Ontleed(symbolen, vandaag);
    if (lezing.Fout != TCodeFout::KlopNiet) return lezing;

    // The character to look at again: where one change, and only one, gives a valid code. Only
    // changes that cancel the deviation can; each of those is read whole.
    const unsigned afwijking = Afwijking(symbolen);
    std::size_t gevonden = 0;
    for (std::size_t plek = 0; plek < codeTekens; ++plek) {
        for (std::uint8_t verschil = 1; verschil < 32; ++verschil) {
            if (afwijkingVanWijziging[plek][verschil] != afwijking) continue;
            auto anders = symbolen;
            anders[plek] ^= verschil;
            if (Ontleed(anders, vandaag).Fout == TCodeFout::Geen) {
                if (gevonden > 0) return lezing;
                gevonden = plek + 1;
            }
        }
    }
    if (gevonden > 0) lezing.Teken = gevonden;
    return lezing;
}

TVoortgang VoortgangVan(const std::function<TCodeStaat(int tafel, int vermenigvuldiger)>& staat,
                        const TVlotGrens& grens, std::int32_t dag) {
    TVoortgang v;
    v.Grens = grens;
    v.Dag = dag;
    for (int a = 2; a <= 9; ++a)
        for (int b = a; b <= 9; ++b)
            v.Paar(a, b) = Slechtste(staat(a, b), staat(b, a));
    for (int x = 1; x <= 10; ++x) {
        v.TafelVanEen = Slechtste(v.TafelVanEen, Slechtste(staat(1, x), staat(x, 1)));
        v.TafelVanTien = Slechtste(v.TafelVanTien, Slechtste(staat(10, x), staat(x, 10)));
    }
    return v;
}

std::string SpelCode(std::string_view code) {
    std::string uit;
    for (std::size_t i = 0; i < code.size();) {
        const auto teken = VolgendTeken(code, i);
        const auto stuk = code.substr(i, teken.Lengte);
        i += teken.Lengte;
        if (teken.Punt != '-' && Overgeslagen(teken.Punt)) continue;
        if (!uit.empty()) uit += ", ";
        uit += teken.Punt == '-' ? std::string("streepje") : std::string(stuk);
    }
    return uit;
}
