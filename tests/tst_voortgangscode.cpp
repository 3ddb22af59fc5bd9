// The progress code without the window: every state of every pair through the code and back,
// its documented layout read bit by bit, every mistyped character and swapped pair caught, the
// character to look at again, the forms a pupil may type, and the civil dates it counts in.
#include "CodeTekst.h"
#include "VoortgangsCode.h"

#include <QDate>
#include <QTest>

#include <QRegularExpression>

#include <limits>
#include <map>
#include <random>
#include <set>

namespace {

// The code's symbols as the test knows them, apart from the codec.
const QString alfabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
// x^10 + x^7 + x^2 + 1, highest power first.
const std::string veelterm = "10010000101";
constexpr std::size_t aantalStaten = 38; // the 36 pairs, the table of 1, the table of 10

// A missing code is shown as text in failure messages.
QString Tekst(const std::optional<std::string>& s) {
    return s ? QString::fromStdString(*s) : QStringLiteral("(geen code)");
}

// Results are compared by name so that a failing QCOMPARE prints which refusal occurred; the last
// return covers a value outside the listed ones.
QString Naam(TCodeFout f) {
    switch (f) {
    case TCodeFout::Geen:
        return QStringLiteral("geen");
    case TCodeFout::GeenTeken:
        return QStringLiteral("geen teken");
    case TCodeFout::VerkeerdeLengte:
        return QStringLiteral("verkeerde lengte");
    case TCodeFout::KlopNiet:
        return QStringLiteral("klopt niet");
    case TCodeFout::OnbekendeVersie:
        return QStringLiteral("onbekende versie");
    case TCodeFout::InDeToekomst:
        return QStringLiteral("in de toekomst");
    }
    return QStringLiteral("?");
}

// The state of slot i: the pairs in their order, then the table of 1, then the table of 10.
TCodeStaat& Plek(TVoortgang& v, std::size_t i) {
    // Slots 0 to 35 are the pairs in PaarIndex order, 36 is the table of 1, and every higher index
    // lands on the table of 10.
    return i < TVoortgang::aantalParen ? v.Paren[i] : i == 36 ? v.TafelVanEen : v.TafelVanTien;
}

// This is the read-only form, for const values such as a decoded progress.
TCodeStaat Plek(const TVoortgang& v, std::size_t i) {
    return i < TVoortgang::aantalParen ? v.Paren[i] : i == 36 ? v.TafelVanEen : v.TafelVanTien;
}

// Place 0 is no time limit, a default TVlotGrens. Places 1 to 4 are vlotGrenzenMs[0] to [3], the
// same numbering RefGetal writes into the code.
TVlotGrens GrensNummer(std::size_t i) {
    return i == 0 ? TVlotGrens{} : TVlotGrens{vlotGrenzenMs[i - 1]};
}

// Every state, the limit and the day drawn from the seeded generator.
TVoortgang Willekeurig(std::mt19937_64& toeval) {
    TVoortgang v;
    for (std::size_t i = 0; i < aantalStaten; ++i)
        Plek(v, i) = static_cast<TCodeStaat>(toeval() % 3);
    // Five places: no limit, or one of the four offered limits.
    v.Grens = GrensNummer(toeval() % 5);
    // The day is drawn from 0 to codeLaatsteDag, the range a code can carry (see dagen).
    v.Dag = static_cast<std::int32_t>(toeval() % (codeLaatsteDag + 1));
    return v;
}

// The code's characters without hyphens.
std::string Tekens(const std::string& code) {
    std::string uit;
    for (char c : code)
        if (c != '-') uit += c;
    return uit;
}

// A hyphen goes before every fourth character after the first, so 18 characters become groups of
// 4-4-4-4-2, the shape Codeer writes.
std::string Groepen(const std::string& tekens) {
    std::string uit;
    for (std::size_t i = 0; i < tekens.size(); ++i) {
        if (i > 0 && i % 4 == 0) uit += '-';
        uit += tekens[i];
    }
    return uit;
}

// The bits of the code's characters, first bit first, as '0' and '1'.
std::string Bits(const std::string& tekens) {
    std::string bits;
    // A character's place in alfabet is its 5-bit value, written highest bit first; 18 characters
    // give 90 bits.
    for (char c : tekens) {
        const auto w = alfabet.indexOf(QLatin1Char(c));
        for (int b = 4; b >= 0; --b)
            bits += ((w >> b) & 1) ? '1' : '0';
    }
    return bits;
}

// This is the inverse of Bits: each 5 bits become one symbol, and a tail shorter than 5 bits is
// dropped.
std::string TekensUitBits(const std::string& bits) {
    std::string uit;
    for (std::size_t i = 0; i + 5 <= bits.size(); i += 5)
        uit += alfabet[std::stoi(bits.substr(i, 5), nullptr, 2)].toLatin1();
    return uit;
}

// It writes the lowest `aantal` bits, highest first, so Binair(1, 3) is "001".
std::string Binair(std::uint64_t waarde, std::size_t aantal) {
    std::string uit;
    for (std::size_t i = aantal; i-- > 0;)
        uit += ((waarde >> i) & 1) ? '1' : '0';
    return uit;
}

// The check of 80 data bits by long division, as written on paper.
std::string RefCrc(const std::string& gegevens) {
    // Ten zeros are appended. Wherever the leading bit is 1, the 11-bit polynomial is XORed in;
    // the last ten places then hold the remainder, which is the check.
    std::string rest = gegevens + std::string(10, '0');
    for (std::size_t i = 0; i + veelterm.size() <= rest.size(); ++i)
        if (rest[i] == '1')
            for (std::size_t k = 0; k < veelterm.size(); ++k)
                rest[i + k] = rest[i + k] == veelterm[k] ? '0' : '1';
    return rest.substr(rest.size() - 10);
}

// The first 80 bits are the data and the last 10 the check. Only the check is tested here, not
// what the fields mean.
bool RefKlopt(const std::string& tekens) {
    const auto bits = Bits(tekens);
    return RefCrc(bits.substr(0, 80)) == bits.substr(80);
}

// A code written from its fields by the documented layout.
std::string RefCode(std::uint64_t versie, std::uint64_t dag, std::uint64_t getal) {
    // The fields lie back to back: 3 version bits, 14 day bits and 63 number bits, 80 in all. With
    // 10 check bits that makes 90 bits, or 18 characters. Nothing limits the fields, so versies
    // can write versions and numbers Codeer would not.
    const auto gegevens = Binair(versie, 3) + Binair(dag, 14) + Binair(getal, 63);
    return Groepen(TekensUitBits(gegevens + RefCrc(gegevens)));
}

// The 63-bit number of the documented layout.
std::uint64_t RefGetal(const TVoortgang& v) {
    // The states form a base-3 number with slot 0 lowest. With slot 1 weak and slot 10 vlot, getal
    // = 1·3 + 2·3^10 = 3 + 118098 = 118101.
    std::uint64_t getal = 0, macht = 1;
    for (std::size_t i = 0; i < aantalStaten; ++i, macht *= 3)
        getal += static_cast<std::uint64_t>(Plek(v, i)) * macht;
    // The limit's place, 0 to 4, is found by comparing with GrensNummer; a limit that matches none
    // stays 0.
    std::uint64_t grens = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        if (v.Grens == GrensNummer(i)) grens = i;
    // Five times the states plus the limit's place. The largest value, 5·3^38 − 1, is still below
    // 2^63, so it fits the 63-bit field.
    return getal * 5 + grens;
}

std::uint64_t DrieTotDe(std::size_t n) {
    std::uint64_t uit = 1;
    for (std::size_t i = 0; i < n; ++i)
        uit *= 3;
    return uit;
}

// A value of the states "012..." slot by slot (empty: drawn), the day and the limit's place
// (-1: drawn), the rest drawn from the seed.
TVoortgang Gemaakt(const QString& staten, quint64 zaad, int dag = -1, int grens = -1) {
    // Everything is drawn first, so the seed alone fixes whatever is not overridden below. A
    // non-empty `staten` must hold 38 digits from 0 to 2.
    std::mt19937_64 toeval(zaad);
    auto v = Willekeurig(toeval);
    if (!staten.isEmpty())
        for (std::size_t i = 0; i < aantalStaten; ++i)
            Plek(v, i) = static_cast<TCodeStaat>(staten[static_cast<qsizetype>(i)].digitValue());
    if (dag >= 0) v.Dag = dag;
    if (grens >= 0) v.Grens = GrensNummer(static_cast<std::size_t>(grens));
    return v;
}

// A seeded value whose code holds a 0 and a 1, so the look-alike letters can stand for them.
std::pair<TVoortgang, std::string> MetNulEnEen(std::uint64_t zaad) {
    // Values are drawn from the seed until one's code contains both '0' and '1'. This way
    // replacing them with I, L or O always changes the text.
    std::mt19937_64 toeval(zaad);
    for (;;) {
        const auto v = Willekeurig(toeval);
        const auto code = *Codeer(v);
        if (code.find('0') != std::string::npos && code.find('1') != std::string::npos)
            return {v, code};
    }
}

// "7x8=v 8x7=z": facts (table x multiplier) with their states; n, z, v.
std::map<std::pair<int, int>, TCodeStaat> Feiten(const QString& tekst) {
    // The text is parsed into a map from table and multiplier to state. Any letter other than v or
    // z means not made.
    std::map<std::pair<int, int>, TCodeStaat> uit;
    for (const QString& f : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto delen = f.split(QLatin1Char('='));
        const auto termen = delen[0].split(QLatin1Char('x'));
        const QChar s = delen[1].front();
        uit[{termen[0].toInt(), termen[1].toInt()}] = s == u'v'   ? TCodeStaat::Vlot
                                                      : s == u'z' ? TCodeStaat::Zwak
                                                                  : TCodeStaat::NietGemaakt;
    }
    return uit;
}

} // namespace

// The codec's round trip, its bit layout against the reference written here, its error detection
// and messages, the accepted spellings, the dates, and the mapping from facts to states are each
// tested in their own slots.
class TstVoortgangsCode : public QObject {
    Q_OBJECT
private slots:
    void elkPaarElkeStaat_data();
    void elkPaarElkeStaat();
    void grenzen_data();
    void grenzen();
    void dagen_data();
    void dagen();
    void datums();
    void paarVolgorde();
    void indeling_data();
    void indeling();
    void enkeleFoutEnWissel_data();
    void enkeleFoutEnWissel();
    void hoogstensEenHerstel();
    void elkeWissel();
    void schrijfwijzen_data();
    void schrijfwijzen();
    void geweigerd_data();
    void geweigerd();
    void vandaag_data();
    void vandaag();
    void versies_data();
    void versies();
    void uitFeiten_data();
    void uitFeiten();
    void staatVanFeit_data();
    void staatVanFeit();
    void spelling_data();
    void spelling();
};

// The rows are numbered in PaarIndex order (checked in paarVolgorde), and each row has its own
// seed so that its surroundings differ.
void TstVoortgangsCode::elkPaarElkeStaat_data() {
    QTest::addColumn<int>("plek");
    QTest::addColumn<quint64>("zaad");
    int plek = 0;
    for (int a = 2; a <= 9; ++a)
        for (int b = a; b <= 9; ++b, ++plek)
            QTest::addRow("%d x %d", a, b) << plek << quint64(1000 + plek);
    QTest::newRow("tafel van 1") << 36 << quint64(2036);
    QTest::newRow("tafel van 10") << 37 << quint64(2037);
}

// Each pair through each state, the others drawn by the seed; the code read back is the value.
void TstVoortgangsCode::elkPaarElkeStaat() {
    QFETCH(int, plek);
    QFETCH(quint64, zaad);
    std::mt19937_64 toeval(zaad);
    // Three states, with 20 drawn values each.
    for (int s = 0; s < 3; ++s) {
        for (int keer = 0; keer < 20; ++keer) {
            auto v = Willekeurig(toeval);
            Plek(v, static_cast<std::size_t>(plek)) = static_cast<TCodeStaat>(s);
            const auto code = Codeer(v);
            QVERIFY(code);
            // The expected shape is four groups of four characters and one group of two, all
            // digits or capital letters.
            QVERIFY2(QRegularExpression(QStringLiteral("^([0-9A-Z]{4}-){4}[0-9A-Z]{2}$"))
                         .match(Tekst(code))
                         .hasMatch(),
                     qPrintable(Tekst(code)));
            // Reading on the code's own day means it can never be in the future.
            const auto lezing = LeesCode(*code, v.Dag);
            QCOMPARE(Naam(lezing.Fout), Naam(TCodeFout::Geen));
            // The whole value is compared, so the other 37 states, the limit and the day must come
            // back as well.
            QVERIFY(lezing.Voortgang == v);
            QCOMPARE(int(Plek(*lezing.Voortgang, static_cast<std::size_t>(plek))), s);
        }
    }
}

// `zonder` means no limit at all, which differs from a limit of 0 ms: the first is codeable, the
// second is not.
void TstVoortgangsCode::grenzen_data() {
    QTest::addColumn<bool>("zonder");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("codeerbaar");
    QTest::newRow("geen tijd") << true << qint64(0) << true;
    for (auto ms : vlotGrenzenMs)
        QTest::addRow("%lld ms", static_cast<long long>(ms)) << false << qint64(ms) << true;
    QTest::newRow("4 s is not offered") << false << qint64(4000) << false;
    QTest::newRow("0 ms") << false << qint64(0) << false;
    QTest::newRow("negative") << false << qint64(-3000) << false;
}

void TstVoortgangsCode::grenzen() {
    QFETCH(bool, zonder);
    QFETCH(qint64, ms);
    QFETCH(bool, codeerbaar);
    std::mt19937_64 toeval(77);
    for (int keer = 0; keer < 20; ++keer) {
        auto v = Willekeurig(toeval);
        v.Grens = zonder ? TVlotGrens{} : TVlotGrens{ms};
        const auto code = Codeer(v);
        // A limit that is not offered gives no code at all, not a nearby one.
        QCOMPARE(code.has_value(), codeerbaar);
        if (!code) continue;
        const auto lezing = LeesCode(*code, v.Dag);
        QVERIFY(lezing.Voortgang);
        QVERIFY(lezing.Voortgang->Grens == v.Grens);
        QVERIFY(lezing.Voortgang == v);
    }
}

// Day 0 is 1 January 2025. The rows probe both ends of the codeable range and month, year and
// leap-day boundaries.
void TstVoortgangsCode::dagen_data() {
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<bool>("codeerbaar");
    const QDate begin(2025, 1, 1);
    QTest::newRow("the first day") << begin << true;
    QTest::newRow("the day before it") << begin.addDays(-1) << false;
    QTest::newRow("the last day") << begin.addDays(codeLaatsteDag) << true;
    QTest::newRow("the day after it") << begin.addDays(codeLaatsteDag + 1) << false;
    QTest::newRow("end of January") << QDate(2025, 1, 31) << true;
    QTest::newRow("1 February") << QDate(2025, 2, 1) << true;
    QTest::newRow("28 February, not a leap year") << QDate(2027, 2, 28) << true;
    QTest::newRow("1 March, not a leap year") << QDate(2027, 3, 1) << true;
    QTest::newRow("28 February, leap year") << QDate(2028, 2, 28) << true;
    QTest::newRow("leap day") << QDate(2028, 2, 29) << true;
    QTest::newRow("1 March, leap year") << QDate(2028, 3, 1) << true;
    QTest::newRow("New Year's Eve") << QDate(2026, 12, 31) << true;
    QTest::newRow("New Year") << QDate(2027, 1, 1) << true;
    QTest::newRow("last day of a leap year") << QDate(2032, 12, 31) << true;
    QTest::newRow("leap day far on") << QDate(2068, 2, 29) << true;
}

// The day a code was made, by date: counted as Qt counts it, and carried exactly.
void TstVoortgangsCode::dagen() {
    QFETCH(QDate, datum);
    QFETCH(bool, codeerbaar);
    // QDate counts 0 on 1 January 2025 and negative before it.
    const auto dag = static_cast<std::int32_t>(QDate(2025, 1, 1).daysTo(datum));
    // DagNummer must give a number even for days Codeer refuses; only the codec limits the range.
    const auto nummer = DagNummer({datum.year(), datum.month(), datum.day()});
    QVERIFY(nummer);
    QCOMPARE(*nummer, dag);
    std::mt19937_64 toeval(dag + 5000);
    for (int keer = 0; keer < 5; ++keer) {
        auto v = Willekeurig(toeval);
        v.Dag = dag;
        const auto code = Codeer(v);
        QCOMPARE(code.has_value(), codeerbaar);
        if (!code) continue;
        const auto lezing = LeesCode(*code, dag);
        QVERIFY(lezing.Voortgang == v);
        // DatumVan must give back the same year, month and day.
        const auto terug = DatumVan(lezing.Voortgang->Dag);
        QCOMPARE(QDate(terug.Jaar, terug.Maand, terug.Dag), datum);
    }
}

// The civil dates against Qt's calendar: every day of eight centuries both ways, and every
// month and day number around them that does or does not exist.
void TstVoortgangsCode::datums() {
    const QDate begin(2025, 1, 1);
    // Every day from 1600 to 2400 is compared with QDate, both to a number and back.
    for (QDate d(1600, 1, 1); d <= QDate(2400, 12, 31); d = d.addDays(1)) {
        const auto dag = static_cast<std::int32_t>(begin.daysTo(d));
        const auto nummer = DagNummer({d.year(), d.month(), d.day()});
        if (nummer != dag) QFAIL(qPrintable(d.toString(Qt::ISODate)));
        const auto terug = DatumVan(dag);
        if (QDate(terug.Jaar, terug.Maand, terug.Dag) != d)
            QFAIL(qPrintable(d.toString(Qt::ISODate)));
    }
    // The years include 1900 and 2100, which are not leap years, and 2000, which is. Months -1 to
    // 14 and days -1 to 33 step past both ends. DagNummer must refuse exactly what QDate::isValid
    // refuses.
    for (int jaar = 1896; jaar <= 2104; ++jaar)
        for (int maand = -1; maand <= 14; ++maand)
            for (int dag = -1; dag <= 33; ++dag)
                if (DagNummer({jaar, maand, dag}).has_value() != QDate::isValid(jaar, maand, dag))
                    QFAIL(qPrintable(QStringLiteral("%1-%2-%3").arg(jaar).arg(maand).arg(dag)));
    // Far years count on without overflow and come back.
    for (const auto& [jaar, maand, dag] : {TDatum{-1000000, 1, 1}, TDatum{1000000, 12, 31},
                                           TDatum{-4713, 11, 24}, TDatum{0, 2, 29}}) {
        // 29 February of year 0 is accepted, so year 0 counts as a leap year. A year of a million
        // either way still comes back exactly.
        const auto nummer = DagNummer({jaar, maand, dag});
        QVERIFY(nummer);
        QCOMPARE(DatumVan(*nummer), (TDatum{jaar, maand, dag}));
    }
    // A year past a million is refused.
    QVERIFY(!DagNummer({1000001, 1, 1}));
}

// The pairs' order in the value is the documented one, and either order names the same pair.
void TstVoortgangsCode::paarVolgorde() {
    // a runs from 2 and b from a, so (2,2) is 0, (2,9) is 7, (3,3) is 8 and (9,9) is 35.
    std::size_t verwacht = 0;
    for (int a = 2; a <= 9; ++a)
        for (int b = a; b <= 9; ++b, ++verwacht) {
            QCOMPARE(TVoortgang::PaarIndex(a, b), verwacht);
            QCOMPARE(TVoortgang::PaarIndex(b, a), verwacht);
        }
    QCOMPARE(verwacht, TVoortgang::aantalParen);
}

void TstVoortgangsCode::indeling_data() {
    QTest::addColumn<QString>("staten"); // 38 digits, slot by slot; empty: drawn from the seed
    QTest::addColumn<quint64>("zaad");
    QTest::addColumn<int>("dag");   // -1: drawn
    QTest::addColumn<int>("grens"); // the limit's place, 0 "geen tijd"; -1: drawn
    // With day 0, place 0 and every state 0, the 63-bit number is 0.
    QTest::newRow("nothing made, the first day") << QString(38, u'0') << quint64(1) << 0 << 0;
    // With every state 2, the states sum to 3^38 − 1. Times 5 plus 4, that is 5·3^38 − 1, the
    // largest number.
    QTest::newRow("everything vlot, the last day, 7 s")
        << QString(38, u'2') << quint64(2) << int(codeLaatsteDag) << 4;
    QTest::newRow("2 x 2 weak") << QStringLiteral("1") + QString(37, u'0') << quint64(3) << -1
                                << -1;
    QTest::newRow("9 x 9 vlot") << QString(35, u'0') + QStringLiteral("200") << quint64(4) << -1
                                << -1;
    QTest::newRow("the table of 1 weak")
        << QString(36, u'0') + QStringLiteral("10") << quint64(5) << -1 << -1;
    QTest::newRow("the table of 10 vlot")
        << QString(37, u'0') + QStringLiteral("2") << quint64(6) << -1 << -1;
    QTest::newRow("2 x 3 and 3 x 4")
        << QStringLiteral("01") + QString(8, u'0') + QStringLiteral("2") + QString(27, u'0')
        << quint64(7) << -1 << -1;
    for (quint64 zaad = 10; zaad < 16; ++zaad)
        QTest::addRow("drawn, seed %llu", static_cast<unsigned long long>(zaad))
            << QString() << zaad << -1 << -1;
}

// The code's bits are the documented fields: version, day, the limit plus five times the
// states in base 3 (the first pair lowest), and the CRC of those by long division.
void TstVoortgangsCode::indeling() {
    QFETCH(QString, staten);
    QFETCH(quint64, zaad);
    QFETCH(int, dag);
    QFETCH(int, grens);
    const auto v = Gemaakt(staten, zaad, dag, grens);
    const auto code = Codeer(v);
    QVERIFY(code);
    // With the hyphens removed, 18 characters give 90 bits.
    const auto bits = Bits(Tekens(*code));
    QCOMPARE(bits.size(), std::size_t{90});
    // The version field holds 1.
    QCOMPARE(std::stoull(bits.substr(0, 3), nullptr, 2), quint64(1));
    QCOMPARE(std::stoull(bits.substr(3, 14), nullptr, 2), quint64(v.Dag));
    QCOMPARE(std::stoull(bits.substr(17, 63), nullptr, 2), quint64(RefGetal(v)));
    QCOMPARE(QString::fromStdString(bits.substr(80)),
             QString::fromStdString(RefCrc(bits.substr(0, 80))));
    // The whole text is compared with the reference code, so the symbols and the hyphens' places
    // must match too.
    QCOMPARE(QString::fromStdString(*code),
             QString::fromStdString(RefCode(1, static_cast<std::uint64_t>(v.Dag), RefGetal(v))));
}

void TstVoortgangsCode::enkeleFoutEnWissel_data() {
    QTest::addColumn<QString>("staten");
    QTest::addColumn<quint64>("zaad");
    QTest::addColumn<int>("dag");
    QTest::addColumn<int>("grens");
    QTest::newRow("nothing made, the first day") << QString(38, u'0') << quint64(20) << 0 << 0;
    QTest::newRow("everything vlot, the last day")
        << QString(38, u'2') << quint64(21) << int(codeLaatsteDag) << 4;
    QTest::newRow("everything weak") << QString(38, u'1') << quint64(22) << -1 << -1;
    for (quint64 zaad = 30; zaad < 34; ++zaad)
        QTest::addRow("drawn, seed %llu", static_cast<unsigned long long>(zaad))
            << QString() << zaad << -1 << -1;
}

// Every other symbol at every place is caught and points at that place; every swap of two
// different neighbours (across a hyphen too) is caught and points nowhere: no single change
// mends it.
void TstVoortgangsCode::enkeleFoutEnWissel() {
    QFETCH(QString, staten);
    QFETCH(quint64, zaad);
    QFETCH(int, dag);
    QFETCH(int, grens);
    const auto v = Gemaakt(staten, zaad, dag, grens);
    const auto code = Codeer(v);
    QVERIFY(code);
    const auto tekens = Tekens(*code);
    // Reading on the last codeable day means no drawn day is in the future.
    const std::int32_t vandaag = codeLaatsteDag;
    QVERIFY(LeesCode(*code, vandaag).Voortgang == v);

    // Each of the 31 other symbols at each of the 18 places must be refused as not matching. Teken
    // must name that place, counted from 1.
    for (std::size_t plek = 0; plek < tekens.size(); ++plek) {
        for (QChar s : alfabet) {
            if (s.toLatin1() == tekens[plek]) continue;
            auto fout = tekens;
            fout[plek] = s.toLatin1();
            const auto lezing = LeesCode(Groepen(fout), vandaag);
            if (lezing.Fout != TCodeFout::KlopNiet || lezing.Teken != plek + 1)
                QFAIL(qPrintable(QStringLiteral("%1: %2, teken %3")
                                     .arg(QString::fromStdString(Groepen(fout)), Naam(lezing.Fout))
                                     .arg(lezing.Teken.value_or(0))));
        }
    }
    // Neighbours are taken in the text without hyphens. Groepen puts the hyphens back, so a swap
    // of characters 4 and 5 crosses one.
    for (std::size_t plek = 0; plek + 1 < tekens.size(); ++plek) {
        if (tekens[plek] == tekens[plek + 1]) continue;
        auto fout = tekens;
        std::swap(fout[plek], fout[plek + 1]);
        const auto lezing = LeesCode(Groepen(fout), vandaag);
        QCOMPARE(Naam(lezing.Fout), Naam(TCodeFout::KlopNiet));
        // A swap names no place.
        QVERIFY(!lezing.Teken);
    }
}

// A code's check fails by some pattern in its check bits; every one of the 1023 is tried. At
// most one single change makes such a code pass (by the check written out here); the character
// to look at again is that change's place exactly when it gives a valid code, and nothing when
// no change does.
void TstVoortgangsCode::hoogstensEenHerstel() {
    std::mt19937_64 toeval(91);
    const std::int32_t vandaag = codeLaatsteDag;
    const auto basis = Tekens(*Codeer(Willekeurig(toeval)));
    const auto basisBits = Bits(basis);
    int met = 0, zonder = 0;
    // Pattern bit 9 − i flips check bit 80 + i, so pattern 1 flips only the last bit. The data
    // bits stay the same.
    for (unsigned patroon = 1; patroon < 1024; ++patroon) {
        auto bits = basisBits;
        for (std::size_t i = 0; i < 10; ++i)
            if ((patroon >> (9 - i)) & 1) bits[80 + i] = bits[80 + i] == '1' ? '0' : '1';
        const auto tekens = TekensUitBits(bits);
        std::vector<std::pair<std::size_t, std::string>> herstel;
        // Every single change is tried against the reference check and each one that passes is
        // collected.
        for (std::size_t plek = 0; plek < tekens.size(); ++plek)
            for (QChar s : alfabet) {
                if (s.toLatin1() == tekens[plek]) continue;
                auto anders = tekens;
                anders[plek] = s.toLatin1();
                if (RefKlopt(anders)) herstel.emplace_back(plek + 1, anders);
            }
        // No pattern may be mended by more than one change.
        QVERIFY2(herstel.size() <= 1, qPrintable(QString::number(patroon)));
        std::optional<std::size_t> verwacht;
        // A change that passes the check but is still refused by LeesCode, for instance because
        // its version bits are unknown, must not be named.
        if (herstel.size() == 1 && LeesCode(herstel[0].second, vandaag).Voortgang)
            verwacht = herstel[0].first;
        const auto lezing = LeesCode(Groepen(tekens), vandaag);
        QCOMPARE(Naam(lezing.Fout), Naam(TCodeFout::KlopNiet));
        // 0 stands for no place on both sides.
        QCOMPARE(lezing.Teken.value_or(0), verwacht.value_or(0));
        (verwacht ? met : zonder)++;
    }
    // Both answers occur: a place for a single wrong character, nothing for others.
    QVERIFY(met > 0 && zonder > 0);
}

// A swap of neighbours that differ by the bits d changes both places by d, in any code: every
// place and every d is tried on one code, which covers every swap of every code. Each is caught,
// and no single change makes it pass the check (the check written out here), so none is named.
void TstVoortgangsCode::elkeWissel() {
    std::mt19937_64 toeval(92);
    const auto basis = Tekens(*Codeer(Willekeurig(toeval)));
    for (std::size_t plek = 0; plek + 1 < basis.size(); ++plek) {
        for (int verschil = 1; verschil < 32; ++verschil) {
            auto tekens = basis;
            // Swapping neighbours a and b with a ^ b = d is the same as XORing both by d. The
            // check is a remainder with no start value and so linear in the bits, which means the
            // check's change depends only on the places and d, not on the code.
            for (std::size_t k : {plek, plek + 1})
                tekens[k] = alfabet[alfabet.indexOf(QLatin1Char(tekens[k])) ^ verschil].toLatin1();
            // The text is passed without hyphens, a form LeesCode accepts.
            const auto lezing = LeesCode(tekens, codeLaatsteDag);
            QCOMPARE(Naam(lezing.Fout), Naam(TCodeFout::KlopNiet));
            QVERIFY(!lezing.Teken);
            // Every single change at every place is tried; `anders != tekens` skips a symbol that
            // leaves the text unchanged.
            for (std::size_t p = 0; p < tekens.size(); ++p)
                for (QChar s : alfabet) {
                    auto anders = tekens;
                    anders[p] = s.toLatin1();
                    if (anders != tekens && RefKlopt(anders))
                        QFAIL(qPrintable(QString::fromStdString(anders)));
                }
        }
    }
}

void TstVoortgangsCode::schrijfwijzen_data() {
    QTest::addColumn<QString>("vorm");
    QTest::newRow("as written") << QStringLiteral("zo");
    QTest::newRow("small letters") << QStringLiteral("klein");
    QTest::newRow("without hyphens") << QStringLiteral("zonder");
    QTest::newRow("spaces for hyphens") << QStringLiteral("spaties");
    QTest::newRow("a space between every character") << QStringLiteral("tussen");
    QTest::newRow("hyphens anywhere") << QStringLiteral("streepjes");
    QTest::newRow("I for 1") << QStringLiteral("I");
    QTest::newRow("i for 1") << QStringLiteral("i");
    QTest::newRow("L for 1") << QStringLiteral("L");
    QTest::newRow("l for 1") << QStringLiteral("l");
    QTest::newRow("O for 0") << QStringLiteral("O");
    QTest::newRow("o for 0") << QStringLiteral("o");
    QTest::newRow("blanks and a line end around it") << QStringLiteral("rand");
    QTest::newRow("pasted: no-break spaces") << QStringLiteral("harde");
    QTest::newRow("pasted: en dashes") << QStringLiteral("gedachtestreepje");
    QTest::newRow("pasted: one group a line") << QStringLiteral("regels");
}

void TstVoortgangsCode::schrijfwijzen() {
    QFETCH(QString, vorm);
    // With three seeds, each form is tried on three different codes.
    for (quint64 zaad : {41, 42, 43}) {
        const auto [v, code] = MetNulEnEen(zaad);
        QString t = QString::fromStdString(code);
        if (vorm == u"klein")
            t = t.toLower();
        else if (vorm == u"zonder")
            t.remove(u'-');
        else if (vorm == u"spaties")
            t.replace(u'-', u' ');
        else if (vorm == u"tussen")
            t = t.remove(u'-').split(QString()).join(u' ');
        else if (vorm == u"streepjes")
            t = t.remove(u'-').split(QString()).join(u'-');
        else if (vorm == u"I" || vorm == u"i" || vorm == u"L" || vorm == u"l")
            t.replace(u'1', vorm[0]);
        else if (vorm == u"O" || vorm == u"o")
            t.replace(u'0', vorm[0]);
        else if (vorm == u"rand")
            t = QStringLiteral(" \t") + t + QStringLiteral(" \r\n");
        else if (vorm == u"harde")
            t.replace(u'-', QChar(0x00A0));
        else if (vorm == u"gedachtestreepje")
            t.replace(u'-', QChar(0x2013));
        else if (vorm == u"regels")
            t.replace(u'-', u'\n');
        // toStdString gives UTF-8, so no-break spaces and en dashes reach LeesCode as multi-byte
        // sequences.
        const auto lezing = LeesCode(t.toStdString(), v.Dag);
        QVERIFY2(lezing.Voortgang == v, qPrintable(t + QStringLiteral(": ") + Naam(lezing.Fout)));
    }
}

void TstVoortgangsCode::geweigerd_data() {
    // `plek` (1 to 18) is replaced by `door` (empty: removed; 19: `door` appended).
    QTest::addColumn<int>("plek");
    QTest::addColumn<QString>("door");
    QTest::addColumn<QString>("fout");
    QTest::addColumn<int>("teken"); // 0: none
    // Teken counts characters, not bytes: "é" takes two bytes in UTF-8 yet is expected at place 3.
    const auto geen = QStringLiteral("geen teken"), lengte = QStringLiteral("verkeerde lengte");
    QTest::newRow("U") << 5 << QStringLiteral("U") << geen << 5;
    QTest::newRow("u first") << 1 << QStringLiteral("u") << geen << 1;
    QTest::newRow("an asterisk last") << 18 << QStringLiteral("*") << geen << 18;
    QTest::newRow("an accented letter") << 3 << QStringLiteral("é") << geen << 3;
    QTest::newRow("an underscore") << 9 << QStringLiteral("_") << geen << 9;
    // An unknown character is reported before the length. 19 characters ending in a full stop give
    // geen teken at 19, while an appended 'A' gives wrong length.
    QTest::newRow("a full stop after it") << 19 << QStringLiteral(".") << geen << 19;
    // An empty `door` at place 18 removes the last character, leaving 17.
    QTest::newRow("one character short") << 18 << QStringLiteral("") << lengte << 0;
    QTest::newRow("one character too many") << 19 << QStringLiteral("A") << lengte << 0;
    // The hyphen is ignored and four characters are added, making 22.
    QTest::newRow("a group too many") << 19 << QStringLiteral("-7K3Q") << lengte << 0;
    QTest::newRow("empty") << 0 << QStringLiteral("") << lengte << 0;
    // Once hyphens and spaces are skipped nothing is left, so the length is wrong rather than a
    // character unknown.
    QTest::newRow("hyphens and spaces only") << 0 << QStringLiteral(" - -- ") << lengte << 0;
}

void TstVoortgangsCode::geweigerd() {
    QFETCH(int, plek);
    QFETCH(QString, door);
    QFETCH(QString, fout);
    QFETCH(int, teken);
    std::mt19937_64 toeval(51);
    const auto v = Willekeurig(toeval);
    QString tekst;
    if (plek > 0) {
        QStringList tekens;
        for (char c : Tekens(*Codeer(v)))
            tekens << QString(QLatin1Char(c));
        // Places 1 to 18 are replaced and anything higher is appended; an empty `door` removes a
        // character.
        if (plek <= 18)
            tekens[plek - 1] = door;
        else
            tekens << door;
        tekst = tekens.join(QString());
    } else {
        tekst = door;
    }
    const auto lezing = LeesCode(tekst.toStdString(), v.Dag);
    QCOMPARE(Naam(lezing.Fout), fout);
    QCOMPARE(lezing.Teken.value_or(0), std::size_t(teken));
    // No refused code gives a value.
    QVERIFY(!lezing.Voortgang);
}

// The code's day may be one day after the reader's day, but not two. Old codes are always read.
void TstVoortgangsCode::vandaag_data() {
    QTest::addColumn<int>("dag");     // the code's day
    QTest::addColumn<int>("vandaag"); // the reader's day
    QTest::addColumn<bool>("geldig");
    QTest::newRow("made today") << 1000 << 1000 << true;
    QTest::newRow("made yesterday") << 1000 << 1001 << true;
    QTest::newRow("made a year ago") << 1000 << 1365 << true;
    QTest::newRow("made tomorrow") << 1000 << 999 << true;
    QTest::newRow("made the day after tomorrow") << 1000 << 998 << false;
    QTest::newRow("made next year") << 1365 << 1000 << false;
    QTest::newRow("the last day, the day before") << codeLaatsteDag << codeLaatsteDag - 1 << true;
    QTest::newRow("the last day, two days before") << codeLaatsteDag << codeLaatsteDag - 2 << false;
    QTest::newRow("the first day, a clock a day behind") << 0 << -1 << true;
    QTest::newRow("the first day, a clock two days behind") << 0 << -2 << false;
    // The reader's days at both ends of int test the comparison where the difference leaves the
    // int range.
    QTest::newRow("any day, a clock far behind") << 0 << std::numeric_limits<int>::min() << false;
    QTest::newRow("the last day, a clock far on")
        << codeLaatsteDag << std::numeric_limits<int>::max() << true;
}

void TstVoortgangsCode::vandaag() {
    QFETCH(int, dag);
    QFETCH(int, vandaag);
    QFETCH(bool, geldig);
    std::mt19937_64 toeval(61);
    auto v = Willekeurig(toeval);
    v.Dag = dag;
    const auto lezing = LeesCode(*Codeer(v), vandaag);
    QCOMPARE(Naam(lezing.Fout), Naam(geldig ? TCodeFout::Geen : TCodeFout::InDeToekomst));
    QCOMPARE(lezing.Voortgang.has_value(), geldig);
}

void TstVoortgangsCode::versies_data() {
    QTest::addColumn<quint64>("versie");
    QTest::addColumn<quint64>("getal");
    QTest::addColumn<QString>("fout");
    // 5·3^38 is one past the largest number RefGetal can give.
    const quint64 grens = 5 * DrieTotDe(aantalStaten);
    const auto onbekend = QStringLiteral("onbekende versie"), geen = QStringLiteral("geen");
    QTest::newRow("version 1") << quint64(1) << quint64(12345) << geen;
    QTest::newRow("version 1, the highest number") << quint64(1) << grens - 1 << geen;
    QTest::newRow("version 1, one more") << quint64(1) << grens << onbekend;
    QTest::newRow("version 1, every bit set") << quint64(1) << (quint64(1) << 63) - 1 << onbekend;
    // The version field has 3 bits, so only 0 to 7 can be written; every version but 1 is refused.
    for (quint64 versie : {0, 2, 3, 7})
        QTest::addRow("version %llu", static_cast<unsigned long long>(versie))
            << versie << quint64(12345) << onbekend;
}

// Codes written here by the documented layout with a valid check: only this layout's version,
// and only numbers it can write, are read.
void TstVoortgangsCode::versies() {
    QFETCH(quint64, versie);
    QFETCH(quint64, getal);
    QFETCH(QString, fout);
    // The code's day and the reader's day are both 500, so it is never in the future.
    const auto code = RefCode(versie, 500, getal);
    const auto lezing = LeesCode(code, 500);
    QCOMPARE(Naam(lezing.Fout), fout);
    // An accepted code must bring back the same number.
    if (lezing.Voortgang) QCOMPARE(quint64(RefGetal(*lezing.Voortgang)), getal);
}

void TstVoortgangsCode::uitFeiten_data() {
    QTest::addColumn<QString>("feiten");   // the session's facts met, table x multiplier
    QTest::addColumn<QString>("verwacht"); // pairs and tables not "nog niet gemaakt"
    QTest::newRow("nothing met") << ""
                                 << "";
    QTest::newRow("a twin not met says nothing") << "7x8=v"
                                                 << "7x8=v";
    // Of two twins, the weaker state counts, in either order.
    QTest::newRow("the worse of the twins") << "7x8=v 8x7=z"
                                            << "7x8=z";
    QTest::newRow("the worse of the twins, the other way") << "7x8=z 8x7=v"
                                                           << "7x8=z";
    QTest::newRow("both vlot") << "6x9=v 9x6=v"
                               << "6x9=v";
    QTest::newRow("a square") << "3x3=z"
                              << "3x3=z";
    // A twin that was not met does not make the pair worse: 4x5 not made with 5x4 vlot gives vlot.
    QTest::newRow("a fact not met in its own right") << "4x5=n 5x4=v"
                                                     << "4x5=v";
    QTest::newRow("the table of 1 vlot") << "1x4=v 6x1=v 1x1=v"
                                         << "1=v";
    QTest::newRow("the table of 1, one weak") << "1x4=v 6x1=z 1x9=v"
                                              << "1=z";
    QTest::newRow("the table of 10 vlot") << "10x3=v 3x10=v 10x10=v"
                                          << "10=v";
    // 1 x 10 belongs to both tables and sets each of them.
    QTest::newRow("1 x 10 counts for both") << "1x10=z"
                                            << "1=z 10=z";
    QTest::newRow("10 x 1 vlot, 10 x 5 weak") << "10x1=v 10x5=z"
                                              << "1=v 10=z";
    QTest::newRow("pairs and tables apart") << "2x9=z 9x2=z 5x5=v 9x9=z 2x2=v 7x10=z 1x8=v"
                                            << "2x9=z 5x5=v 9x9=z 2x2=v 10=z 1=v";
}

void TstVoortgangsCode::uitFeiten() {
    QFETCH(QString, feiten);
    QFETCH(QString, verwacht);
    const auto gezet = Feiten(feiten);
    std::set<std::pair<int, int>> gevraagd;
    const auto v = VoortgangVan(
        [&](int tafel, int verm) {
            gevraagd.insert({tafel, verm});
            const auto f = gezet.find({tafel, verm});
            return f == gezet.end() ? TCodeStaat::NietGemaakt : f->second;
        },
        TVlotGrens{5000}, 321);
    // The expected value gets the same limit and day that were passed to VoortgangVan.
    auto w = VoortgangUit(verwacht);
    w.Grens = 5000;
    w.Dag = 321;
    QVERIFY(v == w);
    // Each fact is asked for once, as a table and multiplier from 1 to 10, in both orders.
    QCOMPARE(gevraagd.size(), std::size_t{100}); // every fact 1 to 10 by 1 to 10 is asked
}

void TstVoortgangsCode::staatVanFeit_data() {
    QTest::addColumn<QString>("waarde");
    QTest::addColumn<int>("tafel");
    QTest::addColumn<int>("vermenigvuldiger");
    QTest::addColumn<QString>("staat");
    const auto w = QStringLiteral("7x8=z 3x3=v 1=v 10=z");
    QTest::newRow("7 x 8") << w << 7 << 8 << "z";
    QTest::newRow("8 x 7, its twin") << w << 8 << 7 << "z";
    QTest::newRow("3 x 3") << w << 3 << 3 << "v";
    QTest::newRow("a pair not made") << w << 2 << 9 << "n";
    QTest::newRow("1 x 7") << w << 1 << 7 << "v";
    QTest::newRow("7 x 1") << w << 7 << 1 << "v";
    QTest::newRow("10 x 7") << w << 10 << 7 << "z";
    // 1 x 10 takes the worse of the table of 1 (vlot) and the table of 10 (zwak).
    QTest::newRow("1 x 10: the worse") << w << 1 << 10 << "z";
    QTest::newRow("10 x 1: the worse") << w << 10 << 1 << "z";
    // When the table of 10 is not made, the table of 1's state decides.
    QTest::newRow("1 x 10, the table of 10 not made") << "1=v" << 1 << 10 << "v";
    // Facts outside 1 to 10 are not carried and read as not made.
    QTest::newRow("0 x 5: not carried") << w << 0 << 5 << "n";
    QTest::newRow("11 x 2: not carried") << w << 11 << 2 << "n";
    QTest::newRow("3 x -3: not carried") << w << 3 << -3 << "n";
}

void TstVoortgangsCode::staatVanFeit() {
    QFETCH(QString, waarde);
    QFETCH(int, tafel);
    QFETCH(int, vermenigvuldiger);
    QFETCH(QString, staat);
    const auto s = VoortgangUit(waarde).Staat(tafel, vermenigvuldiger);
    // "nzv" is indexed by the state, so NietGemaakt, Zwak and Vlot must be 0, 1 and 2.
    QCOMPARE(QString(QLatin1Char("nzv"[static_cast<int>(s)])), staat);
}

void TstVoortgangsCode::spelling_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("gespeld");
    // The characters are separated by a comma and a space, and each hyphen becomes the word
    // "streepje".
    QTest::newRow("two groups") << "K7Q2-M9XD"
                                << "K, 7, Q, 2, streepje, M, 9, X, D";
    QTest::newRow("one character") << "0"
                                   << "0";
    QTest::newRow("nothing") << ""
                             << "";
}

void TstVoortgangsCode::spelling() {
    QFETCH(QString, code);
    QFETCH(QString, gespeld);
    QCOMPARE(QString::fromStdString(SpelCode(code.toStdString())), gespeld);
    // A whole code: its characters one by one, every hyphen a word.
    std::mt19937_64 toeval(71);
    // A full drawn code must be spelled character by character, including its four hyphens.
    const auto heel = *Codeer(Willekeurig(toeval));
    QStringList delen;
    for (char c : heel)
        delen << (c == '-' ? QStringLiteral("streepje") : QString(QLatin1Char(c)));
    QCOMPARE(QString::fromStdString(SpelCode(heel)), delen.join(QStringLiteral(", ")));
}

// The slots run under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstVoortgangsCode)
#include "tst_voortgangscode.moc"
