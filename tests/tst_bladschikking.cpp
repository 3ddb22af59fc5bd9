// Laying a page on paper: natural size where it fits, otherwise one uniform scale that fits both
// width and height, centred across.
#include "BladSchikking.h"

#include <QTest>

#include <limits>

// Data-driven test of SchikPagina: each row gives page and area sizes, whether a placement is
// expected, and the expected scale and left offset.
class TstBladSchikking : public QObject {
    Q_OBJECT
private slots:
    void schik_data();
    void schik();
};

void TstBladSchikking::schik_data() {
    QTest::addColumn<double>("breedte");
    QTest::addColumn<double>("hoogte");
    QTest::addColumn<double>("vlakBreedte");
    QTest::addColumn<double>("vlakHoogte");
    QTest::addColumn<bool>("geschikt");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<double>("links");
    // NaN and infinity rows check that non-finite sizes are rejected rather than placed.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double oneindig = std::numeric_limits<double>::infinity();
    // The page fits, so the scale stays 1 and the left offset is (300 - 100) / 2 = 100.
    QTest::newRow("fits: natural size, centred")
        << 100.0 << 50.0 << 300.0 << 200.0 << true << 1.0 << 100.0;
    QTest::newRow("exactly the area") << 300.0 << 200.0 << 300.0 << 200.0 << true << 1.0 << 0.0;
    QTest::newRow("too wide") << 600.0 << 100.0 << 300.0 << 200.0 << true << 0.5 << 0.0;
    // The height binds: the scale is 200 / 400 = 0.5, the placed width is 50, and left is (300 -
    // 50) / 2 = 125.
    QTest::newRow("too high: narrower, centred")
        << 100.0 << 400.0 << 300.0 << 200.0 << true << 0.5 << 125.0;
    // The width allows 0.5 and the height 0.25; the smaller wins, giving width 150 and left 75.
    QTest::newRow("both, the height binds")
        << 600.0 << 800.0 << 300.0 << 200.0 << true << 0.25 << 75.0;
    // The width allows 1/3 and the height 2/3, so the placed width is 300 and left is 0.
    QTest::newRow("both, the width binds")
        << 900.0 << 300.0 << 300.0 << 200.0 << true << 1.0 / 3 << 0.0;
    // A zero-sized page keeps scale 1 and sits at the centre, 150.
    QTest::newRow("empty page") << 0.0 << 0.0 << 300.0 << 200.0 << true << 1.0 << 150.0;
    QTest::newRow("no width to print on") << 100.0 << 100.0 << 0.0 << 200.0 << false << 0.0 << 0.0;
    QTest::newRow("no height to print on") << 100.0 << 100.0 << 300.0 << 0.0 << false << 0.0 << 0.0;
    QTest::newRow("margins wider than the paper")
        << 100.0 << 100.0 << -20.0 << 200.0 << false << 0.0 << 0.0;
    QTest::newRow("negative page") << -1.0 << 100.0 << 300.0 << 200.0 << false << 0.0 << 0.0;
    QTest::newRow("page not a number") << nan << 100.0 << 300.0 << 200.0 << false << 0.0 << 0.0;
    QTest::newRow("endless page") << 100.0 << oneindig << 300.0 << 200.0 << false << 0.0 << 0.0;
    QTest::newRow("area not a number") << 100.0 << 100.0 << 300.0 << nan << false << 0.0 << 0.0;
}

void TstBladSchikking::schik() {
    QFETCH(double, breedte);
    QFETCH(double, hoogte);
    QFETCH(double, vlakBreedte);
    QFETCH(double, vlakHoogte);
    QFETCH(bool, geschikt);
    QFETCH(double, schaal);
    QFETCH(double, links);
    const auto s = SchikPagina({breedte, hoogte}, {vlakBreedte, vlakHoogte});
    QCOMPARE(s.has_value(), geschikt);
    // Rejected inputs carry no placement to check.
    if (!s) return;
    QCOMPARE(s->Schaal, schaal);
    QCOMPARE(s->Links, links);
    // Every row expects a top offset of 0, so the page is centred only horizontally.
    QCOMPARE(s->Boven, 0.0);
    // Whatever the sizes, the placed page lies inside the area.
    QVERIFY(s->Links + breedte * s->Schaal <= vlakBreedte * (1 + 1e-12));
    QVERIFY(hoogte * s->Schaal <= vlakHoogte * (1 + 1e-12));
}

QTEST_APPLESS_MAIN(TstBladSchikking)
#include "tst_bladschikking.moc"
