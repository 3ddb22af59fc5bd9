/*
 * Gives Qt's accessibility layer the program's own interfaces and keeps the Dutch names and
 * descriptions that screen readers speak up to date. Fabriek, installed by ZetToegangIn, picks an
 * interface by the class name Qt passes: frames and the tafelkaart grid become TGroepToegang, and
 * controls owning a direct TSneltoets child become TBesturingToegang or its field and list
 * variants. ZetVasteNaam must run after the shortcuts exist, because it discards an interface Qt
 * built earlier so that the factory is asked again. The Noem functions rename labels and fields
 * whenever exercises, verdicts or scores change. Sier marks labels with a property that
 * TGroepToegang leaves out of its children.
 */
#include "Toegankelijkheid.h"

#include "Gebeurtenissen.h"
#include "Teksten.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Maps an object name to its spoken name; ZetVasteNaam scans the table linearly, and several
// controls may share one name, as both diploma close buttons do.
struct TNaam {
    const char* besturing;
    const char* naam;
};

// Controls whose caption does not say what they are.
const TNaam vasteNamen[] = {
    {"Instellingen", "Instellingen"},
    {"MaxTerm1", "Max. tafel"},
    {"MaxTerm2", "Max. vermenigvuldiger"},
    {"TimerMinuten", "Timer in minuten"},
    {"RadioGroup1", "Teken"},
    {"Groep1", "Volgorde"},
    {"Image3", "Schriftelijke opgave printen"},
    {"Image1", "Info over het programma"},
    {"Image4", "Programma stoppen"},
    {"KlokVenster", "Resterende tijd"},
    {"Panel1", "Oefeningen"},
    {"Panel2", "Punten"},
    {"Help", "Help"},
    {"Panel3", "Uitslag"},
    {"Label48", "Puntentotaal"},
    {"Label49", "Aantal gemaakte oefeningen"},
    {"Label51", "Percentage juist"},
    {"Info", "Info"},
    {"Image2", "Programma-icoon"},
    {"OKKnop", "Info sluiten"},
    {"TafelkaartSluiten", "Tafelkaart sluiten"},
    {"DiplomaSluiten", "Tafeldiploma sluiten"},
    {"DiplomaUitslagSluiten", "Tafeldiploma sluiten"},
    {"Tafeldiploma", "Tafeldiploma"},
    {"DiplomaUitslag", "Uitslag van de toets"},
};

// Written by Sier and read by TGroepToegang::Kinderen; a widget without the property reads as
// false and so stays in the reading order.
constexpr char sierEigenschap[] = "toegankelijkSier";

// The Noem functions run after every change of the window, so most calls would set the text
// already there; those writes are skipped.
void ZetNaam(QWidget& w, const QString& naam) {
    if (w.accessibleName() != naam) w.setAccessibleName(naam);
}

void ZetBeschrijving(QWidget& w, const QString& beschrijving) {
    if (w.accessibleDescription() != beschrijving) w.setAccessibleDescription(beschrijving);
}

// A shortcut Alt+C gives "Sneltoets: Alt+C."; PortableText keeps the key names independent of the
// system language.
QString SneltoetsZin(const QString& besturing) {
    const QKeySequence toets = Sneltoets(besturing);
    return toets.isEmpty()
               ? QString()
               : QStringLiteral("Sneltoets: %1.").arg(toets.toString(QKeySequence::PortableText));
}

// The tooltip, the help text with its paragraphs joined into one line, and the shortcut.
QString BasisBeschrijving(const QString& besturing) {
    // Order is tooltip, help, shortcut, joined by spaces; a help text "Een\r\rTwee" becomes "Een
    // Twee", because empty paragraphs are dropped. Returns empty when all three are missing.
    QStringList delen;
    if (const QString tip = Tooltip(besturing); !tip.isEmpty()) delen << tip;
    if (const QString help = HelpTekst(besturing); !help.isEmpty())
        delen << help.split(QLatin1Char('\r'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    if (const QString toets = SneltoetsZin(besturing); !toets.isEmpty()) delen << toets;
    return delen.join(QLatin1Char(' '));
}

// Only direct children count, so a shortcut owned by a nested widget does not make its parent a
// shortcut control. Returns null when there is none.
TSneltoets* SneltoetsVan(const QWidget* w) {
    return w->findChild<TSneltoets*>(QString(), Qt::FindDirectChildrenOnly);
}

// A control that a shortcut presses. Its main action (press, toggle, or focus for an edit field)
// does what the shortcut does and carries the shortcut as its key binding.
class TBesturingToegang : public QAccessibleWidget {
public:
    // actie_ is the action name that fires the shortcut: press, toggle or set focus, depending on
    // the subclass.
    TBesturingToegang(QWidget* w, QAccessible::Role rol, QString actie)
        : QAccessibleWidget(w, rol), actie_(std::move(actie)) {}

    // Only buttons get their checkable, checked and pressed flags from the widget; fields and
    // lists keep the base state.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* knop = qobject_cast<QAbstractButton*>(widget())) {
            s.checkable = knop->isCheckable();
            s.checked = knop->isChecked();
            s.pressed = knop->isDown();
        }
        return s;
    }

    // An empty name falls back to the button caption, and an empty accelerator falls back to the
    // shortcut's key.
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            if (auto* knop = qobject_cast<QAbstractButton*>(widget())) s = knop->text();
        if (t == QAccessible::Accelerator && s.isEmpty())
            if (TSneltoets* toets = SneltoetsVan(widget()))
                s = toets->key().toString(QKeySequence::PortableText);
        return s;
    }

    // The shortcut's action is listed first and only while the widget is enabled; base actions
    // follow without duplicates.
    QStringList actionNames() const override {
        QStringList namen;
        if (widget()->isEnabled()) namen << actie_;
        for (const QString& naam : QAccessibleWidget::actionNames())
            if (!namen.contains(naam)) namen << naam;
        return namen;
    }

    // Other action names go to Qt's default handling. If the shortcut child is gone by now, the
    // call does nothing.
    void doAction(const QString& naam) override {
        if (naam != actie_) return QAccessibleWidget::doAction(naam);
        if (TSneltoets* toets = SneltoetsVan(widget())) toets->Druk();
    }

    // Only the shortcut's own action has a binding, and there is exactly one.
    QStringList keyBindingsForAction(const QString& naam) const override {
        if (naam == actie_)
            if (TSneltoets* toets = SneltoetsVan(widget()))
                return {toets->key().toString(QKeySequence::PortableText)};
        return {};
    }

private:
    QString actie_;
};

// A settings field: the shortcut's control, and an edit field whose text can be read and edited.
class TVeldToegang : public TBesturingToegang,
                     public QAccessibleTextInterface,
                     public QAccessibleEditableTextInterface {
public:
    // The main action of a field is focus, so the shortcut's key is reported as the way to reach
    // it.
    explicit TVeldToegang(QLineEdit* veld)
        : TBesturingToegang(veld, QAccessible::EditableText, setFocusAction()) {}

    // Text and editable-text requests are answered by this object itself; every other type goes to
    // the base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return TBesturingToegang::interface_cast(t);
    }

    // The value is the field's live text, read on each call.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Veld()->text() : TBesturingToegang::text(t);
    }

    // Read-only fields report as not editable, but their text can still be selected.
    QAccessible::State state() const override {
        QAccessible::State s = TBesturingToegang::state();
        s.editable = !Veld()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Text.
    void selection(int index, int* begin, int* eind) const override {
        *begin = *eind = 0;
        // A QLineEdit holds at most one selection, so any index other than 0 yields the empty
        // range 0,0. The end is the start plus the selected length.
        if (index == 0 && Veld()->hasSelectedText()) {
            *begin = Veld()->selectionStart();
            *eind = *begin + Veld()->selectedText().size();
        }
    }
    int selectionCount() const override { return Veld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int begin, int eind) override { setSelection(0, begin, eind); }
    void removeSelection(int) override { Veld()->deselect(); }
    void setSelection(int, int begin, int eind) override {
        // QLineEdit takes a start and a length. For text "12", the range -3..9 is clamped to 0..2
        // and selects both characters.
        Veld()->setSelection(Grens(begin), Grens(eind) - Grens(begin));
    }
    int cursorPosition() const override { return Veld()->cursorPosition(); }
    void setCursorPosition(int plaats) override { Veld()->setCursorPosition(Grens(plaats)); }
    // Bounds are clamped as in setSelection, so an out-of-range request returns a shorter or empty
    // string instead of failing.
    QString text(int begin, int eind) const override {
        return Veld()->text().mid(Grens(begin), Grens(eind) - Grens(begin));
    }
    int characterCount() const override { return int(Veld()->text().size()); }
    // A position outside the text gives an empty rectangle. x is the content left plus 2 plus the
    // width of the preceding text; the box is centred vertically and then moved to screen
    // coordinates.
    QRect characterRect(int plaats) const override {
        const QString tekst = Veld()->text();
        if (plaats < 0 || plaats >= tekst.size()) return {};
        const QFontMetrics maat(Veld()->font());
        const QRect binnen = Veld()->contentsRect();
        const QRect r(binnen.left() + 2 + maat.horizontalAdvance(tekst.left(plaats)),
                      binnen.top() + (binnen.height() - maat.height()) / 2,
                      maat.horizontalAdvance(tekst.at(plaats)), maat.height());
        return r.translated(Veld()->mapToGlobal(QPoint(0, 0)));
    }
    // The point arrives in screen coordinates and is mapped into the field first.
    int offsetAtPoint(const QPoint& punt) const override {
        return Veld()->cursorPositionAt(Veld()->mapFromGlobal(punt));
    }
    // Moving the cursor is the only scrolling offered; the end offset is ignored.
    void scrollToSubstring(int begin, int) override { setCursorPosition(begin); }
    // Reports one run, covering the whole text, with no attributes.
    QString attributes(int, int* begin, int* eind) const override {
        *begin = 0;
        *eind = characterCount();
        return {};
    }

    // Editable text.
    void deleteText(int begin, int eind) override { replaceText(begin, eind, QString()); }
    void insertText(int plaats, const QString& tekst) override {
        replaceText(plaats, plaats, tekst);
    }
    // Every edit goes through the full text. Replacing range 1..2 of "123" with "9" gives "193".
    void replaceText(int begin, int eind, const QString& tekst) override {
        QString nieuw = Veld()->text();
        nieuw.replace(Grens(begin), Grens(eind) - Grens(begin), tekst);
        Veld()->setText(nieuw);
    }

private:
    QLineEdit* Veld() const { return static_cast<QLineEdit*>(widget()); }
    // Clamps an offset into 0..text length, so callers never pass QString an out-of-range index.
    int Grens(int plaats) const { return qBound(0, plaats, characterCount()); }
};

// A choice list with a shortcut stays a list: named by the choice it shows, as Qt names its own
// lists here (its label is the one that points at it), so that the choice is heard, and a new
// one as an arrow makes it.
class TKeuzeToegang : public TBesturingToegang {
public:
    // Combo boxes with a shortcut keep the combo role; their main action is focus, as for fields.
    explicit TKeuzeToegang(QComboBox* keuze)
        : TBesturingToegang(keuze, QAccessible::ComboBox, setFocusAction()) {}

    // The current choice is used as the name only when no accessible name was set explicitly.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return static_cast<QComboBox*>(widget())->currentText();
        return TBesturingToegang::text(t);
    }
};

// A panel: a grouping, not a window, whose decorative labels stay out of the reading order.
class TGroepToegang : public QAccessibleWidget {
public:
    // Frames keep the default Grouping; the tafelkaart grid passes StaticText.
    explicit TGroepToegang(QWidget* w, QAccessible::Role rol = QAccessible::Grouping)
        : QAccessibleWidget(w, rol) {}

    // Counts the filtered list, so indices here differ from children() whenever a window or
    // decorative label is skipped.
    int childCount() const override { return int(Kinderen().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kinderen = Kinderen();
        return index >= 0 && index < kinderen.size()
                   ? QAccessible::queryAccessibleInterface(kinderen.at(index))
                   : nullptr;
    }
    // Returns -1 for a null interface and for any object outside the filtered list.
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind ? int(Kinderen().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
    }

private:
    // Rebuilt on every call in children() order, so a label marked by Sier later drops out at
    // once.
    QList<QWidget*> Kinderen() const {
        QList<QWidget*> kinderen;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o);
                w && !w->isWindow() && !w->property(sierEigenschap).toBool())
                kinderen << w;
        return kinderen;
    }
};

// A null return lets Qt use its own interface. The class-name cases apply whether or not a
// shortcut exists; the remaining branches need one.
QAccessibleInterface* Fabriek(const QString& klasse, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    // Qt makes a plain frame a window-like "frame"; ours are panels.
    if (klasse == QLatin1String("QFrame")) return new TGroepToegang(w);
    // ... and a plain top-level widget a "filler": the main window is a window.
    if (klasse == QLatin1String("QWidget") && w->isWindow())
        return new QAccessibleWidget(w, QAccessible::Window);
    // The tafelkaart's grid is read as one text when it gets the focus, as a label is: a screen
    // reader reads a focused panel's labels after its name, and the cells are such labels.
    if (klasse == QLatin1String("TKaartRooster"))
        return new TGroepToegang(w, QAccessible::StaticText);
    // A cell of the tafelkaart says what it shows, as a label does.
    if (klasse == QLatin1String("TKaartCel"))
        return new QAccessibleWidget(w, QAccessible::StaticText);
    // A control without a shortcut child keeps Qt's own interface.
    if (!SneltoetsVan(w)) return nullptr;
    if (auto* veld = qobject_cast<QLineEdit*>(w)) return new TVeldToegang(veld);
    if (auto* keuze = qobject_cast<QComboBox*>(w)) return new TKeuzeToegang(keuze);
    if (qobject_cast<QCheckBox*>(w))
        return new TBesturingToegang(w, QAccessible::CheckBox,
                                     QAccessibleActionInterface::toggleAction());
    // Push buttons, and the pictures that act as buttons.
    return new TBesturingToegang(w, QAccessible::Button, QAccessibleActionInterface::pressAction());
}

} // namespace

void ZetToegangIn() { QAccessible::installFactory(Fabriek); }

// The description is set only when the tables give text, so an existing one otherwise stays. A
// table name overrides the button caption because it is applied last.
void ZetVasteNaam(QWidget& w) {
    const QString naam = w.objectName();
    if (const QString beschrijving = BasisBeschrijving(naam); !beschrijving.isEmpty())
        w.setAccessibleDescription(beschrijving);
    if (auto* knop = qobject_cast<QAbstractButton*>(&w); knop && !knop->text().isEmpty())
        w.setAccessibleName(knop->text());
    // An interface Qt made before the shortcut existed knows nothing of it.
    if (SneltoetsVan(&w)) {
        // queryAccessibleInterface creates an interface if none is cached; one our factory made is
        // kept, and any other is deleted so the next query rebuilds it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
        if (a && !dynamic_cast<TBesturingToegang*>(a))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
    }
    for (const auto& n : vasteNamen)
        if (naam == QLatin1String(n.besturing)) ZetNaam(w, QString::fromUtf8(n.naam));
}

// findChildren is recursive, so all descendants are named, but not the window itself.
void ZetVasteNamen(QWidget& venster) {
    for (QWidget* w : venster.findChildren<QWidget*>())
        ZetVasteNaam(*w);
}

void Sier(QWidget& label) { label.setProperty(sierEigenschap, true); }

// For k=3 with 7 and 8 and verdict "FOUT: 56", the field becomes "Oefening 3: 7 maal 8, fout: 56".
// An empty verdict label reads "nog niet gecontroleerd".
void NoemRij(int k, const QLabel& term1, const QLabel& term2, QLineEdit& antwoord,
             QLabel& oordeel) {
    const QString oefening =
        QStringLiteral("Oefening %1: %2 maal %3").arg(k).arg(term1.text(), term2.text());
    const QString uitspraak = oordeel.text().toLower();
    ZetNaam(antwoord, uitspraak.isEmpty() ? oefening : oefening + QStringLiteral(", ") + uitspraak);
    ZetNaam(oordeel, uitspraak.isEmpty()
                         ? QStringLiteral("Oefening %1: nog niet gecontroleerd").arg(k)
                         : QStringLiteral("Oefening %1: %2").arg(k).arg(uitspraak));
}

void NoemStand(QLabel& punten, QLabel& maximum, QLabel& reeksteller) {
    // For 12 and 30 this gives "Behaalde punten 12 op 30".
    ZetNaam(punten, QStringLiteral("Behaalde punten %1 op %2").arg(punten.text(), maximum.text()));
    ZetNaam(maximum, QStringLiteral("Maximum punten %1").arg(maximum.text()));
    ZetNaam(reeksteller, QStringLiteral("Oefening nr. %1 van de reeks").arg(reeksteller.text()));
}

// Without a value (after RESET) a label is named for what it will show.
void NoemWaarde(QLabel& label, const QString& wat) {
    // A value of 4 gives "Goed per minuut 4"; an empty label gives just the heading.
    ZetNaam(label, label.text().isEmpty() ? wat : wat + QLatin1Char(' ') + label.text());
}

void NoemTempoEnNogOefenen(QLabel& goedPerMinuut, QLabel& secondenPerOefening, QLabel& nogOefenen,
                           const QStringList& nogOefenenGesproken) {
    NoemWaarde(goedPerMinuut, QStringLiteral("Goed per minuut"));
    NoemWaarde(secondenPerOefening, QStringLiteral("Seconden per oefening"));
    // The spoken facts are joined by commas. With no facts, only the heading is named.
    ZetNaam(nogOefenen, nogOefenenGesproken.isEmpty()
                            ? QStringLiteral("Nog oefenen")
                            : QStringLiteral("Nog oefenen: %1")
                                  .arg(nogOefenenGesproken.join(QStringLiteral(", "))));
}

// Skips null entries, labels hidden within the panel and blank texts. For title "Uitslag" and
// labels "Punten" and "12" the name is "Uitslag: Punten 12", followed by ". " and the closing
// sentence when there is one.
void NoemPaneel(QWidget& paneel, const QString& titel, const QList<const QLabel*>& labels,
                const QString& slot) {
    QStringList teksten;
    for (const QLabel* l : labels)
        if (l && l->isVisibleTo(&paneel) && !l->text().trimmed().isEmpty())
            teksten << l->text().trimmed();
    QString naam = teksten.isEmpty() ? titel : titel + QStringLiteral(": ") + teksten.join(' ');
    if (!slot.isEmpty()) naam += QStringLiteral(". ") + slot;
    ZetNaam(paneel, naam);
}

// Reads the score label's accessible name, so NoemStand must have named it first. The shortcut
// sentence is added when the button has one.
void NoemControle(QWidget& knop, const QLabel& punten) {
    const QString toets = SneltoetsZin(knop.objectName());
    ZetBeschrijving(knop, toets.isEmpty() ? punten.accessibleName()
                                          : punten.accessibleName() + QStringLiteral(". ") + toets);
}

// Unlike ZetVasteNaam, an empty result is written too, removing the score the check put there.
void HerstelBeschrijving(QWidget& w) { ZetBeschrijving(w, BasisBeschrijving(w.objectName())); }

QString FeitUitspraak(const QString& vermenigvuldiger, const QString& tafel,
                      const QString& product) {
    // Three separate args would fill the placeholders one at a time; the multi-argument form fills
    // them all at once.
    if (product.isEmpty()) return QStringLiteral("%1 maal %2").arg(vermenigvuldiger, tafel);
    return QStringLiteral("%1 maal %2 is %3").arg(vermenigvuldiger, tafel, product);
}

void NoemPrintDialoog(QWidget& dialoog) {
    ZetNaam(dialoog, QStringLiteral("Schriftelijke opgave printen"));
    // The title field is searched for at any depth; without it only the dialog is named.
    if (auto* titel = dialoog.findChild<QLineEdit*>(QStringLiteral("Edit1")))
        ZetNaam(*titel, QStringLiteral("Titel van de oefening"));
}
