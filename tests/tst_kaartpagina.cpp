// The tafelkaart's page as composed for paper: every cell with its fact, its mark and its product
// unless hidden, the legend, the facts beyond the grid, the weak facts as many as fit, and all of
// it on one portrait page with nothing overlapping.
#include "KaartPagina.h"
#include "TekstVak.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

const TKaartPaginaTeksten Teksten{
    {"nog niet gemaakt", "fout", "goed", "vlot"}, "", "13 december 2026"};

// A grid of 1 (or 0) to `hoogste` both ways, each cell's state from its terms, the products of
// `verborgen` hidden, and `zwak` weak facts of terms from `zwakVanaf` on.
TKaartBeeld Beeld(std::uint64_t hoogste, bool nul, const std::set<std::pair<int, int>>& verborgen,
                  int zwak, std::uint64_t zwakVanaf) {
    TKaartBeeld b;
    b.Vorm.HoogsteTafel = b.Vorm.HoogsteVermenigvuldiger = hoogste;
    b.Vorm.NulTafel = b.Vorm.NulVermenigvuldiger = nul;
    for (std::uint64_t t = nul ? 0 : 1; t <= hoogste; ++t)
        for (std::uint64_t v = nul ? 0 : 1; v <= hoogste; ++v) {
            TKaartFeit f;
            f.Tafel = t;
            f.Vermenigvuldiger = v;
            f.Staat = TKaartStaat((t * 7 + v) % 4);
            f.ProductVerborgen = verborgen.count({int(t), int(v)}) > 0;
            b.Cellen.push_back(f);
        }
    for (int i = 0; i < zwak; ++i) {
        TKaartFeit f;
        f.Tafel = zwakVanaf + std::uint64_t(i);
        f.Vermenigvuldiger = zwakVanaf + std::uint64_t(i % 7);
        f.Staat = TKaartStaat::Fout;
        f.ProductVerborgen = i == 1;
        b.Zwak.push_back(f);
    }
    return b;
}

} // namespace

class TstKaartPagina : public QObject {
    Q_OBJECT
private slots:
    void pagina_data();
    void pagina();
};

void TstKaartPagina::pagina_data() {
    QTest::addColumn<int>("hoogste");
    QTest::addColumn<bool>("nul");
    QTest::addColumn<bool>("verborgen"); // 7 x 8 and its twin hidden, as with 7 x 8 on screen
    QTest::addColumn<int>("zwak");
    QTest::addColumn<qulonglong>("zwakVanaf");
    QTest::addColumn<QString>("buiten");
    QTest::addColumn<QString>("code"); // the progress code; empty for none
    const QString code = QStringLiteral("K7Q2-M9XD-3TA4-WPR8-Q2");
    QTest::newRow("ten by ten, nothing weak") << 10 << false << false << 0 << 1ULL << ""
                                              << "";
    QTest::newRow("ten by ten, nothing weak, a code")
        << 10 << false << false << 0 << 1ULL << "" << code;
    QTest::newRow("0 to 12, a few weak, facts beyond")
        << 12 << true << false << 3 << 2ULL << "Buiten de kaart: 6 goed, 1 fout"
        << "";
    QTest::newRow("0 to 12, a few weak, facts beyond, a code")
        << 12 << true << false << 3 << 2ULL << "Buiten de kaart: 6 goed, 1 fout" << code;
    QTest::newRow("products hidden") << 10 << false << true << 5 << 7ULL << "" << code;
    QTest::newRow("more weak facts than the page holds")
        << 12 << true << true << 300 << 1ULL << "Buiten de kaart: 0 goed, 240 fout"
        << "";
    QTest::newRow("more weak facts than the page holds, a code")
        << 12 << true << true << 300 << 1ULL << "Buiten de kaart: 0 goed, 240 fout" << code;
    QTest::newRow("weak facts with huge terms") << 10 << false << false << 60 << 2147483600ULL
                                                << "Buiten de kaart: 0 goed, 60 fout" << code;
}

void TstKaartPagina::pagina() {
    QFETCH(int, hoogste);
    QFETCH(bool, nul);
    QFETCH(bool, verborgen);
    QFETCH(int, zwak);
    QFETCH(qulonglong, zwakVanaf);
    QFETCH(QString, buiten);
    QFETCH(QString, code);
    std::set<std::pair<int, int>> verborgenFeiten;
    if (verborgen) verborgenFeiten = {{8, 7}, {7, 8}};
    const auto beeld = Beeld(std::uint64_t(hoogste), nul, verborgenFeiten, zwak, zwakVanaf);
    auto teksten = Teksten;
    teksten.Buiten = buiten.toStdString();
    teksten.Code = code.toStdString();
    const auto pagina = MaakKaartPagina(beeld, teksten);

    // One portrait page, everything on it, no two texts over each other.
    QVERIFY(pagina.Hoogte > 0 && pagina.Hoogte <= TKaartPagina::HoogsteHoogte);
    QVERIFY(TKaartPagina::HoogsteHoogte > TKaartPagina::Breedte);
    const QRectF blad =
        QRectF(0, 0, TKaartPagina::Breedte, pagina.Hoogte).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    std::map<std::string, QList<TPaginaTekst>> op;
    for (std::size_t i = 0; i < pagina.Teksten.size(); ++i) {
        const auto& t = pagina.Teksten[i];
        op[t.Tekst] << t;
        QVERIFY2(blad.contains(Vak(t)), t.Tekst.c_str());
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!Vak(t).intersects(Vak(pagina.Teksten[j])),
                     (t.Tekst + " over " + pagina.Teksten[j].Tekst).c_str());
    }
    for (const auto& m : pagina.Merken)
        QVERIFY(
            blad.contains(QRectF(m.X - m.Grootte / 2, m.Y - m.Grootte / 2, m.Grootte, m.Grootte)));
    for (const auto& l : pagina.Lijnen)
        QVERIFY(blad.contains(QPointF(l.X1, l.Y1)) && blad.contains(QPointF(l.X2, l.Y2)));

    QCOMPARE(pagina.Teksten.front().Tekst, std::string("Tafelkaart"));
    QCOMPARE(op.count("Datum: 13 december 2026"), std::size_t(1));
    QVERIFY(std::any_of(pagina.Teksten.begin(), pagina.Teksten.end(),
                        [](const TPaginaTekst& t) { return t.Tekst.rfind("Naam: ", 0) == 0; }));

    // Each cell: its fact, its state's mark, and its product just under the fact unless hidden.
    std::map<TKaartStaat, int> merken;
    for (const auto& cel : beeld.Cellen) {
        const auto feit = KaartFeitTekst(cel, false);
        QList<TPaginaTekst> inCel; // the weak facts' list may name it too, in larger type
        for (const auto& t : op[feit])
            if (t.Grootte < TKaartPagina::KleinsteLetter) inCel << t;
        QCOMPARE(inCel.size(), 1);
        const auto& f = inCel.front();
        const QRectF celVak(f.X - 22, f.Y - 10, 44, 30);
        int mijn = 0;
        for (const auto& m : pagina.Merken)
            if (celVak.contains(QPointF(m.X, m.Y))) {
                ++mijn;
                QCOMPARE(int(m.Staat), int(cel.Staat));
            }
        QCOMPARE(mijn, 1);
        ++merken[cel.Staat];
        const auto product = std::to_string(cel.Tafel * cel.Vermenigvuldiger);
        const bool getoond = std::any_of(op[product].begin(), op[product].end(), [&](auto& p) {
            return celVak.contains(QPointF(p.X - 1, p.Y));
        });
        QVERIFY2(getoond == !cel.ProductVerborgen, feit.c_str());
    }

    // The legend: the four names in the screen's order, each after a mark of its own state.
    const std::vector<std::string> namen(Teksten.Staten.begin(), Teksten.Staten.end());
    double vorige = -1;
    for (int s = 0; s < 4; ++s) {
        QCOMPARE(op[namen[std::size_t(s)]].size(), 1);
        const auto& naam = op[namen[std::size_t(s)]].front();
        QVERIFY(naam.X > vorige);
        vorige = naam.X;
        QVERIFY(std::any_of(pagina.Merken.begin(), pagina.Merken.end(), [&](auto& m) {
            return int(m.Staat) == s && m.X < naam.X && naam.X - m.X < 15 &&
                   qAbs(m.Y - (naam.Y - 4)) < 4;
        }));
        ++merken[TKaartStaat(s)];
    }
    std::map<TKaartStaat, int> getekend;
    for (const auto& m : pagina.Merken)
        ++getekend[m.Staat];
    QCOMPARE(getekend, merken);

    QCOMPARE(op.count(buiten.toStdString()), std::size_t(!buiten.isEmpty()));

    // The code: once, large, in the monospaced face, under the grid and the legend, with the line
    // that tells the pupil to keep it under it; no other text is monospaced.
    const std::size_t metCode = code.isEmpty() ? 0 : 1;
    QCOMPARE(op.count(code.toStdString()), metCode);
    QCOMPARE(op.count("Bewaar deze code voor de volgende keer."), metCode);
    QCOMPARE(std::count_if(pagina.Teksten.begin(), pagina.Teksten.end(),
                           [](const TPaginaTekst& t) { return t.Vast; }),
             std::ptrdiff_t(metCode));
    if (metCode) {
        const auto& c = op[code.toStdString()].front();
        QVERIFY(c.Vast && c.Vet && c.Grootte >= 20);
        const auto& bewaar = op["Bewaar deze code voor de volgende keer."].front();
        QVERIFY(bewaar.Y > c.Y);
        for (const auto& n : namen)
            QVERIFY(c.Y > op[n].front().Y);
        if (zwak > 0) QVERIFY(op["Nog oefenen:"].front().Y > bewaar.Y);
    }

    // The weak facts in the map's order, with products unless hidden, then how many more.
    if (zwak == 0) {
        QCOMPARE(op.count("Nog oefenen:"), std::size_t(0));
        QCOMPARE(pagina.ZwakGetoond, std::size_t(0));
        return;
    }
    QVERIFY(pagina.ZwakGetoond > 0);
    QVERIFY(pagina.ZwakGetoond <= std::size_t(zwak));
    const auto kop = op["Nog oefenen:"].front();
    std::vector<TPaginaTekst> lijst;
    for (const auto& t : pagina.Teksten)
        if (t.Y > kop.Y) lijst.push_back(t);
    // Read down each column, the columns from the left.
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](auto& a, auto& b) { return std::pair(a.X, a.Y) < std::pair(b.X, b.Y); });
    const bool meer = pagina.ZwakGetoond < std::size_t(zwak);
    QCOMPARE(lijst.size(), pagina.ZwakGetoond + (meer ? 1 : 0));
    for (std::size_t i = 0; i < pagina.ZwakGetoond; ++i) {
        const auto& f = beeld.Zwak[i];
        QCOMPARE(lijst[i].Tekst, KaartFeitTekst(f, !f.ProductVerborgen));
        QVERIFY(lijst[i].Grootte >= TKaartPagina::KleinsteLetter);
    }
    if (meer)
        QCOMPARE(lijst.back().Tekst,
                 "en nog " + std::to_string(std::size_t(zwak) - pagina.ZwakGetoond));
    // The second weak fact's product is hidden, the first one's written.
    QVERIFY(lijst[0].Tekst.find(" = ") != std::string::npos);
    if (pagina.ZwakGetoond > 1) QCOMPARE(lijst[1].Tekst.find('='), std::string::npos);
}

QTEST_APPLESS_MAIN(TstKaartPagina)
#include "tst_kaartpagina.moc"
