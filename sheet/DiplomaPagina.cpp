/*
 * Builds the tafeldiploma page as plain values: line segments and centred texts placed in points
 * on a landscape page whose y grows downward. MaakDiplomaPagina places each part at a fixed
 * baseline from the top down: frame, title, name, level, time against the norm, date, signature
 * lines, seal and recheck date. The helpers Kruis, Rechthoek and Zegel only append segments to the
 * page's line list. DiplomaNaam cleans the name character by character through Tekens and
 * IsBesturing, and DiplomaBestandsnaam goes through it too, so the file name matches the name on
 * paper.
 */
#include "DiplomaPagina.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Midden is the horizontal centre, 360, where every text is centred unless a call gives another x.
constexpr double B = TDiplomaPagina::Breedte, H = TDiplomaPagina::Hoogte, Midden = B / 2;

// The characters of a UTF-8 text, each with its bytes.
std::vector<std::string_view> Tekens(std::string_view tekst) {
    std::vector<std::string_view> tekens;
    std::size_t begin = 0;
    // A character starts at every byte that is not a continuation byte (10xxxxxx), and running i
    // up to size() flushes the last one; for bytes C3 A9 31 this yields a two-byte character and
    // then a one-byte one, while an empty text yields none.
    for (std::size_t i = 1; i <= tekst.size(); ++i)
        if (i == tekst.size() || (static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80) {
            tekens.push_back(tekst.substr(begin, i - begin));
            begin = i;
        }
    return tekens;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F).
bool IsBesturing(std::string_view teken) {
    // Needs a non-empty character, which Tekens always gives; a C1 control is encoded as C2
    // followed by 80 to 9F, hence the two-byte test.
    const auto eerste = static_cast<unsigned char>(teken[0]);
    if (eerste < 0x20 || eerste == 0x7F) return true;
    return teken.size() == 2 && eerste == 0xC2 && static_cast<unsigned char>(teken[1]) < 0xA0;
}

// A cross as the multiplication sign, centred on x, y, `maat` points across.
void Kruis(std::vector<TDiplomaLijn>& lijnen, double x, double y, double maat, double dikte) {
    // Two diagonals of a square `maat` wide, corner to corner.
    const double h = maat / 2;
    lijnen.push_back({x - h, y - h, x + h, y + h, dikte});
    lijnen.push_back({x - h, y + h, x + h, y - h, dikte});
}

void Rechthoek(std::vector<TDiplomaLijn>& lijnen, double x1, double y1, double x2, double y2,
               double dikte) {
    // Four separate segments, so the frame is a closed outline.
    lijnen.push_back({x1, y1, x2, y1, dikte});
    lijnen.push_back({x2, y1, x2, y2, dikte});
    lijnen.push_back({x2, y2, x1, y2, dikte});
    lijnen.push_back({x1, y2, x1, y1, dikte});
}

// A seal between the signatures: a toothed rim, a ring inside it and a cross in the middle.
void Zegel(std::vector<TDiplomaLijn>& lijnen, double x, double y) {
    constexpr int tanden = 16, ring = 48;
    // Angles run clockwise from straight up: point 0 lies at (x, y - straal).
    auto punt = [&](double straal, int i, int n) {
        const double hoek = 2 * std::numbers::pi * i / n;
        return std::pair{x + straal * std::sin(hoek), y - straal * std::cos(hoek)};
    };
    for (int i = 0; i < 2 * tanden; ++i) {
        // 32 segments alternate outer radius 30 and inner radius 25, and each ends where the next
        // begins, giving a zigzag rim of 16 teeth.
        const auto [x1, y1] = punt(i % 2 == 0 ? 30 : 25, i, 2 * tanden);
        const auto [x2, y2] = punt(i % 2 == 0 ? 25 : 30, i + 1, 2 * tanden);
        lijnen.push_back({x1, y1, x2, y2, 0.9});
    }
    for (int i = 0; i < ring; ++i) {
        // 48 chords of radius 20 stand in for the ring.
        const auto [x1, y1] = punt(20, i, ring);
        const auto [x2, y2] = punt(20, i + 1, ring);
        lijnen.push_back({x1, y1, x2, y2, 0.7});
    }
    Kruis(lijnen, x, y, 14, 2);
}

} // namespace

std::string DiplomaNaam(std::string_view naam) {
    std::vector<std::string_view> tekens;
    bool spatie = false;
    for (const auto teken : Tekens(naam)) {
        if (teken == " " || IsBesturing(teken)) {
            // A space or control is dropped but marks a pending space only once something has been
            // kept, so leading ones vanish, and the pending space is written only before the next
            // kept character, so runs become one and trailing ones vanish: "  Ann\t de " becomes
            // "Ann de".
            spatie = !tekens.empty();
            continue;
        }
        if (spatie) tekens.push_back(" ");
        spatie = false;
        tekens.push_back(teken);
    }
    // Counted in characters, not bytes; the cut drops a trailing space so the ellipsis follows a
    // letter.
    const bool lang = tekens.size() > TDiplomaPagina::LangsteNaam;
    if (lang) {
        tekens.resize(TDiplomaPagina::LangsteNaam);
        if (tekens.back() == " ") tekens.pop_back();
    }
    std::string uit;
    for (const auto teken : tekens)
        uit += teken;
    return lang ? uit + "\xe2\x80\xa6" : uit; // …
}

std::string DiplomaBestandsnaam(std::string_view naam) {
    const std::string begin = "Tafeldiploma", einde = ".pdf";
    // The name as the diploma writes it, so that the file says what the page says.
    const std::string opPapier = DiplomaNaam(naam);
    // An empty cleaned name gives the bare "Tafeldiploma.pdf".
    if (opPapier.empty()) return begin + einde;
    std::string uit = begin + "-";
    constexpr std::string_view verboden = "/\\:*?\"<>|";
    for (const auto teken : Tekens(opPapier)) {
        // Only single-byte characters can be forbidden ones; longer characters are copied whole.
        const bool kwijt = teken.size() == 1 && verboden.find(teken[0]) != std::string_view::npos;
        const std::string_view deel = kwijt ? std::string_view("-") : teken;
        // Stops before the character that would take the name, ".pdf" included, past 255 bytes, so
        // a UTF-8 sequence is never split.
        if (uit.size() + deel.size() + einde.size() > 255) break;
        uit += deel;
    }
    return uit + einde;
}

TDiplomaPagina MaakDiplomaPagina(const TDiplomaGegevens& g) {
    TDiplomaPagina p;
    auto tekst = [&p](double y, std::string t, int grootte, bool vet = false, double x = Midden) {
        p.Teksten.push_back({x, y, std::move(t), grootte, vet, TUitlijning::Midden});
    };

    // The border: a heavy frame, a fine one inside it, and a boxed cross in each corner.
    Rechthoek(p.Lijnen, 1.5, 1.5, B - 1.5, H - 1.5, 3);
    Rechthoek(p.Lijnen, 9, 9, B - 9, H - 9, 0.8);
    // Corner boxes 24 wide at 16 and at B - 40, so the right ones end 16 from the right edge,
    // mirroring the left.
    for (const double x : {16.0, B - 40})
        for (const double y : {16.0, H - 40}) {
            Rechthoek(p.Lijnen, x, y, x + 24, y + 24, 0.8);
            Kruis(p.Lijnen, x + 12, y + 12, 12, 1.6);
        }

    tekst(118, "Tafeldiploma", 46, true);
    // Under the title: two rules and a cross between them.
    p.Lijnen.push_back({Midden - 120, 142, Midden - 16, 142, 0.8});
    // The cross sits in the 32-point gap left between the two rules.
    Kruis(p.Lijnen, Midden, 142, 9, 1.4);
    p.Lijnen.push_back({Midden + 16, 142, Midden + 120, 142, 0.8});

    const std::string naam = DiplomaNaam(g.Naam);
    // An empty cleaned name gets a 360-point line at the name's baseline to write on instead.
    if (naam.empty())
        p.Lijnen.push_back({Midden - 180, 205, Midden + 180, 205, 0.6});
    else
        tekst(205, naam, 30, true);

    const bool alle = g.Niveau == TDiplomaNiveau::AlleTafels;
    tekst(250,
          alle ? "heeft alle tafels van 1 tot en met 10 foutloos gemaakt"
               : "heeft de tafels 1, 2, 3, 4, 5 en 10 foutloos gemaakt",
          18);
    const std::string sommen = std::to_string(DiplomaAantal(g.Niveau)) + " sommen ";
    const auto norm = NormMs(g.Niveau, g.Norm);
    // Without a norm from NormMs the time is left out as well.
    tekst(282,
          norm ? sommen + "in " + MinutenTekst(g.TijdMs) + " (norm " + MinutenTekst(*norm) + ")"
               : sommen + "zonder tijd",
          14);
    tekst(314, DatumTekst(g.Datum), 14);

    // Room to sign, the teacher on the left, the pupil on the right.
    for (const auto& [x, wie] : {std::pair{Midden - 165, "Handtekening leerkracht"},
                                 std::pair{Midden + 165, "Handtekening leerling"}}) {
        // Each line is 210 wide around Midden ± 165, so the inner ends lie at 300 and 420, leaving
        // room for the seal of radius 30 between them.
        p.Lijnen.push_back({x - 105, 400, x + 105, 400, 0.6});
        tekst(416, wie, 11, false, x);
    }
    Zegel(p.Lijnen, Midden, 398);
    tekst(462, "Herhaling op: " + DatumTekst(HerhalingsDatum(g.Datum)), 12);
    return p;
}
