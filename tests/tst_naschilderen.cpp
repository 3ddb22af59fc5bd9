// The whole repaint after a return from our own dialog, on a real X server with the window
// manager played by the test itself: none, one that lists the frame-extents request and never
// answers it, and one that answers. Run by onder_x.sh on an X server of its own.
#include "Print1.h"
#include "Vensterhulp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace Hulp;

namespace {

// The test's own connection to the X server, on which it plays the window manager.
class TVensterbeheer {
public:
    TVensterbeheer() : c(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c)) qFatal("no X server");
        wortel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        ondersteund = Atoom("_NET_SUPPORTED");
        vraag = Atoom("_NET_REQUEST_FRAME_EXTENTS");
        randen = Atoom("_NET_FRAME_EXTENTS");
    }
    ~TVensterbeheer() {
        Laat();
        xcb_disconnect(c);
    }
    TVensterbeheer(const TVensterbeheer&) = delete;
    TVensterbeheer& operator=(const TVensterbeheer&) = delete;

    // Lists the request among what it supports, or nothing at all.
    void Bied(bool aan) {
        if (aan)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, wortel, ondersteund, XCB_ATOM_ATOM, 32, 1,
                                &vraag);
        else
            xcb_delete_property(c, wortel, ondersteund);
        Wacht();
    }
    // Takes the root's requests of other clients, as a window manager does.
    void Beheer() {
        const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* fout = xcb_request_check(
            c, xcb_change_window_attributes_checked(c, wortel, XCB_CW_EVENT_MASK, &masker));
        if (fout) qFatal("another client manages the windows");
    }
    void Laat() {
        const uint32_t geen = 0;
        xcb_change_window_attributes(c, wortel, XCB_CW_EVENT_MASK, &geen);
        xcb_delete_property(c, wortel, ondersteund);
        Wacht();
    }
    // The window of a frame-extents request that has arrived, or none.
    xcb_window_t Verzoek() {
        xcb_window_t gevraagd = XCB_NONE;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
                if (m->type == vraag) gevraagd = m->window;
            }
            std::free(e);
        }
        return gevraagd;
    }
    void Antwoord(xcb_window_t venster) {
        const uint32_t maten[4] = {0, 0, 0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, venster, randen, XCB_ATOM_CARDINAL, 32, 4,
                            maten);
        Wacht();
    }

private:
    xcb_atom_t Atoom(const char* naam) {
        auto* a = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, false, static_cast<uint16_t>(std::strlen(naam)), naam), nullptr);
        const xcb_atom_t atoom = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(a);
        return atoom;
    }
    // Until the server has carried out everything sent so far.
    void Wacht() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    xcb_connection_t* c;
    xcb_window_t wortel = 0;
    xcb_atom_t ondersteund = 0, vraag = 0, randen = 0;
};

// Counts the paints of some controls.
class TVerfTeller : public QObject {
public:
    explicit TVerfTeller(const QList<QWidget*>& besturingen) {
        for (QWidget* w : besturingen) {
            geverfd.insert(w, 0);
            w->installEventFilter(this);
        }
    }
    bool AllemaalGeverfd() const {
        return std::all_of(geverfd.cbegin(), geverfd.cend(), [](int n) { return n > 0; });
    }

protected:
    bool eventFilter(QObject* doel, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++geverfd[static_cast<QWidget*>(doel)];
        return false;
    }

private:
    QHash<QWidget*, int> geverfd;
};

TPrintDialoog1* Dialoog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TPrintDialoog1*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// The timer's time runs out now.
void LaatAflopen(QTimer* timer) {
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    timer->stop();
}

} // namespace

class TstNaschilderen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void naTerugkeer_data();
    void naTerugkeer();
};

void TstNaschilderen::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run through onder_x.sh)");
}

void TstNaschilderen::naTerugkeer_data() {
    QTest::addColumn<bool>("aangeboden");
    QTest::addColumn<bool>("beantwoord");
    QTest::newRow("no window manager, nothing listed") << false << false;
    QTest::newRow("request listed, never answered") << true << false;
    QTest::newRow("request listed and answered") << true << true;
}

// Whatever the window manager does, the controls the return leaves as they were are painted again
// within a second: on its answer, else by the timed repaints.
void TstNaschilderen::naTerugkeer() {
    QFETCH(bool, aangeboden);
    QFETCH(bool, beantwoord);
    TVensterbeheer beheer;
    beheer.Bied(aangeboden);

    auto w = Start();
    auto* naschilderen = Zoek<QTimer>(*w, "Naschilderen");
    Klik(Zoek(*w, "Image3"));
    TPrintDialoog1* d = Dialoog();
    QVERIFY(d);
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // Only now: a manager must map the windows whose mapping it takes over.
    if (beantwoord) beheer.Beheer();
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    // The return and its own paint; then the window is painted whole again.
    QTRY_VERIFY(w->isEnabled() && !Dialoog());
    QTRY_VERIFY2(naschilderen->isActive(), "no repaint on its way after the return");
    QCoreApplication::processEvents();
    const TVerfTeller teller({Zoek(*w, "Image4"), Zoek(*w, "Label40"), Zoek(*w, "Instellingen")});

    QVERIFY(naschilderen->interval() <= 1000);
    if (beantwoord) {
        // The answer comes before the second is up.
        naschilderen->start(std::numeric_limits<int>::max());
        xcb_window_t gevraagd = XCB_NONE;
        // (QTRY_VERIFY evaluates its condition once more at the end.)
        QTRY_VERIFY(gevraagd != XCB_NONE || (gevraagd = beheer.Verzoek()) != XCB_NONE);
        beheer.Antwoord(gevraagd);
        QTRY_VERIFY(teller.AllemaalGeverfd());
        QVERIFY2(!naschilderen->isActive(), "the answer leaves the timed repaints waiting");
    } else {
        LaatAflopen(naschilderen);
        QCoreApplication::processEvents();
        QVERIFY(teller.AllemaalGeverfd());
    }
}

QTEST_MAIN(TstNaschilderen)
#include "tst_naschilderen.moc"
