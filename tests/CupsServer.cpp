/*
 * Runs a private CUPS print server for the tests: a cupsd child process whose configuration,
 * spool, logs and socket all sit inside one temporary folder, with two cups-pdf queues, one using
 * the stock PPD and one using a copy narrowed to inkjet margins. Ontbreekt reports missing
 * prerequisites. Start writes the configuration, launches the server, waits until it answers and
 * adds the queues; the command-line tools then reach it through CUPS_SERVER. Waiting is driven by
 * changes in the log folder rather than by fixed delays. Stop moves the PDFs of this server's jobs
 * out of cups-pdf's output folder into the temporary folder, then ends the server.
 */
#include "CupsServer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Looks only in /usr/sbin and /sbin, not along PATH; an empty result is what Ontbreekt reports as
// a missing cupsd.
QString CupsdPad() {
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

// Truncates any existing file; false when the file cannot be opened or the write fails.
bool Schrijf(const QString& pad, const QString& tekst) {
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(tekst.toUtf8()) >= 0;
}

// The folder cups-pdf writes to for the user who prints: its "Out" setting, with ${HOME} and
// ${USER} filled in the way the backend fills them.
QString CupsPdfUitvoer() {
    // This default holds when the configuration file is unreadable or has no Out line; when there
    // are several, the last one wins. mid(4) drops "Out" and its separator.
    QString uit = QStringLiteral("/var/spool/cups-pdf/${USER}");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        QTextStream in(&conf);
        while (!in.atEnd()) {
            const auto lijn = in.readLine().trimmed();
            if (lijn.startsWith(QStringLiteral("Out ")) || lijn.startsWith(QStringLiteral("Out\t")))
                uit = lijn.mid(4).trimmed();
        }
    }
    // Without a passwd entry for the effective user, no folder is given. Otherwise, with home
    // /root, "${HOME}/PDF" becomes "/root/PDF".
    const passwd* gebruiker = getpwuid(geteuid());
    if (!gebruiker) return {};
    uit.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(gebruiker->pw_dir));
    uit.replace(QStringLiteral("${USER}"), QString::fromLocal8Bit(gebruiker->pw_name));
    return uit;
}

// A copy of the cups-pdf PPD in `map` whose printable area leaves what an inkjet printer leaves:
// 18 pt (6.35 mm) left and right, 36 pt (12.7 mm) at the top and the bottom. Its path, or empty.
QString InktPpd(const QString& map) {
    QFile bron(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"));
    if (!bron.open(QIODevice::ReadOnly)) return {};
    QString ppd = QString::fromLatin1(bron.readAll());
    // Only areas starting at "0 0" are rewritten: "0 0 612 792" becomes "18 36 594 756", taking 18
    // pt off each side and 36 pt off the top and the bottom.
    static const QRegularExpression vlak(
        QStringLiteral("^(\\*ImageableArea [^:]+: \")0 0 ([0-9.]+) ([0-9.]+)\""),
        QRegularExpression::MultilineOption);
    QString uit;
    qsizetype vanaf = 0;
    for (auto m = vlak.globalMatch(ppd); m.hasNext();) {
        const auto v = m.next();
        uit += ppd.mid(vanaf, v.capturedStart() - vanaf) + v.captured(1) +
               QStringLiteral("18 36 %1 %2\"")
                   .arg(v.captured(2).toDouble() - 18)
                   .arg(v.captured(3).toDouble() - 36);
        vanaf = v.capturedEnd();
    }
    // No area matched, so there is no copy and no path.
    if (vanaf == 0) return {};
    uit += ppd.mid(vanaf);
    // The copy's model name gets "Inkjet " in front so that it differs from the stock PPD's.
    uit.replace(QStringLiteral("*NickName: \""), QStringLiteral("*NickName: \"Inkjet "));
    const QString pad = map + QStringLiteral("/inkjet.ppd");
    return Schrijf(pad, uit) ? pad : QString();
}

} // namespace

TCupsServer::TCupsServer() : map(QDir::tempPath() + QStringLiteral("/quorbel-cups-XXXXXX")) {}

TCupsServer::~TCupsServer() { Stop(); }

// Empty when both the server binary and root rights are present; otherwise the reason the tests
// cannot run.
QString TCupsServer::Ontbreekt() {
    if (CupsdPad().isEmpty())
        return QStringLiteral("cupsd is not installed (Debian package cups); "
                              "scripts/setup installs it");
    if (geteuid() != 0)
        return QStringLiteral("the cups-pdf backend runs only under a print server started "
                              "by root; run the tests as root");
    return {};
}

// fout must not be null: every failure path writes through it.
bool TCupsServer::Start(QString* fout) {
    if (!map.isValid()) {
        *fout = QStringLiteral("no temporary folder");
        return false;
    }
    const QString m = map.path();
    // The filters run as user lp and must reach the spool below this folder.
    QFile::setPermissions(m, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                 QFileDevice::ExeOther);
    // The folders that the configuration below names as the server's roots, spool, cache, state
    // and logs; "pdf" receives the moved job files.
    for (const char* sub : {"root", "spool", "spool/tmp", "cache", "state", "log", "pdf"})
        QDir(m).mkpath(QString::fromLatin1(sub));

    const QString socket = m + QStringLiteral("/cups.sock");
    Schrijf(m + QStringLiteral("/cups-files.conf"),
            QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                           "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                           "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                           "Printcap %1/printcap\nSystemGroup root\nUser lp\nGroup lp\n")
                .arg(m));
    // The server listens only on the socket in the temporary folder, without browsing, web
    // interface or authentication, and keeps no job values private, so lpstat can list every job.
    Schrijf(m + QStringLiteral("/cupsd.conf"),
            QStringLiteral("LogLevel info\nListen %1\nBrowsing No\nWebInterface No\n"
                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n"
                           "  Allow all\n</Location>\n<Policy default>\n"
                           "  JobPrivateAccess all\n  JobPrivateValues none\n"
                           "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                           "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                .arg(socket));
    // Job numbers of our own, so that the PDFs cups-pdf leaves in a shared folder are ours.
    const int eersteTaak = int(QRandomGenerator::global()->bounded(1000000, 1000000000));
    Schrijf(m + QStringLiteral("/cache/job.cache"),
            QStringLiteral("NextJobId %1\n").arg(eersteTaak));

    uitvoerMap = CupsPdfUitvoer();
    // Recorded so that Stop removes the output folder only if it did not exist before this run.
    uitvoerMapBestond = QFileInfo::exists(uitvoerMap);

    omgeving = QProcessEnvironment::systemEnvironment();
    // Only the child tools see this socket for now; the test process itself gets it at the end of
    // a successful Start.
    omgeving.insert(QStringLiteral("CUPS_SERVER"), socket);

    cupsd = std::make_unique<QProcess>();
    cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // The merged output goes to cupsd.out, which is added to the error when the server does not
    // come up.
    cupsd->setStandardOutputFile(m + QStringLiteral("/log/cupsd.out"));
    // Should the test process die, the kernel stops the server with it.
    cupsd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground so that it stays this child process; -c and -s point it at
    // the two files just written.
    cupsd->start(CupsdPad(),
                 {QStringLiteral("-f"), QStringLiteral("-c"), m + QStringLiteral("/cupsd.conf"),
                  QStringLiteral("-s"), m + QStringLiteral("/cups-files.conf")});
    if (!cupsd->waitForStarted(10000)) {
        *fout = QStringLiteral("cupsd did not start: ") + cupsd->errorString();
        return false;
    }
    // The server logs when it listens; from then on it answers.
    if (!WachtOpLog([this] { return Log().contains(QStringLiteral("Listening to")); }, 15000) ||
        !Opdracht(QStringLiteral("lpstat"), {QStringLiteral("-r")}, nullptr, fout)) {
        QFile uit(m + QStringLiteral("/log/cupsd.out"));
        uit.open(QIODevice::ReadOnly);
        *fout = QStringLiteral("cupsd did not come up: ") + *fout +
                QString::fromLocal8Bit(uit.readAll()) + Log();
        return false;
    }

    const QString ppd = InktPpd(m);
    if (ppd.isEmpty()) {
        *fout = QStringLiteral("no cups-pdf PPD to copy");
        return false;
    }
    // The stock queue takes the cups-pdf model by name (-m); the inkjet queue takes the copied PPD
    // file (-P).
    if (!VoegWachtrijToe(
            Wachtrij(), {QStringLiteral("-m"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")},
            fout) ||
        !VoegWachtrijToe(InktWachtrij(), {QStringLiteral("-P"), ppd}, fout))
        return false;
    // Set only after both queues exist, so a failed Start leaves the process environment
    // unchanged.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    return true;
}

bool TCupsServer::VoegWachtrijToe(const QString& naam, const QStringList& stuurprogramma,
                                  QString* fout) {
    // pdftocairo keeps the fonts readable for pdftotext; the cups-pdf log stays quiet.
    return Opdracht(QStringLiteral("lpadmin"),
                    QStringList{QStringLiteral("-p"), naam, QStringLiteral("-E"),
                                QStringLiteral("-v"), QStringLiteral("cups-pdf:/")} +
                        stuurprogramma +
                        QStringList{QStringLiteral("-o"),
                                    QStringLiteral("pdftops-renderer-default=pdftocairo"),
                                    QStringLiteral("-o"), QStringLiteral("LogType=1")},
                    nullptr, fout);
}

void TCupsServer::Stop() {
    // Without a server there is nothing to stop, so a second call, as from the destructor, does
    // nothing.
    if (!cupsd) return;
    // Take whatever the queue left in the shared output folder for our jobs, so that it goes
    // with the temporary folder.
    if (cupsd->state() == QProcess::Running)
        for (const int taak : Taken())
            PdfVanTaak(taak);
    if (cupsd->state() != QProcess::NotRunning) {
        // A polite stop with 10 s to finish, then a kill with 5 s more.
        cupsd->terminate();
        if (!cupsd->waitForFinished(10000)) {
            cupsd->kill();
            cupsd->waitForFinished(5000);
        }
    }
    cupsd.reset();
    // rmdir removes only an empty folder, so PDFs left there by others stay.
    if (!uitvoerMap.isEmpty() && !uitvoerMapBestond) QDir().rmdir(uitvoerMap);
    qunsetenv("CUPS_SERVER");
}

bool TCupsServer::WachtOpLog(const std::function<bool()>& klaar, int ms) {
    // Every step of the server and of a job writes to its log: each change is a moment to
    // look again.
    const QString logMap = map.path() + QStringLiteral("/log");
    const QString log = logMap + QStringLiteral("/error_log");
    QFileSystemWatcher wachter({logMap});
    QEventLoop lus;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&wachter, &QFileSystemWatcher::directoryChanged, &lus, &QEventLoop::quit);
    QObject::connect(&wachter, &QFileSystemWatcher::fileChanged, &lus, &QEventLoop::quit);
    QObject::connect(&frist, &QTimer::timeout, &lus, &QEventLoop::quit);
    QObject::connect(cupsd.get(), &QProcess::finished, &lus, &QEventLoop::quit);
    frist.start(ms);
    for (;;) {
        // A file that does not exist yet cannot be watched, so error_log is added on the first
        // pass after it appears.
        if (!wachter.files().contains(log) && QFileInfo::exists(log)) wachter.addPath(log);
        // The condition is checked before the deadline, so a condition met right at the timeout
        // still counts as success.
        if (klaar()) return true;
        // False when the time is up or the server has stopped; otherwise sleep until a log change,
        // the timer or the server's exit wakes the loop.
        if (!frist.isActive() || cupsd->state() != QProcess::Running) return false;
        lus.exec();
    }
}

bool TCupsServer::Opdracht(const QString& programma, const QStringList& argumenten,
                           QString* uitvoer, QString* fout) {
    QProcess p;
    // Uses the environment set by Start, so the tool talks to this server's socket.
    p.setProcessEnvironment(omgeving);
    p.start(programma, argumenten);
    // Success needs a normal exit with code 0 within 30 s; stdout is read even on failure, and
    // fout is written only on failure.
    const bool gelukt =
        p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (uitvoer) *uitvoer = QString::fromLocal8Bit(p.readAllStandardOutput());
    if (!gelukt && fout)
        *fout = programma + QStringLiteral(" failed: ") + p.errorString() + u' ' +
                QString::fromLocal8Bit(p.readAllStandardError());
    return gelukt;
}

QList<int> TCupsServer::LeesTaken(const QString& welke) {
    QString uitvoer;
    // Empty when there is no server or lpstat fails.
    if (!cupsd || !Opdracht(QStringLiteral("lpstat"),
                            {QStringLiteral("-W"), welke, QStringLiteral("-o")}, &uitvoer, nullptr))
        return {};
    // Takes the number after the queue name's dash at the start of each line: "PDF-1000042 root
    // 1024 ..." gives 1000042. The result is sorted ascending.
    static const QRegularExpression taak(QStringLiteral("^[A-Za-z]+-(\\d+)\\s"),
                                         QRegularExpression::MultilineOption);
    QList<int> uit;
    for (auto m = taak.globalMatch(uitvoer); m.hasNext();)
        uit << m.next().captured(1).toInt();
    std::sort(uit.begin(), uit.end());
    return uit;
}

QList<int> TCupsServer::Taken() { return LeesTaken(QStringLiteral("all")); }

QList<int> TCupsServer::VoltooideTaken() { return LeesTaken(QStringLiteral("completed")); }

bool TCupsServer::WachtTotVoltooid(const QList<int>& taken, int ms) {
    // Each check runs lpstat again. An empty list counts as done at once, provided a server
    // exists.
    return cupsd && WachtOpLog(
                        [&] {
                            const auto voltooid = VoltooideTaken();
                            return std::all_of(taken.begin(), taken.end(),
                                               [&](int t) { return voltooid.contains(t); });
                        },
                        ms);
}

QString TCupsServer::PdfVanTaak(int taak) {
    // cups-pdf names the file after the job's title with the job number added.
    const QRegularExpression naam(QStringLiteral("(^|\\D)job_%1(\\D|$)").arg(taak));
    const QString doel = map.path() + QStringLiteral("/pdf/job_%1.pdf").arg(taak);
    // A job moved earlier is answered from memory without searching the folder again.
    if (verplaatst.contains(taak)) return doel;
    const auto bestanden = QDir(uitvoerMap).entryList(QDir::Files);
    for (const auto& bestand : bestanden) {
        if (!bestand.endsWith(QStringLiteral(".pdf")) || !naam.match(bestand).hasMatch()) continue;
        // The first matching file is moved; a failed rename gives an empty path, as does finding
        // no file.
        if (!QFile::rename(QDir(uitvoerMap).filePath(bestand), doel)) return {};
        verplaatst << taak;
        return doel;
    }
    return {};
}

QString TCupsServer::Log() const {
    QFile f(map.path() + QStringLiteral("/log/error_log"));
    // Empty when the log cannot be read.
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
