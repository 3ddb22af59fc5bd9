// The scale the window opens at, from what the X server says: the monitor it opens on, that
// monitor's work area, the desktop's dpi and the user's own scale settings.
#include "Schaal.h"

#include <QTest>

#include <string>

// Without these declarations the two types could not be used as QTest data columns or fetched with
// QFETCH; the test would not compile.
Q_DECLARE_METATYPE(TXScherm)
Q_DECLARE_METATYPE(TSchaalOmgeving)

namespace {
// The main window's controls in window pixels: its whole width, and down to its lowest button.
constexpr TMaat besturingen{888, 480};

// A laptop screen of 1366 x 768 as its only monitor.
TXScherm Laptop(std::string bronnen,
                std::optional<TRechthoek> werk = TRechthoek{0, 27, 1366, 741}) {
    TXScherm x;
    x.wortel = {0, 0, 1366, 768};
    // The one monitor is not marked primary, so it is chosen as the first one listed.
    x.monitoren = {{{0, 0, 1366, 768}, false}};
    // The default leaves a strut of 27 lines at the top: 741 of the 768 lines are usable.
    x.werkgebied = werk;
    x.bronnen = std::move(bronnen);
    return x;
}

// Writes the resource the way xrdb lists it, with a tab after the colon. A blank there is not
// read, as one kiesSchaal row shows.
std::string Dpi(int dpi) { return "Xft.antialias:\t1\nXft.dpi:\t" + std::to_string(dpi) + "\n"; }

// A desktop of 1920 x 1080 beside a laptop screen of 1366 x 768 on its right, the panel's strut
// of 27 pixels across the top of the whole desktop.
TXScherm TweeMonitoren(bool tweedePrimair, int dpi) {
    TXScherm x;
    x.wortel = {0, 0, 3286, 1080};
    // Only the second monitor can be primary. It is 768 lines high, shorter than the 1080 of the
    // root window, so the strut across the top only matters when the work area is trusted.
    x.monitoren = {{{0, 0, 1920, 1080}, false}, {{1920, 0, 1366, 768}, tweedePrimair}};
    x.werkgebied = TRechthoek{0, 27, 3286, 1053};
    x.bronnen = Dpi(dpi);
    return x;
}

// An _XSETTINGS_SETTINGS property: a string setting, then Xft/DPI, in the byte order asked.
std::string XInstellingen(bool msb, long dpi, const std::string& naam = "Xft/DPI") {
    std::string b;
    // Appends the low n bytes of w. For w = 0x0102 and n = 2, msb gives 01 02, otherwise 02 01.
    const auto woord = [&](uint32_t w, int n) {
        for (int i = 0; i < n; ++i)
            b += char(msb ? (w >> (8 * (n - 1 - i))) & 0xff : (w >> (8 * i)) & 0xff);
    };
    // Pads to a multiple of four bytes, as XSETTINGS aligns each name and string value.
    const auto opvullen = [&] {
        while (b.size() % 4)
            b += '\0';
    };
    // The header is the byte-order byte and three pad bytes (0–3), the serial (4–7) and the count
    // of settings (8–11). The first setting's type byte is at 12 and its name length at 14–15;
    // xInstellingen_data overwrites these offsets.
    b += char(msb ? 1 : 0);
    b += std::string(3, '\0');
    woord(7, 4); // serial
    woord(2, 4); // settings
    // Net/ThemeName = "Adwaita"
    b += char(1);
    b += '\0';
    // The first setting's name length, 13, the size of "Net/ThemeName". Next come the name, a zero
    // last-change serial, and the string's length and bytes.
    woord(13, 2);
    b += "Net/ThemeName";
    opvullen();
    woord(0, 4);
    woord(7, 4);
    b += "Adwaita";
    opvullen();
    // the dpi, an integer
    b += char(0);
    b += '\0';
    woord(uint32_t(naam.size()), 2);
    b += naam;
    opvullen();
    woord(0, 4);
    woord(uint32_t(dpi), 4);
    return b;
}
} // namespace

class TstSchaal : public QObject {
    Q_OBJECT
private slots:
    void kiesSchaal_data();
    void kiesSchaal();
    void opX_data();
    void opX();
    void xftDpi_data();
    void xftDpi();
    void xInstellingen_data();
    void xInstellingen();
};

void TstSchaal::kiesSchaal_data() {
    QTest::addColumn<TXScherm>("scherm");
    QTest::addColumn<TSchaalOmgeving>("omgeving");
    QTest::addColumn<bool>("bekend");
    QTest::addColumn<double>("schaal");
    // The QT_SCALE_FACTOR to set; 0 where none is.
    QTest::addColumn<double>("factor");
    // Every field left at its default, so no user setting applies.
    const TSchaalOmgeving geen;

    // One monitor: its work area decides, the desktop's dpi gives the scale.
    QTest::newRow("96 dpi: as it is") << Laptop(Dpi(96)) << geen << true << 1.0 << 0.0;
    QTest::newRow("120 dpi: fits down to the buttons")
        << Laptop(Dpi(120)) << geen << true << 1.25 << 0.0;
    // 146 % is (741 − 40)/480 = 1.4604, cut to 1.46. Across, (1366 − 12)/888 ≈ 1.52 is larger, so
    // the height decides. The factor is 1.46/1.5, so that the dpi's 1.5 times the factor gives
    // 1.46.
    QTest::newRow("144 dpi, the panel's strut at the top: 146 %")
        << Laptop(Dpi(144)) << geen << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("144 dpi, no work area set: the whole monitor, which fits")
        << Laptop(Dpi(144), std::nullopt) << geen << true << 1.5 << 0.0;
    // (720 − 40)/480 ≈ 1.417, cut to 1.41.
    QTest::newRow("144 dpi, a panel of 48 at the bottom: 141 %")
        << Laptop(Dpi(144), TRechthoek{0, 0, 1366, 720}) << geen << true << 1.5 << 1.41 / 1.5;
    // Across, (1318 − 12)/888 ≈ 1.471 gives 1.47. Down, (768 − 40)/480 ≈ 1.517 fits.
    QTest::newRow("144 dpi, a panel of 48 on the left: across decides, 147 %")
        << Laptop(Dpi(144), TRechthoek{48, 0, 1318, 768}) << geen << true << 1.5 << 1.47 / 1.5;
    QTest::newRow("192 dpi: 146 %") << Laptop(Dpi(192)) << geen << true << 2.0 << 1.46 / 2;
    QTest::newRow("72 dpi: never below 100 %") << Laptop(Dpi(72)) << geen << true << 1.0 << 0.0;
    {
        TXScherm x = Laptop(Dpi(144));
        x.monitoren.clear();
        // With no monitor listed, the root of 1366 x 768 is taken, and the work area's 741 lines
        // give 146 % as for the laptop.
        QTest::newRow("no monitor listed: the whole X screen")
            << x << geen << true << 1.5 << 1.46 / 1.5;
    }

    // Two monitors: only the one the window opens on, the primary (else the first), decides, and
    // the toolkit takes it whole there.
    QTest::newRow("two monitors, the primary second and small: 151 %")
        << TweeMonitoren(true, 192) << geen << true << 2.0 << 1.51 / 2;
    // With none primary, the 1920 x 1080 monitor is taken. At 2.0, across (1920 − 12)/888 ≈ 2.15
    // and down (1080 − 40)/480 ≈ 2.17 both fit.
    QTest::newRow("two monitors, none primary: the first, large, fits")
        << TweeMonitoren(false, 192) << geen << true << 2.0 << 0.0;
    {
        TXScherm x = TweeMonitoren(true, 192);
        x.monitoren.front().primair = true;
        QTest::newRow("two monitors, both primary: the last")
            << x << geen << true << 2.0 << 1.51 / 2;
    }
    {
        TSchaalOmgeving o;
        o.netWerkgebied = "1";
        QTest::newRow("two monitors, the work area trusted: the strut counts")
            << TweeMonitoren(true, 192) << o << true << 2.0 << 1.46 / 2;
        o.netWerkgebied = "";
        QTest::newRow("two monitors, an empty QT_RELY_ON_NET_WORKAREA_ATOM: not trusted")
            << TweeMonitoren(true, 192) << o << true << 2.0 << 1.51 / 2;
    }

    // The desktop's dpi as the toolkit reads it.
    QTest::newRow("Xft.dpi missing: 96")
        << Laptop("Xft.antialias:\t1\n") << geen << true << 1.0 << 0.0;
    QTest::newRow("no resources at all: 96") << Laptop("") << geen << true << 1.0 << 0.0;
    QTest::newRow("Xft.dpi not a number: 96")
        << Laptop("Xft.dpi:\tgroot\n") << geen << true << 1.0 << 0.0;
    QTest::newRow("Xft.dpi with a blank for its tab: not read")
        << Laptop("Xft.dpi: 144\n") << geen << true << 1.0 << 0.0;
    QTest::newRow("Xft.dpi of 0: 96") << Laptop(Dpi(0)) << geen << true << 1.0 << 0.0;
    QTest::newRow("Xft.dpi negative: 96") << Laptop(Dpi(-144)) << geen << true << 1.0 << 0.0;
    QTest::newRow("Xft.dpi with a fraction: rounded")
        << Laptop("Xft.dpi:\t144.6\n") << geen << true << 145 / 96.0 << 1.46 * 96 / 145;
    // The resource string ends without a newline here, and the later line wins.
    QTest::newRow("the last Xft.dpi counts")
        << Laptop("Xft.dpi:\t96\nXft.dpi:\t144") << geen << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("Xft.dpi absurdly large: 96")
        << Laptop("Xft.dpi:\t99999999999999999999\n") << geen << true << 1.0 << 0.0;
    {
        TXScherm x = Laptop(Dpi(144));
        // The XSETTINGS value is in 1024ths of a dpi, so 192 × 1024 gives 2.0 and overrides the
        // resource's 144.
        x.instellingenDpi = 192 * 1024;
        QTest::newRow("XSETTINGS before the resource") << x << geen << true << 2.0 << 1.46 / 2;
        x.instellingenDpi = 0;
        QTest::newRow("XSETTINGS of 0: 96, the resource set aside")
            << x << geen << true << 1.0 << 0.0;
    }

    // The user's own settings.
    const auto met = [](auto veld, const char* waarde) {
        TSchaalOmgeving o;
        // A pointer to member, so each row sets exactly one field of an otherwise empty
        // environment.
        o.*veld = waarde;
        return o;
    };
    using O = TSchaalOmgeving;
    // 120 dpi times 1.2 is 1.5, which is too large. The factor that replaces the user's 1.2 is 1.2
    // × 1.46/1.5 ≈ 1.168; with the dpi's 1.25 it gives 1.46.
    QTest::newRow("QT_SCALE_FACTOR 1.2 at 120 dpi: multiplied, and kept in the factor")
        << Laptop(Dpi(120)) << met(&O::schaalFactor, "1.2") << true << 1.5 << 1.2 * 1.46 / 1.5;
    QTest::newRow("QT_SCALE_FACTOR 0.8 at 144 dpi: fits")
        << Laptop(Dpi(144)) << met(&O::schaalFactor, "0.8") << true << 1.2 << 0.0;
    QTest::newRow("QT_SCALE_FACTOR 2 at 96 dpi")
        << Laptop(Dpi(96)) << met(&O::schaalFactor, "2") << true << 2.0 << 1.46;
    QTest::newRow("QT_SCALE_FACTOR not a number: 1")
        << Laptop(Dpi(144)) << met(&O::schaalFactor, "anderhalf") << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("QT_SCALE_FACTOR negative: 1")
        << Laptop(Dpi(144)) << met(&O::schaalFactor, "-2") << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0: the dpi left aside")
        << Laptop(Dpi(144)) << met(&O::hogeDpi, "0") << true << 1.0 << 0.0;
    QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=1")
        << Laptop(Dpi(144)) << met(&O::hogeDpi, "1") << true << 1.5 << 1.46 / 1.5;
    {
        TSchaalOmgeving o;
        o.hogeDpi = "0";
        o.schaalFactor = "2";
        QTest::newRow("QT_ENABLE_HIGHDPI_SCALING=0 with QT_SCALE_FACTOR 2")
            << Laptop(Dpi(144)) << o << true << 2.0 << 1.46;
    }
    // 144 dpi is 1.5. Round takes it up to 2, RoundPreferFloor down to 1. At 168 dpi, 1.75 goes to
    // 2 under either mode.
    QTest::newRow("rounding Round: 144 dpi is 2")
        << Laptop(Dpi(144)) << met(&O::afronding, "Round") << true << 2.0 << 1.46 / 2;
    QTest::newRow("rounding RoundPreferFloor: 144 dpi is 1")
        << Laptop(Dpi(144)) << met(&O::afronding, "RoundPreferFloor") << true << 1.0 << 0.0;
    QTest::newRow("rounding RoundPreferFloor: 168 dpi is 2")
        << Laptop(Dpi(168)) << met(&O::afronding, "RoundPreferFloor") << true << 2.0 << 1.46 / 2;
    QTest::newRow("rounding floor, in small letters")
        << Laptop(Dpi(192)) << met(&O::afronding, "floor") << true << 2.0 << 1.46 / 2;
    QTest::newRow("rounding Ceil: 120 dpi is 2")
        << Laptop(Dpi(120)) << met(&O::afronding, "Ceil") << true << 2.0 << 1.46 / 2;
    QTest::newRow("rounding unknown: passed through")
        << Laptop(Dpi(144)) << met(&O::afronding, "Halvering") << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("QT_FONT_DPI before Xft.dpi")
        << Laptop(Dpi(96)) << met(&O::letterDpi, "144") << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("QT_FONT_DPI not a number: Xft.dpi")
        << Laptop(Dpi(120)) << met(&O::letterDpi, "veel") << true << 1.25 << 0.0;
    // A false bekend stops kiesSchaal before the scale and factor are compared. Their values in
    // this row are not checked.
    QTest::newRow("QT_SCREEN_SCALE_FACTORS: known once the toolkit runs")
        << Laptop(Dpi(144)) << met(&O::schermFactoren, "eDP-1=1.5") << false << 1.0 << 0.0;
    QTest::newRow("QT_SCREEN_SCALE_FACTORS empty: as unset")
        << Laptop(Dpi(144)) << met(&O::schermFactoren, "") << true << 1.5 << 1.46 / 1.5;
    QTest::newRow("QT_USE_PHYSICAL_DPI: known once the toolkit runs")
        << Laptop(Dpi(144)) << met(&O::fysiekeDpi, "1") << false << 1.0 << 0.0;
    QTest::newRow("QT_USE_PHYSICAL_DPI=0: as unset")
        << Laptop(Dpi(144)) << met(&O::fysiekeDpi, "0") << true << 1.5 << 1.46 / 1.5;
}

void TstSchaal::kiesSchaal() {
    QFETCH(TXScherm, scherm);
    QFETCH(TSchaalOmgeving, omgeving);
    QFETCH(bool, bekend);
    QFETCH(double, schaal);
    QFETCH(double, factor);
    const TSchaalKeuze keuze = KiesSchaal(scherm, omgeving, besturingen);
    QCOMPARE(keuze.bekend, bekend);
    if (!bekend) return;
    QCOMPARE(keuze.schaal, schaal);
    // A factor of 0 in the data means no QT_SCALE_FACTOR is to be set, so its presence is tested
    // against factor > 0.
    QCOMPARE(keuze.schaalFactor.has_value(), factor > 0);
    if (keuze.schaalFactor) QCOMPARE(*keuze.schaalFactor, factor);
}

void TstSchaal::opX_data() {
    QTest::addColumn<QByteArray>("platform"); // null: not set
    QTest::addColumn<QByteArray>("beeldscherm");
    QTest::addColumn<bool>("opX");
    const QByteArray geen;
    // A null QByteArray stands for an unset variable, kept apart from a variable set to the empty
    // string.
    QTest::newRow("the default, a display") << geen << QByteArray(":0") << true;
    QTest::newRow("set empty: the default") << QByteArray("") << QByteArray(":0") << true;
    QTest::newRow("xcb") << QByteArray("xcb") << QByteArray(":1.0") << true;
    QTest::newRow("xcb with options") << QByteArray("xcb:nograb") << QByteArray(":0") << true;
    // The list is split at ';' and only its first entry counts. An entry also matches when it has
    // options after ':'.
    QTest::newRow("xcb before wayland, as chosen under XWayland")
        << QByteArray("xcb;wayland") << QByteArray(":0") << true;
    QTest::newRow("wayland before xcb") << QByteArray("wayland;xcb") << QByteArray(":0") << false;
    QTest::newRow("wayland") << QByteArray("wayland") << QByteArray(":0") << false;
    QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray(":0") << false;
    // The name must be exactly "xcb" before any ':' or ';'. A mere prefix does not match.
    QTest::newRow("a name that starts like it") << QByteArray("xcbx") << QByteArray(":0") << false;
    QTest::newRow("no display") << QByteArray("xcb") << geen << false;
    QTest::newRow("an empty display") << geen << QByteArray("") << false;
}

void TstSchaal::opX() {
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, beeldscherm);
    QFETCH(bool, opX);
    // Null arrays become nullptr, so OpX sees an unset variable rather than an empty string.
    QCOMPARE(OpX(platform.isNull() ? nullptr : platform.constData(),
                 beeldscherm.isNull() ? nullptr : beeldscherm.constData()),
             opX);
}

void TstSchaal::xftDpi_data() {
    QTest::addColumn<QByteArray>("bronnen");
    QTest::addColumn<int>("dpi"); // 0: none
    QTest::newRow("as xrdb writes it") << QByteArray("Xft.dpi:\t120\n") << 120;
    QTest::newRow("among others, no newline at the end")
        << QByteArray("*customization:\t-color\nXft.hintstyle:\thintslight\nXft.dpi:\t144") << 144;
    QTest::newRow("blanks after the number") << QByteArray("Xft.dpi:\t144 \n") << 144;
    QTest::newRow("a fraction below a half") << QByteArray("Xft.dpi:\t120.4\n") << 120;
    // The resource must start at the beginning of a line and be followed by ':' and a tab.
    QTest::newRow("another resource's name ends in it") << QByteArray("XXft.dpi:\t144\n") << 0;
    QTest::newRow("a class of its own") << QByteArray("Xft.dpiX:\t144\n") << 0;
    QTest::newRow("empty value") << QByteArray("Xft.dpi:\t\n") << 0;
    QTest::newRow("nothing") << QByteArray() << 0;
    // Twelve bytes, including a zero, after the tab. The size is given explicitly so the zero is
    // kept.
    QTest::newRow("bytes of every kind") << QByteArray("Xft.dpi:\t\xff\x00\x01", 12) << 0;
}

void TstSchaal::xftDpi() {
    QFETCH(QByteArray, bronnen);
    QFETCH(int, dpi);
    // The view takes the explicit size, so embedded zero bytes reach XftDpi instead of ending the
    // data.
    const auto gelezen = XftDpi(std::string_view(bronnen.constData(), bronnen.size()));
    QCOMPARE(gelezen.value_or(0), dpi);
}

void TstSchaal::xInstellingen_data() {
    QTest::addColumn<QByteArray>("bytes");
    // -1 means no dpi was found. The dpi's value is 1024ths, so 147456 is 144 and 98304 is 96.
    QTest::addColumn<qlonglong>("dpi"); // -1: none
    // The size is passed so the zero bytes that XInstellingen writes are not lost at the first
    // NUL.
    const auto b = [](const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); };
    QTest::newRow("least significant byte first") << b(XInstellingen(false, 147456)) << 147456LL;
    QTest::newRow("most significant byte first") << b(XInstellingen(true, 98304)) << 98304LL;
    QTest::newRow("another integer only")
        << b(XInstellingen(false, 1, "Net/DoubleClickTime")) << -1LL;
    QTest::newRow("cut short in the dpi's value")
        << b(XInstellingen(false, 147456)).chopped(2) << -1LL;
    QTest::newRow("empty") << QByteArray() << -1LL;
    QByteArray teVeel = b(XInstellingen(false, 147456));
    // Bytes 8 and 9 turn the count, least significant byte first, into 65535. The reader stops at
    // the end of the data and has still found the dpi.
    teVeel[8] = char(0xff);
    teVeel[9] = char(0xff);
    QTest::newRow("more settings counted than there are, the dpi among them") << teVeel << 147456LL;
    QByteArray langeNaam = b(XInstellingen(false, 147456));
    // Bytes 14 and 15 set the first setting's name length to 65535, past the end of the data, so
    // no setting after it is read.
    langeNaam[14] = char(0xff);
    langeNaam[15] = char(0xff);
    QTest::newRow("a name longer than the bytes") << langeNaam << -1LL;
}

void TstSchaal::xInstellingen() {
    QFETCH(QByteArray, bytes);
    QFETCH(qlonglong, dpi);
    const auto gelezen = XInstellingenDpi(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(gelezen ? qlonglong(*gelezen) : -1LL, dpi);
}

// No QApplication is created. These cases only call functions on the data they are given.
QTEST_APPLESS_MAIN(TstSchaal)
#include "tst_schaal.moc"
