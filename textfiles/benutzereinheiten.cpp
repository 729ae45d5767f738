/*
 * Finds, reads and writes the text files of user-defined units in the "Units" folder of a program
 * folder, taking an exact name first and otherwise one that differs only in case.
 * EinheitenVerzeichnis shares one listing (Stand) among its copies and reuses it while the stat
 * identities of the program folder and the Units folder stay unchanged and the listing was not
 * made within a clock tick of a change. Loading maps a category to "<name>.txt", keeps lines of
 * exactly four tab-separated fields whose factor passes the term checks, and hands them to
 * Katalog::EinheitHinzufuegen. Saving writes one tab-separated, CRLF-ended line per row, creating
 * the folder first.
 */
#include "textfiles/benutzereinheiten.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <ctime>

#include "catalog/registry.h"
#include "numeric/ansi.h"
#include "numeric/checks.h"
#include "textfiles/datenordner.h"
#include "textfiles/textdatei.h"

namespace quarnelo::textfiles {
namespace {

const QString kTxt = QStringLiteral(".txt");

// Paths here are built by plain concatenation, so every folder path is returned ending in "/".
QString MitTrenner(const QString& ordner) {
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

// What tells that a folder has changed: its identity, the times of its last
// change to the nanosecond, and its size.
struct Kennung {
    // False when stat fails, so two missing folders compare equal.
    bool vorhanden = false;
    dev_t geraet = 0;
    ino_t knoten = 0;
    qint64 geaendert = 0;  // nanoseconds
    qint64 status = 0;
    off_t groesse = 0;
    bool operator==(const Kennung&) const = default;
};

// For example, 2 s and 5 ns give 2'000'000'005.
qint64 Nanosekunden(const timespec& t) {
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Kennung KennungVon(const QString& ordner) {
    struct stat st;
    if (::stat(QFile::encodeName(ordner).constData(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, Nanosekunden(st.st_mtim), Nanosekunden(st.st_ctim), st.st_size};
}

// A change in the same tick of the file system's clock as the change before it
// leaves the folder's time as it was, so a listing made within a tick of a
// change may miss the next one: such a listing serves once and is made again.
// File systems with times in whole seconds (FAT keeps two) get a wider margin.
bool KurzNachAenderung(const Kennung& k, qint64 beginn) {
    // A missing folder is never treated as just changed.
    if (!k.vorhanden) return false;
    // A time with zero nanoseconds is taken to come from a coarse clock. Example: a listing that
    // starts at 10.00 s after a fine-grained change at 9.97 s has 9.97 ≥ 9.95, so it is listed
    // again.
    const bool grob = k.geaendert % 1'000'000'000 == 0;
    return k.geaendert >= beginn - (grob ? 2'000'000'000 : 50'000'000);
}

// The entry `name` of `ordner` matched without regard to case; `ordnerGesucht`
// selects folders, otherwise files.
QString EintragFinden(const QString& ordner, const QString& name, bool ordnerGesucht) {
    // An exact match returns at once, wherever it appears; otherwise the first case-insensitive
    // match in listing order wins. Entries whose names are not UTF-8 are skipped.
    QString treffer;
    for (const Ordnereintrag& e : OrdnerLesen(ordner)) {
        if (e.ordner != ordnerGesucht || !e.utf8) continue;
        if (e.name == name) return MitTrenner(ordner) + e.name;
        if (treffer.isEmpty() && e.name.compare(name, Qt::CaseInsensitive) == 0)
            treffer = MitTrenner(ordner) + e.name;
    }
    return treffer;
}

}  // namespace

QString ProgrammOrdner(const QString& vorgabe) {
    return DatenOrdnerWaehlen(vorgabe, AusfuehrungsOrdner());
}

// With no "Units" entry in any case, the path of a not-yet-existing "Units" folder is returned.
QString EinheitenOrdner(const QString& programmOrdner) {
    const QString gefunden = EintragFinden(programmOrdner, QStringLiteral("Units"), true);
    return MitTrenner(gefunden.isEmpty() ? MitTrenner(programmOrdner) + QStringLiteral("Units") : gefunden);
}

QString DateiFinden(const QString& ordner, const QString& name) {
    return EintragFinden(ordner, name, false);
}

QString KategorieKlein(const QString& name) {
    QString out = name;
    for (QChar& c : out) c = QChar(numeric::AsciiKlein(c.unicode()));
    return out;
}

// Held through a shared_ptr, so copies of a directory, such as the one captured by BenutzerQuelle,
// refresh and reuse one listing.
struct EinheitenVerzeichnis::Stand {
    QString programm;
    bool gelistet = false;
    bool verlaesslich = false;  // may serve again while both Kennungen stay
    Kennung programmKennung, ordnerKennung;
    QString pfad;
    QStringList dateien;                 // files with valid names, in listing order
    QHash<QString, qsizetype> exakt;     // name -> index in dateien
    QHash<QString, qsizetype> gefaltet;  // case-folded name -> first index
    // ".txt" files with non-UTF-8 names, reported instead of listed.
    QStringList uebersprungen;

    void Listen();
};

void EinheitenVerzeichnis::Stand::Listen() {
    timespec jetzt;
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    // Kennungen first: a change during the listing then shows at the next use.
    programmKennung = KennungVon(programm);
    pfad = EinheitenOrdner(programm);
    ordnerKennung = KennungVon(pfad);
    dateien.clear();
    exakt.clear();
    gefaltet.clear();
    uebersprungen.clear();
    for (const Ordnereintrag& e : OrdnerLesen(pfad)) {
        if (e.ordner) continue;
        if (!e.utf8) {
            if (e.name.endsWith(kTxt, Qt::CaseInsensitive)) uebersprungen.append(e.name);
            continue;
        }
        exakt.insert(e.name, dateien.size());
        const QString faltung = e.name.toCaseFolded();
        if (!gefaltet.contains(faltung)) gefaltet.insert(faltung, dateien.size());
        dateien.append(e.name);
    }
    gelistet = true;
    const qint64 beginn = Nanosekunden(jetzt);
    // A listing made within a tick of either folder's change serves only this once.
    verlaesslich = !KurzNachAenderung(programmKennung, beginn) && !KurzNachAenderung(ordnerKennung, beginn);
}

EinheitenVerzeichnis::EinheitenVerzeichnis(const QString& programmOrdner)
    : stand_(std::make_shared<Stand>()) {
    stand_->programm = programmOrdner;
}

// A const method that refreshes the shared Stand; a reliable listing costs only two stat calls per
// use.
const EinheitenVerzeichnis::Stand& EinheitenVerzeichnis::Aktuell() const {
    Stand& s = *stand_;
    if (!s.gelistet || !s.verlaesslich || KennungVon(s.programm) != s.programmKennung ||
        KennungVon(s.pfad) != s.ordnerKennung)
        s.Listen();
    return s;
}

QString EinheitenVerzeichnis::Pfad() const {
    return Aktuell().pfad;
}

// An exact name first, then a case-folded one; returns an empty string when neither matches.
QString EinheitenVerzeichnis::DateiFinden(const QString& name) const {
    const Stand& s = Aktuell();
    if (s.exakt.contains(name)) return s.pfad + name;
    const auto treffer = s.gefaltet.constFind(name.toCaseFolded());
    return treffer == s.gefaltet.cend() ? QString() : s.pfad + s.dateien[*treffer];
}

QStringList EinheitenVerzeichnis::Kategorien() const {
    QStringList namen;
    for (const QString& datei : Aktuell().dateien) {
        if (!datei.endsWith(kTxt, Qt::CaseInsensitive)) continue;
        const QString name = TextErsetzen(datei, kTxt, QString());
        // For example, "Eigene.txt" yields "Eigene", while "Length.txt" folds to the built-in
        // "length" and is skipped.
        if (!catalog::IstEingebaut(KategorieKlein(name))) namen.append(name);
    }
    return namen;
}

QStringList EinheitenVerzeichnis::Uebersprungen() const {
    return Aktuell().uebersprungen;
}

// Lines are split at CRLF; lines without exactly four fields, or whose factor is neither a valid
// term nor a valid term pair, are dropped silently.
void BenutzerZeilenHinzufuegen(catalog::Katalog& katalog, const QString& text) {
    const QString tab(QLatin1Char('\t'));
    for (const QString& zeile : TextZerlegen(text, QStringLiteral("\r\n"))) {
        const QStringList felder = TextZerlegen(zeile, tab);
        if (felder.size() != 4) continue;
        const std::string ansi = numeric::AnsiAusUtf16(felder[3].toStdU16String());
        if (!numeric::TermGueltig(ansi) && !numeric::ZweiTermeGueltig(ansi)) continue;
        // ASCII letters upper-cased before E-notation is rewritten, as the
        // checks above saw the factor.
        const QString faktor = QString::fromStdU16String(numeric::Utf16AusAnsi(numeric::AsciiGross(ansi)));
        katalog.EinheitHinzufuegen(felder[0], felder[1], felder[2], ENotationUmschreiben(faktor));
    }
}

void BenutzerEinheitenLaden(catalog::Katalog& katalog, const EinheitenVerzeichnis& verzeichnis,
                            const QString& kategorie) {
    // With no matching file, nothing is added and no error is raised.
    const QString datei = verzeichnis.DateiFinden(kategorie + kTxt);
    if (!datei.isEmpty()) BenutzerZeilenHinzufuegen(katalog, TextDateiLaden(datei));
}

void BenutzerEinheitenLaden(catalog::Katalog& katalog, const QString& programmOrdner,
                            const QString& kategorie) {
    // A fresh directory is built, so every call lists the folder again.
    BenutzerEinheitenLaden(katalog, EinheitenVerzeichnis(programmOrdner), kategorie);
}

catalog::Katalog::BenutzerQuelle BenutzerQuelle(const EinheitenVerzeichnis& verzeichnis) {
    return [verzeichnis](catalog::Katalog& k, const QString& kategorie) {
        BenutzerEinheitenLaden(k, verzeichnis, kategorie);
    };
}

catalog::Katalog::BenutzerQuelle BenutzerQuelle(const QString& programmOrdner) {
    return BenutzerQuelle(EinheitenVerzeichnis(programmOrdner));
}

// Factors in E-notation are rewritten per row; the tests see "1,5E-3" stored as "1,5*10^(-3)".
void BenutzerEinheitenSpeichern(const QString& programmOrdner, const QString& name,
                                const QVector<TBenutzerEinheit>& zeilen) {
    QString text;
    const QChar tab(QLatin1Char('\t'));
    for (const TBenutzerEinheit& z : zeilen)
        text += z.Einheit + tab + z.Kuerzel + tab + z.Ordnung + tab + ENotationUmschreiben(z.Faktor) +
                QStringLiteral("\r\n");
    const QString ordner = EinheitenOrdner(programmOrdner);
    // A folder that cannot be created throws with the path of the file that would have been
    // written.
    if (!QDir().mkpath(ordner))
        throw DateiFehler::NichtErstellt(ordner + name + kTxt,
                                         QStringLiteral("The folder cannot be created."));
    const QString dateiname = name + kTxt;
    // An existing file whose name differs only in case is reused: saving "Length" writes into an
    // existing "length.txt".
    QString datei = DateiFinden(ordner, dateiname);
    if (datei.isEmpty()) datei = ordner + dateiname;
    TextDateiSpeichern(text, datei, kUtf8);
}

// Lists the folder afresh and returns only the user categories, in listing order.
QStringList BenutzerKategorien(const QString& programmOrdner) {
    return EinheitenVerzeichnis(programmOrdner).Kategorien();
}

}  // namespace quarnelo::textfiles
