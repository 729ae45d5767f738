// What every sub-command of the command line reads: its parsed arguments, the
// streams, the language, the options and the program folder.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "catalog/katalog.h"
#include "numeric/term.h"
#include "settings/optionen.h"
#include "textfiles/benutzereinheiten.h"

namespace quarnelo::app {

class Einheitensuche;

struct Kontext {
    Kontext(std::string b, QCommandLineParser& p, std::FILE* i, std::FILE* o, std::FILE* e)
        : befehl(std::move(b)), parser(p), in(i), out(o), err(e) {}
    Kontext(const Kontext&) = delete;
    Kontext& operator=(const Kontext&) = delete;

    std::string befehl;
    QCommandLineParser& parser;
    QStringList optionen;  // the options this command knows
    QStringList pos;       // positional arguments
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;

    /// The value of an option, empty when it is not given.
    QString Wert(const char* name) const;
    bool Gesetzt(const char* name) const;

    /// --lang, else the marker files of the working directory, else the locale, else German.
    QString Sprache() const;
    bool Deutsch() const { return Sprache() == QLatin1String("de"); }

    /// The number format of the options --format, --digits, ... and --separator.
    settings::Optionen Optionen() const;

    /// The program folder whose Units folder holds the user units.
    QString Programmordner() const;

    /// The units folder of the program folder, listed once for the command.
    const textfiles::EinheitenVerzeichnis& Verzeichnis() const;

    /// The user-unit source of this command, made once and used by every load.
    const catalog::Katalog::BenutzerQuelle& Benutzerquelle() const;

    /// A catalog whose loads end with the user units.
    catalog::Katalog NeuerKatalog() const;

    /// The names of the user categories. The first call names on stderr the
    /// files of the units folder that cannot be a category (names that are not
    /// valid UTF-8).
    QStringList BenutzerKategorien() const;

    /// The index of the units of the chosen language, built on first use.
    const Einheitensuche& Suche() const;

    /// A built-in key or display name, or the name or key of a user category.
    QString KategorieAus(const QString& text) const;

    ~Kontext();

  private:
    mutable std::unique_ptr<textfiles::EinheitenVerzeichnis> verzeichnis_;
    mutable bool uebersprungenGemeldet_ = false;
    mutable std::unique_ptr<catalog::Katalog::BenutzerQuelle> quelle_;
    mutable std::unique_ptr<Einheitensuche> suche_;
    mutable QString sprache_;
};

/// Reads a typed value (number or term) with the separator of the options; throws
/// Befehlsfehler 2 when it is no value, and passes evaluation errors on.
long double WertLesen(const QString& text, char trenner);

/// Throws Befehlsfehler (exit 1) when an evaluation watched by `schritte` gave 0
/// for a value that does not exist (1/0, sqrt(-1), ln(0) ...): the command line
/// prints no number it cannot stand behind.
void DefiniertPruefen(const numeric::UndefinierteSchritte& schritte);

int Convert(const Kontext& k);
int Search(const Kontext& k);

}  // namespace quarnelo::app
