// The worksheet's text: whole pages of a classic sheet, the line layout with its padding, the
// products, and drawing a sheet without disturbing the on-screen generator.
#include "OpgaveBlad.h"
#include "OpgaveSerie.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <set>

namespace {

// Expands a compact pattern: "{n}" is n spaces, "{_n}" n underscores, "{.n}" n times ". ",
// "{D}" the run of ten answer points; everything else is literal.
std::string Lijn(std::string_view patroon) {
    std::string uit;
    for (std::size_t i = 0; i < patroon.size(); ++i) {
        if (patroon[i] != '{') {
            uit += patroon[i];
            continue;
        }
        // Each '{' must have a matching '}' later in the pattern; the text between them is the
        // code that picks what to emit.
        const auto eind = patroon.find('}', i);
        auto code = patroon.substr(i + 1, eind - i - 1);
        // Moving i onto the '}' lets the loop's ++i resume just past the closing brace.
        i = eind;
        if (code == "D") {
            uit += ".  .  .  .  .  .  .  .  .  .";
            continue;
        }
        // A bare count such as "{22}" repeats a single space. A leading '_' or '.' switches the
        // piece and is stripped before the count is read.
        std::string stuk = " ";
        if (code[0] == '_' || code[0] == '.') {
            stuk = code[0] == '_' ? "_" : ". ";
            code.remove_prefix(1);
        }
        // Whatever follows the prefix must be a decimal count. For example "{_3}" gives "___" and
        // "{.2}" gives ". . ". A count of 0 adds nothing.
        for (int n = std::stoi(std::string(code)); n > 0; --n)
            uit += stuk;
    }
    return uit;
}

// Gives the expected twenty rows of table 7: 0 to 19 on the left, 20 to 39 on the right. Padding
// is two spaces per character short of 12, so one-digit "7" gets {22} and two-digit "10" gets
// {20}. The one-character table "7" is always followed by {22}.
QStringList KlassiekeRegels(bool oplossingen) {
    if (!oplossingen) {
        return {
            "{4}{22}0  x  7{22}=  {D}\t|{20}20  x  7{22}=  {D}",
            "{4}{22}1  x  7{22}=  {D}\t|{20}21  x  7{22}=  {D}",
            "{4}{22}2  x  7{22}=  {D}\t|{20}22  x  7{22}=  {D}",
            "{4}{22}3  x  7{22}=  {D}\t|{20}23  x  7{22}=  {D}",
            "{4}{22}4  x  7{22}=  {D}\t|{20}24  x  7{22}=  {D}",
            "{4}{22}5  x  7{22}=  {D}\t|{20}25  x  7{22}=  {D}",
            "{4}{22}6  x  7{22}=  {D}\t|{20}26  x  7{22}=  {D}",
            "{4}{22}7  x  7{22}=  {D}\t|{20}27  x  7{22}=  {D}",
            "{4}{22}8  x  7{22}=  {D}\t|{20}28  x  7{22}=  {D}",
            "{4}{22}9  x  7{22}=  {D}\t|{20}29  x  7{22}=  {D}",
            "{4}{20}10  x  7{22}=  {D}\t|{20}30  x  7{22}=  {D}",
            "{4}{20}11  x  7{22}=  {D}\t|{20}31  x  7{22}=  {D}",
            "{4}{20}12  x  7{22}=  {D}\t|{20}32  x  7{22}=  {D}",
            "{4}{20}13  x  7{22}=  {D}\t|{20}33  x  7{22}=  {D}",
            "{4}{20}14  x  7{22}=  {D}\t|{20}34  x  7{22}=  {D}",
            "{4}{20}15  x  7{22}=  {D}\t|{20}35  x  7{22}=  {D}",
            "{4}{20}16  x  7{22}=  {D}\t|{20}36  x  7{22}=  {D}",
            "{4}{20}17  x  7{22}=  {D}\t|{20}37  x  7{22}=  {D}",
            "{4}{20}18  x  7{22}=  {D}\t|{20}38  x  7{22}=  {D}",
            "{4}{20}19  x  7{22}=  {D}\t|{20}39  x  7{22}=  {D}",
        };
    }
    // On the solutions rows the left product is padded to 14 characters at two spaces each: "0"
    // gets {26}, "14" gets {24) and "105" gets {22}. The right product ends the row with no
    // padding.
    return {
        "{4}{22}0  x  7{22}=  0{26}\t|{20}20  x  7{22}=  140",
        "{4}{22}1  x  7{22}=  7{26}\t|{20}21  x  7{22}=  147",
        "{4}{22}2  x  7{22}=  14{24}\t|{20}22  x  7{22}=  154",
        "{4}{22}3  x  7{22}=  21{24}\t|{20}23  x  7{22}=  161",
        "{4}{22}4  x  7{22}=  28{24}\t|{20}24  x  7{22}=  168",
        "{4}{22}5  x  7{22}=  35{24}\t|{20}25  x  7{22}=  175",
        "{4}{22}6  x  7{22}=  42{24}\t|{20}26  x  7{22}=  182",
        "{4}{22}7  x  7{22}=  49{24}\t|{20}27  x  7{22}=  189",
        "{4}{22}8  x  7{22}=  56{24}\t|{20}28  x  7{22}=  196",
        "{4}{22}9  x  7{22}=  63{24}\t|{20}29  x  7{22}=  203",
        "{4}{20}10  x  7{22}=  70{24}\t|{20}30  x  7{22}=  210",
        "{4}{20}11  x  7{22}=  77{24}\t|{20}31  x  7{22}=  217",
        "{4}{20}12  x  7{22}=  84{24}\t|{20}32  x  7{22}=  224",
        "{4}{20}13  x  7{22}=  91{24}\t|{20}33  x  7{22}=  231",
        "{4}{20}14  x  7{22}=  98{24}\t|{20}34  x  7{22}=  238",
        "{4}{20}15  x  7{22}=  105{22}\t|{20}35  x  7{22}=  245",
        "{4}{20}16  x  7{22}=  112{22}\t|{20}36  x  7{22}=  252",
        "{4}{20}17  x  7{22}=  119{22}\t|{20}37  x  7{22}=  259",
        "{4}{20}18  x  7{22}=  126{22}\t|{20}38  x  7{22}=  266",
        "{4}{20}19  x  7{22}=  133{22}\t|{20}39  x  7{22}=  273",
    };
}

// Builds the expected page line by line as patterns, in the order the page emits them. Index 0 is
// a lone "\r", 1 the title, 2 the name or solutions line, 3 "\r", 4 the rule, 5 "\r". Then come
// rows at 6, 8, … 44, each followed by a separator line.
QStringList KlassiekePagina(bool oplossingen) {
    // The title line carries its own two carriage returns.
    QStringList pagina = {"\r", "{4}Tafel van 7 \xe2\x80\x93 \xc3\xa9\xc3\xa9n\r\r"};
    // The name line is "    Naam : " (11 characters), then 84 ". " pairs, then ".", for 180
    // characters in all. "    Oplossingen. " is 17.
    pagina << (oplossingen ? "{4}Oplossingen. " : "{4}Naam : {.84}.");
    pagina << "\r"
           << "{4}{_91}"
           << "\r";
    const auto regels = KlassiekeRegels(oplossingen);
    for (int i = 0; i < 20; ++i) {
        pagina << regels[i];
        // After rows 10 and 20 a 91-underscore rule closes the block. Between the other rows, 87
        // spaces and "\t|" carry the column bar down. That gives 46 lines, plus "  Punten :" on
        // the exercises page for 47.
        pagina << (i == 9 || i == 19 ? "{4}{_91}\r\r" : "{87}\t|");
    }
    if (!oplossingen) pagina << "  Punten :";
    return pagina;
}

// A classic sheet of table 7; every other setting keeps its default.
TInstellingen Klassiek7() {
    TInstellingen s;
    s.Klassiek = true;
    s.MaxTafel = "7";
    return s;
}

// Reads a term as a 64-bit integer. Terms of up to 2^31 in size keep their product inside the
// int64 range (at most 2^62).
std::int64_t Geheel(const QString& s) { return s.toLongLong(); }

} // namespace

// Each slot with a _data companion runs once per row added there, reading that row's columns
// through QFETCH.
class TstOpgaveBlad : public QObject {
    Q_OBJECT
private slots:
    void klassiekePagina_data();
    void klassiekePagina();
    void voorbeeldLijn();
    void product_data();
    void product();
    void opmaak_data();
    void opmaak();
    void klassiekeTellerBlijftStaan();
    void trektUitDeGedeeldeBron();
    void zaaitOpnieuw();
    void serie_data();
    void serie();
    void serieZaaitEenKeer();
    void gekozenBladen_data();
    void gekozenBladen();
};

void TstOpgaveBlad::klassiekePagina_data() {
    QTest::addColumn<int>("soort");
    QTest::addColumn<QStringList>("verwacht");
    QTest::newRow("exercises") << int(TBladSoort::bsOefeningen) << KlassiekePagina(false);
    QTest::newRow("solutions") << int(TBladSoort::bsOplossingen) << KlassiekePagina(true);
}

// A classic sheet runs 0 to 19 down the left column and 20 to 39 down the right one, whatever
// the on-screen counter says.
void TstOpgaveBlad::klassiekePagina() {
    QFETCH(int, soort);
    QFETCH(QStringList, verwacht);
    TOefenMaker maker;
    // The far-off counter value shows that the classic sheet ignores where the on-screen drill
    // stands.
    maker.ZetKlassiekTeller(1234);
    TOpgaveBlad blad;
    blad.Vul(maker, Klassiek7());
    const auto pagina =
        blad.Pagina(TBladSoort(soort), "Tafel van 7 \xe2\x80\x93 \xc3\xa9\xc3\xa9n");
    // The sizes are checked first so that indexing verwacht below stays in range.
    QCOMPARE(pagina.size(), std::size_t(verwacht.size()));
    for (std::size_t i = 0; i < pagina.size(); ++i) {
        const auto lijn = Lijn(verwacht[int(i)].toStdString());
        if (pagina[i] != lijn) {
            // Reports only the first differing line, numbered from 1, with both texts in brackets
            // so trailing spaces show.
            QFAIL(qPrintable(QStringLiteral("line %1:\n got  [%2]\n want [%3]")
                                 .arg(i + 1)
                                 .arg(QString::fromStdString(pagina[i]))
                                 .arg(QString::fromStdString(lijn))));
        }
    }
    // The lengths the layout promises.
    QCOMPARE(RegelVulling.size(), std::size_t(89));
    // Index 4 is the rule: 4 spaces plus 91 underscores.
    QCOMPARE(pagina[4].size(), std::size_t(95));
    // Index 25 is the separator after the tenth row: 4 + 91 + "\r\r".
    QCOMPARE(pagina[25].size(), std::size_t(97));
    // See KlassiekePagina: the name line is 180 characters and "    Oplossingen. " is 17.
    QCOMPARE(pagina[2].size(), std::size_t(soort == int(TBladSoort::bsOefeningen) ? 180 : 17));
    // Printing lets the title's line wrap, and only that line.
    QCOMPARE(pagina[TOpgaveBlad::TitelLijn],
             std::string("    Tafel van 7 \xe2\x80\x93 \xc3\xa9\xc3\xa9n\r\r"));
}

// L = 7 x 8 and R = 10 x 8 on the solutions page.
void TstOpgaveBlad::voorbeeldLijn() {
    // On the left, "7" is short by 11 characters (22 spaces). On the right, "10" is short by 10
    // (20 spaces). The left product "56" is short by 12 of 14 (24 spaces), and "80" on the right
    // gets none.
    const auto links = MaakOpgaveRegel("7", "8"), rechts = MaakOpgaveRegel("10", "8");
    QCOMPARE(OpgaveLijn(links, rechts, TBladSoort::bsOplossingen),
             Lijn("{4}{22}7  x  8{22}=  56{24}\t|{20}10  x  8{22}=  80"));
    QCOMPARE(OpgaveLijn(links, rechts, TBladSoort::bsOefeningen),
             Lijn("{4}{22}7  x  8{22}=  {D}\t|{20}10  x  8{22}=  {D}"));
}

void TstOpgaveBlad::product_data() {
    QTest::addColumn<QString>("vermenigvuldiger");
    QTest::addColumn<QString>("tafel");
    QTest::addColumn<QString>("product");
    QTest::newRow("plain") << "7"
                           << "8"
                           << "56";
    QTest::newRow("zero times negative") << "0"
                                         << "-7"
                                         << "0";
    QTest::newRow("negative") << "-7"
                              << "8"
                              << "-56";
    QTest::newRow("both negative") << "-7"
                                   << "-8"
                                   << "56";
    QTest::newRow("table typed with a plus sign") << "3"
                                                  << "+7"
                                                  << "21";
    // 999999 × 999999 = 999998000001, twelve digits, still printed in full.
    QTest::newRow("twelve digits") << "999999"
                                   << "999999"
                                   << "999998000001";
    QTest::newRow("fifteen digits stay plain") << "2147483647"
                                               << "465661"
                                               << "999999382545667";
    // Beyond 15 digits the text is scientific; cutting it after three decimals would print a
    // wrong number, so it stays whole.
    QTest::newRow("largest terms") << "2147483647"
                                   << "2147483647"
                                   << "4,61168601413242E18";
    // 2147483648 × −2147483648 = −2^62, a nineteen-digit value, so it is written as a signed
    // mantissa with exponent E18.
    QTest::newRow("negated smallest terms") << "2147483648"
                                            << "-2147483648"
                                            << "-4,61168601842739E18";
}

void TstOpgaveBlad::product() {
    QFETCH(QString, vermenigvuldiger);
    QFETCH(QString, tafel);
    QFETCH(QString, product);
    // The terms come back exactly as typed, so "+7" keeps its plus sign. The sign between them is
    // always "x".
    const auto r = MaakOpgaveRegel(vermenigvuldiger.toStdString(), tafel.toStdString());
    QCOMPARE(r.Vermenigvuldiger, vermenigvuldiger.toStdString());
    QCOMPARE(r.Teken, std::string("x"));
    QCOMPARE(r.Tafel, tafel.toStdString());
    QCOMPARE(QString::fromStdString(r.Product), product);
}

// Every exercise line of a drawn sheet, whatever the signs and sizes of its terms: padding of
// two spaces per missing character (a "-" counts), and the product of the two terms.
void TstOpgaveBlad::opmaak_data() {
    QTest::addColumn<QString>("maxTafel");
    QTest::addColumn<QString>("maxVermenigvuldiger");
    QTest::addColumn<bool>("variabel");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("tekens"); // "+", "-" or "+-": the signs the terms must show
    // The enum values travel through the data table as int and are cast back in opmaak.
    const int pos = int(TTekenModus::tmPositief), neg = int(TTekenModus::tmNegatief),
              gem = int(TTekenModus::tmPositiefNegatief);
    QTest::newRow("defaults") << "10"
                              << "10" << true << pos << "+";
    QTest::newRow("only negative") << "10"
                                   << "10" << true << neg << "-";
    QTest::newRow("mixed signs") << "10"
                                 << "10" << true << gem << "+-";
    QTest::newRow("mixed, fixed multiplier") << "12"
                                             << "9" << false << gem << "+-";
    // Maxima of 2^31−1 let products pass 15 digits, which exercises the scientific branch below.
    QTest::newRow("huge maxima, scientific products") << "2147483647"
                                                      << "2147483647" << true << gem << "+-";
}

void TstOpgaveBlad::opmaak() {
    QFETCH(QString, maxTafel);
    QFETCH(QString, maxVermenigvuldiger);
    QFETCH(bool, variabel);
    QFETCH(int, modus);
    QFETCH(QString, tekens);
    TInstellingen s;
    s.MaxTafel = maxTafel.toStdString();
    s.MaxVermenigvuldiger = maxVermenigvuldiger.toStdString();
    s.Variabel = variabel;
    s.Onderliggend = true;
    s.TekenModus = TTekenModus(modus);
    TOefenMaker maker;
    TOpgaveBlad blad;
    // A fixed seed makes the drawn sheet the same on every run.
    blad.Vul(maker, s, 20260101);

    // Captures: 1 is the padding before the multiplier, 2 the multiplier, 3 the table, 4 the
    // padding before "=", and 5 everything after "=  ".
    const QRegularExpression deel(QStringLiteral("^( *)(-?\\d+)  x  (-?\\d+)( *)=  (.*)$"));
    std::set<QChar> gezien;
    for (const auto soort : {TBladSoort::bsOefeningen, TBladSoort::bsOplossingen}) {
        const auto pagina = blad.Pagina(soort, "T");
        const bool oplossingen = soort == TBladSoort::bsOplossingen;
        // 46 lines on the solutions page; the exercises page adds the "  Punten :" line.
        QCOMPARE(pagina.size(), std::size_t(oplossingen ? 46 : 47));
        for (int i = 1; i <= 20; ++i) {
            // Row i sits at index 6 + 2(i−1), so rows 1 to 20 fall on 6, 8, … 44 with a separator
            // line between them.
            const auto lijn = QString::fromStdString(pagina[std::size_t(6 + 2 * (i - 1))]);
            QVERIFY2(lijn.startsWith("    "), qPrintable(lijn));
            // After the 4-space indent, "\t|" splits the line into its left and right exercise.
            const auto helften = lijn.mid(4).split("\t|");
            QCOMPARE(helften.size(), 2);
            for (int kant = 0; kant < 2; ++kant) {
                const auto m = deel.match(helften[kant]);
                QVERIFY2(m.hasMatch(), qPrintable(lijn));
                // The left half holds record i and the right half record i + 20.
                const auto& regel = blad.Regel(i + 20 * kant);
                QCOMPARE(m.captured(2).toStdString(), regel.Vermenigvuldiger);
                QCOMPARE(m.captured(3).toStdString(), regel.Tafel);
                // The minus sign counts as a character. For example "-7" is two characters, so it
                // is preceded by 2 × 10 = 20 spaces.
                QCOMPARE(m.captured(1).size(), 2 * std::max(0, 12 - int(m.captured(2).size())));
                QCOMPARE(m.captured(4).size(), 2 * std::max(0, 12 - int(m.captured(3).size())));
                for (const int term : {2, 3})
                    gezien.insert(m.captured(term)[0] == '-' ? '-' : '+');
                const auto rest = m.captured(5);
                if (!oplossingen) {
                    QCOMPARE(rest, QStringLiteral(".  .  .  .  .  .  .  .  .  ."));
                    continue;
                }
                const auto product = rest.trimmed();
                QCOMPARE(product.toStdString(), regel.Product);
                // Only the left product is followed by padding, two spaces per missing character.
                QCOMPARE(rest.size() - product.size(),
                         kant == 0 ? 2 * std::max(0, 14 - int(product.size())) : 0);
                const auto v = Geheel(m.captured(2)), t = Geheel(m.captured(3));
                // Under 10^15 the product must be the exact integer.
                if (std::abs(v * t) < 1000000000000000LL) {
                    QCOMPARE(product, QString::number(v * t));
                } else {
                    // From 10^15 up the text has one leading digit, a decimal comma and an
                    // exponent from 15 to 18. Its sign must be negative exactly when one term is.
                    QVERIFY2(product.contains(QRegularExpression("^-?\\d,\\d+E1[5-8]$")),
                             qPrintable(product));
                    QCOMPARE(product.startsWith('-'), (v < 0) != (t < 0));
                }
            }
        }
    }
    std::set<QChar> verwacht;
    for (const QChar c : tekens)
        verwacht.insert(c);
    // Comparing sets requires every listed sign to occur and no other. A "+" row therefore also
    // proves that no negative term was drawn.
    QCOMPARE(gezien, verwacht);
}

// Drawing a sheet leaves the on-screen classic counter where it was, in either order.
void TstOpgaveBlad::klassiekeTellerBlijftStaan() {
    for (const bool klassiek : {true, false}) {
        TOefenMaker maker;
        TInstellingen s = Klassiek7();
        // Thirteen classic drills leave the counter at 12, and the next drill asks 13 × 7.
        for (int i = 0; i < 13; ++i)
            maker.MaakOefening(s);
        QCOMPARE(maker.KlassiekTeller(), 12);
        TInstellingen blad = s;
        // The sheet is drawn both as a classic and as a random sheet from the same classic drill
        // settings.
        blad.Klassiek = klassiek;
        TOpgaveBlad opgave;
        opgave.Vul(maker, blad);
        // Both the unseeded and the seeded fill must leave the counter alone.
        opgave.Vul(maker, blad, 4);
        QCOMPARE(maker.KlassiekTeller(), 12);
        QCOMPARE(maker.MaakOefening(s).Vermenigvuldiger, std::string("13"));
    }
}

// A sheet draws its forty exercises from the maker's random source, in record order, under the
// rules of the on-screen drill.
void TstOpgaveBlad::trektUitDeGedeeldeBron() {
    TInstellingen s;
    s.MaxTafel = "9";
    s.MaxVermenigvuldiger = "12";
    s.Onderliggend = true;
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    TOefenMaker maker, referentie;
    TOpgaveBlad blad;
    blad.Vul(maker, s, 77);
    // A second maker seeded alike replays the stream the sheet should have drawn from.
    referentie.Zaai(77);
    for (int nr = 1; nr <= TOpgaveBlad::AantalRegels; ++nr) {
        const auto o = referentie.MaakOefening(s);
        QCOMPARE(blad.Regel(nr).Vermenigvuldiger, o.Vermenigvuldiger);
        QCOMPARE(blad.Regel(nr).Tafel, o.Tafel);
    }
    TOpgaveBlad opnieuw;
    // The same seed on the already advanced maker gives an identical sheet, so a seeded fill
    // starts over rather than continuing.
    opnieuw.Vul(maker, s, 77);
    QCOMPARE(opnieuw.Pagina(TBladSoort::bsOplossingen, "x"),
             blad.Pagina(TBladSoort::bsOplossingen, "x"));
}

// Without a seed the sheet re-seeds from the clock: it does not continue the maker's stream,
// and two sheets differ.
void TstOpgaveBlad::zaaitOpnieuw() {
    TInstellingen s;
    // A wide multiplier range makes chance matches rare. Fewer than five equal records out of
    // forty still tolerates a few coincidences.
    s.MaxVermenigvuldiger = "1000000";
    TOefenMaker maker, referentie;
    // Both makers share seed 5. Had the sheet continued the maker's stream, een would match
    // referentie record for record.
    maker.Zaai(5);
    referentie.Zaai(5);
    TOpgaveBlad een, twee;
    een.Vul(maker, s);
    twee.Vul(maker, s);
    int gelijkAanStroom = 0, gelijk = 0;
    for (int nr = 1; nr <= TOpgaveBlad::AantalRegels; ++nr) {
        gelijkAanStroom +=
            een.Regel(nr).Vermenigvuldiger == referentie.MaakOefening(s).Vermenigvuldiger;
        gelijk += een.Regel(nr).Vermenigvuldiger == twee.Regel(nr).Vermenigvuldiger;
    }
    QVERIFY(gelijkAanStroom < 5);
    QVERIFY(gelijk < 5);
}

// A class set: N sheets, each its own stretch of one stream under one seed (or N alike sheets in
// classic order), each numbered, each solutions page solving its own sheet; one sheet is the
// single sheet of old, unnumbered.
void TstOpgaveBlad::serie_data() {
    QTest::addColumn<int>("gevraagd");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<bool>("klassiek");
    QTest::newRow("one sheet") << 1 << 1 << false;
    QTest::newRow("three sheets") << 3 << 3 << false;
    QTest::newRow("forty sheets") << 40 << 40 << false;
    QTest::newRow("classic order, four sheets") << 4 << 4 << true;
    // A request of zero is raised to one sheet, and a request above forty is cut to forty.
    QTest::newRow("none asked: one") << 0 << 1 << false;
    QTest::newRow("more than forty: forty") << 41 << 40 << false;
}

void TstOpgaveBlad::serie() {
    QFETCH(int, gevraagd);
    QFETCH(int, aantal);
    QFETCH(bool, klassiek);
    TInstellingen s;
    s.MaxTafel = "12";
    s.MaxVermenigvuldiger = "1000";
    s.Onderliggend = true;
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    s.Klassiek = klassiek;
    const std::uint64_t zaad = 4242;
    TOefenMaker maker, referentie;
    // The counter is set so that the later check proves the set leaves it at 6.
    maker.ZetKlassiekTeller(6);
    TOpgaveSerie serie;
    serie.Vul(maker, s, gevraagd, zaad);
    QCOMPARE(serie.Aantal(), aantal);
    QCOMPARE(maker.KlassiekTeller(), 6);

    // The first sheet is the single sheet drawn with that seed, its pages unchanged.
    TOpgaveBlad enkel;
    // A fresh maker seeded with the same seed draws the single sheet that sheet 1 must equal.
    enkel.Vul(referentie, s, zaad);
    for (const auto soort : {TBladSoort::bsOefeningen, TBladSoort::bsOplossingen})
        QCOMPARE(serie.Pagina(soort, "Klas 4", 1), enkel.Pagina(soort, "Klas 4"));

    // Reseeded, the reference is read straight on across all sheets, so sheet k holds draws
    // 40(k−1)+1 to 40k.
    referentie.Zaai(zaad);
    for (int k = 1; k <= aantal; ++k) {
        const auto& blad = serie.Blad(k);
        for (int nr = 1; nr <= TOpgaveBlad::AantalRegels; ++nr) {
            // Classic order: every sheet 0 to 39 x the table; otherwise the stream drawn on.
            const auto o = klassiek ? TOefening{std::to_string(nr - 1), s.MaxTafel}
                                    : referentie.MaakOefening(s);
            QCOMPARE(blad.Regel(nr).Vermenigvuldiger, o.Vermenigvuldiger);
            QCOMPARE(blad.Regel(nr).Tafel, o.Tafel);
        }
        // A lone sheet has an empty number. Otherwise it reads "Blad k van N", e.g. "Blad 2 van
        // 3".
        QCOMPARE(QString::fromStdString(serie.Nummer(k)),
                 aantal == 1 ? QString() : QStringLiteral("Blad %1 van %2").arg(k).arg(aantal));
        // The solutions page k holds sheet k's exercises line for line, with their products.
        const auto oefeningen = serie.Pagina(TBladSoort::bsOefeningen, "Klas 4", k);
        const auto oplossingen = serie.Pagina(TBladSoort::bsOplossingen, "Klas 4", k);
        for (int i = 0; i < 20; ++i) {
            // The same row positions as on the single sheet: 6, 8, … 44.
            const auto lijn = std::size_t(6 + 2 * i);
            QCOMPARE(oplossingen[lijn],
                     OpgaveLijn(blad.Regel(i + 1), blad.Regel(i + 21), TBladSoort::bsOplossingen));
            QCOMPARE(oefeningen[lijn],
                     OpgaveLijn(blad.Regel(i + 1), blad.Regel(i + 21), TBladSoort::bsOefeningen));
        }
        // Sheet 1 has no predecessor to compare with.
        if (k == 1) continue;
        // Classic sheets are alike; drawn sheets differ from the one before.
        const bool gelijk = oplossingen ==
                            serie.Pagina(TBladSoort::bsOplossingen, "Klas 4", k - 1);
        QCOMPARE(gelijk, klassiek);
    }
}

// The set is seeded once: drawn again from the clock, a whole set differs from the last, and
// its sheets follow one another in the maker's stream.
void TstOpgaveBlad::serieZaaitEenKeer() {
    TInstellingen s;
    s.MaxVermenigvuldiger = "1000000";
    TOefenMaker maker;
    TOpgaveSerie een, twee;
    // No seed given, so each set is seeded from the clock.
    een.Vul(maker, s, 3);
    twee.Vul(maker, s, 3);
    int gelijk = 0;
    for (int k = 1; k <= 3; ++k)
        for (int nr = 1; nr <= TOpgaveBlad::AantalRegels; ++nr)
            gelijk += een.Blad(k).Regel(nr).Vermenigvuldiger ==
                      twee.Blad(k).Regel(nr).Vermenigvuldiger;
    QVERIFY(gelijk < 5);
    // The stream after the last sheet is the maker's: nothing re-seeded on the way.
    TOefenMaker opnieuw;
    TOpgaveSerie serie;
    // Two sheets under seed 99 consume 2 × 40 draws from this maker.
    serie.Vul(opnieuw, s, 2, 99);
    TOefenMaker referentie;
    referentie.Zaai(99);
    // Skipping the 80 draws the set used leaves the reference where the maker should stand.
    for (int i = 0; i < 2 * TOpgaveBlad::AantalRegels; ++i)
        referentie.MaakOefening(s);
    QCOMPARE(opnieuw.MaakOefening(s).Vermenigvuldiger, referentie.MaakOefening(s).Vermenigvuldiger);
}

// The sheets a choice of pages in the print dialog picks, as the print server reads it.
void TstOpgaveBlad::gekozenBladen_data() {
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QString>("bereik");
    QTest::addColumn<QString>("paginaSet");
    QTest::addColumn<QList<int>>("verwacht");
    // An empty range selects every sheet.
    QTest::newRow("no choice") << 5 << "" << "" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("a range") << 5 << "2-3" << "" << QList<int>{2, 3};
    QTest::newRow("single pages and a range")
        << 10 << "1,4-5, 9" << "" << QList<int>{1, 4, 5, 9};
    // The result is ascending and has no duplicates, whatever order or overlap the parts have.
    QTest::newRow("overlapping, out of order") << 6 << "5,2-3,3" << "" << QList<int>{2, 3, 5};
    QTest::newRow("open end") << 6 << "4-" << "" << QList<int>{4, 5, 6};
    QTest::newRow("open start") << 6 << "-2" << "" << QList<int>{1, 2};
    QTest::newRow("partly beyond the sheets") << 3 << "2-9" << "" << QList<int>{2, 3};
    // A range that selects no existing sheet falls back to all sheets, as does a reversed one.
    QTest::newRow("wholly beyond: all") << 3 << "5-7" << "" << QList<int>{1, 2, 3};
    QTest::newRow("one sheet, pages 2 to 3: the sheet") << 1 << "2-3" << "" << QList<int>{1};
    QTest::newRow("reversed range: all") << 4 << "3-2" << "" << QList<int>{1, 2, 3, 4};
    QTest::newRow("odd pages") << 5 << "" << "odd" << QList<int>{1, 3, 5};
    // The odd/even choice filters what the range picked: 2–5 with "even" keeps 2 and 4.
    QTest::newRow("even pages of a range") << 6 << "2-5" << "even" << QList<int>{2, 4};
    QTest::newRow("all pages set") << 3 << "" << "all" << QList<int>{1, 2, 3};
    // "x", "2-a", "0" and a bare "-" select nothing. " 3 " is read after trimming its spaces.
    QTest::newRow("unreadable parts skipped") << 4 << "x,2-a, 3 ,0,-" << "" << QList<int>{3};
    QTest::newRow("a number too large") << 3 << "99999999999999999999999" << ""
                                        << QList<int>{1, 2, 3};
}

void TstOpgaveBlad::gekozenBladen() {
    QFETCH(int, aantal);
    QFETCH(QString, bereik);
    QFETCH(QString, paginaSet);
    QFETCH(QList<int>, verwacht);
    const auto gekozen = GekozenBladen(aantal, bereik.toStdString(), paginaSet.toStdString());
    // Converting to QList lets QCOMPARE check the order as well as the members.
    QCOMPARE(QList<int>(gekozen.begin(), gekozen.end()), verwacht);
}

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TstOpgaveBlad)
#include "tst_opgaveblad.moc"
