// The user-unit editor as plain data: the rows of one category with the rules
// for adding, deleting, sorting, loading and saving them, and the check of
// typed category names. The window copies the field texts in before a handler
// and shows the rows afterwards.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "textfiles/benutzereinheiten.h"

class QCollator;

namespace quarnelo::ui {

struct Programm;

using textfiles::TBenutzerEinheit;

/// The fields for a new unit, named like their controls.
struct Felder {
    QString ed_einheit, ed_abk, ed_ordnung;
    bool rb_term = false;  // given by a term pair, else by a factor
    QString ed_term1, ed_term2, ed_faktor;
};

/// The fields a selected row fills: a factor cell of exactly two pieces
/// joined by "&" is a term pair, anything else a factor.
Felder FelderAusZeile(const TBenutzerEinheit& zeile);

/// The text of cell `spalte` (0 name, 1 abbreviation, 2 group, 3 factor).
const QString& Zelle(const TBenutzerEinheit& zeile, int spalte);

/// True for the characters a file name cannot hold; a category name becomes
/// a file name.
bool Verboten(QChar c);

/// `text`, the result of an edit of `vorher`, with the forbidden characters
/// dropped from the part the edit inserted; the rest stays as it was, so a
/// listed name that holds "/" is not cut when it is edited. `pos` (the
/// cursor) moves back by the characters dropped before it.
QString OhneVerbotene(const QString& text, const QString& vorher, int& pos);

/// The address of the help page on user-defined units, as the link shows it.
QString Hilfeseite(bool deutsch);

/// The question before unsaved rows are replaced or the window closes.
QString SpeichernFrage(bool deutsch);

class Benutzerliste {
  public:
    /// Reads the language, the program folder and the message boxes of
    /// `programm` whenever it needs them.
    explicit Benutzerliste(Programm& programm);

    QVector<TBenutzerEinheit> zeilen;  // in the order shown and saved
    bool Gespeichert = true;           // the rows hold no unsaved change
    QString AktuelleKategorie;         // the name the loaded rows are saved under
    int SortSpalte = 0;
    int LetzteSortSpalte = 0;
    bool SortAbsteigend = false;

    /// Runs once a save has created the file of a new user category, with its
    /// name: the category joins the category boxes.
    std::function<void(const QString& name)> neueKategorie;

    /// The items of the category box: the user categories, then the 33
    /// display names of the language. A folder that cannot be listed is
    /// reported and gives the display names only.
    QStringList Kategorien() const;

    /// The file name (without ".txt") of a category-box text: the key of a
    /// built-in category, else the text as typed.
    static QString Dateiname(const QString& kastentext);

    /// A change of the category box: asks about unsaved rows, then loads the
    /// rows of the category file (lines of exactly four tab-separated fields,
    /// as stored). False when the rows stay because saving them failed.
    bool KategorieLaden(const QString& kastentext);

    /// The save question when rows are unsaved; Yes saves under the category
    /// loaded before. True when the rows may be replaced afterwards.
    bool NachfrageSpeichern(const QString& kastentext);

    /// Appends the unit of the fields when its factor or term pair passes the
    /// checks; otherwise shows the message of the kind and adds nothing.
    bool Hinzufuegen(const Felder& felder);

    /// Removes the rows of the given indices; false when there were none.
    bool Loeschen(const QVector<int>& markiert);

    /// A click on header `spalte`: the same column again turns the direction,
    /// another one starts ascending (so the first click on column 0 sorts it
    /// descending). Returns the old index of each row in its new order.
    QVector<int> listColumnClick(int spalte);

    /// Negative, zero or positive as row `a` sorts before, with or after row
    /// `b` by the column and direction in force.
    int listCompare(const QCollator& sortierer, const TBenutzerEinheit& a, const TBenutzerEinheit& b) const;

    /// Writes the rows to the file of the current category. False, with the
    /// failure shown, when there is no name or the file cannot be written.
    bool Speichern(const QString& kastentext);

  private:
    bool deutsch() const;
    void Hinweis(const QString& text) const;
    void Fehler(const QString& text) const;

    Programm& programm_;
};

}  // namespace quarnelo::ui
