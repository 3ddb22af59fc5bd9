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
#include <qdrawutil.h>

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

// The bevel exactly as Qt's shade panel draws it, in filled rectangles: Qt strokes its lines as
// paths, which cost the start more than all the rest of the window's own drawing. At a device
// pixel ratio other than 1, Qt's own, which places the lines on device pixels.
void TekenBevel(QPainter& p, const QRect& r, const QPalette& palet, bool verlaagd, int breedte) {
    if (p.device()->devicePixelRatioF() != 1.0) {
        qDrawShadePanel(&p, r, palet, verlaagd, breedte);
        return;
    }
    const QColor licht = palet.light().color(), donker = palet.dark().color();
    const QColor& linksBoven = verlaagd ? donker : licht;
    const QColor& rechtsOnder = verlaagd ? licht : donker;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    for (int i = 0; i < breedte; ++i) {
        p.fillRect(x, y + i, w - 1 - i, 1, linksBoven);
        p.fillRect(x + i, y + breedte - i, 1, h - 1 - breedte + i, linksBoven);
    }
    for (int i = 0; i < breedte; ++i) {
        p.fillRect(x + i, y + h - 1 - i, w - i, 1, rechtsOnder);
        p.fillRect(x + w - 1 - i, y + i, 1, h - breedte - i, rechtsOnder);
    }
}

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
    QRect r = rect();
    if (!titel_.isEmpty()) p.drawText(r, Qt::AlignCenter, titel_);
    if (rand_) {
        p.setPen(Kleur::Zwart);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    // The bevel sits inside the inner border; both use the palette's light and dark shades.
    r.adjust(binnenRand_, binnenRand_, -binnenRand_, -binnenRand_);
    if (binnen_ != Bevel::Geen && bevelBreedte_ > 0)
        TekenBevel(p, r, palette(), binnen_ == Bevel::Verlaagd, lijn);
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
