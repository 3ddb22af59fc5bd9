#pragma once
// What a screen reader says of the window: a Dutch name for every control, a description where
// the control has a help text, tooltip or shortcut, names that follow the exercises and the score,
// and the roles and key bindings that assistive technology reads.

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

// The program's own accessible interfaces: panels as groupings, pictures as buttons, and controls
// with a keyboard shortcut that offer it as their key binding. Installed once per program.
void ZetToegangIn();

// Names and descriptions that never change; called once when the window is built, after the
// shortcuts are made.
void ZetVasteNamen(QWidget& venster);
// ... those of one control built later.
void ZetVasteNaam(QWidget& w);

// A decorative label (a sign, a row number, a term the answer field's name repeats): it stays out
// of the reading order of its panel.
void Sier(QWidget& label);

// Names that follow the window's state: the exercise of answer field k with its verdict once
// checked, and the verdict label ...
void NoemRij(int k, const QLabel& term1, const QLabel& term2, QLineEdit& antwoord, QLabel& oordeel);
// ... the score and the series number ...
void NoemStand(QLabel& punten, QLabel& maximum, QLabel& reeksteller);
// ... and, on the results panel, the pace and the facts to practise, as they are to be spoken.
void NoemTempoEnNogOefenen(QLabel& goedPerMinuut, QLabel& secondenPerOefening, QLabel& nogOefenen,
                           const QStringList& nogOefenenGesproken);
// ... a label that shows a value: its name is what it is, then the value shown ...
void NoemWaarde(QLabel& label, const QString& wat);
// ... and a panel read as one text: its title and the texts of its labels, in reading order,
// then a closing sentence of its own (a list whose shown form reads badly aloud).
void NoemPaneel(QWidget& paneel, const QString& titel, const QList<const QLabel*>& labels,
                const QString& slot = {});

// The check button tells the score it has just shown: a screen reader speaks a change of the
// description of the control that holds the focus. A new set gives it its own description back.
void NoemControle(QWidget& knop, const QLabel& punten);
void HerstelBeschrijving(QWidget& w);

// A fact as it is spoken: "7 maal 8 is 56"; without a product, one kept back: "7 maal 8".
QString FeitUitspraak(const QString& vermenigvuldiger, const QString& tafel,
                      const QString& product);

// The print dialog and its title field.
void NoemPrintDialoog(QWidget& dialoog);
