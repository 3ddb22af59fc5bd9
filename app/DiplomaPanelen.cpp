/*
 * Builds the two panels that share one rectangle of the window: a choice panel with a test level,
 * a name field and a time norm, and a result panel for a finished test. Both start hidden, and the
 * window shows them. TDiplomaKeuze turns its combo box indices into TDiplomaNiveau and
 * TDiplomaNorm values. Once the pupil picks a time, ZetStandaardNorm leaves that choice alone.
 * TDiplomaUitslagPaneel::Toon fills a capped visible text, while assistive technology is given the
 * whole list.
 */
#include "DiplomaPanelen.h"

#include "DiplomaPagina.h"
#include "Toegankelijkheid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Both panels take this same rectangle, so each covers exactly the place of the other.
constexpr QRect plaats{24, 136, 841, 319}; // the map's
// The x position and width of the right-hand column of buttons on both panels.
constexpr int rechts = 624, rechtsBreedte = 200;
// The cap counts every line in the result text, including the shortfall line, so a failed result
// shows at most twelve wrong sums.
constexpr int zichtbareMissers = 13; // the lines the result's text holds

// Bold, white, left-aligned and vertically centred text, with `pixels` as its size; used for
// titles (24) and labels (13).
QLabel* Tekst(QWidget* ouder, const QString& naam, QRect r, const QString& tekst, int pixels) {
    QLabel* l = MaakLabel(ouder, naam, r, tekst, Qt::AlignLeft | Qt::AlignVCenter);
    l->setFont(Lettertype(MsSansSerif, pixels, Vet));
    ZetTekstKleur(l, Kleur::Wit);
    return l;
}

QPushButton* Knop(QWidget* ouder, const QString& naam, QRect r, const QString& tekst,
                  const QColor& kleur) {
    QPushButton* k = MaakKnop(ouder, naam, r, tekst);
    k->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(k, kleur);
    return k;
}

QComboBox* Keuze(QWidget* ouder, const QString& naam, QRect r, const QStringList& items) {
    auto* c = new QComboBox(ouder);
    c->setObjectName(naam);
    c->setGeometry(r);
    c->setFont(Lettertype(MsSansSerif, 13, Vet));
    c->addItems(items);
    return c;
}

} // namespace

TDiplomaKeuze::TDiplomaKeuze(QWidget* ouder)
    : TPaneel(ouder, QStringLiteral("Tafeldiploma"), plaats, Kleur::Bureaublad, false,
              TPaneel::Bevel::Verlaagd, 3, 3) {
    hide();
    Sier(*Tekst(this, QStringLiteral("DiplomaTitel"), {20, 12, 560, 32},
                QStringLiteral("Tafeldiploma"), 24));
    auto* niveauLabel = Tekst(this, QStringLiteral("DiplomaNiveauLabel"), {20, 64, 110, 24},
                              QStringLiteral("Toets:"), 13);
    DiplomaNiveau = Keuze(
        this, QStringLiteral("DiplomaNiveau"), {130, 64, 300, 24},
        {QStringLiteral("Tafels 1, 2, 3, 4, 5 en 10"), QStringLiteral("Alle tafels 1 t/m 10")});
    niveauLabel->setBuddy(DiplomaNiveau);
    auto* naamLabel = Tekst(this, QStringLiteral("DiplomaNaamLabel"), {20, 100, 110, 24},
                            QStringLiteral("Naam:"), 13);
    DiplomaNaam = MaakVeld(this, QStringLiteral("DiplomaNaam"), {130, 100, 300, 24}, QString(),
                           // The page writes no more of a name.
                           static_cast<int>(TDiplomaPagina::LangsteNaam));
    naamLabel->setBuddy(DiplomaNaam);
    auto* tijdLabel = Tekst(this, QStringLiteral("DiplomaTijdLabel"), {20, 136, 110, 24},
                            QStringLiteral("Tijd:"), 13);
    DiplomaTijd =
        Keuze(this, QStringLiteral("DiplomaTijd"), {130, 136, 300, 24},
              {QStringLiteral("3½ minuut per 100 sommen"), QStringLiteral("5 minuten per 100"),
               QStringLiteral("7 minuten per 100"), QStringLiteral("geen tijd")});
    tijdLabel->setBuddy(DiplomaTijd);
    // activated is emitted only for the user's own choice, not for setCurrentIndex, so
    // ZetStandaardNorm's changes never set tijdGekozen.
    connect(DiplomaTijd, &QComboBox::activated, this, [this] { tijdGekozen = true; });
    DiplomaBegin = Knop(this, QStringLiteral("DiplomaBegin"), {rechts, 212, rechtsBreedte, 32},
                        QStringLiteral("BEGIN"), Kleur::Kastanje);
    // BEGIN gets a larger font than the 13 pixels that Knop set.
    DiplomaBegin->setFont(Lettertype(MsSansSerif, 16, Vet));
    DiplomaSluiten = Knop(this, QStringLiteral("DiplomaSluiten"), {rechts, 252, rechtsBreedte, 28},
                          QStringLiteral("SLUITEN"), Kleur::Marine);
    setCursor(Qt::ArrowCursor);
}

TDiplomaNiveau TDiplomaKeuze::Niveau() const {
    // Index 1 is the second item, "Alle tafels". Any other index, including -1 for an empty box,
    // gives the smaller test.
    return DiplomaNiveau->currentIndex() == 1 ? TDiplomaNiveau::AlleTafels
                                              : TDiplomaNiveau::Tafels1tot5En10;
}

TDiplomaNorm TDiplomaKeuze::Norm() const {
    // The cases follow the item order set at construction. The default covers index 0 (3½ minutes)
    // and -1.
    switch (DiplomaTijd->currentIndex()) {
    case 1:
        return TDiplomaNorm::VijfMinuten;
    case 2:
        return TDiplomaNorm::ZevenMinuten;
    case 3:
        return TDiplomaNorm::GeenTijd;
    default:
        return TDiplomaNorm::DrieEnHalfMinuut;
    }
}

void TDiplomaKeuze::ZetStandaardNorm(bool geenTijd) {
    // Index 3 is "geen tijd" and index 0 is the 3½-minute norm. Nothing changes after the user has
    // activated a time.
    if (!tijdGekozen) DiplomaTijd->setCurrentIndex(geenTijd ? 3 : 0);
}

void TDiplomaKeuze::ZetBeginBruikbaar(const QString& waaromNiet) {
    // An empty reason enables the button and shows the standard tooltip; any text disables it and
    // becomes the tooltip.
    DiplomaBegin->setEnabled(waaromNiet.isEmpty());
    DiplomaBegin->setToolTip(waaromNiet.isEmpty() ? QStringLiteral("Begin de toets.") : waaromNiet);
}

TDiplomaUitslagPaneel::TDiplomaUitslagPaneel(QWidget* ouder)
    : TPaneel(ouder, QStringLiteral("DiplomaUitslag"), plaats, Kleur::Bureaublad, false,
              TPaneel::Bevel::Verlaagd, 3, 3) {
    hide();
    Kop = Tekst(this, QStringLiteral("DiplomaUitslagTitel"), {20, 12, 580, 32}, QString(), 24);
    Regels = Tekst(this, QStringLiteral("DiplomaUitslagTekst"), {20, 50, 580, 256}, QString(), 13);
    Regels->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Regels->setWordWrap(true);
    DiplomaAfdrukKnop =
        Knop(this, QStringLiteral("DiplomaAfdrukKnop"), {rechts, 172, rechtsBreedte, 32},
             QStringLiteral("DIPLOMA AFDRUKKEN"), Kleur::Groen);
    DiplomaOefenKnop =
        Knop(this, QStringLiteral("DiplomaOefenKnop"), {rechts, 212, rechtsBreedte, 32},
             QStringLiteral("OEFEN DEZE"), Kleur::Kastanje);
    DiplomaOpnieuw = Knop(this, QStringLiteral("DiplomaOpnieuw"), {rechts, 252, rechtsBreedte, 28},
                          QStringLiteral("OPNIEUW"), Kleur::Marine);
    DiplomaUitslagSluiten =
        Knop(this, QStringLiteral("DiplomaUitslagSluiten"), {rechts, 284, rechtsBreedte, 28},
             QStringLiteral("SLUITEN"), Kleur::Marine);
    setCursor(Qt::ArrowCursor);
}

QString TDiplomaUitslagPaneel::Titel(const TDiplomaUitslag& u) {
    return u.Geslaagd ? QStringLiteral("Geslaagd!") : QStringLiteral("Nog niet geslaagd");
}

// For example, Fout 2, Leeg 1 and NietBereikt 5 give "3 fout, 5 niet gemaakt". When nothing fell
// short, the result is an empty string.
QString TDiplomaUitslagPaneel::Tekortkoming(const TDiplomaUitslag& u) {
    QStringList delen;
    // An empty row counts as wrong.
    if (const std::size_t fout = u.Fout + u.Leeg; fout > 0)
        delen << QStringLiteral("%1 fout").arg(fout);
    if (u.NietBereikt > 0) delen << QStringLiteral("%1 niet gemaakt").arg(u.NietBereikt);
    if (u.VensterVerlaten) delen << QStringLiteral("het venster was even niet actief");
    return delen.join(QStringLiteral(", "));
}

QString TDiplomaUitslagPaneel::MisserTekst(const TDiplomaMisser& m) {
    const QString som = QString::fromStdString(m.Oefening.Vermenigvuldiger) +
                        QStringLiteral(" x ") + QString::fromStdString(m.Oefening.Tafel);
    const QString antwoord =
        m.Uitkomst == TSomUitkomst::Leeg ? QStringLiteral("…") : QString::fromStdString(m.Antwoord);
    return QStringLiteral("%1 = %2, goed is %3")
        .arg(som, antwoord, QString::fromStdString(m.Product));
}

void TDiplomaUitslagPaneel::Toon(const TDiplomaUitslag& u) {
    Kop->setText(Titel(u));
    ZetTekstKleur(Kop, u.Geslaagd ? Kleur::Limoen : Kleur::Geel);
    QStringList regels, gesproken;
    // The shortfall line appears only for a failed result. Copying it into gesproken makes the
    // spoken text start the same way.
    if (!u.Geslaagd) regels << Tekortkoming(u);
    gesproken = regels;
    for (const TDiplomaMisser& m : u.Missers) {
        const QString regel = MisserTekst(m);
        gesproken << regel;
        // For a failed result with 20 misses, regels gets the shortfall line and 12 misses (13
        // lines), while gesproken holds all 21.
        if (regels.size() < zichtbareMissers) regels << regel;
    }
    // In that example meer is 8, and "en nog 8" is added as a fourteenth visible line.
    if (const qsizetype meer = gesproken.size() - regels.size(); meer > 0)
        regels << QStringLiteral("en nog %1").arg(meer);
    Regels->setText(regels.join(QLatin1Char('\n')));
    Kop->setAccessibleName(Kop->text());
    // Assistive technology reads every miss, not just the visible ones.
    Regels->setAccessibleName(gesproken.join(QStringLiteral(". ")));
    // Printing is offered only after a pass, and practising only when there were wrong sums.
    DiplomaAfdrukKnop->setVisible(u.Geslaagd);
    DiplomaOefenKnop->setVisible(!u.Missers.empty());
    // Read as one text when the focus comes to the panel, as the competition's results are.
    NoemPaneel(*this, QStringLiteral("Uitslag van de toets"), {Kop},
               gesproken.join(QStringLiteral(". ")));
}
