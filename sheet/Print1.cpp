#include "Print1.h"

#include "Opmaak.h"
#include "OpgaveSerie.h"

#include <QCheckBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// A check box with its caption left of the box.
class TLinksCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent*) override {
        // Laid out right to left to put the box on the right; the closing mark keeps the caption
        // itself reading left to right, so its final ":" stays at the end.
        QStylePainter p(this);
        QStyleOptionButton optie;
        initStyleOption(&optie);
        optie.text += QChar(0x200E);
        p.drawControl(QStyle::CE_CheckBox, optie);
    }
    // The whole rectangle reacts, not only the caption and the box.
    bool hitButton(const QPoint& plek) const override { return rect().contains(plek); }
};

} // namespace

TPrintDialoog1::TPrintDialoog1(TPrintVerzoek& verzoek, QWidget* hoofdvenster)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      verzoek(&verzoek), hoofdvenster(hoofdvenster) {
    // Parentless, so that disabling the main window leaves the dialog enabled; application
    // modal, so that a click on the main window cannot activate it.
    setObjectName(QStringLiteral("PrintDialoog1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(658, 333);
    ZetKlassiekPalet(this);
    setFont(Lettertype(MsSansSerif, 11, Gewoon));
    ZetAchtergrond(this, Kleur::Groen);
    setCursor(GeenNeerzetCursor());
    MaakVelden();
    MaakAantalBladen();
    KoppelKnoppen();
}

// The panel with the title, the worksheet's name, the solutions box and the two buttons.
void TPrintDialoog1::MaakVelden() {
    Panel1 = new TPaneel(this, QStringLiteral("Panel1"), {31, 39, 597, 249}, Kleur::Grijs, true,
                         TPaneel::Bevel::Verlaagd, 5);
    Panel1->setCursor(Qt::ArrowCursor);

    Label1 = new QLabel(QStringLiteral("Printen van een schriftelijke oefening"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Lettertype(MsSansSerif, 19, Vet | Onderstreept));
    ZetTekstKleur(Label1, Kleur::Zwart);
    Label1->move(104, 24);
    Label1->adjustSize();

    Edit1 = new QLineEdit(QStringLiteral("Oefening"), Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 96, 553, 28);
    Edit1->setFont(Lettertype(MsSansSerif, 16, Vet));
    ZetTekstKleur(Edit1, Kleur::Zwart);

    CheckBox1 = new TLinksCheckBox(QStringLiteral("Extra blad met oplossingen printen :"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(16, 144, 309, 17);
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    CheckBox1->setFont(Lettertype(MsSansSerif, 16, Vet));
    ZetTekstKleur(CheckBox1, Kleur::Zwart);

    OKKnop = new QPushButton(QIcon(QStringLiteral(":/beelden/vinkje.svg")), QStringLiteral("OK"),
                             Panel1);
    OKKnop->setObjectName(QStringLiteral("OKKnop"));
    OKKnop->setGeometry(160, 199, 81, 25);
    OKKnop->setDefault(true);

    CancelKnop = new QPushButton(QIcon(QStringLiteral(":/beelden/kruis.svg")),
                                 QStringLiteral("Cancel"), Panel1);
    CancelKnop->setObjectName(QStringLiteral("CancelKnop"));
    CancelKnop->setGeometry(373, 200, 81, 25);
}

void TPrintDialoog1::MaakAantalBladen() {
    // A class set: in the room right of the solutions box, its caption's Alt+A reaching it.
    AantalBladenLabel = new QLabel(QStringLiteral("&Aantal bladen:"), Panel1);
    AantalBladenLabel->setObjectName(QStringLiteral("AantalBladenLabel"));
    AantalBladenLabel->setGeometry(341, 144, 140, 17);
    AantalBladenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AantalBladenLabel->setFont(Lettertype(MsSansSerif, 16, Vet));
    ZetTekstKleur(AantalBladenLabel, Kleur::Zwart);

    AantalBladen = new QSpinBox(Panel1);
    AantalBladen->setObjectName(QStringLiteral("AantalBladen"));
    AantalBladen->setGeometry(489, 140, 80, 25);
    AantalBladen->setRange(TOpgaveSerie::MinBladen, TOpgaveSerie::MaxBladen);
    AantalBladen->setValue(1);
    AantalBladen->setFont(Lettertype(MsSansSerif, 16, Vet));
    ZetTekstKleur(AantalBladen, Kleur::Zwart);
    AantalBladen->setToolTip(QStringLiteral(
        "Hoeveel verschillende bladen er in één keer geprint worden, elk met eigen oefeningen."));
    AantalBladen->setAccessibleDescription(
        QStringLiteral("Van 1 tot 40 verschillende bladen, elk met eigen oefeningen en, als "
                       "gevraagd, een eigen blad met oplossingen. Sneltoets: Alt+A."));
    AantalBladenLabel->setBuddy(AantalBladen);
    setTabOrder(CheckBox1, AantalBladen);
    setTabOrder(AantalBladen, OKKnop);
}

// The focus at the start and the buttons' reactions.
void TPrintDialoog1::KoppelKnoppen() {
    for (auto* knop : {OKKnop, CancelKnop})
        knop->setFocusPolicy(Qt::StrongFocus);
    Edit1->setFocus();

    connect(OKKnop, &QPushButton::clicked, this, &TPrintDialoog1::OKKnopClick);
    connect(CancelKnop, &QPushButton::clicked, this, &TPrintDialoog1::CancelKnopClick);
    if (hoofdvenster) {
        // The request lives in the main window: once that is gone the dialog has nothing to
        // write to.
        connect(hoofdvenster, &QObject::destroyed, this, [this] {
            this->verzoek = nullptr;
            this->hoofdvenster = nullptr;
            close();
        });
    }
}

TPrintDialoog1::~TPrintDialoog1() {
    // Destroyed without a button: as Cancel, so that the main window is never left disabled.
    if (!gesloten) {
        if (verzoek) {
            verzoek->Geannuleerd = true;
            verzoek->Klaar = true;
        }
        if (hoofdvenster) hoofdvenster->setEnabled(true);
    }
}

bool TPrintDialoog1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

void TPrintDialoog1::FormActivate() {
    if (gesloten) return;
    if (verzoek) {
        verzoek->Klaar = false;
        verzoek->Titel = Edit1->text().toStdString();
    }
    if (hoofdvenster) hoofdvenster->setEnabled(false);
}

void TPrintDialoog1::OKKnopClick() {
    if (gesloten) return;
    if (verzoek) {
        verzoek->Titel = Edit1->text().toStdString();
        verzoek->Geannuleerd = false;
        verzoek->Klaar = true;
        verzoek->Oplossingen = CheckBox1->isChecked();
        verzoek->AantalBladen = AantalBladen->value();
    }
    Sluit(QDialog::Accepted);
}

void TPrintDialoog1::CancelKnopClick() {
    if (gesloten) return;
    if (verzoek) {
        verzoek->Geannuleerd = true;
        verzoek->Klaar = true;
    }
    Sluit(QDialog::Rejected);
}

void TPrintDialoog1::reject() { CancelKnopClick(); }

void TPrintDialoog1::Sluit(int uitkomst) {
    gesloten = true;
    if (hoofdvenster) hoofdvenster->setEnabled(true);
    done(uitkomst);
}
