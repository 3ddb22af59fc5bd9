// The progress code on the tafelkaart in the real main window: the code to take along, the field
// that reads last time's code (typed, pasted, mistyped, empty), what the map and practice make of
// it, and that nothing else of the session changes.
#include "CodeTekst.h"
#include "PdfLezen.h"
#include "SessieVerslag.h"
#include "Teksten.h"
#include "Vensterhulp.h"
#include "VoortgangsCode.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>

using namespace Hulp;

namespace {

// Today, as the tests fix it, and the day the earlier code was made: three days before.
const QDate vandaag(2026, 3, 10);
std::int32_t Dag(const QDate& d) { return *DagNummer({d.year(), d.month(), d.day()}); }

// The set every test checks first: 7 x 8 wrong, the rest right.
const QStringList eersteSet = {"7 x 8", "2 x 9", "5 x 5", "6 x 6", "6 x 7",
                               "9 x 9", "4 x 4", "3 x 3", "2 x 3", "5 x 6"};

std::unique_ptr<TForm1> Sessie() {
    auto w = Start();
    w->ZetVandaag([] { return vandaag; });
    std::vector<TOefening> lijst;
    for (const QString& o : eersteSet) {
        const QStringList termen = o.split(QStringLiteral(" x "));
        lijst.push_back({termen[0].toStdString(), termen[1].toStdString()});
    }
    w->ZetOefeningen(lijst);
    Klik(Zoek(*w, Rij(1, "Result")));
    for (int k = 1; k <= 10; ++k) {
        QWidget* veld = QApplication::focusWidget();
        Typ(veld, k == 1 ? QStringLiteral("55") : Product(*w, k));
        Enter(veld);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    return w;
}

// A code as the text describes it ("7x8=zwak 3x4=vlot 10=vlot"), made `dagenGeleden` days ago.
std::string Code(const QString& tekst, int dagenGeleden) {
    TVoortgang v = VoortgangUit(tekst);
    v.Dag = Dag(vandaag) - dagenGeleden;
    return *Codeer(v);
}

// The code's `n`th symbol (from 1, hyphens not counted) changed into another symbol.
QString Verander(QString code, int n) {
    for (int i = 0, teken = 0; i < code.size(); ++i)
        if (code[i] != u'-' && ++teken == n) {
            code[i] = code[i] == u'7' ? u'8' : u'7';
            break;
        }
    return code;
}

// Two neighbouring symbols, the `n`th and the next, swapped; the code must differ there.
QString Wissel(QString code, int n) {
    QList<int> plaatsen;
    for (int i = 0; i < code.size(); ++i)
        if (code[i] != u'-') plaatsen << i;
    for (int k = n - 1; k + 1 < plaatsen.size(); ++k)
        if (code[plaatsen[k]] != code[plaatsen[k + 1]]) {
            std::swap(code[plaatsen[k]], code[plaatsen[k + 1]]);
            return code;
        }
    qFatal("no two different neighbours");
}

// A cell as a screen reader has it: "7 maal 8: fout | 3 dagen geleden: nog niet vlot".
QString Cel(const TForm1& w, int vermenigvuldiger, int tafel) {
    const QWidget* c = Zoek(w, QStringLiteral("Cel%1x%2").arg(vermenigvuldiger).arg(tafel));
    const QString uitleg = c->accessibleDescription();
    if (c->toolTip() != uitleg) return QStringLiteral("tooltip and description differ");
    return uitleg.isEmpty() || uitleg.endsWith(u"seconden")
               ? c->accessibleName()
               : c->accessibleName() + QStringLiteral(" | ") + uitleg;
}

// The code field: typed, or pasted, then Enter.
void LeesIn(TForm1& w, const QString& tekst, bool plakken) {
    auto* veld = Zoek<QLineEdit>(w, "CodeInvoer");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), veld);
    veld->selectAll();
    QTest::keyClick(veld, Qt::Key_Delete);
    if (plakken) {
        QApplication::clipboard()->setText(tekst);
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
    } else {
        Typ(veld, tekst);
    }
    Enter(veld);
}

// What the session holds besides the facts: the rows, the verdicts, the points and the series.
QString Rest(const TForm1& w) {
    QStringList delen = Oefeningen(w);
    for (int k = 1; k <= 10; ++k)
        delen << Tekst(w, Rij(k, "Result")) << Tekst(w, Rij(k, "Kontrol"));
    delen << Tekst(w, "Label6") << Tekst(w, "Label8") << Tekst(w, "Reeksteller");
    return delen.join(QLatin1Char('|'));
}

} // namespace

class TstVoortgangsVenster : public QObject {
    Q_OBJECT
private slots:
    void codeOpDeKaart();
    void invoer_data();
    void invoer();
    void oefenenNaEenCode();
    void tweedeCode();
    void afdrukken();
};

// The code on the map is the session's now, dated today, and spelled to a screen reader; after a
// code is read, it carries that code's facts too.
void TstVoortgangsVenster::codeOpDeKaart() {
    auto w = Sessie();
    auto* label = Zoek<QLabel>(*w, "VoortgangsCode");
    QVERIFY(label->isVisible());
    QVERIFY(label->focusPolicy() & Qt::TabFocus);
    const QString voor = QStringLiteral("Code voor de volgende keer: ");
    QVERIFY(label->text().startsWith(voor));
    const QString code = label->text().mid(voor.size());
    QCOMPARE(label->accessibleDescription(), QString::fromStdString(SpelCode(code.toStdString())));
    QVERIFY(label->accessibleDescription().contains(QStringLiteral(", streepje, ")));

    const TCodeLezing lezing = LeesCode(code.toStdString(), Dag(vandaag));
    QVERIFY(lezing.Voortgang);
    const TVoortgang& v = *lezing.Voortgang;
    QCOMPARE(v.Dag, Dag(vandaag));
    QCOMPARE(v.Grens, w->VlotGrens());
    QCOMPARE(v.Paar(7, 8), TCodeStaat::Zwak);        // wrong
    QCOMPARE(v.Paar(5, 5), TCodeStaat::Zwak);        // right once: not "vlot" yet
    QCOMPARE(v.Paar(4, 7), TCodeStaat::NietGemaakt); // never met
    QCOMPARE(v.TafelVanTien, TCodeStaat::NietGemaakt);

    // After a code, the map's code carries its facts where today has not met them.
    LeesIn(*w, QString::fromStdString(Code("4x7=vlot 8x8=zwak 7x8=vlot", 2)), false);
    const TCodeLezing daarna = LeesCode(label->text().mid(voor.size()).toStdString(), Dag(vandaag));
    QVERIFY(daarna.Voortgang);
    QCOMPARE(daarna.Voortgang->Paar(4, 7), TCodeStaat::Vlot);
    QCOMPARE(daarna.Voortgang->Paar(8, 8), TCodeStaat::Zwak);
    QCOMPARE(daarna.Voortgang->Paar(7, 8), TCodeStaat::Zwak); // today's wrong answer wins
    QCOMPARE(daarna.Voortgang->Dag, Dag(vandaag));
}

void TstVoortgangsVenster::invoer_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("plakken");
    QTest::addColumn<QString>("melding");
    // Cells: multiplier 3 of table 4, multiplier 8 of table 7 (7 x 8's twin), 7 of 8 (today's).
    QTest::addColumn<QStringList>("cellen");

    const QString code = QString::fromStdString(Code("3x4=vlot 7x8=zwak", 3));
    const QStringList ongewijzigd = {"3 maal 4: nog niet gemaakt", "8 maal 7: nog niet gemaakt",
                                     "7 maal 8: fout"};
    const QStringList gelezen = {"3 maal 4: vlot | 3 dagen geleden: vlot",
                                 "8 maal 7: fout | 3 dagen geleden: nog niet vlot",
                                 "7 maal 8: fout"};
    const QString klopt = QStringLiteral("Deze code klopt niet");
    QTest::newRow("typed") << code << false << "Code gelezen: 3 dagen geleden" << gelezen;
    QTest::newRow("typed in small letters, with spaces and look-alike letters")
        << code.toLower().replace(u'-', u' ').replace(u'1', u'l').replace(u'0', u'o') << false
        << "Code gelezen: 3 dagen geleden" << gelezen;
    QTest::newRow("pasted, with spaces round it")
        << "  " + code + " " << true << "Code gelezen: 3 dagen geleden" << gelezen;
    QTest::newRow("made yesterday")
        << QString::fromStdString(Code("3x4=vlot 7x8=zwak", 1)) << false
        << "Code gelezen: 1 dag geleden"
        << QStringList{"3 maal 4: vlot | 1 dag geleden: vlot",
                       "8 maal 7: fout | 1 dag geleden: nog niet vlot", "7 maal 8: fout"};
    QTest::newRow("made today") << QString::fromStdString(Code("3x4=vlot 7x8=zwak", 0)) << true
                                << "Code gelezen: van vandaag"
                                << QStringList{"3 maal 4: vlot | eerder vandaag: vlot",
                                               "8 maal 7: fout | eerder vandaag: nog niet vlot",
                                               "7 maal 8: fout"};
    QTest::newRow("one symbol mistyped: where to look")
        << Verander(code, 7) << false << klopt + ": kijk nog eens naar teken 7" << ongewijzigd;
    QTest::newRow("the last symbol mistyped, pasted")
        << Verander(code, 18) << true << klopt + ": kijk nog eens naar teken 18" << ongewijzigd;
    QTest::newRow("two neighbours swapped: no place to point at")
        << Wissel(code, 5) << false << klopt << ongewijzigd;
    QTest::newRow("a symbol short") << code.chopped(1) << false << klopt << ongewijzigd;
    QTest::newRow("empty") << QString() << false << klopt << ongewijzigd;
    QTest::newRow("a U, no symbol of the code")
        << "U" + code.mid(1) << false << klopt << ongewijzigd;
    QTest::newRow("tomorrow's: allowed for clocks")
        << QString::fromStdString(Code("3x4=vlot", -1)) << false << "Code gelezen: van vandaag"
        << QStringList{"3 maal 4: vlot | eerder vandaag: vlot", "8 maal 7: nog niet gemaakt",
                       "7 maal 8: fout"};
    QTest::newRow("two days ahead")
        << QString::fromStdString(Code("3x4=vlot 7x8=zwak", -2)) << false << klopt << ongewijzigd;
}

// Enter reads the field; the map stays open with the focus in the field; a refused code changes
// nothing, and no code changes the rows, the points or the series.
void TstVoortgangsVenster::invoer() {
    QFETCH(QString, tekst);
    QFETCH(bool, plakken);
    QFETCH(QString, melding);
    QFETCH(QStringList, cellen);
    auto w = Sessie();
    const QString rest = Rest(*w);
    const QString codeVoor = Tekst(*w, "VoortgangsCode");
    QVERIFY(!Zoek(*w, "CodeMelding")->isVisible());

    LeesIn(*w, tekst, plakken);
    QCOMPARE(Tekst(*w, "CodeInvoer").trimmed(), tekst.trimmed());
    QCOMPARE(Tekst(*w, "CodeMelding"), melding);
    QVERIFY(Zoek(*w, "CodeMelding")->isVisible());
    QVERIFY(Zoek(*w, "Tafelkaart")->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CodeInvoer"));
    QCOMPARE((QStringList{Cel(*w, 3, 4), Cel(*w, 8, 7), Cel(*w, 7, 8)}), cellen);
    QCOMPARE(Rest(*w), rest);
    // QUORBEL_CODE_BEELD=FILE keeps a picture of the map after the row's code, to look at.
    if (const QString pad = qEnvironmentVariable("QUORBEL_CODE_BEELD"); !pad.isEmpty())
        QVERIFY(w->grab().save(pad));
    // The code to take along changes only with what was read.
    QCOMPARE(Tekst(*w, "VoortgangsCode") == codeVoor, cellen.at(0).startsWith(u"3 maal 4: nog"));
}

// OEFEN DEZE after a code: the facts weak on the earlier day first, then today's; a fact "vlot"
// only earlier is not in practice.
void TstVoortgangsVenster::oefenenNaEenCode() {
    auto w = Sessie();
    LeesIn(*w, QString::fromStdString(Code("3x6=zwak 4x9=zwak 2x2=vlot", 5)), false);
    QCOMPARE(Tekst(*w, "CodeMelding"), QStringLiteral("Code gelezen: 5 dagen geleden"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QVERIFY(w->Oefent());
    QStringList volgorde;
    for (const auto& [t, v] : w->Oefenplan()->InOefening(w->Sessie()))
        volgorde << QStringLiteral("%1x%2").arg(v).arg(t);
    // Twins are never asked in one set: which of a pair comes first is the set's to say.
    QCOMPARE(
        QSet<QString>(volgorde.begin(), volgorde.begin() + std::min<qsizetype>(4, volgorde.size())),
        (QSet<QString>{"6x3", "3x6", "9x4", "4x9"}));
    QCOMPARE(volgorde.mid(4), QStringList{"7x8"});
    // The first practice set asks one earlier weak fact of each pair, and today's.
    const QStringList rijen = Oefeningen(*w);
    QVERIFY(rijen.contains("3 x 6") != rijen.contains("6 x 3"));
    QVERIFY(rijen.contains("4 x 9") != rijen.contains("9 x 4"));
    QVERIFY(rijen.contains("7 x 8"));
}

// A second code replaces the first's earlier facts; today's checks stay as they were.
void TstVoortgangsVenster::tweedeCode() {
    auto w = Sessie();
    LeesIn(*w, QString::fromStdString(Code("3x4=vlot 8x8=zwak", 4)), true);
    QCOMPARE(Cel(*w, 8, 8), QStringLiteral("8 maal 8: fout | 4 dagen geleden: nog niet vlot"));
    LeesIn(*w, QString::fromStdString(Code("3x4=zwak 7x8=vlot", 2)), false);
    QCOMPARE(Tekst(*w, "CodeMelding"), QStringLiteral("Code gelezen: 2 dagen geleden"));
    QCOMPARE(Cel(*w, 8, 8), QStringLiteral("8 maal 8: nog niet gemaakt"));
    QCOMPARE(Cel(*w, 3, 4), QStringLiteral("3 maal 4: fout | 2 dagen geleden: nog niet vlot"));
    QCOMPARE(Cel(*w, 8, 7), QStringLiteral("8 maal 7: vlot | 2 dagen geleden: vlot"));
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8: fout"));
    // A refused code after them leaves the second's facts.
    LeesIn(*w, QStringLiteral("ABCD"), false);
    QCOMPARE(Cel(*w, 3, 4), QStringLiteral("3 maal 4: fout | 2 dagen geleden: nog niet vlot"));
}

// AFDRUKKEN prints the code the map shows, after a code was read too, and the line to keep it.
void TstVoortgangsVenster::afdrukken() {
    auto w = Sessie();
    LeesIn(*w, QString::fromStdString(Code("4x7=vlot 8x8=zwak", 6)), false);
    const QString code = Tekst(*w, "VoortgangsCode").section(QStringLiteral(": "), 1);
    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("Tafelkaart.pdf"));
    w->ZetKaartPrinterKeuze([&](QPrinter& p) {
        p.setOutputFileName(bestand);
        return true;
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    const QString tekst = PdfTekst(bestand);
    QVERIFY2(tekst.contains(code), qPrintable(code + "\n" + tekst));
    QVERIFY(tekst.contains(QStringLiteral("Bewaar deze code voor de volgende keer.")));
    // The code printed is the one read back: it holds the earlier facts.
    const TCodeLezing lezing = LeesCode(code.toStdString(), Dag(vandaag));
    QVERIFY(lezing.Voortgang);
    QCOMPARE(lezing.Voortgang->Paar(4, 7), TCodeStaat::Vlot);
}

QTEST_MAIN(TstVoortgangsVenster)
#include "tst_voortgangsvenster.moc"
