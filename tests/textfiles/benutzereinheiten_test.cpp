/*
 * Checks the user unit files in the Units folder below a program folder. Each category is a text
 * file whose tab-separated lines become catalog entries. BenutzerKategorien lists the files that
 * are not built-in categories. BenutzerEinheitenSpeichern writes a category back with a UTF-8 mark
 * and CRLF line ends. The fixture copies the fixture Units files into a fresh temporary folder for
 * each test, so tests may change them freely. Further tests cover file and folder lookup
 * regardless of case, one listing per BenutzerQuelle, files that are not regular files, names that
 * are not UTF-8, a read-only folder, and how the program folder is chosen.
 */
#include "textfiles/benutzereinheiten.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "catalog/katalog.h"
#include "catalog/registry.h"
#include "ohnehaengen.h"
#include "systemaufrufe.h"
#include "textfiles/textdatei.h"

using namespace quarnelo::textfiles;
using quarnelo::catalog::Katalog;

namespace {

// A program folder holding a copy of the fixture folder Units.
class Programmordner : public ::testing::Test {
  protected:
    // Only plain files are copied. A failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString quelle = QStringLiteral(QUARNELO_FIXTURES "/program/Units");
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Units"))));
        for (const QString& n : QDir(quelle).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(quelle + QLatin1Char('/') + n, einheiten() + n));
    }
    QString ordner() const { return dir.path(); }
    // The trailing slash lets file names be appended directly.
    QString einheiten() const { return dir.filePath(QStringLiteral("Units")) + QLatin1Char('/'); }
    // A fresh Katalog for each call keeps entries from an earlier load out of the result.
    QVector<quarnelo::catalog::TUnitEntry> Laden(const QString& kategorie) {
        Katalog k;
        BenutzerEinheitenLaden(k, ordner(), kategorie);
        return k.Einheitenliste;
    }
    QByteArray Bytes(const QString& name) {
        QFile f(einheiten() + name);
        // An absent file yields "<missing>", so it can never compare equal to a file that holds no
        // bytes or only the mark.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

TEST_F(Programmordner, LoadsTheUnitLinesAndSkipsTheRest) {
    // The display text joins the name, the short form in parentheses when there is one, and the
    // category, as in "Klafter (kl), Eigene". Factors read from the file can come back in
    // "*10^(...)" form, with a negative exponent in parentheses.
    const auto liste = Laden(QStringLiteral("length"));  // the file is Length.txt
    ASSERT_EQ(liste.size(), 4);
    EXPECT_EQ(liste[0].Anzeige, QStringLiteral("Elle, Eigene"));
    EXPECT_EQ(liste[0].Kuerzel, QString());
    EXPECT_EQ(liste[0].Faktor, QStringLiteral("0,6"));
    EXPECT_EQ(liste[1].Anzeige, QStringLiteral("Klafter (kl), Eigene"));
    EXPECT_EQ(liste[1].Faktor, QStringLiteral("1,5*10^(-3)"));
    EXPECT_EQ(liste[2].Faktor, QStringLiteral("2*10^5"));
    EXPECT_EQ(liste[3].Einheit, QStringLiteral("Versatz"));  // abc, three and five fields skipped
    EXPECT_EQ(liste[3].Faktor, QStringLiteral("(X+1)*2&X/2-1"));
}

TEST_F(Programmordner, FilesThatHoldNoUnitLines) {
    EXPECT_TRUE(Laden(QStringLiteral("time")).isEmpty());       // LF line ends only
    EXPECT_TRUE(Laden(QStringLiteral("mass")).isEmpty());       // UTF-16 without mark
    EXPECT_TRUE(Laden(QStringLiteral("area")).isEmpty());       // no file
    EXPECT_TRUE(Laden(QStringLiteral("notes.txt")).isEmpty());  // looks for notes.txt.txt
    // A program folder without any Units folder gives an empty list rather than an error.
    QTemporaryDir leer;
    Katalog k;
    BenutzerEinheitenLaden(k, leer.path(), QStringLiteral("length"));
    EXPECT_TRUE(k.Einheitenliste.isEmpty());
}

TEST_F(Programmordner, UserCategoriesLeaveOutTheBuiltInOnes) {
    QStringList namen = BenutzerKategorien(ordner());
    namen.sort();
    // Built-in categories such as Length are left out, and the listed names keep their case.
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Garten"), QStringLiteral("Notes.TXT")}));
    // KategorieKlein gives the key under which the listed name "Garten" is loaded.
    const auto garten = Laden(KategorieKlein(QStringLiteral("Garten")));
    ASSERT_EQ(garten.size(), 2);
    EXPECT_EQ(garten[1].Anzeige, QString::fromUtf8("Gießkanne, Garten"));
    EXPECT_EQ(garten[1].Faktor, QStringLiteral("2&X"));

    QTemporaryDir ohne;
    EXPECT_TRUE(BenutzerKategorien(ohne.path()).isEmpty());
}

TEST_F(Programmordner, UserUnitsComeLastAndPassTheFilter) {
    Katalog k;
    // With a user source set, user units are appended after the built-in ones, so the four fixture
    // lines are the last four entries. The filter "eigene" lets the category text "Eigene" pass.
    k.setBenutzerQuelle(BenutzerQuelle(ordner()));
    k.FilterSetzen(QStringLiteral("eigene"));
    k.KategorieLaden(QStringLiteral("length"), Katalog::Tabelle, QStringLiteral("de"));
    ASSERT_GE(k.Einheitenliste.size(), 4);
    EXPECT_EQ(k.Einheitenliste[k.Einheitenliste.size() - 4].Anzeige, QStringLiteral("Elle, Eigene"));
    // The counter includes the user units.
    EXPECT_EQ(k.EinheitenZaehler, k.Einheitenliste.size());
    // A user category runs no builder.
    k.FilterSetzen(QString());
    k.KategorieLaden(QStringLiteral("garten"), Katalog::Liste, QStringLiteral("de"));
    EXPECT_EQ(k.Einheitenliste.size(), 2);
    // No default unit index is set for the user category.
    EXPECT_EQ(k.VorgabeEinheit1, -1);
}

TEST_F(Programmordner, SavesWithMarkAndCrLfAndReadsBack) {
    const QVector<TBenutzerEinheit> zeilen = {
        {QStringLiteral("Elle"), QString(), QStringLiteral("Eigene"), QStringLiteral("0,6")},
        {QStringLiteral("Milli"), QStringLiteral("mi"), QStringLiteral("Eigene"), QStringLiteral("1,5e-3")},
        {QStringLiteral("Groß"), QString(), QString(), QStringLiteral("2E5")},
    };
    // The fields are written tab-separated, with an empty field between tabs for a missing short
    // form or category. "1,5e-3" is written as typed, while "2E5" becomes "2*10^5". Saving
    // "length" writes into the existing Length.txt under its stored case.
    BenutzerEinheitenSpeichern(ordner(), QStringLiteral("length"), zeilen);
    // The existing Length.txt is replaced, not joined by a second file.
    EXPECT_FALSE(QFile::exists(einheiten() + QStringLiteral("length.txt")) &&
                 QFile::exists(einheiten() + QStringLiteral("Length.txt")));
    EXPECT_EQ(
        Bytes(QStringLiteral("Length.txt")),
        QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Elle\t\tEigene\t0,6\r\nMilli\tmi\tEigene\t1,5e-3\r\n"
                                                       "Groß\t\t\t2*10^5\r\n")
                                         .toUtf8());
    // After reading back, "1,5e-3" comes out as "1,5*10^(-3)", and a missing category leaves
    // "Groß, " as the display text.
    const auto liste = Laden(QStringLiteral("length"));
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[1].Faktor, QStringLiteral("1,5*10^(-3)"));
    EXPECT_EQ(liste[2].Anzeige, QString::fromUtf8("Groß, "));

    // An empty list still writes a file that holds only the three-byte mark.
    BenutzerEinheitenSpeichern(ordner(), QStringLiteral("Leer"), {});
    EXPECT_EQ(Bytes(QStringLiteral("Leer.txt")), QByteArray("\xEF\xBB\xBF"));
}

// Sets a folder's modification time an hour back, as an old folder has it.
void Alt(const QString& ordner) {
    // UTIME_OMIT leaves the access time unchanged. The second entry sets the modification time
    // with zero nanoseconds.
    const timespec zeiten[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ordner).constData(), zeiten, 0), 0);
}

TEST_F(Programmordner, OneSourceListsTheUnitsFolderOnceAndSeesLaterFiles) {
    Alt(ordner());
    Alt(einheiten());
    Katalog k;
    k.setBenutzerQuelle(BenutzerQuelle(ordner()));
    // Listungen counts the listings made of the Units path, and only the difference across the
    // loads is checked.
    const int vorher = systemaufrufe::Listungen("/Units");
    QStringList keys = BenutzerKategorien(ordner());
    // Every user category and every built-in key is loaded through the same Katalog and source.
    for (int i = 0; i < quarnelo::catalog::kKategorienAnzahl; ++i)
        keys << QString::fromLatin1(quarnelo::catalog::Kategorien()[i].key);
    for (const QString& key : keys) k.KategorieLaden(key, Katalog::Liste, QStringLiteral("de"));
    // One listing for the category names, one for the source and all its loads.
    EXPECT_EQ(systemaufrufe::Listungen("/Units") - vorher, 2);

    // A category saved since (by the editor) loads through the same source.
    BenutzerEinheitenSpeichern(ordner(), QStringLiteral("Neu"),
                               {{QStringLiteral("Zqx"), QString(), QString(), QStringLiteral("3")}});
    // Neu.txt did not exist when the source listed the folder, yet loading "neu" finds it.
    k.KategorieLaden(QStringLiteral("neu"), Katalog::Liste, QStringLiteral("de"));
    ASSERT_EQ(k.Einheitenliste.size(), 1);
    EXPECT_EQ(k.Einheitenliste[0].Einheit, QStringLiteral("Zqx"));
}

TEST_F(Programmordner, FifosAndDevicesAreUnreadableFilesAndNeverBlock) {
    // length.txt becomes a FIFO and time.txt a link to /dev/zero. Reading the FIFO would wait for
    // a writer, and /dev/zero never ends, so each load must throw DateiFehler instead of blocking.
    ASSERT_TRUE(QFile::remove(einheiten() + QStringLiteral("Length.txt")));
    ASSERT_EQ(mkfifo(QFile::encodeName(einheiten() + QStringLiteral("length.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::remove(einheiten() + QStringLiteral("time.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), einheiten() + QStringLiteral("time.txt")));
    for (const char* kategorie : {"length", "time"}) {
        try {
            OhneHaengen(kategorie, [&] { return Laden(QLatin1String(kategorie)); });
            ADD_FAILURE() << "no error for " << kategorie;
        } catch (const DateiFehler& e) {
            // The message names the path as found on disk and states the reason "Not a regular
            // file.".
            EXPECT_EQ(e.Meldung(), QStringLiteral("Cannot open file \"") + einheiten() +
                                       QLatin1String(kategorie) +
                                       QStringLiteral(".txt\". Not a regular file."));
        }
    }
}

TEST_F(Programmordner, NamesThatAreNotUtf8AreReportedNotListed) {
    const char* const dateien[] = {"G\xE4rten.txt", "Ma\xC3\x9F\xFF.TXT", "notiz\xE4.bak"};
    // The temporary folder cannot remove names it cannot decode.
    const auto entfernen = qScopeGuard([&] {
        for (const char* name : dateien) ::unlink((QFile::encodeName(einheiten()) + name).constData());
    });
    for (const char* name : dateien) {
        const int fd = ::open((QFile::encodeName(einheiten()) + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
    // Names that are not valid UTF-8 are reported in Uebersprungen with each bad byte written as
    // \xNN, and valid sequences stay decoded. Such names are kept out of Kategorien. The
    // upper-case .TXT counts as a category file, while the .bak file is neither listed nor
    // reported.
    const EinheitenVerzeichnis verzeichnis(ordner());
    QStringList uebersprungen = verzeichnis.Uebersprungen();
    uebersprungen.sort();
    EXPECT_EQ(uebersprungen,
              (QStringList{QStringLiteral("G\\xE4rten.txt"), QString::fromUtf8("Maß\\xFF.TXT")}));
    QStringList namen = verzeichnis.Kategorien();
    namen.sort();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Garten"), QStringLiteral("Notes.TXT")}));
}

TEST(BenutzerEinheitenSpeichern, CreatesTheUnitsFolderWithItsParents) {
    QTemporaryDir dir;
    const QString programm = dir.filePath(QStringLiteral("a/b"));
    // The program folder a/b does not exist yet. Saving creates it together with Units, and the
    // new file then lists as category Neu.
    BenutzerEinheitenSpeichern(programm, QStringLiteral("Neu"),
                               {{QStringLiteral("X"), QString(), QString(), QStringLiteral("1")}});
    EXPECT_TRUE(QFile::exists(programm + QStringLiteral("/Units/Neu.txt")));
    EXPECT_EQ(BenutzerKategorien(programm), QStringList{QStringLiteral("Neu")});
}

TEST_F(Programmordner, ReadOnlyUnitsFolderKeepsTheOldFile) {
    const QByteArray alt = Bytes(QStringLiteral("Length.txt"));
    // Dropping write rights on Units makes creating the file fail. The guard restores the rights
    // so the temporary folder can be removed.
    QFile::setPermissions(einheiten(), QFile::ReadOwner | QFile::ExeOwner);
    const auto beschreibbar = qScopeGuard(
        [&] { QFile::setPermissions(einheiten(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    QFile probe(einheiten() + QStringLiteral("probe"));
    // Some processes, such as one running as root, may write despite the folder rights. A probe
    // write detects this, and the test is then skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "read-only folders are writable with these rights";
    }
    try {
        BenutzerEinheitenSpeichern(ordner(), QStringLiteral("length"),
                                   {{QStringLiteral("Neu"), QString(), QString(), QStringLiteral("1")}});
        ADD_FAILURE() << "no error";
    } catch (const DateiFehler& e) {
        // The error names Length.txt in its existing case, and the old bytes must stay as they
        // were.
        EXPECT_TRUE(e.Meldung().startsWith(QStringLiteral("Cannot create file \"") + einheiten() +
                                           QStringLiteral("Length.txt\". ")))
            << e.what();
    }
    EXPECT_EQ(Bytes(QStringLiteral("Length.txt")), alt);
}

TEST(ProgrammOrdner, OptionBeforeEnvironmentBeforeExecutable) {
    QTemporaryDir a, b;
    qputenv("QUARNELO_PROGRAM_DIR", b.path().toUtf8());
    // An explicit argument wins over QUARNELO_PROGRAM_DIR. Without either, the folder of the
    // running executable, read through /proc/self/exe, is used.
    EXPECT_EQ(ProgrammOrdner(a.path()), a.path());
    EXPECT_EQ(ProgrammOrdner(), b.path());
    qunsetenv("QUARNELO_PROGRAM_DIR");
    EXPECT_EQ(ProgrammOrdner(),
              QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
}

TEST(EinheitenOrdner, FindsTheFolderWithoutRegardToCase) {
    QTemporaryDir dir;
    // Without a Units folder, the default spelling "/Units/" is returned. Once UNITS exists, its
    // own spelling is used, with a trailing slash.
    EXPECT_EQ(EinheitenOrdner(dir.path()), dir.path() + QStringLiteral("/Units/"));
    QDir(dir.path()).mkdir(QStringLiteral("UNITS"));
    EXPECT_EQ(EinheitenOrdner(dir.path()), dir.path() + QStringLiteral("/UNITS/"));
}

}  // namespace
