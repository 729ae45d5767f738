// User units: one text file per category in the folder "Units" beside the
// program, four tab-separated fields per line (name, abbreviation, group, factor).
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "catalog/katalog.h"

namespace quarnelo::textfiles {

/// One unit of a user file.
struct TBenutzerEinheit {
    QString Einheit;
    QString Kuerzel;
    QString Ordnung;
    QString Faktor;
};

/// The program folder, which holds Units/ and Auto.qcf: `vorgabe` when it is
/// not empty, else the environment variable QUARNELO_PROGRAM_DIR when set and
/// not empty, else the folder of the running executable while the user can
/// write there, else the per-user data folder (DatenOrdnerWaehlen, datenordner.h).
QString ProgrammOrdner(const QString& vorgabe = {});

/// The units folder of a program folder, ending in "/": the entry "Units" of
/// the folder matched without regard to case, or "<programmOrdner>/Units/" when
/// there is none.
QString EinheitenOrdner(const QString& programmOrdner);

/// The path of the file `name` in `ordner` when a file of that name exists,
/// matched without regard to case (an exact match wins); empty otherwise.
QString DateiFinden(const QString& ordner, const QString& name);

/// The units folder of one program folder with its listing. The folder is
/// listed when first needed and again only when it or the program folder has
/// changed since, which one look at each tells; so one command, or one window
/// session, lists it once however many categories it loads, and still sees a
/// file saved a moment ago. Copies share the listing.
class EinheitenVerzeichnis {
  public:
    explicit EinheitenVerzeichnis(const QString& programmOrdner);

    /// The units folder, ending in "/" (see EinheitenOrdner).
    QString Pfad() const;
    /// The path of the file `name` in the units folder, matched without regard
    /// to case (an exact match wins); empty when there is none.
    QString DateiFinden(const QString& name) const;
    /// The names of the user-defined categories (see BenutzerKategorien).
    QStringList Kategorien() const;
    /// The ".txt" files whose names are not valid UTF-8 and so can be no
    /// category, with every such byte written as \xNN, in listing order.
    QStringList Uebersprungen() const;

  private:
    struct Stand;
    const Stand& Aktuell() const;
    std::shared_ptr<Stand> stand_;
};

/// Appends the units of the category's user file through EinheitHinzufuegen.
/// A missing file adds nothing; lines that are no unit are skipped. Throws
/// DateiFehler when the file exists but cannot be read (see TextDateiLaden).
void BenutzerEinheitenLaden(catalog::Katalog& katalog, const EinheitenVerzeichnis& verzeichnis,
                            const QString& kategorie);
void BenutzerEinheitenLaden(catalog::Katalog& katalog, const QString& programmOrdner,
                            const QString& kategorie);

/// Appends the unit lines of the text of a category file (CR LF between the
/// lines, four tab-separated fields each); the other lines are skipped.
void BenutzerZeilenHinzufuegen(catalog::Katalog& katalog, const QString& text);

/// The hook that makes BenutzerEinheitenLaden the last step of every load; all
/// loads through it share one listing of the units folder.
catalog::Katalog::BenutzerQuelle BenutzerQuelle(const EinheitenVerzeichnis& verzeichnis);
catalog::Katalog::BenutzerQuelle BenutzerQuelle(const QString& programmOrdner);

/// Writes the file of the category `name` from `zeilen` in their order (UTF-8
/// with mark, every line ended by CR LF), creating the units folder when needed.
/// An existing file whose name differs only in case is replaced.
/// Throws DateiFehler when the folder or the file cannot be created.
void BenutzerEinheitenSpeichern(const QString& programmOrdner, const QString& name,
                                const QVector<TBenutzerEinheit>& zeilen);

/// The names of the user-defined categories (file names without ".txt") in
/// listing order; files of built-in categories are left out, and so are names
/// that are not valid UTF-8 (EinheitenVerzeichnis::Uebersprungen lists those).
QStringList BenutzerKategorien(const QString& programmOrdner);

/// A category name with the ASCII letters A-Z lowered: the key of a user category.
QString KategorieKlein(const QString& name);

}  // namespace quarnelo::textfiles
