#include "Opmaak.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <algorithm>

namespace {

// The fonts the window names, and the metric-compatible families Debian ships in their place.
struct TVervanger {
    const char* naam;
    const char* vervanger;
};
constexpr TVervanger vervangers[] = {
    {"MS Sans Serif", "Liberation Sans"},    {"Arial", "Liberation Sans"},
    {"Arial Unicode MS", "Liberation Sans"}, {"@Arial Unicode MS", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// Check boxes react to a click anywhere in their rectangle, and screen readers are given that
// rectangle: Qt's own click area covers only the caption and the box, which with the caption on
// the left leaves a dead strip at the far side. Both ask the style for that area.
class TVinkjeStijl : public QProxyStyle {
    Q_OBJECT // findChild finds the window's one instance by its class
        public : using QProxyStyle::QProxyStyle;
    QRect subElementRect(SubElement element, const QStyleOption* optie,
                         const QWidget* w) const override {
        if (element == SE_CheckBoxClickRect && optie) return optie->rect;
        return QProxyStyle::subElementRect(element, optie, w);
    }
};

} // namespace

void ZetLettertypeVervangers() {
    for (const auto& v : vervangers)
        QFont::insertSubstitution(QLatin1String(v.naam), QLatin1String(v.vervanger));
}

QFont Lettertype(const QString& familie, int pixels, int stijl) {
    // Asked for by its installed name, a font costs Qt no failed lookup and no fallback search, and
    // the names that map onto one family share its font engines: that halves the start-up
    // cost of the window's fonts.
    QString naam = familie;
    for (const auto& v : vervangers)
        if (familie == QLatin1String(v.naam)) naam = QLatin1String(v.vervanger);
    QFont f(naam);
    f.setPixelSize(pixels);
    f.setBold(stijl & Vet);
    f.setItalic(stijl & Cursief);
    f.setUnderline(stijl & Onderstreept);
    return f;
}

QPalette KlassiekPalet() {
    const QColor knop = Kleur::Zilver, licht = Kleur::Wit, halflicht{223, 223, 223};
    QPalette p;
    for (const auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool uit = groep == QPalette::Disabled;
        const QColor tekst = uit ? Kleur::GrijzeTekst : Kleur::Zwart;
        p.setColor(groep, QPalette::Window, knop);
        p.setColor(groep, QPalette::WindowText, tekst);
        p.setColor(groep, QPalette::Base, Kleur::Wit);
        p.setColor(groep, QPalette::AlternateBase, knop);
        p.setColor(groep, QPalette::Text, tekst);
        p.setColor(groep, QPalette::PlaceholderText, Kleur::GrijzeTekst);
        p.setColor(groep, QPalette::Button, knop);
        p.setColor(groep, QPalette::ButtonText, tekst);
        p.setColor(groep, QPalette::BrightText, Kleur::Wit);
        p.setColor(groep, QPalette::Light, licht);
        p.setColor(groep, QPalette::Midlight, halflicht);
        p.setColor(groep, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(groep, QPalette::Dark, Kleur::KnopSchaduw);
        p.setColor(groep, QPalette::Shadow, Kleur::Zwart);
        p.setColor(groep, QPalette::Highlight, uit ? Kleur::Grijs : Kleur::Marine);
        p.setColor(groep, QPalette::HighlightedText, Kleur::Wit);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        p.setColor(groep, QPalette::Accent, uit ? Kleur::Grijs : Kleur::Marine);
#endif
        p.setColor(groep, QPalette::Link, Kleur::Blauw);
        p.setColor(groep, QPalette::LinkVisited, Kleur::Paars);
        p.setColor(groep, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(groep, QPalette::ToolTipText, Kleur::Zwart);
    }
    return p;
}

void ZetKlassiekPalet(QWidget* venster) { venster->setPalette(KlassiekPalet()); }

void ZetTekstKleur(QWidget* w, const QColor& kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, kleur);
    p.setColor(QPalette::ButtonText, kleur);
    // An edit field's text; check marks keep the style's own colour.
    if (w->inherits("QLineEdit")) p.setColor(QPalette::Text, kleur);
    w->setPalette(p);
}

void ZetAchtergrond(QWidget* w, const QColor& kleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

TPaneel::TPaneel(QWidget* ouder, const QString& naam, QRect plaats, const QColor& achtergrond,
                 bool rand, Bevel binnen, int bevelBreedte, int binnenRand)
    : QFrame(ouder), rand_(rand), binnen_(binnen), bevelBreedte_(bevelBreedte),
      binnenRand_(binnenRand) {
    setObjectName(naam);
    setGeometry(plaats);
    ZetAchtergrond(this, achtergrond);
}

void TPaneel::paintEvent(QPaintEvent* e) {
    // Border and bevel lie along the edges. A repaint inside them, such as the caret blinking in a
    // field on the panel, has nothing of ours to draw: skipping it keeps an idle window as cheap as
    // a bare one.
    const int lijn = binnen_ != Bevel::Geen ? std::max(bevelBreedte_, 0) : 0;
    const int rand = (rand_ ? 1 : 0) + binnenRand_ + lijn;
    if (titel_.isEmpty() && rect().adjusted(rand, rand, -rand, -rand).contains(e->rect())) return;

    QPainter p(this);
    if (!titel_.isEmpty()) p.drawText(rect(), Qt::AlignCenter, titel_);
    // Lines are filled as rectangles one pixel wide, ring by ring from the outside in. At a
    // fractional scale a panel's edge falls inside a screen pixel: a line drawn along it may
    // round off the panel, so the outermost ring reaches one pixel beyond, and the panel's own
    // clipping ends it on its last pixel.
    const QRectF r = rect();
    int ring = 0;
    const auto teken = [&](const QColor& linksBoven, const QColor& rechtsOnder) {
        const qreal i = ring, buiten = ring == 0 ? 1 : 0;
        const qreal b = r.width() - 2 * i, h = r.height() - 2 * i;
        p.fillRect(QRectF(i - buiten, i - buiten, b - 1 + buiten, 1 + buiten), linksBoven);
        p.fillRect(QRectF(i - buiten, i - buiten, 1 + buiten, h - 1 + buiten), linksBoven);
        p.fillRect(QRectF(i - buiten, r.height() - i - 1, b + 2 * buiten, 1 + buiten), rechtsOnder);
        p.fillRect(QRectF(r.width() - i - 1, i - buiten, 1 + buiten, h + 2 * buiten), rechtsOnder);
        ++ring;
    };
    if (rand_) teken(Kleur::Zwart, Kleur::Zwart);
    // The bevel sits inside the inner border, in the palette's light and dark shades.
    ring += binnenRand_;
    if (binnen_ != Bevel::Geen) {
        const bool verlaagd = binnen_ == Bevel::Verlaagd;
        const QColor licht = palette().color(QPalette::Light),
                     donker = palette().color(QPalette::Dark);
        for (int i = 0; i < lijn; ++i)
            teken(verlaagd ? donker : licht, verlaagd ? licht : donker);
    }
}

QLabel* MaakLabel(QWidget* ouder, const QString& naam, QPoint plaats, const QString& tekst) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->move(plaats);
    l->adjustSize();
    return l;
}

QLabel* MaakLabel(QWidget* ouder, const QString& naam, QRect plaats, const QString& tekst,
                  Qt::Alignment uitlijning) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    l->setGeometry(plaats);
    l->setAlignment(uitlijning);
    return l;
}

QLineEdit* MaakVeld(QWidget* ouder, const QString& naam, QRect plaats, const QString& tekst,
                    int maxLengte) {
    auto* e = new QLineEdit(ouder);
    e->setObjectName(naam);
    e->setGeometry(plaats);
    e->setMaxLength(maxLengte);
    e->setText(tekst);
    e->setFrame(true);
    e->setTextMargins(0, 0, 0, 0);
    e->setContextMenuPolicy(Qt::DefaultContextMenu);
    return e;
}

QCheckBox* MaakVinkje(QWidget* ouder, const QString& naam, QRect plaats, const QString& tekst,
                      bool aan, bool tekstLinks) {
    auto* c = new QCheckBox(tekst, ouder);
    c->setObjectName(naam);
    // One style for all the window's boxes, owned by the window.
    QWidget* venster = ouder->window();
    auto* stijl = venster->findChild<TVinkjeStijl*>(QString(), Qt::FindDirectChildrenOnly);
    if (!stijl) {
        stijl = new TVinkjeStijl;
        stijl->setParent(venster);
    }
    c->setStyle(stijl);
    c->setGeometry(plaats);
    c->setChecked(aan);
    if (tekstLinks) c->setLayoutDirection(Qt::RightToLeft);
    return c;
}

QPushButton* MaakKnop(QWidget* ouder, const QString& naam, QRect plaats, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    k->setGeometry(plaats);
    k->setAutoDefault(false);
    return k;
}

QWidget* MaakBeeld(QWidget* ouder, const QString& naam, QRect plaats, const QString& bestand) {
    auto* b = new QSvgWidget(bestand, ouder);
    b->setObjectName(naam);
    b->setGeometry(plaats);
    return b;
}

QIcon SvgIcoon(const QString& bestand, QSize maat) {
    const qreal schaal = qApp->devicePixelRatio();
    QPixmap beeld(maat * schaal);
    beeld.setDevicePixelRatio(schaal);
    beeld.fill(Qt::transparent);
    QSvgRenderer tekenaar(bestand);
    QPainter p(&beeld);
    tekenaar.render(&p, QRectF(QPointF(0, 0), QSizeF(maat)));
    p.end();
    return QIcon(beeld);
}

QCursor GeenNeerzetCursor() {
    QPixmap beeld(32, 32);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    // The arrow, crisp as the system's own, its tip at the hot spot; white with a black outline.
    const QPoint pijl[] = {{1, 1}, {1, 17}, {5, 13}, {8, 19}, {10, 18}, {7, 12}, {12, 12}};
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(pijl, int(std::size(pijl)));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(pijl, int(std::size(pijl)));
    // The crossed-out circle, on a white ground so that it shows on any background.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF midden(20.5, 22.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(midden, 7.5, 7.5);
    p.setPen(QPen(QColor(200, 0, 0), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(midden, 5.5, 5.5);
    p.drawLine(midden + QPointF(-3.9, -3.9), midden + QPointF(3.9, 3.9));
    p.end();
    return QCursor(beeld, 1, 1);
}

#include "Opmaak.moc"
