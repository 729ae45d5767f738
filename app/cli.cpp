/*
 * Carries out the headless sub-commands from one table that gives each command its options, help
 * texts and handler. Befehl picks the entry named by args[0]; Ausfuehren registers that entry's
 * options on a QCommandLineParser, parses, and hands a Kontext (parser, declared option names,
 * positional arguments) to the handler. Kontext reads the language, the number options, the
 * program folder, the user units and the unit search only when a handler first asks, and keeps
 * each for its lifetime. Every failure is thrown, as Befehlsfehler with its own exit code or as a
 * core Fehler meaning 1. Befehl turns it into one 'quarnelo COMMAND: message' line and finally
 * checks that the output was written.
 */
#include "app/cli.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>

#include "app/befehlsfehler.h"
#include "app/einheitensuche.h"
#include "app/felder.h"
#include "app/kontext.h"
#include "catalog/registry.h"
#include "conversion/umrechnung.h"
#include "export/hpexport.h"
#include "numeric/ansi.h"
#include "numeric/checks.h"
#include "numeric/format.h"
#include "numeric/term.h"
#include "quarnelo/version.h"
#include "settings/sprache.h"
#include "textfiles/benutzereinheiten.h"
#include "textfiles/textdatei.h"

namespace quarnelo::app {
namespace {

using catalog::Katalog;
using catalog::TUnitEntry;

// ---------------------------------------------------------------- commands and their options

struct Option {
    // Given without the leading dashes: Einrichten registers it as is, and OptionZeile prints it
    // as '--name'.
    const char* name;
    const char* wert;  // name of the value, nullptr for a switch
    const char* text;
};

struct BefehlInfo {
    const char* name;
    const char* kurz;    // one line for the program's help
    const char* aufruf;  // usage lines after "Usage: "
    const char* beschreibung;
    std::vector<Option> optionen;
    const char* schluss;  // exit codes and notes after the options
    // Called by Ausfuehren with the finished Kontext; its return value is the exit code unless an
    // exception or a failed write of the output replaces it.
    int (*lauf)(const Kontext&);
};

// Shared by the commands whose names follow one language; Kontext::Sprache accepts only de or en.
// Dump declares its own lang option, because it also takes both.
const Option kLang = {"lang", "de|en",
                      "language of the names (default: the marker files de/en of the "
                      "working directory or the program folder, else the locale, else German)"};
const Option kProgramDir = {"program-dir", "DIR", "program folder with the user units in DIR/Units"};
const Option kSeparator = {"separator", ", | .", "decimal separator of the output (default: the locale's)"};
// Appended to eval and convert by Mit. The parser only takes the values as text; Kontext::Optionen
// checks them.
const std::vector<Option> kZahlformat = {
    {"format", "general|fixed|scientific", "number format of the results"},
    {"digits", "N", "significant digits (general, scientific) or decimal places (fixed)"},
    {"exponent-digits", "N", "least number of exponent digits"},
    {"fractions", "on|off", "write repeating decimals as fractions (default on)"},
    kSeparator,
};

// Declared ahead because the table in Befehle names them before their definitions.
int Eval(const Kontext& k);
int Categories(const Kontext& k);
int Units(const Kontext& k);
int Dump(const Kontext& k);
int ExportHtml(const Kontext& k);

// Takes `a` by value and appends `b`, so a command's own options come before the shared ones, in
// the help as well.
std::vector<Option> Mit(std::vector<Option> a, const std::vector<Option>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A table of data, one entry per command: its length is that of the help texts.
const std::vector<BefehlInfo>& Befehle() {
    // Built once on the first call; BefehlNach hands out pointers into it, which therefore stay
    // valid for the rest of the program.
    static const std::vector<BefehlInfo> kBefehle = {
        {"eval", "evaluate a value or term (or one a line from standard input)",
         "quarnelo eval [OPTIONS] [--] [TERM]",
         "Reads TERM as a typed value (numbers with ',' or '.', E-notation, fractions,\n"
         "terms such as 2*(3+PI) or sqrt(2)) and prints it in the chosen number format.\n"
         "Without TERM, reads one term a line from standard input and prints one result\n"
         "a line ('error<TAB>line N: message' for a line that fails).",
         Mit({{"x", "VALUE", "TERM is a term in X, evaluated with X = VALUE"}}, kZahlformat),
         "Exit code: 0 success, 1 evaluation failed (or a line of standard input failed),\n"
         "2 TERM is no value or bad arguments.",
         Eval},
        {"convert", "convert a value from one unit into others",
         "quarnelo convert [OPTIONS] [--] VALUE FROM TO...\n       quarnelo convert --batch [OPTIONS] < "
         "lines",
         "Converts VALUE from the unit FROM into each unit TO and prints one line per TO:\n"
         "value, prefix and the unit's display text, tab-separated.\n"
         "A unit is named by its symbol (case-sensitive: mm is not Mm), its display text\n"
         "(whole, or its part before the group: 'Watt (W)'), its name in either language\n"
         "(Inch or Zoll), an everyday form (miles, feet, lbs, °C, degF, km/h, kph, m2,\n"
         "sq ft, cc, fl oz, Stundenkilometer, Pfund, Tasse), an SI prefix on a symbol or\n"
         "name of a metric unit (kJ, MW, µs, Kilojoule; never on a squared or cubed\n"
         "symbol), whole words of its name (also written together: Wattstunde), or a piece\n"
         "of four or more letters of a name found in no other unit. Among equal matches\n"
         "the customary unit wins: mile is the statute mile, pound the avoirdupois pound,\n"
         "gallon the US gallon (imperial gallon: 'imperial gallon'), ton the short ton of\n"
         "2000 lb in English and the metric ton in German (metric ton: tonne or t), cup\n"
         "and tbsp the US measures in English, Tasse and EL the metric ones in German. All\n"
         "units are resolved together: the category is the one in which all of them\n"
         "resolve best; units of different kinds of quantity are an error that names both\n"
         "categories. Where two units are equally good, the error lists up to 10 display\n"
         "texts to paste.",
         Mit({{"category", "KEY", "only the units of this category (a key, see quarnelo categories)"},
              kLang,
              {"prefix", "P", "SI prefix of VALUE: symbol (k), name (kilo) or box text"},
              {"auto-prefix", nullptr, "give each result the best SI prefix"},
              {"batch", nullptr, "read KEY<TAB>VALUE<TAB>FROM<TAB>TO lines from standard input"}},
             kZahlformat),
         "With --batch every line gives one output line: the result, or 'error<TAB>line N:\n"
         "message'. KEY may be empty (the category is found from the units). In the fields,\n"
         "\\t stands for a tab, \\n and \\r for line breaks and \\\\ for a backslash, as in\n"
         "the output, so a display text that holds a tab can be named.\n"
         "Exit code: 0 success, 1 evaluation failed or a batch line failed, 2 bad arguments\n"
         "or units.",
         Convert},
        {"search",
         "find units by symbol or name in every category",
         "quarnelo search [OPTIONS] TEXT",
         "Lists every unit of every category whose symbol, name or everyday form matches\n"
         "TEXT, best match first: category key, display text and factor, tab-separated.",
         {kLang, {"category", "KEY", "only the units of this category"}},
         "Exit code: 0 units found, 1 none found, 2 bad arguments.",
         Search},
        {"categories",
         "list the categories: index, key, display name",
         "quarnelo categories [OPTIONS]",
         "Lists the categories: index, key and display name, tab-separated; the user\n"
         "categories of the program folder follow the built-in ones.",
         {kLang},
         "Exit code: 0 success, 2 bad arguments.",
         Categories},
        {"units",
         "list the display texts of the units of a category",
         "quarnelo units [OPTIONS] KEY",
         "Lists the display texts of the units of the category KEY (a key such as length,\n"
         "or a display name) in list order.",
         {kLang,
          {"filter", "TEXT",
           "keep the units whose name, abbreviation or group contains one of "
           "the comma-separated terms"}},
         "Exit code: 0 success, 2 unknown category or bad arguments.",
         Units},
        {"dump",
         "the whole catalog as tab-separated text",
         "quarnelo dump [OPTIONS]",
         "Writes the whole catalog as tab-separated text with the header\n"
         "category, language, index, group, name, abbreviation, factor, base_value.\n"
         "base_value is one unit in the base unit (empty for two-way formulas).\n"
         "Tabs, line breaks and backslashes inside fields are written as \\t, \\r, \\n, \\\\.\n"
         "User categories follow the built-in ones.",
         {{"lang", "de|en|both", "languages of the lists (default: both)"}},
         "Exit code: 0 success, 1 the output cannot be written, 2 bad arguments.",
         Dump},
        {"export-html",
         "write the unit list page into the working directory",
         "quarnelo export-html [OPTIONS]",
         "Writes the list of the units of all built-in categories, user units included,\n"
         "as quarnelo-units.php (English) or quarnelo-einheiten.php (German) into the\n"
         "working directory and prints the number of units listed.",
         {kLang, {"filter", "TEXT", "keep the units that match one of the comma-separated terms"}},
         "Exit code: 0 success, 1 the file cannot be written, 2 bad arguments.",
         ExportHtml},
    };
    return kBefehle;
}

// Exact, case-sensitive match. A nullptr means program help to Hilfetext and an unknown command to
// Befehl.
const BefehlInfo* BefehlNach(const std::string& name) {
    for (const BefehlInfo& b : Befehle())
        if (name == b.name) return &b;
    return nullptr;
}

// "  --name VALUE" and the text beside it from column 25, wrapped at 80 columns.
std::string OptionZeile(const Option& o) {
    constexpr std::size_t kSpalte = 24, kBreite = 80;
    // Example: "  --lang de|en" has 14 characters, so the text that follows starts at column 25 on
    // the same line.
    std::string t = std::string("  --") + o.name + (o.wert ? std::string(" ") + o.wert : "");
    // Fewer than two spaces would be left before column 25. The text then starts on a new line
    // indented by 24 spaces. Example: "  --format general|fixed|scientific" has 35 characters.
    if (t.size() + 2 > kSpalte) t += "\n" + std::string(kSpalte, ' ');
    t.resize(t.size() < kSpalte ? kSpalte : t.size(), ' ');
    // When t has no line break, rfind gives npos and the unsigned subtraction wraps, so zeile
    // becomes t.size(), 24 after the resize above.
    std::size_t zeile = t.size() - t.rfind('\n') - 1;
    const std::string text = o.text;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t ende = text.find(' ', i);
        if (ende == std::string::npos) ende = text.size();
        const std::string wort = text.substr(i, ende - i);
        // At exactly column 24 the first word goes in without a space and is never moved. Each
        // later word gets one space, or a new indented line when it would pass column 80.
        if (zeile > kSpalte && zeile + 1 + wort.size() > kBreite) {
            t += "\n" + std::string(kSpalte, ' ');
            zeile = kSpalte;
        } else if (zeile > kSpalte) {
            t += ' ';
            ++zeile;
        }
        t += wort;
        zeile += wort.size();
        // Skips the single space that ended the word; after the last word i passes text.size() and
        // ends the loop.
        i = ende + 1;
    }
    return t + "\n";
}

std::string Programmhilfe() {
    std::string t =
        "Quarnelo converts values between units of measurement.\n"
        "\n"
        "Usage: quarnelo [COMMAND [OPTIONS] ARGUMENTS]\n"
        "Without a command the program window opens.\n"
        "\n"
        "Commands:\n";
    for (const BefehlInfo& b : Befehle()) {
        std::string zeile = std::string("  ") + b.name;
        // The name and its two leading spaces fill 16 columns, so each short text starts in the
        // same column; "  export-html" has 13.
        zeile.resize(16, ' ');
        t += zeile + b.kurz + "\n";
    }
    // Lists program-dir, help and version, which no command's table entry declares.
    t += "\n"
         "Options of every command:\n" +
         OptionZeile(kProgramDir) + OptionZeile({"help", nullptr, "the help of the command"}) +
         OptionZeile({"version", nullptr, "the version of the program (in place of a command)"}) +
         "\n"
         "User units and categories are read from the folder Units in the program folder:\n"
         "--program-dir DIR, else the environment variable QUARNELO_PROGRAM_DIR, else the\n"
         "folder of the executable. Every error is written to standard error as\n"
         "'quarnelo COMMAND: message'.\n"
         "\n"
         "Run 'quarnelo COMMAND --help' for the options of a command.\n";
    return t;
}

// ---------------------------------------------------------------- parsing

// Marks a negative number, so that the parser takes it as an argument, not an option.
constexpr char kMarke = '\x01';

// True for "-5", "-.5" and "-,5"; false for "-", "-x" and "--lang". QCommandLineParser would
// otherwise read "-5" as a cluster of short options.
bool NegativeZahl(const std::string& s) {
    return s.size() > 1 && s[0] == '-' &&
           (std::isdigit(static_cast<unsigned char>(s[1])) || s[1] == '.' || s[1] == ',');
}

// Removes the mark that Zerlegen put in front of a negative number. It is used on positional
// arguments and on option values, so "--x -2" reads as -2.
QString OhneMarke(QString s) {
    if (s.startsWith(QLatin1Char(kMarke))) s.remove(0, 1);
    return s;
}

void Einrichten(QCommandLineParser& p, const BefehlInfo& b) {
    // Options after a positional argument are still options ("convert 5 m ft --digits 3"); only
    // "--" makes the rest arguments.
    p.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const Option& o : b.optionen) {
        QCommandLineOption q(QString::fromLatin1(o.name), QString::fromUtf8(o.text));
        if (o.wert) q.setValueName(QString::fromLatin1(o.wert));
        p.addOption(q);
    }
    // Every command takes --program-dir DIR and -h/--help; --version is only known in place of a
    // command.
    p.addOption(QCommandLineOption(QStringLiteral("program-dir"), QString(), QStringLiteral("DIR")));
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
}

void Zerlegen(QCommandLineParser& p, const std::vector<std::string>& args) {
    // args[0] is the command. Its slot becomes the program name, which QCommandLineParser skips.
    QStringList liste{QStringLiteral("quarnelo")};
    for (std::size_t i = 1; i < args.size(); ++i) {
        const QString a = QString::fromStdString(args[i]);
        liste << (NegativeZahl(args[i]) ? QLatin1Char(kMarke) + a : a);
    }
    // Unknown options and missing values end here with exit code 2, before any handler runs.
    if (!p.parse(liste)) throw Befehlsfehler(2, Sichtbar(p.errorText().toStdString(), 200));
}

}  // namespace

// ---------------------------------------------------------------- the context

QString Kontext::Wert(const char* name) const {
    // An empty text when the option is not set. The mark in front of a negative value is removed.
    return OhneMarke(parser.value(QString::fromLatin1(name)));
}

bool Kontext::Gesetzt(const char* name) const {
    const QString n = QString::fromLatin1(name);
    // isSet is only asked for options this command declared. Shared code such as Optionen can
    // therefore ask about auto-prefix or separator under any command and get false for an
    // undeclared one.
    return optionen.contains(n) && parser.isSet(n);
}

QString Kontext::Sprache() const {
    // Decided once per Kontext: later calls return the cached choice.
    if (!sprache_.isEmpty()) return sprache_;
    if (Gesetzt("lang")) {
        const QString l = Wert("lang");
        if (l != QLatin1String("de") && l != QLatin1String("en"))
            throw Befehlsfehler(2, "--lang takes de or en");
        return sprache_ = l;
    }
    // The marker files of the working directory, then those of the program
    // folder (the per-user data folder of an installed program).
    sprache_ = settings::SpracheAusMarkern({QDir::currentPath(), Programmordner()});
    if (sprache_.isEmpty()) {
        // The locale as POSIX orders it: LC_ALL, then LC_MESSAGES, then LANG.
        QString locale;
        // The first nonempty variable decides: LC_ALL=C with LANG=en_US.UTF-8 gives German,
        // because "C" does not start with "en".
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            locale = qEnvironmentVariable(v);
            if (!locale.isEmpty()) break;
        }
        sprache_ = locale.startsWith(QLatin1String("en")) ? QStringLiteral("en") : QStringLiteral("de");
    }
    return sprache_;
}

settings::Optionen Kontext::Optionen() const {
    // Starts from the system's decimal separator; each option given on the command line then
    // overrides its part.
    settings::Optionen o = settings::Optionen::MitSystemtrenner(settings::SystemDezimaltrenner());
    if (Gesetzt("separator")) {
        const QString s = Wert("separator");
        if (s != QLatin1String(",") && s != QLatin1String("."))
            throw Befehlsfehler(2, "--separator takes , or .");
        // An explicit separator clears rb_dsys and sets exactly one of rb_dcomma and rb_dpunkt.
        o.rb_dsys = false;
        o.rb_dcomma = s == QLatin1String(",");
        o.rb_dpunkt = s == QLatin1String(".");
    }
    if (Gesetzt("format")) {
        const QString f = Wert("format");
        // Each flag is compared on its own, so exactly one is true or the value is rejected.
        o.rb_general = f == QLatin1String("general");
        o.rb_fixed = f == QLatin1String("fixed");
        o.rb_exponent = f == QLatin1String("scientific");
        if (!o.rb_general && !o.rb_fixed && !o.rb_exponent)
            throw Befehlsfehler(2, "--format takes general, fixed or scientific");
    }
    // Both must pass IstGanzzahl. digits sets cb_stellen; exponent-digits sets cb_general and
    // cb_exponent alike.
    for (const char* name : {"digits", "exponent-digits"}) {
        if (!Gesetzt(name)) continue;
        const QString v = Wert(name);
        if (!numeric::IstGanzzahl(v.toStdString()))
            throw Befehlsfehler(
                2, std::string("--") + name + " takes a whole number, not " + Zitat(v.toStdString()));
        if (std::strcmp(name, "digits") == 0) {
            o.cb_stellen = v;
        } else {
            o.cb_general = v;
            o.cb_exponent = v;
        }
    }
    if (Gesetzt("fractions")) {
        const QString f = Wert("fractions");
        if (f != QLatin1String("on") && f != QLatin1String("off"))
            throw Befehlsfehler(2, "--fractions takes on or off");
        o.cb_bruch = f == QLatin1String("on");
    }
    // Assigned for every command, so it is false wherever auto-prefix is not declared.
    o.cb_autopref = Gesetzt("auto-prefix");
    // Called last, after every flag above is set.
    o.EinheitenWechsel();
    o.DezimaltrennerWaehlen();
    return o;
}

QString Kontext::Programmordner() const {
    // When --program-dir is absent, the empty value is passed on to textfiles::ProgrammOrdner.
    return textfiles::ProgrammOrdner(Wert("program-dir"));
}

const textfiles::EinheitenVerzeichnis& Kontext::Verzeichnis() const {
    // Made once per Kontext. Benutzerquelle, BenutzerKategorien and Suche all read this same
    // directory.
    if (!verzeichnis_) verzeichnis_ = std::make_unique<textfiles::EinheitenVerzeichnis>(Programmordner());
    return *verzeichnis_;
}

const Katalog::BenutzerQuelle& Kontext::Benutzerquelle() const {
    // Built on the first call from the shared directory; the reference stays valid as long as the
    // Kontext.
    if (!quelle_)
        quelle_ = std::make_unique<Katalog::BenutzerQuelle>(textfiles::BenutzerQuelle(Verzeichnis()));
    return *quelle_;
}

Katalog Kontext::NeuerKatalog() const {
    Katalog kat;
    kat.setBenutzerQuelle(Benutzerquelle());
    return kat;
}

QStringList Kontext::BenutzerKategorien() const {
    // The flag makes the warnings about skipped names appear once, however often Categories, Dump,
    // KategorieAus or Suche ask for the categories.
    if (!uebersprungenGemeldet_) {
        uebersprungenGemeldet_ = true;
        for (const QString& name : Verzeichnis().Uebersprungen())
            std::fprintf(err, "quarnelo %s: skipped %s in %s: the name is not valid UTF-8\n", befehl.c_str(),
                         Zitat(name.toStdString()).c_str(), Verzeichnis().Pfad().toLocal8Bit().constData());
    }
    return Verzeichnis().Kategorien();
}

const Einheitensuche& Kontext::Suche() const {
    if (!suche_) {
        // Without a Units folder there are no user units to index.
        const bool benutzer = QFileInfo(Verzeichnis().Pfad()).isDir();
        static const Katalog::BenutzerQuelle kKeine;
        suche_ = std::make_unique<Einheitensuche>(Deutsch(), benutzer ? Benutzerquelle() : kKeine,
                                                  benutzer ? BenutzerKategorien() : QStringList());
    }
    return *suche_;
}

QString Kontext::KategorieAus(const QString& t) const {
    // Tried in order: a built-in key as given, a display name, the lower-case form as a built-in
    // key, then a user category whose lower-case name matches. A user category resolves to its
    // lower-case form.
    if (catalog::IstEingebaut(t)) return t;
    const QString key = catalog::KategorieSchluessel(t);
    if (!key.isEmpty()) return key;
    const QString lower = textfiles::KategorieKlein(t);
    if (catalog::IstEingebaut(lower)) return lower;
    for (const QString& n : BenutzerKategorien())
        if (textfiles::KategorieKlein(n) == lower) return lower;
    throw Befehlsfehler(2, "unknown category " + Zitat(t.toStdString()) + " (see quarnelo categories)");
}

Kontext::~Kontext() = default;

namespace {

// True when the text holds a number like "1,000" where the decimal separator is
// "." (or "1.000" where it is ","): the evaluator reads both marks as decimal
// separators, but a person of that convention most likely wrote a thousands
// group. A group cannot follow a lone 0, so "0,125" is not one.
bool Tausendergruppe(const QString& text, char trenner) {
    // The pattern is chosen by the grouping mark that trenner does not use. With trenner '.',
    // "1,000" and "2*12,500" match. "0,125", "1,0000" and "1,00" do not.
    static const QRegularExpression punkt(
        QStringLiteral("(?<![0-9.,])[1-9][0-9]{0,2}\\.[0-9]{3}(?![0-9.,])"));
    static const QRegularExpression komma(QStringLiteral("(?<![0-9.,])[1-9][0-9]{0,2},[0-9]{3}(?![0-9.,])"));
    return (trenner == ',' ? punkt : komma).match(text).hasMatch();
}

}  // namespace

long double WertLesen(const QString& text, char trenner) {
    // Rejected with exit code 2 before evaluation. With '.' as separator, the message names ',' as
    // the grouping mark and asks for '.' for decimals.
    if (Tausendergruppe(text, trenner))
        throw Befehlsfehler(2, Zitat(text.toStdString()) + " is ambiguous: '" + (trenner == ',' ? '.' : ',') +
                                   "' before three digits may group thousands; write the number without it, "
                                   "with '" +
                                   trenner + "' for decimals");
    long double wert;
    // The text goes from UTF-16 to the core's byte text, then to WertFinden with the chosen
    // separator; false means no value, exit code 2.
    if (!numeric::WertFinden(numeric::AnsiAusUtf16(text.toStdU16String()), wert, trenner))
        throw Befehlsfehler(2, Zitat(text.toStdString()) + " is not a value");
    return wert;
}

void DefiniertPruefen(const numeric::UndefinierteSchritte& schritte) {
    // Exit code 1, not 2: the input was a valid term whose value does not exist.
    if (schritte.Anzahl() > 0)
        throw Befehlsfehler(1,
                            "the result does not exist (a division by zero, a root, logarithm or arc "
                            "function outside its domain, or a power beyond the range)");
}

// ---------------------------------------------------------------- eval

namespace {

std::string EvalEins(const Kontext& k, const settings::Optionen& o, const QString& text) {
    const char sep = o.Trenner();
    // Made before the evaluation and read by DefiniertPruefen after it. A nonzero Anzahl turns the
    // result into exit code 1.
    const numeric::UndefinierteSchritte schritte;
    long double wert;
    if (k.Gesetzt("x")) {
        // VALUE is read first, so a bad --x fails with code 2 before the term is looked at.
        const long double x = WertLesen(k.Wert("x"), sep);
        const std::string t = numeric::WertNormalisieren(numeric::AnsiAusUtf16(text.toStdU16String()), sep);
        std::string pruef = t;
        // The check sees every upper-case X of the normalised term as 1: "2*X+1" is checked as
        // "2*1+1", and the term evaluated at X = VALUE.
        for (char& c : pruef)
            if (c == 'X') c = '1';
        if (!numeric::TermGueltig(pruef))
            throw Befehlsfehler(2, Zitat(text.toStdString()) + " is not a term in X");
        wert = numeric::TermBerechnen(t, x, sep);
    } else {
        wert = WertLesen(text, sep);
    }
    DefiniertPruefen(schritte);
    return numeric::ZahlFormatieren(wert, o.Zahlformat());
}

int Eval(const Kontext& k) {
    // With one TERM, any failure escapes to Befehl. Only the standard-input mode below reports per
    // line.
    if (k.pos.size() > 1) throw Befehlsfehler(2, "eval takes one TERM (see quarnelo eval --help)");
    // Read once before any input, so a bad number option stops the command with code 2 before the
    // first line.
    const settings::Optionen o = k.Optionen();
    if (k.pos.size() == 1) {
        std::fprintf(k.out, "%s\n", EvalEins(k, o, k.pos[0]).c_str());
        return 0;
    }
    int fehler = 0;
    std::string zeile;
    // Lines are numbered from 1 for the error lines.
    for (long nr = 1; ZeileLesen(k.in, zeile); ++nr) {
        std::string aus;
        try {
            // A blank line stays blank, so that results and input lines stay in step.
            if (!zeile.empty())
                aus = EvalEins(k, o, QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size())));
        } catch (const Fehler& f) {
            aus = "error\tline " + std::to_string(nr) + ": " + Sichtbar(f.what(), 200);
            ++fehler;
        }
        std::fprintf(k.out, "%s\n", aus.c_str());
    }
    // One failed line is enough for exit code 1, even when all others succeed.
    return fehler ? 1 : 0;
}

// ---------------------------------------------------------------- categories, units

int Categories(const Kontext& k) {
    if (!k.pos.empty()) throw Befehlsfehler(2, "categories takes no arguments");
    const bool de = k.Deutsch();
    const catalog::Kategorie* kat = catalog::Kategorien();
    // Built-in categories are numbered 0 to kKategorienAnzahl - 1. User categories continue the
    // count, and their key is the lower-case form that KategorieAus accepts.
    for (int i = 0; i < catalog::kKategorienAnzahl; ++i)
        std::fprintf(k.out, "%d\t%s\t%s\n", i, kat[i].key, de ? kat[i].nameDe : kat[i].nameEn);
    int i = catalog::kKategorienAnzahl;
    for (const QString& name : k.BenutzerKategorien())
        std::fprintf(k.out, "%d\t%s\t%s\n", i++, Feld(textfiles::KategorieKlein(name).toStdString()).c_str(),
                     Feld(name.toStdString()).c_str());
    return 0;
}

int Units(const Kontext& k) {
    if (k.pos.size() != 1) throw Befehlsfehler(2, "units takes one KEY (see quarnelo units --help)");
    Katalog kat = k.NeuerKatalog();
    // The filter is set before the category loads, so Einheitenliste holds only the kept units.
    if (k.Gesetzt("filter")) kat.FilterSetzen(k.Wert("filter"));
    kat.KategorieLaden(k.KategorieAus(k.pos[0]), Katalog::Liste, k.Sprache());
    for (const TUnitEntry& e : kat.Einheitenliste)
        std::fprintf(k.out, "%s\n", Feld(e.Anzeige.toStdString()).c_str());
    return 0;
}

// ---------------------------------------------------------------- dump

std::string Basiswert(const QString& faktor) {
    long double v;
    try {
        // The factor is read with '.' as separator. False leaves the field empty. An evaluation
        // error goes into the field as "error: …" instead of stopping the dump.
        if (conversion::FaktorWert(faktor, '.', v))
            return numeric::Zahltext(v, numeric::Format::General, 18, 0, '.');
    } catch (const numeric::EvalError& e) {
        return std::string("error: ") + e.what();
    }
    return std::string();
}

int Dump(const Kontext& k) {
    if (!k.pos.empty()) throw Befehlsfehler(2, "dump takes no arguments");
    // Checked here rather than in Kontext::Sprache, because this command also takes both.
    const QString lang = k.Gesetzt("lang") ? k.Wert("lang") : QStringLiteral("both");
    QStringList sprachen;
    if (lang == QLatin1String("both"))
        sprachen = {QStringLiteral("de"), QStringLiteral("en")};
    else if (lang == QLatin1String("de") || lang == QLatin1String("en"))
        sprachen = {lang};
    else
        throw Befehlsfehler(2, "--lang takes de, en or both");
    // The header comes first, so it is written even when a category fails to load later.
    std::fputs("category\tlanguage\tindex\tgroup\tname\tabbreviation\tfactor\tbase_value\n", k.out);
    Katalog kat = k.NeuerKatalog();
    QStringList keys;
    for (int i = 0; i < catalog::kKategorienAnzahl; ++i)
        keys << QString::fromLatin1(catalog::Kategorien()[i].key);
    for (const QString& name : k.BenutzerKategorien()) keys << textfiles::KategorieKlein(name);
    for (const QString& key : keys) {
        for (const QString& spr : sprachen) {
            // One Katalog is reloaded for each category and language. The index column is the
            // position in that language's list, so the same unit may have different indexes in de
            // and en.
            kat.KategorieLaden(key, Katalog::Liste, spr);
            for (int i = 0; i < kat.Einheitenliste.size(); ++i) {
                const TUnitEntry& e = kat.Einheitenliste[i];
                std::fprintf(k.out, "%s\t%s\t%d\t%s\t%s\t%s\t%s\t%s\n", Feld(key.toStdString()).c_str(),
                             spr.toLatin1().constData(), i, Feld(e.Ordnung.toStdString()).c_str(),
                             Feld(e.Einheit.toStdString()).c_str(), Feld(e.Kuerzel.toStdString()).c_str(),
                             Feld(e.Faktor.toStdString()).c_str(), Feld(Basiswert(e.Faktor)).c_str());
            }
        }
    }
    return 0;
}

// ---------------------------------------------------------------- export-html

int ExportHtml(const Kontext& k) {
    if (!k.pos.empty()) throw Befehlsfehler(2, "export-html takes no arguments");
    Katalog kat = k.NeuerKatalog();
    if (k.Gesetzt("filter")) kat.FilterSetzen(k.Wert("filter"));
    // The number that HPExport returns is the only line written to out.
    std::fprintf(k.out, "%d\n", exporting::HPExport(kat, k.Sprache()));
    return 0;
}

// ---------------------------------------------------------------- running a command

int Ausfuehren(const BefehlInfo& b, const std::vector<std::string>& args, std::FILE* in, std::FILE* out,
               std::FILE* err) {
    QCommandLineParser parser;
    Einrichten(parser, b);
    Zerlegen(parser, args);
    // Checked before Kontext is built, so --help works even beside values the handler would
    // reject. Parse errors above still come first: "eval --bogus --help" exits with 2.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(Hilfetext(b.name).c_str(), out);
        return 0;
    }
    // The Kontext refers to this parser, which lives in this frame as long as the handler runs.
    Kontext k(b.name, parser, in, out, err);
    // Gesetzt knows only these names, plus program-dir, which every command declares.
    for (const Option& o : b.optionen) k.optionen << QString::fromLatin1(o.name);
    k.optionen << QStringLiteral("program-dir");
    for (const QString& p : parser.positionalArguments()) k.pos << OhneMarke(p);
    return b.lauf(k);
}

// A failed write of the output is an error of its own: the results did not arrive.
int Ausgabepruefen(const std::string& befehl, std::FILE* out, std::FILE* err, int code) {
    // Cleared so that a stale errno from earlier calls is not reported as the reason.
    errno = 0;
    // ferror also catches a write that failed before the flush. A failure replaces any exit code,
    // even 0, with 1.
    if (std::fflush(out) == 0 && !std::ferror(out)) return code;
    std::fprintf(err, "quarnelo %s: cannot write the output: %s\n", befehl.c_str(),
                 std::strerror(errno ? errno : EIO));
    return 1;
}

}  // namespace

// ---------------------------------------------------------------- entry points

std::vector<std::string> Befehlsnamen() {
    std::vector<std::string> n;
    // In table order, the order of the program help.
    for (const BefehlInfo& b : Befehle()) n.emplace_back(b.name);
    return n;
}

std::string Hilfetext(const std::string& befehl) {
    const BefehlInfo* b = BefehlNach(befehl);
    // An empty or unknown name gives the program help.
    if (!b) return Programmhilfe();
    std::string t = std::string("Usage: ") + b->aufruf + "\n\n" + b->beschreibung + "\n\nOptions:\n";
    for (const Option& o : b->optionen) t += OptionZeile(o);
    t += OptionZeile(kProgramDir);
    t += OptionZeile({"help", nullptr, "this help"});
    // Printed for every command because of the parsing: a negative number is marked, but any other
    // argument starting with '-' needs "--".
    t += "  --                    ends the options, so that an argument may begin with '-'\n";
    return t + "\n" + b->schluss + "\n";
}

bool IstBefehl(const std::string& w) {
    // Also true for the program's help and version forms, which Befehl handles before looking at
    // the table.
    return BefehlNach(w) || w == "--help" || w == "-h" || w == "help" || w == "--version";
}

int Befehl(const std::vector<std::string>& args, std::FILE* in, std::FILE* out, std::FILE* err) {
    // No arguments at all mean the program help.
    const std::string cmd = args.empty() ? std::string("--help") : args.front();
    int code;
    try {
        if (cmd == "--help" || cmd == "-h" || cmd == "help") {
            std::fputs(Programmhilfe().c_str(), out);
            code = 0;
        } else if (cmd == "--version") {
            std::fprintf(out, "quarnelo %s\n", kVersion);
            code = 0;
        } else if (const BefehlInfo* b = BefehlNach(cmd)) {
            code = Ausfuehren(*b, args, in, out, err);
        } else {
            std::fprintf(err, "quarnelo: unknown command %s (see quarnelo --help)\n", Zitat(cmd).c_str());
            code = 2;
        }
    } catch (const Befehlsfehler& f) {
        std::fprintf(err, "quarnelo %s: %s\n", cmd.c_str(), f.what());
        code = f.code();
    } catch (const Fehler& f) {
        // Evaluation and file errors of the core, whose texts may repeat the input.
        std::fprintf(err, "quarnelo %s: %s\n", cmd.c_str(), Sichtbar(f.what(), 200).c_str());
        code = 1;
    }
    // Every path, even an unknown command, ends in the check of the output.
    return Ausgabepruefen(cmd, out, err, code);
}

}  // namespace quarnelo::app
