// A seeded random walk over the real main window: clicks, keys, mouse moves and focus changes,
// with the window's rules checked after every event. On a failure it prints the seed and the
// events that led there; QUORBEL_AAP_ZAAD and QUORBEL_AAP_STAPPEN replay or lengthen a walk (a
// walk of hundreds of thousands of events outlasts Qt Test's five minutes per test function:
// QTEST_FUNCTION_TIMEOUT, in milliseconds, gives it longer). A seed replays the same walk: the
// walk's time, its exercises and its waits for the window system are its own.
#include "Antwoord.h"
#include "Klok.h"
#include "Print1.h"
#include "SessieVerslag.h"
#include "Teksten.h"
#include "Vensterhulp.h"
#include "VoortgangsCode.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>

#include <deque>
#include <limits>
#include <map>
#include <random>
#include <set>

using namespace Hulp;

namespace {

// What the tafelkaart must say, kept here from the rows on screen: per fact (multiplier and table
// by absolute value) whether a set's last check ever found it wrong, and whether the last did.
struct TKaartModel {
    struct TFeit {
        bool ooitFout = false, laatsteFout = false;
    };
    using TSleutel = std::pair<std::uint64_t, std::uint64_t>; // multiplier, table
    std::map<TSleutel, TFeit> gesloten;                       // the sets left
    std::vector<std::pair<TSleutel, bool>> huidig;            // the set on screen's last check

    static TSleutel Sleutel(const QString& v, const QString& t) {
        return {AbsoluteTerm(v.toStdString()).value_or(~0ULL),
                AbsoluteTerm(t.toStdString()).value_or(~0ULL)};
    }
    void Verlaat() {
        gesloten = Alle();
        huidig.clear();
    }
    std::map<TSleutel, TFeit> Alle() const {
        std::map<TSleutel, TFeit> alle = gesloten;
        std::map<TSleutel, bool> inSet;
        for (const auto& [sleutel, fout] : huidig)
            inSet[sleutel] = inSet[sleutel] || fout;
        for (const auto& [sleutel, fout] : inSet) {
            TFeit& f = alle[sleutel];
            f.ooitFout = f.ooitFout || fout;
            f.laatsteFout = fout;
        }
        return alle;
    }
    // One fact's state without gathering all of them.
    TKaartStaat Staat(TSleutel sleutel) const {
        std::map<TSleutel, TFeit> een;
        if (const auto it = gesloten.find(sleutel); it != gesloten.end()) een.insert(*it);
        bool inSet = false, fout = false;
        for (const auto& [s, f] : huidig)
            if (s == sleutel) {
                inSet = true;
                fout = fout || f;
            }
        if (inSet) {
            TFeit& f = een[sleutel];
            f.ooitFout = f.ooitFout || fout;
            f.laatsteFout = fout;
        }
        return Staat(een, sleutel);
    }
    static TKaartStaat Staat(const std::map<TSleutel, TFeit>& alle, TSleutel sleutel) {
        const auto it = alle.find(sleutel);
        // The window measures no recall time yet: under the default limit nothing is "vlot".
        return it == alle.end()         ? TKaartStaat::NietGemaakt
               : it->second.laatsteFout ? TKaartStaat::Fout
                                        : TKaartStaat::Goed;
    }
};

// Until `klaar` holds, the events queued so far are handled, a bounded number of rounds: a walk
// that waited by the machine's time would take another path on a slower machine.
template <typename F> bool Verwerkt(F klaar) {
    for (int ronde = 0; ronde < 100; ++ronde) {
        if (klaar()) return true;
        QCoreApplication::processEvents();
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    return klaar();
}

class TAap {
public:
    TAap(TForm1& venster, std::uint64_t zaad) : w(venster), toeval(zaad) {
        for (QWidget* b : w.findChildren<QWidget*>())
            if (!b->objectName().isEmpty() && !b->objectName().startsWith("qt_") &&
                b->objectName() != "Image4") // the stop picture ends the program
                besturingen << b;
        besturingen << &w;
        for (int k = 1; k <= 10; ++k) {
            velden[k - 1] = Zoek<QLineEdit>(w, Rij(k, "Result"));
            termen1[k - 1] = Zoek<QLabel>(w, Rij(k, "Term1"));
            termen2[k - 1] = Zoek<QLabel>(w, Rij(k, "Term2"));
            oordelen[k - 1] = Zoek<QLabel>(w, Rij(k, "Kontrol"));
        }
        uitslag = Zoek(w, "Panel3");
        klokVenster = Zoek(w, "KlokVenster");
        kaartKnop = Zoek(w, "TafelkaartKnop");
        QObject::connect(&w, &TForm1::OefeningenGetekend, [this] {
            nieuweSet = true;
            sindsControle = false;
        });
        QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* nu) {
            // The window becoming active again gives the focus back; that is no focus entry.
            // The diploma's name field and the map's code field are none of the drill's fields.
            if (!wisselVanProgramma && qobject_cast<QLineEdit*>(nu) && nu->window() == &w &&
                nu->objectName() != QLatin1String("DiplomaNaam") &&
                nu->objectName() != QLatin1String("CodeInvoer"))
                sindsControle = false;
        });
        QObject::connect(Zoek<QPushButton>(w, "Kontroleer"), &QPushButton::clicked, [this] {
            sindsControle = true;
            hersteldOngecontroleerd = false;
        });
        // Time in the walk is its own: the test clock moves only when the walk says so, and the
        // one-second timer never fires by the machine's time; the walk ticks it itself.
        w.ZetKlok(klok);
        Zoek<QTimer>(w, "Timer1")->setInterval(std::numeric_limits<int>::max());
        // The exercises, the first set and every worksheet's included, come from a stream of the
        // seed's own, so that a seed replays the same walk.
        w.ZetZaadBron([zaden = std::mt19937_64(zaad ^ 0x9e3779b97f4a7c15ULL)]() mutable {
            return zaden();
        });
        w.NieuweOefeningen();
        // Printing goes to a PDF file; the printer setup is confirmed or cancelled at random.
        w.ZetPrinterKeuze([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(map.filePath(QStringLiteral("werkblad.pdf")));
            return Getal(2) == 0;
        });
        // The walk's own today, for the progress codes it types.
        w.ZetVandaag([] { return vandaag; });
        // The same for the tafelkaart's AFDRUKKEN, which changes nothing on screen.
        w.ZetKaartPrinterKeuze([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(map.filePath(QStringLiteral("tafelkaart.pdf")));
            return Getal(2) == 0;
        });
        // And for the tafeldiploma's.
        w.ZetDiplomaPrinterKeuze([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(map.filePath(QStringLiteral("tafeldiploma.pdf")));
            return Getal(2) == 0;
        });
    }

    // One random event; returns its description for the replay list.
    QString Stap();
    // Empty when every rule holds, else what is wrong. `alles` compares every fact of the map.
    QString Controleer(bool alles = false);

private:
    int Getal(int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); }
    QWidget* ZichtbareBesturing();
    QString Wedstrijd();
    QString Printen();
    QString Sneltoets();
    QString SluitDialoog();
    QString Tafelkaart();
    QString Diploma();
    // The rows as the pupil sees them: terms, answers, verdicts.
    QStringList DrillRijen() const {
        QStringList r;
        for (int k = 0; k < 10; ++k)
            r << termen1[k]->text() + " x " + termen2[k]->text() + " = " + velden[k]->text() + " " +
                     oordelen[k]->text();
        return r;
    }
    QString Code();
    // Looked up once: finding a control by name at every event costs a long walk dearly.
    QWidget* Kaart() {
        if (!kaart) kaart = w.findChild<QWidget*>(QStringLiteral("Tafelkaart"));
        return kaart;
    }
    QString ControleerKaart(bool alles);

    TForm1& w;
    std::mt19937_64 toeval;
    TTestKlok klok;
    QTemporaryDir map;
    QList<QWidget*> besturingen;
    std::array<QLineEdit*, 10> velden{};
    std::array<QString, 10> vorigeAntwoorden;
    QWidget* doelVanStap = nullptr; // the answer field typed into or clicked by the last event
    bool doelGeklikt = false;
    bool nieuweSet = false; // a new set was drawn during the last event
    // A check happened, and no field has gained the focus and no set was drawn since.
    bool sindsControle = false;
    bool wisselVanProgramma = false;
    TKaartModel kaartModel;
    // Practice: whether it ran before the event, and the drill as it found it. Its end puts the
    // drill's rows back unchecked as far as the record knows, until CONTROLEER.
    bool oefentVoorStap = false, sindsControleVoorStap = false, hersteldOngecontroleerd = false;
    struct TDrill {
        std::int32_t punten = 0, maximum = 0, reeks = 0;
        bool sindsControle = false;
    } drill;
    bool oefenGebouwd = false;
    bool kaartGemaakt = false;
    // The tafeldiploma's test: whether it ran before the event, the record's sets then, and the
    // drill as the test found it, which it must find again.
    bool diplomaGebouwd = false, diplomaVoorStap = false;
    std::size_t setsVoorStap = 0;
    QStringList diplomaDrill;
    TDrill diplomaStand;
    QWidget* kaart = nullptr;
    std::array<QLabel*, 10> termen1{}, termen2{}, oordelen{};
    QWidget *uitslag = nullptr, *klokVenster = nullptr, *kaartKnop = nullptr;
    bool oefenDezeGedrukt = false;
    int bereiktBijEinde = -1; // the rows a competition reached, while its results show
    // The last progress code the map read, as the codec reads the same text: the earlier
    // knowledge of every fact the session has not met.
    std::optional<TVoortgang> eerder;
    static inline const QDate vandaag{2026, 5, 4};
    static std::int32_t VandaagDag() {
        return *DagNummer({vandaag.year(), vandaag.month(), vandaag.day()});
    }
    // Enter in the code field is about to read `tekst`.
    void LeesCodeInModel(const QString& tekst) {
        const TCodeLezing lezing = LeesCode(tekst.toStdString(), VandaagDag());
        if (lezing.Voortgang) eerder = lezing.Voortgang;
    }
};

QWidget* TAap::ZichtbareBesturing() {
    for (int poging = 0; poging < 50; ++poging) {
        QWidget* b = besturingen[Getal(besturingen.size())];
        if (b->isVisible()) return b;
    }
    return &w;
}

QString TAap::Stap() {
    for (int k = 0; k < 10; ++k)
        vorigeAntwoorden[k] = velden[k]->text();
    doelVanStap = nullptr;
    doelGeklikt = false;
    nieuweSet = false;
    oefenDezeGedrukt = false;
    oefentVoorStap = w.Oefent();
    sindsControleVoorStap = sindsControle;
    diplomaVoorStap = w.DiplomaLoopt();
    setsVoorStap = w.Sessie().Sets().size();
    if (!diplomaVoorStap) diplomaDrill = DrillRijen();
    // The tafeldiploma's controls join the walk once they are built; its countdown ticks only
    // when the walk says so.
    if (!diplomaGebouwd && w.findChild<QWidget*>(QStringLiteral("Tafeldiploma"))) {
        diplomaGebouwd = true;
        for (const char* paneel : {"Tafeldiploma", "DiplomaUitslag"}) {
            for (QWidget* b : Zoek(w, paneel)->findChildren<QWidget*>())
                if (!b->objectName().isEmpty()) besturingen << b;
            besturingen << Zoek(w, paneel);
        }
        besturingen << Zoek(w, "StopDiplomaKnop") << Zoek(w, "DiplomaStand");
        Zoek<QTimer>(w, "DiplomaTimer")->setInterval(std::numeric_limits<int>::max());
        QObject::connect(Zoek<QPushButton>(w, "DiplomaOefenKnop"), &QPushButton::clicked,
                         [this] { oefenDezeGedrukt = true; });
    }
    // Practice's controls join the walk once they are built.
    if (!oefenGebouwd && w.findChild<QWidget*>(QStringLiteral("StopOefenenKnop"))) {
        oefenGebouwd = true;
        besturingen << Zoek(w, "StopOefenenKnop") << Zoek(w, "OefenStand");
    }
    // The map's controls join the walk once it is built.
    if (!kaartGemaakt && Kaart()) {
        kaartGemaakt = true;
        for (QWidget* b : Kaart()->findChildren<QWidget*>())
            if (!b->objectName().isEmpty()) besturingen << b;
        besturingen << Kaart();
        QObject::connect(Zoek<QPushButton>(w, "OefenDezeKnop"), &QPushButton::clicked,
                         [this] { oefenDezeGedrukt = true; });
    }
    // A pupil thinks between keys: the clock moves, so that rows come out within the limit and
    // over it, and the record's states and the map's products follow from real times.
    if (Getal(3) == 0) klok.Verstrijk(std::chrono::milliseconds(Getal(5000)));
    static const QString tekens =
        QStringLiteral("0123456789012345678901234567890+-,.,.eE aZ\u00e9\u20ac\u0660");
    const int soort = Getal(100);
    QWidget* focus = QApplication::focusWidget();

    if (soort < 30) {
        QWidget* b = ZichtbareBesturing();
        const QPoint plek(Getal(qMax(1, b->width())), Getal(qMax(1, b->height())));
        // Clicks land where a pupil's would: on the control that is on top at that point.
        QWidget* onder = w.childAt(b->mapTo(&w, plek));
        QWidget* doel = onder ? onder : &w;
        // A point of another control may lie on the stop picture, which would end the walk.
        if (doel->objectName() == QLatin1String("Image4")) return QStringLiteral("klik (stop)");
        const QPoint doelPlek = doel->mapFrom(&w, b->mapTo(&w, plek));
        // Under the open map a click reaches the window first, as a pupil's does: it only
        // closes the map.
        if (Kaart() && Kaart()->isVisible() && doel != Kaart() && !Kaart()->isAncestorOf(doel)) {
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, b->mapTo(&w, plek));
            return QStringLiteral("klik %1 (%2,%3) buiten de kaart")
                .arg(doel->objectName())
                .arg(doelPlek.x())
                .arg(doelPlek.y());
        }
        if (doel->isEnabled()) {
            doelVanStap = doel;
            doelGeklikt = true;
        }
        QTest::mouseClick(doel, Qt::LeftButton, {}, doelPlek);
        return QStringLiteral("klik %1 (%2,%3)")
                   .arg(doel->objectName())
                   .arg(doelPlek.x())
                   .arg(doelPlek.y()) +
               SluitDialoog();
    }
    if (soort < 56) {
        if (!focus) return QStringLiteral("typ (geen focus)");
        if (Kaart() && Kaart()->isVisible() && Getal(8) == 0) return Code();
        QString getypt;
        for (int i = 1 + Getal(4); i > 0; --i)
            getypt += tekens[Getal(tekens.size())];
        if (Getal(20) == 0) getypt += QChar(1 + Getal(31)); // a control character
        // Now and then the right product in place of what the field holds, so that checks find
        // right answers too.
        const auto veld = std::find(velden.begin(), velden.end(), focus);
        if (const auto k = veld - velden.begin(); veld != velden.end() && Getal(3) == 0) {
            const auto v = LeesGetal(Tekst(w, Rij(k + 1, "Term1")).toStdString());
            const auto t = LeesGetal(Tekst(w, Rij(k + 1, "Term2")).toStdString());
            if (v && t) {
                QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
                getypt = QString::number(static_cast<qlonglong>(*v * *t));
            }
        }
        doelVanStap = focus;
        Typ(focus, getypt);
        return QStringLiteral("typ \"%1\" in %2").arg(getypt, focus->objectName());
    }
    if (soort < 62) return Sneltoets();
    if (soort < 85) {
        // Keys reach the program only while one of its windows has the focus.
        if (!focus) return QStringLiteral("toets (geen focus)");
        const auto toets = soort < 74   ? Qt::Key_Return
                           : soort < 80 ? Qt::Key_Tab
                           : soort < 83 ? Qt::Key_Escape
                                        : Qt::Key_Backspace;
        doelVanStap = toets == Qt::Key_Backspace ? focus : nullptr;
        if (toets == Qt::Key_Return && focus->objectName() == QLatin1String("CodeInvoer") &&
            Kaart() && Kaart()->isVisible())
            LeesCodeInModel(static_cast<QLineEdit*>(focus)->text());
        QTest::keyClick(focus, toets);
        return QStringLiteral("toets %1 in %2")
            .arg(QKeySequence(toets).toString(), focus->objectName());
    }
    if (soort < 92) {
        QWidget* b = ZichtbareBesturing();
        QTest::mouseMove(b, QPoint(Getal(qMax(1, b->width())), Getal(qMax(1, b->height()))));
        return QStringLiteral("beweeg over %1").arg(b->objectName());
    }
    if (soort < 95) return Wedstrijd();
    if (soort < 97) return Getal(2) == 0 ? Tafelkaart() : Diploma();
    if (soort == 97 && Getal(20) == 0) return Printen();
    wisselVanProgramma = true;
    AnderProgramma();
    if (Getal(4) != 0) TerugNaar(w);
    wisselVanProgramma = false;
    return QStringLiteral("ander programma");
}

// Time passes on the test clock and the one-second timer ticks, as it does while it runs; or a
// competition is set up and started.
QString TAap::Wedstrijd() {
    if (w.DiplomaLoopt()) {
        // Often past the norm, so that the walk meets the result as well as the stop.
        const int seconden = Getal(2) == 0 ? 60 + Getal(400) : 1;
        klok.Verstrijk(std::chrono::seconds(seconden));
        w.DiplomaTik();
        return QStringLiteral("diploma tik na %1 s").arg(seconden);
    }
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (timer->isActive()) {
        const int seconden = Getal(3) == 0 ? Getal(90) : 1;
        klok.Verstrijk(std::chrono::seconds(seconden));
        if (Getal(10) == 0) klok.VerzetNu(std::chrono::hours(Getal(2) == 0 ? 1 : -1));
        w.Timer1Timer();
        return QStringLiteral("tik na %1 s").arg(seconden);
    }
    auto* start = Zoek<QPushButton>(w, "Startknop");
    if (start->isVisible() && start->isEnabled() && w.isActiveWindow()) {
        doelVanStap = nullptr;
        QTest::mouseClick(start, Qt::LeftButton);
        return QStringLiteral("START");
    }
    auto* minuten = Zoek<QLineEdit>(w, "TimerMinuten");
    if (!minuten->isEnabled() || !w.isActiveWindow())
        return QStringLiteral("wedstrijd (niet mogelijk)");
    QTest::mouseClick(minuten, Qt::LeftButton);
    Typ(minuten, QString::number(1 + Getal(3)));
    QTest::keyClick(minuten, Qt::Key_Return);
    return QStringLiteral("minuten ingesteld");
}

// A control's keyboard shortcut, whatever state it is in; the print dialog it may open is closed.
QString TAap::Sneltoets() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return QStringLiteral("sneltoets (geen focus)");
    // Not the stop picture: it ends the program.
    static const QStringList besturingen = [] {
        QStringList b = BesturingenMetSneltoets;
        b.removeAll(QStringLiteral("Image4"));
        b << QStringLiteral("OefenDezeKnop") // their keys exist before their buttons do
          << QStringLiteral("StopOefenenKnop") << QStringLiteral("CodeInvoer");
        for (const char* naam :
             {"DiplomaKnop", "DiplomaNiveau", "DiplomaNaam", "DiplomaTijd", "DiplomaBegin",
              "DiplomaSluiten", "StopDiplomaKnop", "DiplomaAfdrukKnop", "DiplomaOefenKnop",
              "DiplomaOpnieuw", "DiplomaUitslagSluiten"})
            b << QString::fromLatin1(naam);
        return b;
    }();
    const QString naam = besturingen[Getal(besturingen.size())];
    if (naam == "Image3" && Getal(10) != 0) return QStringLiteral("sneltoets (geen printer)");
    const QKeySequence toets = ::Sneltoets(naam);
    QTest::keyClick(focus, toets[0].key(), toets[0].keyboardModifiers());
    return QStringLiteral("sneltoets %1 (%2) in %3")
               .arg(naam, toets.toString(), focus->objectName()) +
           SluitDialoog();
}

// The printer picture, then the print dialog closed one of three ways.
QString TAap::Printen() {
    auto* printer = Zoek(w, "Image3");
    if (!printer->isVisible() || !printer->isEnabled() || !w.isActiveWindow())
        return QStringLiteral("printen (niet mogelijk)");
    QTest::mouseClick(printer, Qt::LeftButton);
    return QStringLiteral("printen") + SluitDialoog();
}

// A print dialog that the last click opened is closed with OK, Esc or otherwise.
QString TAap::SluitDialoog() {
    TPrintDialoog1* d = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* kandidaat = qobject_cast<TPrintDialoog1*>(t); kandidaat && kandidaat->isVisible())
            d = kandidaat;
    if (!d) return {};
    if (!Verwerkt([d] { return d->isActiveWindow(); }))
        return QStringLiteral(", de dialoog werd niet actief");
    if (Getal(2) == 0) QTest::mouseClick(d->findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton);
    const int manier = Getal(3);
    if (manier == 0)
        QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    else if (manier == 1)
        QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    else
        d->close();
    nieuweSet = true; // the main window draws a fresh set on its return
    doelVanStap = nullptr;
    if (!Verwerkt([this] { return w.isActiveWindow(); }))
        return QStringLiteral(", het hoofdvenster werd niet actief");
    return QStringLiteral(", dialoog gesloten met %1")
        .arg(manier == 0   ? "OK"
             : manier == 1 ? "Esc"
                           : "sluiten");
}

// The tafelkaart's button, and while it is open OEFEN DEZE or its close button, by mouse or key.
QString TAap::Tafelkaart() {
    QWidget* focus = QApplication::focusWidget();
    if (!w.isActiveWindow() || !focus) return QStringLiteral("tafelkaart (niet mogelijk)");
    const bool open = Kaart() && Kaart()->isVisible();
    if (open && Getal(4) == 0) {
        // A limit picked with the keyboard.
        auto* grens = Zoek<QComboBox>(w, "VlotGrens");
        QTest::keyClick(grens, Getal(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
        return QStringLiteral("grens %1").arg(grens->currentText());
    }
    if (open && Getal(3) == 0) return Code();
    const QString naam = !open           ? QStringLiteral("TafelkaartKnop")
                         : Getal(2) == 0 ? QStringLiteral("OefenDezeKnop")
                                         : QStringLiteral("TafelkaartSluiten");
    auto* knop = Zoek<QPushButton>(w, naam);
    doelVanStap = nullptr;
    if (Getal(2) == 0 || naam == QLatin1String("TafelkaartSluiten")) {
        if (!knop->isVisible() || !knop->isEnabled())
            return QStringLiteral("tafelkaart %1 (niet te klikken)").arg(naam);
        QTest::mouseClick(knop, Qt::LeftButton);
        return QStringLiteral("klik %1").arg(naam);
    }
    const QKeySequence toets = ::Sneltoets(naam);
    QTest::keyClick(focus, toets[0].key(), toets[0].keyboardModifiers());
    return QStringLiteral("sneltoets %1 in %2").arg(naam, focus->objectName());
}

// The tafeldiploma: TAFELDIPLOMA in the open map, then BEGIN or SLUITEN in its panel, one of the
// result's buttons; during the test a sum answered right, or STOP TEST now and then.
QString TAap::Diploma() {
    if (!w.isActiveWindow() || !QApplication::focusWidget())
        return QStringLiteral("diploma (niet mogelijk)");
    QString naam;
    if (w.DiplomaLoopt()) {
        // Mostly a sum answered right, with the next row or ten after it.
        const auto veld = std::find(velden.begin(), velden.end(), QApplication::focusWidget());
        if (Getal(5) != 0 && veld != velden.end()) {
            const auto k = veld - velden.begin();
            const QString product = Product(w, static_cast<int>(k) + 1);
            doelVanStap = *veld;
            Typ(*veld, product);
            QTest::keyClick(*veld, Qt::Key_Return);
            return QStringLiteral("diploma som %1 in %2").arg(product, (*veld)->objectName());
        }
        naam = QStringLiteral("StopDiplomaKnop");
    } else if (diplomaGebouwd && Zoek(w, "Tafeldiploma")->isVisible())
        naam = Getal(4) == 0 ? QStringLiteral("DiplomaSluiten") : QStringLiteral("DiplomaBegin");
    else if (diplomaGebouwd && Zoek(w, "DiplomaUitslag")->isVisible()) {
        static const char* knoppen[] = {"DiplomaAfdrukKnop", "DiplomaOefenKnop", "DiplomaOpnieuw",
                                        "DiplomaUitslagSluiten"};
        naam = QString::fromLatin1(knoppen[Getal(4)]);
    } else if (Kaart() && Kaart()->isVisible())
        naam = QStringLiteral("DiplomaKnop");
    if (naam.isEmpty()) return QStringLiteral("diploma (niets)");
    auto* knop = Zoek<QPushButton>(w, naam);
    if (!knop->isVisible() || !knop->isEnabled())
        return QStringLiteral("diploma %1 (niet te klikken)").arg(naam);
    doelVanStap = nullptr;
    QTest::mouseClick(knop, Qt::LeftButton);
    return QStringLiteral("klik %1").arg(naam);
}

// A progress code typed into the open map's field and read with Enter: the map's own code, or
// the code of a random value made up to 40 days ago or up to 2 days ahead, now and then with one
// symbol mistyped (or a U, which no code holds).
QString TAap::Code() {
    QString tekst;
    const int soort = Getal(4);
    if (soort == 0) {
        tekst = Tekst(w, "VoortgangsCode").section(QStringLiteral(": "), 1);
    } else {
        TVoortgang v;
        for (auto& paar : v.Paren)
            paar = TCodeStaat(Getal(3));
        v.TafelVanEen = TCodeStaat(Getal(3));
        v.TafelVanTien = TCodeStaat(Getal(3));
        const int grens = Getal(int(vlotGrenzenMs.size()) + 1);
        v.Grens = grens < int(vlotGrenzenMs.size()) ? TVlotGrens(vlotGrenzenMs[std::size_t(grens)])
                                                    : std::nullopt;
        v.Dag = VandaagDag() - Getal(43) + 2;
        tekst = QString::fromStdString(Codeer(v).value_or(std::string()));
    }
    if (soort == 3 && !tekst.isEmpty()) {
        static const QString symbolen = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZU");
        tekst[Getal(int(tekst.size()))] = symbolen[Getal(int(symbolen.size()))];
    }
    auto* veld = Zoek<QLineEdit>(w, "CodeInvoer");
    doelVanStap = nullptr;
    QTest::mouseClick(veld, Qt::LeftButton);
    QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
    if (tekst.isEmpty())
        QTest::keyClick(veld, Qt::Key_Delete);
    else
        Typ(veld, tekst);
    LeesCodeInModel(veld->text());
    QTest::keyClick(veld, Qt::Key_Return);
    return QStringLiteral("code \"%1\" gelezen: %2").arg(tekst, Tekst(w, "CodeMelding"));
}

// The map says what the model says: the cells shown, the session's facts of the set on screen
// (or all of them), OEFEN DEZE enabled exactly while something is red, and a set from OEFEN DEZE
// made of facts that were red.
QString TAap::ControleerKaart(bool alles) {
    QStringList fouten;
    // The rows as the last event left them: a new set leaves the one before; a set whose verdicts
    // show has been checked, and its last check is these rows.
    if (nieuweSet) {
        kaartModel.Verlaat();
        hersteldOngecontroleerd = false;
    }
    // A test leaves the drill's set, as a new set does; its standing and rows wait for its end.
    if (!diplomaVoorStap && w.DiplomaLoopt()) {
        kaartModel.Verlaat();
        diplomaStand = {w.ReeksStand().Punten(), w.ReeksStand().MaxPunten(),
                        w.ReeksStand().ReeksNummer(), sindsControleVoorStap};
    }
    // The test's tens go into the record as sets of their own, left at once.
    if (diplomaVoorStap || w.DiplomaLoopt()) {
        const auto& sets = w.Sessie().Sets();
        for (std::size_t i = std::min(setsVoorStap, sets.size()); i < sets.size(); ++i) {
            for (const auto& rij : sets[i].Rijen) {
                kaartModel.huidig.emplace_back(
                    TKaartModel::Sleutel(QString::fromStdString(rij.Vermenigvuldiger),
                                         QString::fromStdString(rij.Tafel)),
                    rij.Oordeel != TOordeel::Goed);
            }
            kaartModel.Verlaat();
        }
    }
    // Its end brings the drill's rows back as they were, and its standing.
    if (diplomaVoorStap && !w.DiplomaLoopt()) {
        kaartModel.Verlaat();
        hersteldOngecontroleerd = true;
        sindsControle = diplomaStand.sindsControle;
        const TReeksStand& r = w.ReeksStand();
        if (r.Punten() != diplomaStand.punten || r.MaxPunten() != diplomaStand.maximum ||
            r.ReeksNummer() != diplomaStand.reeks)
            fouten << QStringLiteral("the test changed the drill's standing to %1 / %2, set %3")
                          .arg(r.Punten())
                          .arg(r.MaxPunten())
                          .arg(r.ReeksNummer());
        if (DrillRijen() != diplomaDrill)
            fouten << QStringLiteral("the test left the rows as %1, not %2")
                          .arg(DrillRijen().join(", "), diplomaDrill.join(", "));
    }
    // The end of practice brings the drill's rows back: to the record a set not yet checked.
    if (oefentVoorStap && !w.Oefent() && !nieuweSet) {
        kaartModel.Verlaat();
        hersteldOngecontroleerd = true;
        sindsControle = drill.sindsControle;
    }
    bool gecontroleerd = !hersteldOngecontroleerd;
    for (int k = 1; k <= 10; ++k)
        gecontroleerd = gecontroleerd && !oordelen[k - 1]->text().isEmpty();
    // At the end of a competition the empty rows from row 10 upward were never reached, as the
    // rows stood when the time ran out: a field cleaned later, when it loses the focus it kept
    // while another program was active, was reached all the same.
    if (!uitslag->isVisible())
        bereiktBijEinde = -1;
    else if (bereiktBijEinde < 0) {
        bereiktBijEinde = 10;
        while (bereiktBijEinde > 0 && velden[bereiktBijEinde - 1]->text().isEmpty())
            --bereiktBijEinde;
    }
    if (gecontroleerd) {
        const int bereikt = bereiktBijEinde < 0 ? 10 : bereiktBijEinde;
        kaartModel.huidig.clear();
        for (int k = 1; k <= bereikt; ++k)
            kaartModel.huidig.emplace_back(
                TKaartModel::Sleutel(termen1[k - 1]->text(), termen2[k - 1]->text()),
                oordelen[k - 1]->text().startsWith(QLatin1String("FOUT")));
    }
    const TSessieVerslag& sessie = w.Sessie();
    const TVlotGrens grens = w.VlotGrens();
    // The model knows right from wrong, not the times: "goed" stands for "goed" or "vlot".
    const auto grof = [](TKaartStaat s) { return s == TKaartStaat::Vlot ? TKaartStaat::Goed : s; };
    const auto vergelijk = [&](TKaartModel::TSleutel s) {
        const TKaartStaat verwacht = kaartModel.Staat(s);
        const TKaartStaat staat = sessie.Staat(s.second, s.first, grens);
        if (grof(staat) != verwacht)
            fouten << QStringLiteral("the record says %1 of %2 x %3, the model %4")
                          .arg(int(staat))
                          .arg(s.first)
                          .arg(s.second)
                          .arg(int(verwacht));
    };
    for (const auto& [sleutel, fout] : kaartModel.huidig)
        vergelijk(sleutel);
    const bool kaartOpen = Kaart() && kaart->isVisible();
    // Gathering every fact takes time in a long walk: only where the map shows them.
    std::map<TKaartModel::TSleutel, TKaartModel::TFeit> model;
    if (alles || kaartOpen) model = kaartModel.Alle();
    if (alles) {
        for (const auto& [sleutel, feit] : model)
            vergelijk(sleutel);
        if (sessie.Feiten(grens).size() != model.size())
            fouten << QStringLiteral("the record holds %1 facts, the model %2")
                          .arg(sessie.Feiten(grens).size())
                          .arg(model.size());
    }

    const bool wedstrijd = klokVenster->isVisible();
    if (kaartKnop->isEnabled() == (wedstrijd || w.DiplomaLoopt()))
        fouten << QStringLiteral("TAFELKAART %1 during %2")
                      .arg(wedstrijd ? "enabled" : "disabled",
                           wedstrijd ? "a competition" : "the drill");
    if (kaartOpen) {
        if (wedstrijd) fouten << "the map is open during a competition";
        // The keyboard reaches the open map alone.
        if (!kaart->isAncestorOf(w.focusWidget()))
            fouten << QStringLiteral("the focus is in %1, outside the open map")
                          .arg(w.focusWidget() ? w.focusWidget()->objectName() : "nothing");
        static const char* staten[] = {"nog niet gemaakt", "fout", "goed", "vlot"};
        // The facts of the rows on screen and their twins give no product.
        std::set<TKaartModel::TSleutel> opScherm;
        for (int k = 1; k <= 10; ++k) {
            const auto f = TKaartModel::Sleutel(termen1[k - 1]->text(), termen2[k - 1]->text());
            opScherm.insert(f);
            opScherm.insert({f.second, f.first});
        }
        for (QWidget* cel : kaart->findChildren<QWidget*>()) {
            if (!cel->isVisibleTo(kaart) || !cel->objectName().startsWith(QLatin1String("Cel")))
                continue;
            const QStringList termen = cel->objectName().mid(3).split(QLatin1Char('x'));
            const TKaartModel::TSleutel s{termen[0].toULongLong(), termen[1].toULongLong()};
            const TKaartStaat staat = sessie.Staat(s.second, s.first, grens);
            // Earlier knowledge: the last code's state of a fact the session has not met.
            std::optional<TCodeStaat> verwachtEerder;
            if (eerder && !model.count(s) && s.first >= 1 && s.first <= 10 && s.second >= 1 &&
                s.second <= 10) {
                const TCodeStaat e = eerder->Staat(int(s.second), int(s.first));
                if (e != TCodeStaat::NietGemaakt) verwachtEerder = e;
            }
            if (sessie.Eerder(s.second, s.first) != verwachtEerder)
                fouten << QStringLiteral("cell %1 has earlier state %2, the model %3")
                              .arg(cel->objectName())
                              .arg(int(sessie.Eerder(s.second, s.first).value_or(TCodeStaat(9))))
                              .arg(int(verwachtEerder.value_or(TCodeStaat(9))));
            if (grof(staat) != TKaartModel::Staat(model, s))
                fouten << QStringLiteral("cell %1 is %2, the model %3")
                              .arg(cel->objectName())
                              .arg(int(staat))
                              .arg(int(TKaartModel::Staat(model, s)));
            // A product only for a fact known by heart that is not being asked.
            const QString feit = opScherm.count(s) || staat != TKaartStaat::Vlot
                                     ? QStringLiteral("%1 maal %2").arg(s.first).arg(s.second)
                                     : QStringLiteral("%1 maal %2 is %3")
                                           .arg(s.first)
                                           .arg(s.second)
                                           .arg(s.first * s.second);
            QString verwacht = feit + QStringLiteral(": ") + QLatin1String(staten[int(staat)]);
            // Known only from an earlier day: its state then, and never a product.
            if (verwachtEerder)
                verwacht = QStringLiteral("%1 maal %2: %3")
                               .arg(s.first)
                               .arg(s.second)
                               .arg(*verwachtEerder == TCodeStaat::Vlot ? "vlot" : "fout");
            if (verwachtEerder && !cel->accessibleDescription().contains(u"geleden") &&
                !cel->accessibleDescription().startsWith(u"eerder vandaag"))
                fouten << QStringLiteral("cell %1 does not say it is from an earlier day: \"%2\"")
                              .arg(cel->objectName(), cel->accessibleDescription());
            if (cel->accessibleName() != verwacht)
                fouten << QStringLiteral("cell %1 says \"%2\", the record \"%3\"")
                              .arg(cel->objectName(), cel->accessibleName(), verwacht);
        }
        const bool rood = std::any_of(model.begin(), model.end(),
                                      [](const auto& f) { return f.second.laatsteFout; });
        const bool zwak = !sessie.Zwak(grens).empty();
        if (rood && !zwak) fouten << QStringLiteral("a fact is red but none is weak");
        if (Zoek(w, "OefenDezeKnop")->isEnabled() != (zwak || w.Oefent()))
            fouten << QStringLiteral("OEFEN DEZE %1 with %2 weak%3")
                          .arg(zwak ? "disabled" : "enabled", zwak ? "facts" : "nothing",
                               w.Oefent() ? " during practice" : "");
    }
    // A practice set: at most five facts in practice, none twice; the drill's standing waits.
    if (oefenDezeGedrukt && nieuweSet && w.Oefent() && !oefentVoorStap) {
        drill = {w.ReeksStand().Punten(), w.ReeksStand().MaxPunten(), w.ReeksStand().ReeksNummer(),
                 sindsControleVoorStap};
    }
    if (w.Oefent() && nieuweSet) {
        const auto inOefening = w.Oefenplan()->InOefening(w.Sessie());
        const std::set<TFeitSleutel> oefen(inOefening.begin(), inOefening.end());
        std::set<TFeitSleutel> gevraagd;
        int rijenInOefening = 0;
        for (int k = 1; k <= 10; ++k) {
            const auto s = TKaartModel::Sleutel(termen1[k - 1]->text(), termen2[k - 1]->text());
            const TFeitSleutel feit{s.second, s.first};
            if (!oefen.count(feit)) continue;
            ++rijenInOefening;
            if (!gevraagd.insert(feit).second)
                fouten << QStringLiteral("%1 x %2 twice in a practice set")
                              .arg(termen1[k - 1]->text(), termen2[k - 1]->text());
        }
        if (rijenInOefening > 5)
            fouten << QStringLiteral("%1 rows of facts in practice").arg(rijenInOefening);
    }
    if (w.Oefent() || oefentVoorStap) {
        const TReeksStand& r = w.ReeksStand();
        if (r.Punten() != drill.punten || r.MaxPunten() != drill.maximum ||
            r.ReeksNummer() != drill.reeks)
            if (!nieuweSet || w.Oefent()) // a settings change after it starts a new series
                fouten << QStringLiteral("practice changed the drill's standing to %1 / %2, set %3")
                              .arg(r.Punten())
                              .arg(r.MaxPunten())
                              .arg(r.ReeksNummer());
    }
    return fouten.join("; ");
}

QString TAap::Controleer(bool alles) {
    QStringList fouten;
    if (const QString kaart = ControleerKaart(alles); !kaart.isEmpty()) fouten << kaart;
    // Each settings field holds a valid integer, except the one being typed in (which keeps
    // the window's focus while another program is active).
    for (const char* naam : {"MaxTerm1", "MaxTerm2", "TimerMinuten"}) {
        auto* v = Zoek<QLineEdit>(w, naam);
        if (v != w.focusWidget() && !LeesGeheelGetal(v->text().toStdString()))
            fouten << QStringLiteral("%1 holds \"%2\" (focus in %3)")
                          .arg(naam, v->text(),
                               w.focusWidget() ? w.focusWidget()->objectName() : "nothing");
    }
    // A field that is not being typed in shows what the sets are drawn with.
    const TInstellingen geldend = w.LeesInstellingen();
    for (const auto& [naam, tekst] : {std::pair{"MaxTerm1", geldend.MaxTafel},
                                      std::pair{"MaxTerm2", geldend.MaxVermenigvuldiger}}) {
        auto* v = Zoek<QLineEdit>(w, naam);
        if (v != w.focusWidget() && v->text().toStdString() != tekst)
            fouten << QStringLiteral("%1 shows \"%2\", in effect is \"%3\"")
                          .arg(naam, v->text(), QString::fromStdString(tekst));
    }
    int aangevinkt = 0;
    for (const char* naam : {"Positief", "Negatief", "PositiefNegatief"})
        aangevinkt += Zoek<QCheckBox>(w, naam)->isChecked();
    if (aangevinkt != 1) fouten << QStringLiteral("%1 sign boxes checked").arg(aangevinkt);

    const TReeksStand& s = w.ReeksStand();
    const bool afgelopen = uitslag->isVisible();
    if (!afgelopen) {
        if (s.MaxPunten() != 10 * s.ReeksNummer())
            fouten
                << QStringLiteral("maximum %1 in set %2").arg(s.MaxPunten()).arg(s.ReeksNummer());
        if (s.Punten() < s.VastePunten() || s.Punten() > s.VastePunten() + 10)
            fouten
                << QStringLiteral("points %1, committed %2").arg(s.Punten()).arg(s.VastePunten());
        if (Tekst(w, "Label6") != QString::number(s.Punten()) ||
            Tekst(w, "Label8") != QString::number(s.MaxPunten()))
            fouten << QStringLiteral("score panel shows %1 / %2")
                          .arg(Tekst(w, "Label6"), Tekst(w, "Label8"));
        if (Tekst(w, "Reeksteller") != QString::number(s.ReeksNummer()))
            fouten << QStringLiteral("series number shows %1").arg(Tekst(w, "Reeksteller"));
    }

    // The record of a competition is kept from START to RESET, and agrees with the results.
    const TWedstrijdVerslag& verslag = w.Verslag();
    const bool telt = klokVenster->isVisible() && !afgelopen;
    if (verslag.Neemt() != telt)
        fouten << QStringLiteral("the record %1 while the competition %2")
                      .arg(verslag.Neemt() ? "records" : "does not record",
                           telt ? "counts" : "does not");
    if (afgelopen && Tekst(w, "Label49") != QString::number(verslag.Gemaakt()))
        fouten << QStringLiteral("the record holds %1 attempted, the results %2")
                      .arg(verslag.Gemaakt())
                      .arg(Tekst(w, "Label49"));
    if (!afgelopen && !telt && verslag.Gemaakt() != 0)
        fouten << QStringLiteral("the record kept %1 rows after RESET").arg(verslag.Gemaakt());

    // VOLGENDE OEFENING only between a check and the next focus entry or new set.
    if (Zoek(w, "VolgendeOefening")->isVisible()) {
        if (!sindsControle)
            fouten << QStringLiteral("VOLGENDE OEFENING visible after a focus entry or a new set");
        for (int k = 1; k <= 10; ++k)
            if (oordelen[k - 1]->text().isEmpty())
                fouten << QStringLiteral("VOLGENDE OEFENING visible in an unchecked set");
    }

    // An answer changes only by typing in it, a click into it, its clean-up, or a new set.
    for (int k = 0; k < 10; ++k) {
        const QString oud = vorigeAntwoorden[k], nu = velden[k]->text();
        if (oud == nu || nieuweSet || velden[k] == doelVanStap) continue;
        if (diplomaVoorStap || w.DiplomaLoopt()) continue; // the test's tens, the drill's return
        if (oefentVoorStap && !w.Oefent()) continue; // the drill's rows came back
        const std::string schoon = Schoon(oud.toStdString());
        const bool opgeschoond =
            nu == QString::fromStdString(schoon) || (nu.isEmpty() && !IsGetal(schoon));
        if (!opgeschoond)
            fouten
                << QStringLiteral("answer %1 went from \"%2\" to \"%3\"").arg(k + 1).arg(oud, nu);
    }

    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->isVisible() && qobject_cast<QMessageBox*>(t)) fouten << "a message box is shown";
        if (t->isVisible() && qobject_cast<TPrintDialoog1*>(t)) fouten << "the print dialog stayed";
    }
    if (!w.isEnabled()) fouten << "the main window stayed disabled";
    if (!w.isVisible()) fouten << "the main window closed"; // the stop picture is never pressed
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    // The timer runs only while a countdown does (RESET stops it at its next tick).
    if (timer->isActive() != w.Wedstrijd().Loopt())
        fouten << QStringLiteral("the timer %1 while the countdown %2")
                      .arg(timer->isActive() ? "runs" : "stands",
                           w.Wedstrijd().Loopt() ? "runs" : "stands");
    if (klokVenster->isVisible() && !afgelopen && !timer->isActive())
        fouten << QStringLiteral("the clock shows without a countdown");
    return fouten.join("; ");
}

} // namespace

class TstAap : public QObject {
    Q_OBJECT
private slots:
    void wandeling();
    void herhaalbaar();
};

void TstAap::wandeling() {
    const auto zaad = qEnvironmentVariableIsSet("QUORBEL_AAP_ZAAD")
                          ? qEnvironmentVariable("QUORBEL_AAP_ZAAD").toULongLong()
                          : 20261211ULL;
    const int stappen = qEnvironmentVariableIsSet("QUORBEL_AAP_STAPPEN")
                            ? qEnvironmentVariableIntValue("QUORBEL_AAP_STAPPEN")
                            : 100000;
    auto w = Start();
    TAap aap(*w, zaad);
    std::deque<QString> verloop;
    QMap<QString, int> soorten; // what the walk did, to show it reached every part
    bool uitslagGetoond = false;
    for (int i = 0; i < stappen; ++i) {
        verloop.push_back(aap.Stap());
        soorten[verloop.back().section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','))]++;
        if (verloop.back().contains(QStringLiteral("dialoog gesloten"))) soorten["dialoog"]++;
        const bool uitslag = Zoek(*w, "Panel3")->isVisible();
        if (uitslag && !uitslagGetoond) soorten["uitslag"]++;
        if (auto* kaart = w->findChild<QWidget*>(QStringLiteral("Tafelkaart"));
            kaart && kaart->isVisible())
            soorten["kaart open"]++;
        if (w->Oefent()) soorten["oefenen"]++;
        uitslagGetoond = uitslag;
        if (verloop.size() > 40) verloop.pop_front();
        if (const QString fout = aap.Controleer(i % 1000 == 999 || i + 1 == stappen);
            !fout.isEmpty()) {
            qWarning().noquote() << "seed" << zaad << "failed at step" << i << ":" << fout;
            qWarning().noquote() << "last events:\n  " +
                                        QStringList(verloop.begin(), verloop.end()).join("\n  ");
            QFAIL(qPrintable(fout));
        }
    }
    QStringList telling;
    for (auto it = soorten.cbegin(); it != soorten.cend(); ++it)
        telling << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo().noquote() << "seed" << zaad << "walked" << stappen << "events:" << telling.join(", ");
}

// A seed walks the same walk again, event for event, and meets the same exercises: competitions
// that end and worksheets printed on the way included.
void TstAap::herhaalbaar() {
    std::array<QStringList, 2> wandelingen;
    for (QStringList& wandeling : wandelingen) {
        auto w = Start();
        TAap aap(*w, 20261213);
        for (int i = 0; i < 3000; ++i)
            wandeling << aap.Stap() + QStringLiteral(" | ") + Oefeningen(*w).join(", ");
    }
    const QString gelopen = wandelingen[0].join(QLatin1Char('\n'));
    QVERIFY(gelopen.contains(QStringLiteral("dialoog gesloten met OK")));
    QVERIFY(gelopen.contains(QStringLiteral("START")));
    QCOMPARE(wandelingen[1], wandelingen[0]);
}

QTEST_MAIN(TstAap)
#include "tst_aap.moc"
