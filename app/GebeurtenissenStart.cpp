// Start-up: the choice of window system and of the scale, made before the first window exists.
#include "Gebeurtenissen.h"
#include "Schaal.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdlib>
#include <cstring>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <unistd.h>

namespace {
// Set for the program started again at the chosen scale.
constexpr char gekozen[] = "QUORBEL_SCHAAL_GEKOZEN";

// Every descriptor but the standard three is closed by the exec that follows; where it does not
// happen, they stay open and the program goes on.
void SluitBijStart() {
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    // Older kernels: each open descriptor marked by hand.
    if (DIR* map = ::opendir("/proc/self/fd")) {
        const int eigen = ::dirfd(map);
        while (const dirent* d = ::readdir(map)) {
            char* einde = nullptr;
            const long fd = std::strtol(d->d_name, &einde, 10);
            if (einde == d->d_name || *einde != '\0' || fd < 3 || fd == eigen) continue;
            const int vlaggen = ::fcntl(static_cast<int>(fd), F_GETFD);
            if (vlaggen >= 0) ::fcntl(static_cast<int>(fd), F_SETFD, vlaggen | FD_CLOEXEC);
        }
        ::closedir(map);
    }
}

// A command-line option of Qt's (`-display NAME`, `-platform NAME`, with one dash or two) as
// QApplication will read it.
const char* Optie(int argc, char** argv, std::string_view naam) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (!argv[i]) continue;
        std::string_view woord = argv[i];
        if (woord.substr(0, 2) == "--") woord.remove_prefix(1);
        if (woord == naam) return argv[i + 1];
    }
    return nullptr;
}

std::optional<std::string> Omgeving(const char* naam) {
    const char* waarde = std::getenv(naam);
    return waarde ? std::optional<std::string>(waarde) : std::nullopt;
}

// A property of a window as bytes; empty when absent or of another format.
std::string Eigenschap(xcb_connection_t* c, xcb_get_property_cookie_t vraag, uint8_t formaat,
                       xcb_atom_t soort, bool* meer = nullptr) {
    std::string waarde;
    if (xcb_get_property_reply_t* a = xcb_get_property_reply(c, vraag, nullptr)) {
        if (a->format == formaat && (soort == XCB_GET_PROPERTY_TYPE_ANY || a->type == soort))
            // The length xcb gives is already in bytes, whatever the format.
            waarde.assign(static_cast<const char*>(xcb_get_property_value(a)),
                          static_cast<std::size_t>(xcb_get_property_value_length(a)));
        if (meer) *meer = a->format == formaat && a->bytes_after > 0;
        std::free(a);
    }
    return waarde;
}

xcb_atom_t Atoom(xcb_connection_t* c, xcb_intern_atom_cookie_t vraag) {
    xcb_atom_t atoom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, vraag, nullptr)) {
        atoom = a->atom;
        std::free(a);
    }
    return atoom;
}

xcb_intern_atom_cookie_t VraagAtoom(xcb_connection_t* c, std::string_view naam) {
    return xcb_intern_atom(c, true, static_cast<uint16_t>(naam.size()), naam.data());
}

// What the X server says about the screen Qt will open on, read as Qt's X platform reads it; none
// where the server has no RandR 1.5 (Qt then falls back on ways this does not follow).
std::optional<TXScherm> LeesXScherm(xcb_connection_t* c, int schermNummer) {
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (!randr || !randr->present) return std::nullopt;
    xcb_randr_query_version_reply_t* versie =
        xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr);
    const bool monitoren = versie && (versie->major_version > 1 || versie->minor_version >= 5);
    std::free(versie);
    if (!monitoren) return std::nullopt;

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < schermNummer && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) return std::nullopt;
    const xcb_screen_t* scherm = it.data;
    const xcb_window_t wortel = scherm->root;

    // The questions that need no earlier answer go at once, then the answers are read.
    constexpr uint32_t deelLengte = 8192; // RESOURCE_MANAGER's parts, in 32-bit units, as Qt reads
    const std::string instellingenNaam = "_XSETTINGS_S" + std::to_string(schermNummer);
    const auto werkVraag = VraagAtoom(c, "_NET_WORKAREA");
    const auto instellingenVraag = VraagAtoom(c, instellingenNaam);
    const auto waardenVraag = VraagAtoom(c, "_XSETTINGS_SETTINGS");
    const auto monitorVraag = xcb_randr_get_monitors(c, wortel, 1);
    const auto primairVraag = xcb_randr_get_output_primary(c, wortel);
    auto bronVraag = xcb_get_property(c, false, wortel, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING,
                                      0, deelLengte);

    TXScherm x;
    x.wortel = {0, 0, scherm->width_in_pixels, scherm->height_in_pixels};
    // A monitor is primary by its own mark, or as the one that holds the primary output (Qt's
    // test too: a monitor defined with xrandr --setmonitor carries no mark of its own).
    xcb_randr_output_t primaireUitgang = XCB_NONE;
    if (xcb_randr_get_output_primary_reply_t* p =
            xcb_randr_get_output_primary_reply(c, primairVraag, nullptr)) {
        primaireUitgang = p->output;
        std::free(p);
    }
    if (xcb_randr_get_monitors_reply_t* m =
            xcb_randr_get_monitors_reply(c, monitorVraag, nullptr)) {
        for (auto mi = xcb_randr_get_monitors_monitors_iterator(m); mi.rem;
             xcb_randr_monitor_info_next(&mi)) {
            const xcb_randr_output_t* uitgangen = xcb_randr_monitor_info_outputs(mi.data);
            const int aantal = xcb_randr_monitor_info_outputs_length(mi.data);
            const bool houdtPrimaire =
                primaireUitgang != XCB_NONE &&
                std::find(uitgangen, uitgangen + aantal, primaireUitgang) != uitgangen + aantal;
            x.monitoren.push_back({{mi.data->x, mi.data->y, mi.data->width, mi.data->height},
                                   mi.data->primary != 0 || houdtPrimaire});
        }
        std::free(m);
    }

    if (const xcb_atom_t werk = Atoom(c, werkVraag); werk != XCB_ATOM_NONE) {
        const std::string w =
            Eigenschap(c, xcb_get_property(c, false, wortel, werk, XCB_ATOM_CARDINAL, 0, 4), 32,
                       XCB_ATOM_CARDINAL);
        if (w.size() >= 16) {
            uint32_t v[4];
            std::memcpy(v, w.data(), sizeof v);
            x.werkgebied = TRechthoek{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
        }
    }

    // RESOURCE_MANAGER, read in parts as Qt does.
    for (uint32_t deel = deelLengte;; deel += deelLengte) {
        bool meer = false;
        x.bronnen += Eigenschap(c, bronVraag, 8, XCB_ATOM_STRING, &meer);
        if (!meer || x.bronnen.size() > (1u << 24)) break;
        bronVraag = xcb_get_property(c, false, wortel, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING,
                                     deel, deelLengte);
    }

    // A settings daemon's XSETTINGS, which Qt prefers to the resource.
    const xcb_atom_t instellingen = Atoom(c, instellingenVraag);
    const xcb_atom_t waarden = Atoom(c, waardenVraag);
    if (instellingen != XCB_ATOM_NONE && waarden != XCB_ATOM_NONE) {
        xcb_window_t eigenaar = XCB_WINDOW_NONE;
        if (xcb_get_selection_owner_reply_t* e = xcb_get_selection_owner_reply(
                c, xcb_get_selection_owner(c, instellingen), nullptr)) {
            eigenaar = e->owner;
            std::free(e);
        }
        if (eigenaar != XCB_WINDOW_NONE)
            x.instellingenDpi = XInstellingenDpi(Eigenschap(
                c, xcb_get_property(c, false, eigenaar, waarden, waarden, 0, 1 << 16), 8, waarden));
    }
    return x;
}
} // namespace

void TGebeurtenissen::KiesVenstersysteem() {
    // Under X the window manager draws the title bar as the window asks (close only), the
    // window and its dialog are centred, and the dialog stays on top; a Wayland compositor
    // allows none of that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

bool TGebeurtenissen::KiesSchaalVooraf(int argc, char** argv, QSize besturingen) {
    if (std::getenv(gekozen)) return false;
    // Only where Qt will open on X: its platform chosen (or left to the default) as xcb, first
    // in a list, and an X display named.
    const char* platform = Optie(argc, argv, "-platform");
    if (!platform) platform = std::getenv("QT_QPA_PLATFORM");
    const char* naam = Optie(argc, argv, "-display");
    if (!naam) naam = std::getenv("DISPLAY");
    if (!OpX(platform, naam)) return false;

    int schermNummer = 0;
    xcb_connection_t* c = xcb_connect(naam, &schermNummer);
    std::optional<TXScherm> scherm;
    if (!xcb_connection_has_error(c)) scherm = LeesXScherm(c, schermNummer);
    xcb_disconnect(c);
    if (!scherm) return false;

    TSchaalOmgeving omgeving{Omgeving("QT_SCALE_FACTOR"),
                             Omgeving("QT_ENABLE_HIGHDPI_SCALING"),
                             Omgeving("QT_SCALE_FACTOR_ROUNDING_POLICY"),
                             Omgeving("QT_FONT_DPI"),
                             Omgeving("QT_SCREEN_SCALE_FACTORS"),
                             Omgeving("QT_USE_PHYSICAL_DPI"),
                             Omgeving("QT_RELY_ON_NET_WORKAREA_ATOM")};
    const TSchaalKeuze keuze =
        KiesSchaal(*scherm, omgeving, {besturingen.width(), besturingen.height()});
    if (!keuze.bekend) return false;
    // Qt multiplies the desktop's scale by QT_SCALE_FACTOR: the user's own is in the factor.
    if (keuze.schaalFactor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*keuze.schaalFactor, 'g', 8));
    return true;
}

void TGebeurtenissen::PasSchaalAan(QSize besturingen) {
    // Started again by the lines below: the scale is chosen, whatever the screen says now.
    if (qEnvironmentVariableIsSet(gekozen)) {
        qunsetenv(gekozen);
        return;
    }
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm) return;
    const double schaal = scherm->devicePixelRatio();
    const QSizeF werk = QSizeF(scherm->availableGeometry().size()) * schaal;
    const QSize werkMaat = werk.toSize();
    const double past = SchaalDiePast({werkMaat.width(), werkMaat.height()},
                                      {besturingen.width(), besturingen.height()}, schaal);
    if (past >= schaal) return;

    // The command line as it was started: QApplication has taken its own options out of argv.
    QFile opdracht(QStringLiteral("/proc/self/cmdline"));
    if (!opdracht.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> delen = opdracht.readAll().split('\0');
    std::vector<QByteArray> woorden(delen.begin(), delen.end());
    if (!woorden.empty() && woorden.back().isEmpty()) woorden.pop_back();
    if (woorden.empty()) return;
    std::vector<char*> argumenten;
    for (auto& w : woorden)
        argumenten.push_back(w.data());
    argumenten.push_back(nullptr);

    // Qt multiplies the desktop's scale by QT_SCALE_FACTOR (a user's own included).
    const QByteArray eerder = qgetenv("QT_SCALE_FACTOR");
    bool getal = false;
    double factor = eerder.toDouble(&getal);
    if (!getal || !(factor > 0)) factor = 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * past / schaal, 'g', 8));
    qputenv(gekozen, "1");
    // The libraries behind QApplication (the X connection, the accessibility bus, fontconfig)
    // hold descriptors that need not be close-on-exec: none of them may reach the new program.
    SluitBijStart();
    ::execv("/proc/self/exe", argumenten.data());
    // Not started again: on at the desktop's scale, as before.
    if (eerder.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", eerder);
    qunsetenv(gekozen);
}
