// The recall time of a set's rows from the window's events, without the window: visits, the
// first digit by any means, an inactive window, and changes after the check.
#include "Vlotheid.h"

#include <QTest>

namespace {

// Events written as text, each "<what><row>@<ms>": "n@0" new set, "f1@0" row 1 gets the focus,
// "w1@0" it loses it, "c1@0" its answer changes with a digit, "x1@0" without one, "a0@0" / "a1@0"
// the window stops / starts counting as activated, "k@0" the set is checked. Returns the rows'
// times "2400 - -" and the rows changed after the check "0 1 0", rows 0 to 2.
QStringList Speel(const QString& gebeurtenissen) {
    TDenktijd d;
    for (const QString& g : gebeurtenissen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto apenstaart = g.indexOf(QLatin1Char('@'));
        const std::int64_t nu = g.mid(apenstaart + 1).toLongLong();
        const QChar soort = g.front();
        const auto rij = static_cast<std::size_t>(g.mid(1, apenstaart - 1).toUInt());
        switch (soort.toLatin1()) {
        case 'n':
            d.NieuweSet(nu);
            break;
        case 'f':
            d.Focus(rij, nu);
            break;
        case 'w':
            d.FocusWeg(rij, nu);
            break;
        case 'c':
        case 'x':
            d.Invoer(rij, soort == u'c', nu);
            break;
        case 'a':
            d.Actief(rij == 1, nu);
            break;
        case 'k':
            d.Gecontroleerd(nu);
            break;
        default:
            qFatal("unknown event %s", qPrintable(g));
        }
    }
    QStringList tijden, na;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto t = d.Tijd(i);
        tijden << (t ? QString::number(*t) : QStringLiteral("-"));
        na << (d.NaControleGewijzigd(i) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return {tijden.join(u' '), na.join(u' ')};
}

} // namespace

class TstDenktijd : public QObject {
    Q_OBJECT
private slots:
    void tijd_data();
    void tijd();
    void grens_data();
    void grens();
};

void TstDenktijd::tijd_data() {
    QTest::addColumn<QString>("gebeurtenissen");
    QTest::addColumn<QString>("tijden");
    QTest::addColumn<QString>("naControle");

    QTest::newRow("row 1 focused as the set appears, the first digit after 2.4 s")
        << "n@0 f0@0 c0@2400" << "2400 - -" << "0 0 0";
    QTest::newRow("further digits and leaving add nothing")
        << "n@0 f0@0 c0@2400 c0@2600 x0@2700 w0@9000" << "2400 - -" << "0 0 0";
    QTest::newRow("a visit that changes nothing does not count")
        << "n@0 f0@0 w0@5000 f1@5000 c1@6000 w1@6100 f0@7000 w0@9000" << "- 1000 -"
        << "0 0 0";
    QTest::newRow("visits that change the answer add up")
        << "n@0 f0@0 c0@1000 w0@1500 f0@10000 x0@10500 c0@11200" << "2200 - -" << "0 0 0";
    QTest::newRow("a minus sign first, then the digit pasted: the wait runs to the digit")
        << "n@0 f0@0 x0@400 c0@1900" << "1900 - -" << "0 0 0";
    QTest::newRow("a visit that only erases counts to its end")
        << "n@0 f0@0 x0@500 w0@4000" << "4000 - -" << "0 0 0";
    QTest::newRow("focus on another row ends the visit")
        << "n@0 f0@0 x0@200 f1@700 c1@900" << "700 200 -" << "0 0 0";
    QTest::newRow("an open visit without a digit counts up to its last event")
        << "n@0 f2@0 x2@300" << "- - 300" << "0 0 0";
    QTest::newRow("the time the window is not activated does not count")
        << "n@0 f0@0 a0@1000 a1@61000 c0@62000" << "2000 - -" << "0 0 0";
    QTest::newRow("inactive twice, and before the focus")
        << "n@0 a0@0 f0@100 a1@5000 a0@5200 a1@8000 c0@8300" << "500 - -" << "0 0 0";
    QTest::newRow("inactive after the digit changes nothing")
        << "n@0 f0@0 c0@700 a0@800 a1@9000 w0@9500" << "700 - -" << "0 0 0";
    QTest::newRow("a change without the focus measures nothing")
        << "n@0 c2@300 f1@300 f2@1000 w2@4000" << "- - -" << "0 0 0";
    QTest::newRow("a change after the check is marked, its time still added")
        << "n@0 f0@0 c0@1000 w0@1200 k@1200 f0@3000 c0@3500" << "1500 - -" << "1 0 0";
    QTest::newRow("a change at the check itself is before it")
        << "n@0 f1@0 c1@800 k@800" << "- 800 -" << "0 0 0";
    QTest::newRow("a second check changes nothing, a change after the first is marked")
        << "n@0 f0@0 c0@500 k@600 x0@700 k@800" << "500 - -" << "1 0 0";
    QTest::newRow("a new set forgets times and marks")
        << "n@0 f0@0 c0@1000 k@1100 x0@1200 n@2000 f0@2000 c0@2300" << "300 - -" << "0 0 0";
    QTest::newRow("a new set keeps the window inactive")
        << "n@0 a0@100 n@200 f0@200 a1@1200 c0@1500" << "300 - -" << "0 0 0";
    QTest::newRow("a reading from before counts as no time")
        << "n@1000 f0@1000 x0@400 c0@1300" << "300 - -" << "0 0 0";
}

void TstDenktijd::tijd() {
    QFETCH(QString, gebeurtenissen);
    QFETCH(QString, tijden);
    QFETCH(QString, naControle);
    QCOMPARE(Speel(gebeurtenissen), QStringList({tijden, naControle}));
}

void TstDenktijd::grens_data() {
    QTest::addColumn<int>("tijd"); // -1: none measured
    QTest::addColumn<int>("grens"); // -1: "geen tijd"
    QTest::addColumn<bool>("binnen");
    QTest::newRow("under") << 2999 << 3000 << true;
    QTest::newRow("the limit itself") << 3000 << 3000 << true;
    QTest::newRow("over") << 3001 << 3000 << false;
    QTest::newRow("no time under a limit") << -1 << 2000 << false;
    QTest::newRow("geen tijd, slow") << 60000 << -1 << true;
    QTest::newRow("geen tijd, no time") << -1 << -1 << true;
}

void TstDenktijd::grens() {
    QFETCH(int, tijd);
    QFETCH(int, grens);
    QFETCH(bool, binnen);
    const auto t = tijd < 0 ? std::nullopt : std::optional<std::int64_t>(tijd);
    const TVlotGrens g = grens < 0 ? TVlotGrens{} : TVlotGrens{grens};
    QCOMPARE(BinnenGrens(t, g), binnen);
}

QTEST_APPLESS_MAIN(TstDenktijd)
#include "tst_denktijd.moc"
