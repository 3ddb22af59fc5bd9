/*
 * Holds three tables of Dutch texts keyed by a control's object name (help paragraphs, tooltips
 * and Alt shortcuts) and looks them up. Each public function first passes the name through
 * Sleutel, which folds the numbered exercise-row controls Oef1 to Oef10 with Term1, Term2 or
 * Result onto a shared "Oef*" key. It then scans the table in order for the first exact match. An
 * unknown name yields an empty string or an empty key sequence, so a control with no entry simply
 * gets no text or shortcut. HelpRegels turns the help texts' "\r" paragraph ends into line breaks
 * for display.
 */
#include "Teksten.h"

#include <QStringView>

namespace {

// A control's object name paired with its text. The names are plain ASCII and compared as Latin-1,
// while the texts are decoded as UTF-8 because they hold letters such as é and ë.
struct TTekst {
    const char* besturing;
    const char* tekst;
};

// Paragraphs end with "\r"; a text starting with "\r" opens with an empty line.
const TTekst helpTeksten[] = {
    {"MaxTerm1", "Dit is de voor deze oefening hoogste Tafel.\r(standaard is dit 10)."},
    {"MaxTerm2", "Dit is de hoogste waarde voor de vermenigvuldiger.\r(standaard is dit 10).\r"
                 "Als \"variabele vermenigvuldiger\" is uitgevinkt, zal dit de vaste waarde van de "
                 "vermenigvuldiger zijn, voor àlle oefeningen."},
    {"TimerMinuten",
     "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\r"
     "Als deze waarde groter is dan \"0\", verschijnt boven de oefening een startknop. Een "
     "muisklik op deze startknop zal de timer starten.\r"
     "Als de timer afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal "
     "gemaakte oefeningen, aantal juiste oplossingen, percentage juiste oplossingen).\r"
     "Het programma komt terug in oorspronkelijke staat na het gebruik van de resetknop die "
     "boven dit venster staat."},
    {"Positief", "Enkel positief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit "
                 "positieve getallen.\r(\"positief\" is de standaard-instelling.)"},
    {"Negatief", "Enkel negatief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit "
                 "negatieve getallen.\r(\"positief\" is de standaard-instelling.)"},
    {"PositiefNegatief",
     "Positief én negatief :\rAls deze optie aktief is, dan bestaat de oefening uit negatieve "
     "én positieve getallen.\r(\"positief\" is de standaard-instelling.)"},
    {"KlassiekTafelen",
     "Indien aangevinkt, zullen de vermenigvuldigers op de klassieke wijze worden getoond, "
     "t.t.z. beginnend met \"0\" en oplopend tot het einde van de oefening."},
    {"VariabeleVermenigvuldiger",
     "\rAangevinkt zal de vermenigvuldiger variabele waarden krijgen.\r"
     "Uitgevinkt zal de vermenigvuldiger in elke oefening de zelfde waarde hebben (ingesteld in "
     "\"Max. vermenigvuldiger\")"},
    {"OnderliggendeTafels",
     "\rAangevinkt, zullen alle tafels tussen 1 en \"Max. tafel\" in de oefening verwerkt "
     "worden."},
    {"Image3", "\rEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te "
               "maken en te printen.\r\rEerst zal een dialogvenster verschijnen waarin u de titel "
               "van de oefening kan invullen en waarin u, indien gewenst, kan aanvinken dat u ook "
               "een extra blad wil printen mét de oplossing inbegrepen."},
    {"Image4", "\rHet programma beëindigen."},
    {"Reeksteller", "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\r"
                    "Een \"REEKS\" oefeningen bestaat uit een serie \"GELIJKE\" oefeningen.\r"
                    "Er wordt steeds een nieuwe \"REEKS\" opgestart na een wijziging in de "
                    "\"instellingen.\""},
    {"Oef*Result", "Hier moet u de oplossing invullen.\r"
                   "Niet Numerieke invoer zal als \"FOUT\" worden aanzien."},
    {"Kontroleer",
     "\rEen muisklik op deze knop zal de ingevoerde oplossingen controleren op juistheid.\r"
     "Dit zal resulteren in een \"GOED\" of \"FOUT\" naast de ingevoerde oplossing, én in een "
     "aanpassing van de behaalde punten voor de huidige \"REEKS\"."},
    {"VolgendeOefening",
     "\rEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening "
     "creëren voor de huidige \"REEKS\"."},
    {"Label6", "Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."},
    {"Label8", "Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."},
    {"TafelkaartKnop",
     "\rDe tafelkaart toont welke tafels u in deze sessie al kent: per oefening rood als ze bij "
     "de laatste controle fout was, oranje als ze goed was, groen als ze vlot gaat (goed binnen "
     "de gekozen tijd, bij de laatste controle en nog eens bij een van de twee ervoor; na een "
     "fout pas als de vlotte antwoorden sindsdien minstens drie reeksen van tien uit elkaar "
     "liggen).\r"
     "Er wordt niets bewaard: na het sluiten van het programma begint de kaart opnieuw."},
    {"KaartAfdrukKnop",
     "\rDrukt de tafelkaart af op één blad, met een lijn voor de naam en de datum, zodat ze "
     "bewaard blijft na het sluiten van het programma. De oefeningen op het scherm blijven zoals "
     "ze zijn."},
    {"OefenDezeKnop",
     "\rOefenen met de oefeningen die nog niet vlot gaan, tussen oefeningen die u al kent, tot "
     "alles vlot gaat. Oefenen telt geen punten: daarna staat uw oefening weer zoals ze was."},
    {"VlotGrens",
     "\rBinnen hoeveel seconden een goed antwoord als vlot telt. Kies \"geen tijd\" bij een "
     "schermlezer, een motorische beperking of wie nog leert typen: dan telt enkel goed of fout."},
    {"OefenStand", "\rHoeveel oefeningen nog niet vlot gaan."},
    {"StopOefenenKnop",
     "\rStoppen met oefenen: uw oefening staat weer zoals ze was, met dezelfde punten."},
    {"DiplomaKnop",
     "\rDe toets voor het tafeldiploma: elke som van de gekozen tafels één keer, tien tegelijk, "
     "binnen de gekozen tijd. Wie alles goed heeft, drukt het diploma af."},
    {"StopDiplomaKnop",
     "\rStopt de toets: er wordt niets beoordeeld, uw oefening staat weer zoals ze was."},
};

// One sentence per control for hover help. "Oef*Term1" and "Oef*Term2" serve every exercise row
// through Sleutel, and "Legende4" is the Vlot sample's name in the tafelkaart legend.
const TTekst tooltips[] = {
    {"Reeksteller", "Dit is het nummer van de oefening in een reeks oefeningen."},
    {"Image4", "Stop het programma."},
    {"Image3", "Aanmaken en printen van een schriftelijke opgave."},
    {"Image1", "Info over het Programma."},
    {"MaxTerm1", "Hier word de hoogste tafel voor deze oefening ingevoerd."},
    {"MaxTerm2", "Enter hier de grootste waarde voor de vermenigvuldiger."},
    {"TimerMinuten", "Indien de timer moet gebruikt worden, hier het aantal minuten invullen."},
    {"KlassiekTafelen",
     "Indien aangevinkt zal de tafeloefening een klassieke (oplopende) structuur krijgen."},
    {"VariabeleVermenigvuldiger",
     "Uitgevinkt, zal de vermenigvuldiger in alle oefeningen dezelfde waarde blijven behouden."},
    {"OnderliggendeTafels",
     "Aangevinkt worden alle tafels tussen 1 en \"Max. tafel\", in de oefening gebruikt."},
    {"Oef*Term1", "Vermenigvuldiger"},
    {"Oef*Term2", "Tafel"},
    {"Oef*Result", "Uw oplossing (indien nodig, tot 3 cijfers na de komma)"},
    {"Kontroleer", "Controleer uw oefening op fouten."},
    {"VolgendeOefening", "Klik hier voor de volgende oefening in de reeks."},
    {"Label6", "Aantal behaalde punten in huidige reeks."},
    {"Label8", "Maximum aantal punten in huidige reeks."},
    {"Help", "Context-gevoelig help-menu."},
    {"TafelkaartKnop", "Welke tafels kent u al, en welke nog niet?"},
    {"OefenDezeKnop", "Oefen wat nog niet vlot gaat."},
    {"VlotGrens", "Binnen hoeveel seconden telt een goed antwoord als vlot?"},
    {"OefenStand", "Hoeveel oefeningen nog niet vlot gaan."},
    {"StopOefenenKnop", "Stop met oefenen en ga terug naar uw oefening."},
    {"TafelkaartSluiten", "Sluit de tafelkaart."},
    {"KaartAfdrukKnop", "Druk de tafelkaart af."},
    {"Legende4", "Goed binnen de tijd, nu en bij een van de twee keren ervoor. Na een fout pas "
                 "als de vlotte antwoorden drie reeksen van tien uit elkaar liggen."},
    {"DiplomaKnop", "Doe de toets voor het tafeldiploma."},
    {"DiplomaSluiten", "Sluit het tafeldiploma."},
    {"DiplomaUitslagSluiten", "Sluit het tafeldiploma."},
    {"StopDiplomaKnop", "Stop de toets zonder uitslag."},
    {"DiplomaAfdrukKnop", "Druk het diploma af."},
    {"DiplomaOefenKnop", "Oefen de sommen die fout waren."},
    {"DiplomaOpnieuw", "Doe dezelfde toets opnieuw."},
    {"CodeInvoer", "Typ de code van vorige keer en druk op Enter."},
};

// The keyboard shortcuts: Alt and a letter of the control's caption or purpose. Captions show no
// underlined letter; the control's accessible description names the key.
const TTekst sneltoetsen[] = {
    {"Kontroleer", "Alt+C"},                // Controleer
    {"VolgendeOefening", "Alt+V"},          // Volgende oefening
    {"MaxTerm1", "Alt+T"},                  // Max. tafel
    {"MaxTerm2", "Alt+M"},                  // Max. vermenigvuldiger
    {"TimerMinuten", "Alt+U"},              // minuten
    {"Positief", "Alt+P"},                  // Enkel positief
    {"Negatief", "Alt+N"},                  // Enkel negatief
    {"PositiefNegatief", "Alt+E"},          // Positief én Negatief
    {"KlassiekTafelen", "Alt+K"},           // Klassiek tafelen
    {"VariabeleVermenigvuldiger", "Alt+A"}, // vAriabele vermenigvuldiger
    {"OnderliggendeTafels", "Alt+O"},       // Ook onderliggende tafels
    {"Startknop", "Alt+S"},                 // START
    {"Image3", "Alt+D"},                    // afDrukken
    {"Image1", "Alt+I"},                    // Info
    {"Image4", "Alt+B"},                    // Beëindigen
    {"TafelkaartKnop", "Alt+L"},            // tafeLkaart
    {"OefenDezeKnop", "Alt+F"},             // de Fouten oefenen
    {"KaartAfdrukKnop", "Alt+R"},           // afdRukken (D is the worksheet's)
    {"StopOefenenKnop", "Alt+G"},           // Gedaan met oefenen
    // The tafeldiploma's letters are free of the window's and the map's: both stay on screen, or
    // in the map's case are hidden, while its panels are open.
    {"DiplomaKnop", "Alt+J"},           // the letter left free in the map
    {"DiplomaNiveau", "Alt+W"},         // Welke tafels
    {"DiplomaNaam", "Alt+Z"},           // naam: a free letter
    {"DiplomaTijd", "Alt+Y"},           // tijd: a free letter
    {"DiplomaBegin", "Alt+H"},          // a free letter
    {"DiplomaSluiten", "Alt+Q"},        // quit the panel
    {"StopDiplomaKnop", "Alt+X"},       // eXit the test
    {"DiplomaAfdrukKnop", "Alt+R"},     // afdRukken, as the hidden map's
    {"DiplomaOefenKnop", "Alt+F"},      // de Fouten oefenen, as the hidden map's
    {"DiplomaOpnieuw", "Alt+H"},        // BEGIN's letter: the two panels never show together
    {"DiplomaUitslagSluiten", "Alt+Q"}, // SLUITEN's letter, as in the other panel
    {"CodeInvoer", "Alt+W"}, // W as the panel's level, which never shows with the map
};

// Row controls ("Oef7Result", rows 1 to 10) share the text of their column ("Oef*Result"). Read
// by hand: the window asks for every control's texts while it is built, and a regular expression
// would cost more at start-up than the lookups themselves.
QString Sleutel(const QString& besturing) {
    // A view of the name, so the slicing below copies nothing until a key is actually built.
    const QStringView naam(besturing);
    // Any name without the Oef prefix is its own key, for example "Kontroleer".
    if (!naam.startsWith(u"Oef")) return besturing;
    const QStringView rest = naam.mid(3);
    qsizetype cijfers = 0;
    // "10" is tested before the single digit because "Oef10Result" also starts with 1. Taking one
    // digit there would leave "0Result", which matches no column, and the name would come back
    // unchanged without its text.
    if (rest.startsWith(u"10"))
        cijfers = 2;
    else if (!rest.isEmpty() && rest[0] >= u'1' && rest[0] <= u'9')
        cijfers = 1;
    else
        return besturing;
    // For "Oef7Result" the rest is "7Result" and kolom is "Result". "Oef11Term1" leaves "1Term1",
    // which matches nothing below.
    const QStringView kolom = rest.mid(cijfers);
    // Only the three column suffixes fold together. Another suffix, such as "Oef3Label", keeps its
    // own name.
    if (kolom == u"Term1" || kolom == u"Term2" || kolom == u"Result")
        return QStringLiteral("Oef*") + kolom.toString();
    return besturing;
}

// The template takes the array by reference, so one lookup serves all three tables whatever their
// length.
template <std::size_t N> QString Zoek(const TTekst (&tabel)[N], const QString& besturing) {
    // The key is computed once per lookup, not once per table row.
    const QString sleutel = Sleutel(besturing);
    for (const auto& t : tabel)
        if (sleutel == QLatin1String(t.besturing)) return QString::fromUtf8(t.tekst);
    // An empty string tells the caller there is no entry for this control.
    return {};
}

} // namespace

// The help paragraphs are still separated by "\r". HelpRegels converts them for display.
QString HelpTekst(const QString& besturing) { return Zoek(helpTeksten, besturing); }

// Returns empty for controls without a tooltip, such as the positive and negative options.
QString Tooltip(const QString& besturing) { return Zoek(tooltips, besturing); }

QKeySequence Sneltoets(const QString& besturing) {
    // The shortcut entry is text like "Alt+C" until it is parsed below.
    const QString toets = Zoek(sneltoetsen, besturing);
    // No entry gives an empty QKeySequence, meaning no shortcut.
    if (toets.isEmpty()) return {};
    // PortableText reads the untranslated key names, so "Alt+C" parses the same under any system
    // language.
    return QKeySequence::fromString(toets, QKeySequence::PortableText);
}

// Takes a copy, because replace changes the string in place.
QString HelpRegels(const QString& helpTekst) {
    QString regels = helpTekst;
    // A leading "\r" becomes an opening empty line, and the "\r\r" in the printer's text becomes a
    // blank line between paragraphs.
    regels.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return regels;
}
