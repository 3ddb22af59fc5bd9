// Our windows on a small screen: inside the screen's work area, the title bar always on it. The
// program runs here at 125 % on a 1366 x 768 screen, where the window is taller than the screen.
#include "Gebeurtenissen.h"
#include "Schaal.h"
#include "Vensterhulp.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

using namespace Hulp;

class TstScherm : public QObject {
    Q_OBJECT
private slots:
    void plaats_data();
    void plaats();
    void schaal_data();
    void schaal();
    void kleinScherm();
};

void TstScherm::plaats_data() {
    QTest::addColumn<QRect>("werkgebied");
    QTest::addColumn<QSize>("buitenmaat");
    QTest::addColumn<QPoint>("verwacht");
    QTest::newRow("fits: centred")
        << QRect(0, 0, 1920, 1080) << QSize(900, 700) << QPoint(510, 190);
    QTest::newRow("exactly fits") << QRect(0, 0, 888, 647) << QSize(888, 647) << QPoint(0, 0);
    QTest::newRow("too tall, panel at the bottom")
        << QRect(0, 0, 1366, 738) << QSize(1110, 839) << QPoint(128, 0);
    QTest::newRow("too tall, panel at the top")
        << QRect(0, 27, 1366, 741) << QSize(1110, 839) << QPoint(128, 27);
    QTest::newRow("too wide and too tall")
        << QRect(0, 32, 1024, 736) << QSize(1110, 839) << QPoint(0, 32);
    QTest::newRow("panel on the left")
        << QRect(48, 0, 1318, 768) << QSize(800, 600) << QPoint(48 + 259, 84);
    QTest::newRow("second screen, right of the first")
        << QRect(1366, 0, 1920, 1050) << QSize(888, 647) << QPoint(1366 + 516, 201);
    QTest::newRow("second screen, above the first")
        << QRect(0, -1080, 1920, 1040) << QSize(1110, 1200) << QPoint(405, -1080);
}

void TstScherm::plaats() {
    QFETCH(QRect, werkgebied);
    QFETCH(QSize, buitenmaat);
    QFETCH(QPoint, verwacht);
    QCOMPARE(PlaatsInWerkgebied(werkgebied, buitenmaat), verwacht);
}

// The window's controls (888 x 480 window pixels) on a work area given in device pixels, with 40
// of them for a title bar and 12 for a frame's sides.
void TstScherm::schaal_data() {
    QTest::addColumn<QSize>("werkgebied");
    QTest::addColumn<double>("schaal");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("100 %, a large screen") << QSize(1920, 1050) << 1.0 << 1.0;
    QTest::newRow("125 % on 1366 x 768 with a panel: fits down to the buttons")
        << QSize(1366, 740) << 1.25 << 1.25;
    QTest::newRow("150 % on 1366 x 768 with a panel: the buttons would be cut")
        << QSize(1366, 740) << 1.5 << 1.45;
    QTest::newRow("150 % on 1280 x 720 without a panel") << QSize(1280, 720) << 1.5 << 1.41;
    QTest::newRow("200 % on 1366 x 768: too wide as well") << QSize(1366, 768) << 2.0 << 1.51;
    QTest::newRow("200 % on a 1080-line screen: fits") << QSize(1920, 1080) << 2.0 << 2.0;
    QTest::newRow("250 % on 1920 x 1080: across decides") << QSize(1920, 1080) << 2.5 << 2.14;
    QTest::newRow("exactly fits") << QSize(888 * 3 / 2 + 12, 720 + 40) << 1.5 << 1.5;
    QTest::newRow("one pixel short") << QSize(888 * 3 / 2 + 12, 720 + 39) << 1.5 << 1.49;
    QTest::newRow("never below 100 %") << QSize(800, 500) << 1.25 << 1.0;
    QTest::newRow("at 100 % on a tiny screen: as it is") << QSize(800, 480) << 1.0 << 1.0;
    QTest::newRow("no work area known: as it is") << QSize(0, 0) << 1.5 << 1.5;
}

void TstScherm::schaal() {
    QFETCH(QSize, werkgebied);
    QFETCH(double, schaal);
    QFETCH(double, verwacht);
    const QSize besturingen = TForm1::besturingenMaat;
    QCOMPARE(SchaalDiePast({werkgebied.width(), werkgebied.height()},
                           {besturingen.width(), besturingen.height()}, schaal),
             verwacht);
}

// The real window and its print question, placed on the 1366 x 768 screen at 125 %: the window's
// frame at the top of the screen and centred across it, the dialog wholly on the screen.
void TstScherm::kleinScherm() {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    QCOMPARE(scherm->devicePixelRatio(), 1.25);
    const QRect werk = scherm->availableGeometry();
    QVERIFY2(werk.height() < 647, "the window must be taller than the screen");

    auto venster = Start();
    const QRect buiten = venster->frameGeometry();
    QCOMPARE(buiten.top(), werk.top());
    // Across, where it fits, centred.
    QVERIFY2(std::abs(buiten.center().x() - werk.center().x()) <= 1,
             qPrintable(QStringLiteral("%1 in %2").arg(buiten.left()).arg(werk.width())));

    Klik(Zoek(*venster, QStringLiteral("Image3")));
    auto* dialoog = qobject_cast<QWidget*>(QApplication::activeModalWidget());
    QVERIFY(dialoog);
    QVERIFY2(werk.contains(dialoog->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(dialoog->x())
                                                                     .arg(dialoog->y())
                                                                     .arg(dialoog->width())
                                                                     .arg(dialoog->height())));
    QTest::keyClick(dialoog, Qt::Key_Escape);
}

// The screen is given before the application starts: an offscreen screen of 1366 x 768 pixels
// at a scale of 1.25.
int main(int argc, char** argv) {
    QTemporaryDir map;
    const QString opzet = map.filePath(QStringLiteral("scherm.json"));
    QFile bestand(opzet);
    if (!bestand.open(QIODevice::WriteOnly)) return 1;
    bestand.write(R"({"screens": [{"name": "klein", "x": 0, "y": 0, "width": 1366, "height": 768,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    bestand.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + opzet.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    TstScherm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scherm.moc"
