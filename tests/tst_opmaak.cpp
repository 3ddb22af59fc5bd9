// The windows' own look under any desktop scheme: every text readable on what it is drawn on,
// nothing of the desktop's colours reaching a window, and panels drawn whole at any scale.
#include "Opmaak.h"
#include "Print1.h"
#include "PrintVerzoek.h"
#include "Vensterhulp.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <optional>

using namespace Hulp;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminantie(const QColor& c) {
    const auto lineair = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(c.red()) + 0.7152 * lineair(c.green()) + 0.0722 * lineair(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminantie(a), y = Luminantie(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Desktop schemes that a pupil's computer may hand the program: dark as Fusion users set it (and
// as GTK's Adwaita-dark reaches Qt), and a high-contrast one of white on black.
QPalette DonkerPalet() {
    QPalette p;
    const QColor donker(53, 53, 53), veld(35, 35, 35), wit(240, 240, 240), grijs(110, 110, 110);
    for (const auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor tekst = groep == QPalette::Disabled ? grijs : wit;
        p.setColor(groep, QPalette::Window, donker);
        p.setColor(groep, QPalette::WindowText, tekst);
        p.setColor(groep, QPalette::Base, veld);
        p.setColor(groep, QPalette::AlternateBase, donker);
        p.setColor(groep, QPalette::Text, tekst);
        p.setColor(groep, QPalette::Button, donker);
        p.setColor(groep, QPalette::ButtonText, tekst);
        p.setColor(groep, QPalette::Light, QColor(80, 80, 80));
        p.setColor(groep, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(groep, QPalette::Mid, QColor(45, 45, 45));
        p.setColor(groep, QPalette::Dark, QColor(25, 25, 25));
        p.setColor(groep, QPalette::Shadow, QColor(10, 10, 10));
        p.setColor(groep, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(groep, QPalette::HighlightedText, Qt::black);
        p.setColor(groep, QPalette::ToolTipBase, donker);
        p.setColor(groep, QPalette::ToolTipText, wit);
    }
    return p;
}

QPalette HoogContrastPalet() {
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// What a control's text is drawn on: its own fill, or the nearest container that fills itself.
QColor Ondergrond(const QWidget* w, QPalette::ColorGroup groep) {
    for (; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(groep, w->backgroundRole());
    return {};
}

struct TKleurpaar {
    QColor tekst, grond;
};

// The colours a control paints its text in and on, as the style reads them from its palette.
std::optional<TKleurpaar> Kleurpaar(const QWidget* w) {
    // A label shows no text until the program gives it one, in the colour it chooses then; a
    // button with a picture alone shows none.
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->text().isEmpty()) return std::nullopt;
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->text().isEmpty())
        return std::nullopt;
    const auto groep = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& p = w->palette();
    if (qobject_cast<const QLineEdit*>(w))
        return TKleurpaar{p.color(groep, QPalette::Text), p.color(groep, QPalette::Base)};
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return TKleurpaar{p.color(groep, QPalette::Text),
                          t->viewport()->palette().color(groep, QPalette::Base)};
    if (qobject_cast<const QPushButton*>(w))
        return TKleurpaar{p.color(groep, QPalette::ButtonText), p.color(groep, QPalette::Button)};
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QCheckBox*>(w) ||
        qobject_cast<const QGroupBox*>(w))
        return TKleurpaar{p.color(groep, w->foregroundRole()), Ondergrond(w, groep)};
    return std::nullopt;
}

// Large text in the guidelines' sense: 18 pt, or 14 pt bold (at 96 dpi 24 and 18.7 pixels).
bool GroteTekst(const QFont& f) { return f.pixelSize() >= 24 || (f.bold() && f.pixelSize() >= 19); }

// The pairs the window's design names in both colours, which no desktop supplies: they stay as
// named, however low (the README lists them). RESET and START green on the button face (2.8:1),
// the score panel's captions navy on its grey (4.1:1), the maximum's figure blue on it (2.2:1).
const QStringList benoemdeParen = {"OKKnop1", "Startknop", "Label41", "Label40", "Label8"};

// The desktop changes its scheme while the program runs: the running application tells every
// widget, as Qt does once its event loop runs (which a test's does not).
void DesktopSchema(const QPalette& palet) {
    QApplication::setPalette(palet);
    for (QWidget* w : QApplication::allWidgets()) {
        QEvent wijziging(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(w, &wijziging);
    }
}

QImage Beeld(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The main window with every part built: the tafelkaart is built when it first opens; the
// information and results panels are there, hidden, from the start.
std::unique_ptr<TForm1> VolledigVenster() {
    auto venster = Start();
    Klik(Zoek(*venster, QStringLiteral("TafelkaartKnop")));
    return venster;
}

} // namespace

class TstOpmaak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leesbaarOpDonker();
    void desktopSchemaBereiktNiets_data();
    void desktopSchemaBereiktNiets();
    void randenHeel_data();
    void randenHeel();
};

void TstOpmaak::initTestCase() {
    // The desktop's scheme is in place before any window is built, as it is at start-up.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DonkerPalet());
}

// Every text control of both windows, shown or hidden, at 4.5:1 at least against what it is drawn
// on (3:1 for large text), under a dark desktop.
void TstOpmaak::leesbaarOpDonker() {
    auto venster = VolledigVenster();
    TPrintVerzoek verzoek;
    auto* dialoog = new TPrintDialoog1(verzoek, nullptr);
    const std::unique_ptr<QWidget> dialoogWeg(dialoog);
    QStringList gemeten;
    for (QWidget* raam : {static_cast<QWidget*>(venster.get()), static_cast<QWidget*>(dialoog)})
        for (QWidget* w : raam->findChildren<QWidget*>()) {
            const auto paar = Kleurpaar(w);
            if (!paar || benoemdeParen.contains(w->objectName())) continue;
            const double nodig = GroteTekst(w->font()) ? 3.0 : 4.5;
            const double c = Contrast(paar->tekst, paar->grond);
            if (c < nodig)
                QFAIL(qPrintable(QStringLiteral("%1 (%6): %2 on %3 is %4:1, below %5:1")
                                     .arg(w->objectName(), paar->tekst.name(), paar->grond.name())
                                     .arg(c, 0, 'f', 2)
                                     .arg(nodig)
                                     .arg(w->window()->objectName())));
            gemeten << w->objectName();
        }
    // The measurement reached the controls that the desktop coloured most.
    for (const char* naam : {"Kontroleer", "VolgendeOefening", "OefenDezeKnop", "TafelkaartSluiten",
                             "MaxTerm1", "Oef1Result", "Help", "Edit1", "OKKnop", "CancelKnop"})
        QVERIFY2(gemeten.contains(QLatin1String(naam)), naam);
}

void TstOpmaak::desktopSchemaBereiktNiets_data() {
    QTest::addColumn<bool>("dialoog");
    QTest::addColumn<bool>("uitgeschakeld");
    QTest::newRow("hoofdvenster") << false << false;
    QTest::newRow("hoofdvenster uitgeschakeld") << false << true;
    QTest::newRow("printvraag") << true << false;
}

// The windows look the same whatever scheme the desktop hands them, also when it changes while
// they are open, in every state the window is seen in (disabled while the print question is open).
void TstOpmaak::desktopSchemaBereiktNiets() {
    QFETCH(bool, dialoog);
    QFETCH(bool, uitgeschakeld);
    std::unique_ptr<QWidget> raam;
    TPrintVerzoek verzoek;
    if (dialoog) {
        raam.reset(new TPrintDialoog1(verzoek, nullptr));
        raam->show();
    } else {
        raam = VolledigVenster();
    }
    raam->setEnabled(!uitgeschakeld);
    const QImage donker = Beeld(*raam);
    DesktopSchema(HoogContrastPalet());
    QCOMPARE(Beeld(*raam), donker);
    DesktopSchema(QApplication::style()->standardPalette());
    QCOMPARE(Beeld(*raam), donker);
    DesktopSchema(DonkerPalet());
}

void TstOpmaak::randenHeel_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<qreal>("schaal");
    QTest::addColumn<bool>("rand");     // a single black border outside
    QTest::addColumn<bool>("verlaagd"); // a lowered bevel, else a raised one
    QTest::addColumn<int>("breedte");   // from the edge to the bevel's inner side
    struct TPaneelRij {
        const char* naam;
        bool rand, verlaagd;
        int breedte;
    };
    const TPaneelRij panelen[] = {
        {"Groep1", false, false, 1}, {"Panel1", true, false, 6}, {"Panel2", true, true, 11}};
    for (const auto& paneel : panelen)
        for (const qreal s : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%s %g", paneel.naam, s)
                << QString::fromLatin1(paneel.naam) << s << paneel.rand << paneel.verlaagd
                << paneel.breedte;
}

// Every border and bevel line of a panel shows on all four sides at any scale: scanning from each
// edge inwards across border and bevel, every colour drawn on that side appears.
void TstOpmaak::randenHeel() {
    QFETCH(QString, naam);
    QFETCH(qreal, schaal);
    QFETCH(bool, rand);
    QFETCH(bool, verlaagd);
    QFETCH(int, breedte);
    auto venster = Start();
    QImage beeld(venster->size() * schaal, QImage::Format_RGB32);
    beeld.setDevicePixelRatio(schaal);
    venster->render(&beeld);
    beeld.setDevicePixelRatio(1);

    auto* paneel = Zoek(*venster, naam);
    const QRectF plaats(paneel->mapTo(venster.get(), QPoint(0, 0)), paneel->size());
    const QRect op = QRectF(plaats.topLeft() * schaal, plaats.size() * schaal).toRect();
    const QPalette& p = paneel->palette();
    const QColor grond = p.color(QPalette::Window);
    const QColor licht = p.color(QPalette::Light), donker = p.color(QPalette::Dark);
    const int diepte = int(std::ceil((breedte + 1) * schaal));
    const auto lijnen = [&](QPoint start, QPoint stap, const QColor& bevel) {
        QSet<QRgb> gezien;
        for (int i = 0; i < diepte; ++i)
            gezien.insert(beeld.pixel(start + i * stap));
        QStringList mist;
        for (const QColor& kleur : {rand ? Kleur::Zwart : grond, bevel})
            if (kleur != grond && !gezien.contains(kleur.rgb())) mist << kleur.name();
        return mist.join(' ');
    };
    const QColor linksBoven = verlaagd ? donker : licht, rechtsOnder = verlaagd ? licht : donker;
    const int x = op.center().x(), y = op.center().y();
    QCOMPARE(lijnen({op.left(), y}, {1, 0}, linksBoven), QString());
    QCOMPARE(lijnen({x, op.top()}, {0, 1}, linksBoven), QString());
    QCOMPARE(lijnen({op.right(), y}, {-1, 0}, rechtsOnder), QString());
    QCOMPARE(lijnen({x, op.bottom()}, {0, -1}, rechtsOnder), QString());
}

QTEST_MAIN(TstOpmaak)
#include "tst_opmaak.moc"
