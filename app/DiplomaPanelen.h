#pragma once
// The tafeldiploma's two panels in the map's place: the choice of test before it, and the result
// after it. The window builds them when the map's TAFELDIPLOMA is first pressed and runs the test
// itself in the drill's rows.

#include "Opmaak.h"
#include "Tafeldiploma.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDiplomaKeuze : public TPaneel {
    Q_OBJECT
public:
    explicit TDiplomaKeuze(QWidget* ouder);
    TDiplomaNiveau Niveau() const;
    TDiplomaNorm Norm() const;
    // "geen tijd" chosen, unless the pupil picked a time himself.
    void ZetStandaardNorm(bool geenTijd);
    // BEGIN usable, or not with the reason as its tooltip.
    void ZetBeginBruikbaar(const QString& waaromNiet);

    QComboBox *DiplomaNiveau, *DiplomaTijd;
    QLineEdit* DiplomaNaam;
    QPushButton *DiplomaBegin, *DiplomaSluiten;

private:
    bool tijdGekozen = false;
};

class TDiplomaUitslagPaneel : public TPaneel {
    Q_OBJECT
public:
    explicit TDiplomaUitslagPaneel(QWidget* ouder);
    void Toon(const TDiplomaUitslag& uitslag);
    // The words of a result: the title, what fell short, and the wrong sums.
    static QString Titel(const TDiplomaUitslag& uitslag);
    static QString Tekortkoming(const TDiplomaUitslag& uitslag);
    static QString MisserTekst(const TDiplomaMisser& misser);

    QLabel *Kop, *Regels;
    QPushButton *DiplomaAfdrukKnop, *DiplomaOefenKnop, *DiplomaOpnieuw, *DiplomaUitslagSluiten;
};
