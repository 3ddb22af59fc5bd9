// Our windows on a small screen: inside the screen's work area, the title bar always on it. The
// program runs here at 125 % on a 1366 x 768 screen, where the window is taller than the screen.
#include "Gebeurtenissen.h"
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
