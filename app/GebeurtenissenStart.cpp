// Start-up: the choice of window system and of the scale, made before the first window exists.
#include "Gebeurtenissen.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

#include <cstdlib>

#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <unistd.h>

namespace {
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
} // namespace

void TGebeurtenissen::KiesVenstersysteem() {
    // Under X the window manager draws the title bar as the window asks (close only), the
    // window and its dialog are centred, and the dialog stays on top; a Wayland compositor
    // allows none of that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void TGebeurtenissen::PasSchaalAan(QSize besturingen) {
    // Started again by the lines below: the scale is chosen, whatever the screen says now.
    static const char gekozen[] = "QUORBEL_SCHAAL_GEKOZEN";
    if (qEnvironmentVariableIsSet(gekozen)) {
        qunsetenv(gekozen);
        return;
    }
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm) return;
    const double schaal = scherm->devicePixelRatio();
    const QSizeF werk = QSizeF(scherm->availableGeometry().size()) * schaal;
    const double past = SchaalDiePast(werk.toSize(), besturingen, schaal);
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

double SchaalDiePast(QSize werkgebied, QSize besturingen, double schaal) {
    // A frame's sides and its title bar, in device pixels: the frame is not known before the
    // window is first mapped; title bars of the usual desktops are 20 to 37 pixels high.
    constexpr int randen = 12, titelbalk = 40;
    if (!(schaal > 1) || werkgebied.isEmpty() || besturingen.isEmpty()) return schaal;
    const double past = std::min(double(werkgebied.width() - randen) / besturingen.width(),
                                 double(werkgebied.height() - titelbalk) / besturingen.height());
    if (past >= schaal) return schaal;
    return std::max(1.0, std::floor(past * 100) / 100);
}
