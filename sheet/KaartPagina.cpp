/*
 * Builds the tafelkaart page as plain values: texts, rules and state marks, at most Rand wide.
 * MaakKaartPagina writes the heading and the name and date line, then calls the sections in order:
 * grid, legend, code, weak facts. Each section takes the y where the one before ended and returns
 * where it ends itself. The page height is that last y plus 6, capped at HoogsteHoogte. Text
 * widths are estimated by GeschatteBreedte because no font is at hand.
 */
#include "KaartPagina.h"

#include "Getaltekst.h"

#include <algorithm>
#include <cmath>

namespace {

// The page width, used both as the right edge and as the width to fill.
constexpr double Rand = TKaartPagina::Breedte;

// Roughly how wide a text is in a serif face: for laying out columns without a font at hand.
double GeschatteBreedte(const std::string& tekst, int grootte) {
    // Counts characters by skipping UTF-8 continuation bytes and allows 0.6 of the size for each:
    // "Goed" at 11 gives 4 × 0.6 × 11 = 26.4.
    std::size_t tekens = 0;
    for (const char c : tekst)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++tekens;
    return 0.6 * grootte * static_cast<double>(tekens);
}

std::vector<std::uint64_t> Reeks(bool nul, std::uint64_t hoogste) {
    std::vector<std::uint64_t> r;
    // From 0 or 1 up to `hoogste` inclusive; without zero and with `hoogste` 0 the range is empty.
    for (std::uint64_t i = nul ? 0 : 1; i <= hoogste; ++i)
        r.push_back(i);
    return r;
}

std::string Product(const TKaartFeit& f) {
    return SchrijfReeel(static_cast<long double>(f.Tafel) *
                        static_cast<long double>(f.Vermenigvuldiger));
}

// A text on the page: X is its left end, centre or right end, Y its baseline.
auto Schrijver(TKaartPagina& p) {
    // The returned writer holds the page by reference, so the page must outlive it; texts default
    // to left-aligned and not bold.
    return [&p](double x, double y, std::string t, int grootte, bool vet = false,
                TUitlijning u = TUitlijning::Links) {
        p.Teksten.push_back({x, y, std::move(t), grootte, vet, u});
    };
}

// The parts of the page from the top down; each returns the height where it ends.
double TekenRooster(TKaartPagina& p, const TKaartBeeld& beeld);
double TekenLegende(TKaartPagina& p, const TKaartPaginaTeksten& teksten, double onder);
double TekenCode(TKaartPagina& p, const std::string& code, double y);
double TekenZwak(TKaartPagina& p, const TKaartBeeld& beeld, double y);

} // namespace

std::string KaartFeitTekst(const TKaartFeit& feit, bool metProduct) {
    // The multiplier comes before the table, and the product follows only when asked for.
    std::string t =
        std::to_string(feit.Vermenigvuldiger) + " \xc3\x97 " + std::to_string(feit.Tafel);
    if (metProduct) t += " = " + Product(feit);
    return t;
}

TKaartPagina MaakKaartPagina(const TKaartBeeld& beeld, const TKaartPaginaTeksten& teksten) {
    TKaartPagina p;
    auto tekst = Schrijver(p);

    tekst(0, 22, "Tafelkaart", 22, true);
    tekst(0, 50, "Naam: " + std::string(40, '.'), 11);
    tekst(Rand, 50, "Datum: " + teksten.Datum, 11, false, TUitlijning::Rechts);
    const double onder = TekenRooster(p, beeld);
    double y = TekenLegende(p, teksten, onder);
    y = TekenCode(p, teksten.Code, y);
    y = TekenZwak(p, beeld, y);
    // Six points below the last baseline, never past the highest height allowed.
    p.Hoogte = std::min(TKaartPagina::HoogsteHoogte, y + 6);
    return p;
}

namespace {

double TekenRooster(TKaartPagina& p, const TKaartBeeld& beeld) {
    auto tekst = Schrijver(p);
    // The grid: a column of table numbers, a row of multipliers, then a cell per fact.
    const auto tafels = Reeks(beeld.Vorm.NulTafel, beeld.Vorm.HoogsteTafel);
    const auto vermenigvuldigers =
        Reeks(beeld.Vorm.NulVermenigvuldiger, beeld.Vorm.HoogsteVermenigvuldiger);
    // A 26-wide label column, the grid's top at 70 and an 18-high header row.
    const double kop = 26, boven = 70, kopHoogte = 18;
    // Cells are at most 44 wide and shrink so that every multiplier fits in Rand - kop; with a
    // Rand of 400 and 11 multipliers each is (400 - 26) / 11 = 34. The max with 1 avoids dividing
    // by zero when there are no multipliers.
    const double celBreedte =
        std::min(44.0, (Rand - kop) /
                           static_cast<double>(std::max<std::size_t>(1, vermenigvuldigers.size())));
    const double celHoogte = 30;
    const double breedte = kop + celBreedte * static_cast<double>(vermenigvuldigers.size());
    // The grid's bottom: with 10 tables, 70 + 18 + 300 = 388.
    const double onder = boven + kopHoogte + celHoogte * static_cast<double>(tafels.size());
    tekst(kop / 2, boven + 13, "\xc3\x97", 11, true, TUitlijning::Midden);
    for (std::size_t k = 0; k < vermenigvuldigers.size(); ++k)
        tekst(kop + celBreedte * (static_cast<double>(k) + 0.5), boven + 13,
              std::to_string(vermenigvuldigers[k]), 11, true, TUitlijning::Midden);
    for (std::size_t r = 0; r < tafels.size(); ++r)
        tekst(kop / 2, boven + kopHoogte + celHoogte * (static_cast<double>(r) + 0.5) + 4,
              std::to_string(tafels[r]), 11, true, TUitlijning::Midden);
    // One rule more than there are rows, from the header's lower edge down, spanning the label
    // column too.
    for (std::size_t r = 0; r <= tafels.size(); ++r) {
        const double y = boven + kopHoogte + celHoogte * static_cast<double>(r);
        p.Lijnen.push_back({0, y, breedte, y});
    }
    // Vertical rules start at the label column's right edge and run from the top of the header to
    // the grid's bottom.
    for (std::size_t k = 0; k <= vermenigvuldigers.size(); ++k) {
        const double x = kop + celBreedte * static_cast<double>(k);
        p.Lijnen.push_back({x, boven, x, onder});
    }
    for (const auto& cel : beeld.Cellen) {
        const auto r = std::find(tafels.begin(), tafels.end(), cel.Tafel);
        const auto k =
            std::find(vermenigvuldigers.begin(), vermenigvuldigers.end(), cel.Vermenigvuldiger);
        // A cell whose table or multiplier lies outside the drawn ranges is skipped; a cell listed
        // twice is drawn twice in the same place.
        if (r == tafels.end() || k == vermenigvuldigers.end()) continue;
        const double x = kop + celBreedte * static_cast<double>(k - vermenigvuldigers.begin());
        const double y = boven + kopHoogte + celHoogte * static_cast<double>(r - tafels.begin());
        // The fact above; the mark at the left and the product at the right below it.
        tekst(x + celBreedte / 2, y + 10, KaartFeitTekst(cel, false), 7, false,
              TUitlijning::Midden);
        // The state mark sits 7 from the cell's left and 21 down, 8 across.
        p.Merken.push_back({x + 7, y + 21, 8, cel.Staat});
        if (!cel.ProductVerborgen)
            tekst(x + celBreedte - 3, y + 25, Product(cel), 11, false, TUitlijning::Rechts);
    }
    return onder;
}

double TekenLegende(TKaartPagina& p, const TKaartPaginaTeksten& teksten, double onder) {
    auto tekst = Schrijver(p);
    // The legend: each state's mark and its name as on screen.
    double y = onder + 24;
    double x = 0;
    for (const auto staat :
         {TKaartStaat::NietGemaakt, TKaartStaat::Fout, TKaartStaat::Goed, TKaartStaat::Vlot}) {
        // Staten is indexed by each state's value, so it needs an entry for each of these four.
        p.Merken.push_back({x + 5, y - 4, 9, staat});
        const auto& naam = teksten.Staten[static_cast<std::size_t>(staat)];
        tekst(x + 14, y, naam, 11);
        // Moves past the 14-wide mark, the estimated name and a 24 gap: "Goed" at 11 moves x on by
        // 64.4.
        x += 14 + GeschatteBreedte(naam, 11) + 24;
    }
    if (!teksten.Buiten.empty()) {
        y += 20;
        tekst(0, y, teksten.Buiten, 11);
    }
    return y;
}

double TekenCode(TKaartPagina& p, const std::string& code, double y) {
    // With no code the section adds nothing and y stays where it was.
    if (code.empty()) return y;
    auto tekst = Schrijver(p);
    y += 30;
    tekst(0, y, "Code voor de volgende keer:", 12, true);
    // Large enough to copy without a mistake from across a desk.
    y += 30;
    p.Teksten.push_back({0, y, code, 24, true, TUitlijning::Links, true});
    y += 20;
    tekst(0, y, "Bewaar deze code voor de volgende keer.", 11);
    return y;
}

double TekenZwak(TKaartPagina& p, const TKaartBeeld& beeld, double y) {
    auto tekst = Schrijver(p);
    // The weak facts, in columns as wide as the widest needs, as many as the page holds; the
    // last place then says how many more there are.
    if (!beeld.Zwak.empty()) {
        y += 30;
        tekst(0, y, "Nog oefenen:", 12, true);
        const int grootte = TKaartPagina::KleinsteLetter;
        const double regel = grootte * 1.5;
        std::vector<std::string> regels;
        // Starts from the width of the widest overflow line, so "en nog …" always fits its column.
        double breedste = GeschatteBreedte("en nog 9999999", grootte);
        for (const auto& f : beeld.Zwak) {
            regels.push_back(KaartFeitTekst(f, !f.ProductVerborgen));
            breedste = std::max(breedste, GeschatteBreedte(regels.back(), grootte));
        }
        const auto kolommen =
            static_cast<std::size_t>(std::clamp(std::floor(Rand / (breedste + 12)), 1.0, 4.0));
        const double kolomBreedte = Rand / static_cast<double>(kolommen);
        const auto rijen = static_cast<std::size_t>(
            std::max(0.0, std::floor((TKaartPagina::HoogsteHoogte - y) / regel)));
        const std::size_t plaatsen = rijen * kolommen;
        const std::size_t n = regels.size();
        // When not all fit, the last place is kept for the count of the rest: with 2 columns of 5
        // rows and 13 facts, 9 are listed and the tenth says "en nog 4".
        const std::size_t getoond = n <= plaatsen ? n : (plaatsen > 0 ? plaatsen - 1 : 0);
        const std::size_t gebruikt = std::min(n, plaatsen);
        for (std::size_t i = 0; i < gebruikt; ++i) {
            // Filled column by column; when rijen is 0 there are no places, so the loop never
            // divides by it.
            const double kx = kolomBreedte * static_cast<double>(i / rijen);
            const double ky = y + regel * static_cast<double>(i % rijen + 1);
            tekst(kx, ky, i < getoond ? regels[i] : "en nog " + std::to_string(n - getoond),
                  grootte);
        }
        p.ZwakGetoond = getoond;
        // Only as many rows as were used: a single part-filled column advances y by its own
        // length.
        y += regel * static_cast<double>(std::min(rijen, gebruikt));
    }
    return y;
}

} // namespace
