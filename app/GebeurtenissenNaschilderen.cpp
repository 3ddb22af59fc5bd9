// The repaint after a return: a round trip through the X window manager, whose answer marks the
// moment a whole repaint reaches the screen, or timed repaints where no such answer comes.
#include "Gebeurtenissen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

void TGebeurtenissen::SchilderNaTerugkeer() {
    // A compositing window manager may leave the return's paint off the screen: mutter 43 keeps
    // showing the disabled window with the old set, although the window's own pixels are new.
    // It learns of a window's changes through X damage reports, which come only as the changed
    // area grows, and clears the area after it has copied the window for a frame; but it sends
    // that clearing to the server later than the copy, so what we draw in between is never
    // reported. The manager sends everything it has queued before it answers a request of ours:
    // so the return is painted and sent now, the manager asked a question, and on its answer
    // every control is painted again, which is reported whole.
    venster->repaint();
    if (rondgang.Vraag()) {
        // A window manager may list the request and never answer it for a window it does not
        // manage: after a second without an answer, the timed repaints take over.
        naschilderingen = 2;
        naschilderen->start(1000);
        return;
    }
    // Without X, or a window manager that does not answer: a moment later, and once more later
    // still for a slower machine.
    naschilderingen = 2;
    naschilderen->start(500);
}

void TGebeurtenissen::SchilderNa() {
    // Every control, not the window alone: for the window Qt repaints only what its opaque
    // controls leave uncovered, and the window system learns only of what was repainted.
    // An answer after this no longer counts: the window is painted again already.
    rondgang.Vergeet();
    venster->update();
    for (QWidget* w : venster->findChildren<QWidget*>())
        w->update();
    if (--naschilderingen > 0) naschilderen->start(1000);
}

TRondgang::TRondgang(QObject* eigenaar_, std::function<void()> antwoord_)
    : eigenaar(eigenaar_), antwoord(std::move(antwoord_)) {}

TRondgang::~TRondgang() {
    // Qt's connection goes with the application.
    if (!verbinding || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    auto* c = static_cast<xcb_connection_t*>(verbinding);
    xcb_destroy_window(c, venster);
    xcb_flush(c);
}

namespace {
xcb_atom_t Atoom(xcb_connection_t* c, const char* naam) {
    const auto vraag = xcb_intern_atom(c, false, static_cast<uint16_t>(std::strlen(naam)), naam);
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(c, vraag, nullptr);
    const xcb_atom_t a = antwoord ? antwoord->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwoord);
    return a;
}
} // namespace

bool TRondgang::Verbind() {
    if (verbinding) return true;
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    auto* c = x11->connection();
    const xcb_setup_t* opzet = xcb_get_setup(c);
    const xcb_screen_iterator_t scherm = xcb_setup_roots_iterator(opzet);
    if (!scherm.data) return false;
    wortel = scherm.data->root;
    ondersteund = Atoom(c, "_NET_SUPPORTED");
    vraag = Atoom(c, "_NET_REQUEST_FRAME_EXTENTS");
    randen = Atoom(c, "_NET_FRAME_EXTENTS");
    if (!ondersteund || !vraag || !randen) return false;
    // Never mapped, so never managed: the manager only writes the answer on it.
    venster = xcb_generate_id(c);
    const uint32_t masker = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, venster, wortel, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &masker);
    verbinding = c;
    qApp->installNativeEventFilter(this);
    return true;
}

bool TRondgang::Vraag() {
    if (!Verbind()) return false;
    auto* c = static_cast<xcb_connection_t*>(verbinding);
    // Asked each time: the window manager may have been replaced.
    const auto lijst = xcb_get_property(c, false, wortel, ondersteund, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* l = xcb_get_property_reply(c, lijst, nullptr);
    bool ja = false;
    if (l && l->format == 32) {
        const auto* atomen = static_cast<const xcb_atom_t*>(xcb_get_property_value(l));
        const int aantal = xcb_get_property_value_length(l) / 4;
        ja = std::find(atomen, atomen + aantal, vraag) != atomen + aantal;
    }
    std::free(l);
    if (!ja) return false;

    xcb_client_message_event_t bericht{};
    bericht.response_type = XCB_CLIENT_MESSAGE;
    bericht.format = 32;
    bericht.window = venster;
    bericht.type = vraag;
    xcb_send_event(c, false, wortel,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&bericht));
    xcb_flush(c);
    wacht = true;
    return true;
}

bool TRondgang::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*) {
    if (!wacht || soort != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(bericht);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (p->window != venster || p->atom != randen) return false;
    wacht = false;
    // After this event has been handled: the reaction paints, which Qt does not allow inside it.
    QTimer::singleShot(0, eigenaar, antwoord);
    return false;
}
