/*
 * Holds the user units of one category as editable rows and loads and saves them as a text file
 * through the textfiles layer. Each row's fields are joined by tabs and rows by CR LF. Added
 * factors or term pairs are checked before a row is accepted. Gespeichert records whether the rows
 * match the file. Every edit, deletion and sort clears it, and KategorieLaden first offers to save
 * through NachfrageSpeichern, so unsaved rows are not silently replaced. Messages go through the
 * program's meldungen hook and are dropped when it is unset.
 */
#include "ui/benutzerliste.h"

#include <QCollator>
#include <algorithm>
#include <exception>
#include <numeric>

#include "catalog/registry.h"
#include "conversion/umrechnung.h"
#include "numeric/checks.h"
#include "textfiles/textdatei.h"
#include "ui/programm.h"
#include "ui/tabelle.h"
#include "ui/verweise.h"

namespace quarnelo::ui {

namespace {

// The characters OhneVerbotene strips from typed text; they are the ones Windows forbids in file
// names.
const QString kVerboten = QStringLiteral("\"*/:<>?\\|");
const QString kZeilenende = QStringLiteral("\r\n");

// The collation of every column sort: the locale's order, letter case ignored.
// A pasted tab or line break in a field would split the stored line, and the
// next load would drop the unit; the field shows them as spaces anyway.
QString EineZeile(QString text) {
    // Each of tab, CR and LF becomes exactly one space, so the length of the text is unchanged.
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return text;
}

QString Zitat(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString FaktorMeldung(const QString& faktor, bool de) {
    return (de ? QStringLiteral("Sie haben folgenden ungültigen Faktor eingegeben:")
               : QStringLiteral("You have entered the following incorrect Factor:")) +
           kZeilenende + Zitat(faktor) + kZeilenende +
           (de ? QStringLiteral("Bitte wählen Sie einen anderen Faktor. Hilfe erhalten Sie auf der Seite:")
               : QStringLiteral("Please enter a new Factor. Help is available on the page:")) +
           kZeilenende + Hilfeseite(de);
}

QString TermMeldung(const QString& term1, const QString& term2, bool de) {
    return (de ? QStringLiteral("Sie haben folgenden ungültigen Term eingegeben:")
               : QStringLiteral("You have entered the following incorrect Term:")) +
           kZeilenende + Zitat(term1) + (de ? QStringLiteral(" und ") : QStringLiteral(" and ")) +
           Zitat(term2) + kZeilenende +
           (de ? QStringLiteral("Bitte wählen Sie einen anderen Term. Hilfe erhalten Sie auf der Seite:")
               : QStringLiteral("Please enter a new Term. Help is available on the page:")) +
           kZeilenende + Hilfeseite(de);
}

}  // namespace

// A factor that splits on "&" into exactly two pieces is shown as a term pair. For example, "a&b"
// fills term1 "a" and term2 "b". Both "x" and "a&b&c" stay a plain factor.
Felder FelderAusZeile(const TBenutzerEinheit& zeile) {
    Felder f;
    f.ed_einheit = zeile.Einheit;
    f.ed_abk = zeile.Kuerzel;
    f.ed_ordnung = zeile.Ordnung;
    const QStringList teile = textfiles::TextZerlegen(zeile.Faktor, QStringLiteral("&"));
    f.rb_term = teile.size() == 2;
    if (f.rb_term) {
        f.ed_term1 = teile[0];
        f.ed_term2 = teile[1];
    } else {
        f.ed_faktor = zeile.Faktor;
    }
    return f;
}

const QString& Zelle(const TBenutzerEinheit& zeile, int spalte) {
    // Columns 0 to 2 are unit, abbreviation and order. Any other value, including negative ones,
    // gives the factor. The reference points into the row and is valid only while the row lives.
    switch (spalte) {
        case 0:
            return zeile.Einheit;
        case 1:
            return zeile.Kuerzel;
        case 2:
            return zeile.Ordnung;
        default:
            return zeile.Faktor;
    }
}

bool Verboten(QChar c) {
    return kVerboten.contains(c);
}

// Only the span the edit changed is scanned, so forbidden characters already outside it stay. For
// example, with vorher "ab", text "a:b" and pos 2, the common start is 1 and the common end is 1.
// The ":" lies before the cursor, so the result is "ab" with pos 1.
QString OhneVerbotene(const QString& text, const QString& vorher, int& pos) {
    // The edit replaced what lies between the common start and the common end.
    const qsizetype kurz = std::min(text.size(), vorher.size());
    qsizetype vorne = 0;
    while (vorne < kurz && text[vorne] == vorher[vorne]) ++vorne;
    qsizetype hinten = 0;
    // The end match is limited to kurz - vorne so the common start and end never overlap.
    while (hinten < kurz - vorne && text[text.size() - 1 - hinten] == vorher[vorher.size() - 1 - hinten])
        ++hinten;
    QString neu;
    int vorCursor = 0;
    for (qsizetype i = vorne; i < text.size() - hinten; ++i) {
        if (!Verboten(text[i]))
            neu.append(text[i]);
        else if (i < pos)
            ++vorCursor;
    }
    // When nothing was removed, the text and pos are returned untouched.
    if (neu.size() == text.size() - hinten - vorne) return text;
    // The cursor moves back by the removed characters before it but never before the start of the
    // edit.
    pos = std::max<int>(static_cast<int>(vorne), pos - vorCursor);
    return text.left(vorne) + neu + text.right(hinten);
}

QString Hilfeseite(bool deutsch) {
    return deutsch ? SeiteDe() + QStringLiteral("/quarnelo-benutzereinheiten")
                   : SeiteInt() + QStringLiteral("/quarnelo-customunits");
}

QString SpeichernFrage(bool deutsch) {
    return deutsch ? QStringLiteral(
                         "Die Einheiten der gewählten Kategorie wurde nicht gespeichert. Soll sie nun "
                         "gespeichert werden?")
                   : QStringLiteral(
                         "The Units of the Category currently loaded are not saved. Do you want to save "
                         "these Units?");
}

Benutzerliste::Benutzerliste(Programm& programm) : programm_(programm) {}

bool Benutzerliste::deutsch() const {
    return programm_.deutsch();
}

void Benutzerliste::Hinweis(const QString& text) const {
    if (programm_.meldungen) programm_.meldungen->Hinweis(text);
}

void Benutzerliste::Fehler(const QString& text) const {
    if (programm_.meldungen) programm_.meldungen->Fehler(text);
}

// User categories come first, then the built-in names of the current language. If reading the
// folder throws, only the built-in names are returned after the error is shown.
QStringList Benutzerliste::Kategorien() const {
    QStringList namen;
    try {
        namen = textfiles::BenutzerKategorien(textfiles::ProgrammOrdner(programm_.programmOrdner));
    } catch (const std::exception& e) {
        Fehler(QString::fromUtf8(e.what()));
    }
    return namen + catalog::KategorieNamen(deutsch());
}

QString Benutzerliste::Dateiname(const QString& kastentext) {
    const QString schluessel = catalog::KategorieSchluessel(kastentext);
    return schluessel.isEmpty() ? kastentext : schluessel;
}

// When there is no message hook or the user declines, the unsaved rows are given up and marked
// saved, so the caller may replace them. A failed save returns false and keeps the rows.
bool Benutzerliste::NachfrageSpeichern(const QString& kastentext) {
    if (Gespeichert) return true;
    if (!programm_.meldungen || !programm_.meldungen->Frage(SpeichernFrage(deutsch()))) {
        Gespeichert = true;
        return true;
    }
    // When the save fails the rows stay unsaved and are not replaced.
    return Speichern(kastentext);
}

bool Benutzerliste::KategorieLaden(const QString& kastentext) {
    // A false result leaves the rows and the current category as they were.
    if (!NachfrageSpeichern(kastentext)) return false;
    const QString name = Dateiname(kastentext);
    QVector<TBenutzerEinheit> neu;
    try {
        const QString ordner =
            textfiles::EinheitenOrdner(textfiles::ProgrammOrdner(programm_.programmOrdner));
        // An empty name or a missing file gives an empty list, not an error.
        const QString datei =
            name.isEmpty() ? QString() : textfiles::DateiFinden(ordner, name + QStringLiteral(".txt"));
        if (!datei.isEmpty()) {
            const QString tab(QLatin1Char('\t'));
            for (const QString& zeile :
                 textfiles::TextZerlegen(textfiles::TextDateiLaden(datei), kZeilenende)) {
                const QStringList f = textfiles::TextZerlegen(zeile, tab);
                // Lines without exactly four tab-separated fields are dropped, including the empty
                // piece after a trailing CR LF.
                if (f.size() == 4) neu.append({f[0], f[1], f[2], f[3]});
            }
        }
    } catch (const std::exception& e) {
        Fehler(QString::fromUtf8(e.what()));
    }
    // The new rows and the name are taken even after a caught error. Gespeichert is already true
    // here, because NachfrageSpeichern returned true.
    zeilen = std::move(neu);
    AktuelleKategorie = name;
    return true;
}

bool Benutzerliste::Hinzufuegen(const Felder& felder) {
    const bool de = deutsch();
    QString faktor;
    if (!felder.rb_term) {
        faktor = EineZeile(felder.ed_faktor);
        // The text is validated in its Ansi conversion. On rejection no row is added and
        // Gespeichert keeps its value.
        if (!numeric::TermGueltig(conversion::Ansi(faktor))) {
            Hinweis(FaktorMeldung(faktor, de));
            return false;
        }
    } else {
        const QString term1 = EineZeile(felder.ed_term1);
        const QString term2 = EineZeile(felder.ed_term2);
        // Term pairs are stored as "term1&term2", the form FelderAusZeile splits again.
        faktor = term1 + QLatin1Char('&') + term2;
        if (!numeric::ZweiTermeGueltig(conversion::Ansi(faktor))) {
            Hinweis(TermMeldung(term1, term2, de));
            return false;
        }
    }
    zeilen.append(
        {EineZeile(felder.ed_einheit), EineZeile(felder.ed_abk), EineZeile(felder.ed_ordnung), faktor});
    Gespeichert = false;
    return true;
}

bool Benutzerliste::Loeschen(const QVector<int>& markiert) {
    QVector<bool> weg(zeilen.size(), false);
    bool etwas = false;
    for (int i : markiert) {
        // Indices outside the rows are skipped, and repeated indices mark the same row once.
        if (i < 0 || i >= zeilen.size()) continue;
        weg[i] = true;
        etwas = true;
    }
    // With no valid index, the rows and Gespeichert stay unchanged.
    if (!etwas) return false;
    QVector<TBenutzerEinheit> bleiben;
    for (int i = 0; i < zeilen.size(); ++i)
        if (!weg[i]) bleiben.append(std::move(zeilen[i]));
    zeilen = std::move(bleiben);
    Gespeichert = false;
    return true;
}

int Benutzerliste::listCompare(const QCollator& sortierer, const TBenutzerEinheit& a,
                               const TBenutzerEinheit& b) const {
    const int r = sortierer.compare(Zelle(a, SortSpalte), Zelle(b, SortSpalte));
    return SortAbsteigend ? -r : r;
}

QVector<int> Benutzerliste::listColumnClick(int spalte) {
    // The order of the rows is saved, so sorting is a change.
    Gespeichert = false;
    SortSpalte = spalte;
    // A second click on the same column flips the direction, while a new column starts ascending.
    SortAbsteigend = SortSpalte == LetzteSortSpalte ? !SortAbsteigend : false;
    LetzteSortSpalte = SortSpalte;

    QVector<int> ordnung(zeilen.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    const QCollator sortierer = NeuerSortierer();  // one per sort, by the locale in force
    // stable_sort keeps rows with equal cells in their previous relative order.
    std::stable_sort(ordnung.begin(), ordnung.end(),
                     [&](int i, int j) { return listCompare(sortierer, zeilen[i], zeilen[j]) < 0; });
    QVector<TBenutzerEinheit> neu;
    neu.reserve(zeilen.size());
    for (int i : ordnung) neu.append(std::move(zeilen[i]));
    zeilen = std::move(neu);
    // ordnung[k] is the former index of the row now at position k.
    return ordnung;
}

bool Benutzerliste::Speichern(const QString& kastentext) {
    // The box text names the file only while no category is current.
    if (AktuelleKategorie.isEmpty()) AktuelleKategorie = Dateiname(kastentext);
    // Without a name there is no file to write (it would be ".txt").
    if (AktuelleKategorie.trimmed().isEmpty()) {
        Hinweis(deutsch() ? QStringLiteral("Bitte geben Sie einen Namen für die Kategorie ein.")
                          : QStringLiteral("Please type in a Name for the Category."));
        return false;
    }
    const QString name = AktuelleKategorie;
    bool neu = false;
    try {
        const QString programmOrdner = textfiles::ProgrammOrdner(programm_.programmOrdner);
        // Whether the file is new is decided before writing, because the write creates it.
        neu =
            textfiles::DateiFinden(textfiles::EinheitenOrdner(programmOrdner), name + QStringLiteral(".txt"))
                .isEmpty();
        textfiles::BenutzerEinheitenSpeichern(programmOrdner, name, zeilen);
    } catch (const std::exception& e) {
        // A failed write leaves Gespeichert false and the rows in memory.
        Fehler(QString::fromUtf8(e.what()));
        return false;
    }
    Gespeichert = true;
    // A file of a built-in category (in any case of its letters) belongs to
    // that category and adds no entry.
    if (neu && !catalog::IstEingebaut(textfiles::KategorieKlein(name)) && neueKategorie) neueKategorie(name);
    return true;
}

}  // namespace quarnelo::ui
