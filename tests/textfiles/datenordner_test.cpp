/*
 * Checks how the data folder is chosen among the program folder, a folder named by option or by
 * QUARNELO_PROGRAM_DIR, and the per-user folder under XDG_DATA_HOME, and that saving and loading
 * then use the chosen one. The fixture points XDG_DATA_HOME at a temporary folder, clears
 * QUARNELO_PROGRAM_DIR and restores both afterwards, so no test reads or changes the real
 * environment. Tests that need a read-only program folder skip themselves when the current rights
 * still allow writing. The last test runs a copy of the command-line program and checks that it
 * reads the per-user units.
 */
#include "textfiles/datenordner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "catalog/katalog.h"
#include "settings/konfiguration.h"
#include "textfiles/benutzereinheiten.h"
#include "textfiles/textdatei.h"

using namespace quarnelo::textfiles;

namespace {

// Read and search rights for owner and others, with no write right; a folder with these rights is
// read-only for an ordinary user.
const QFile::Permissions kLesbar = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
// The same plus the owner's write right, used to give folders back their write access so their
// contents can be removed again.
const QFile::Permissions kSchreibbar = kLesbar | QFile::WriteOwner;

// A per-user data folder under a temporary XDG_DATA_HOME, no
// QUARNELO_PROGRAM_DIR, and a program folder that tests may make read-only.
class Datenordner : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Each variable's value is saved together with whether it was set at all, so TearDown can
        // tell an empty value from an unset one.
        for (const char* name : {"XDG_DATA_HOME", "QUARNELO_PROGRAM_DIR"})
            alt.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        // The per-user folder is then expected at <tmp>/data/quarnelo, the path benutzer() gives.
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toUtf8());
        // Unset so that no folder named by the environment takes precedence over the program
        // folder.
        qunsetenv("QUARNELO_PROGRAM_DIR");
        ASSERT_TRUE(QDir().mkpath(programm()));
    }
    void TearDown() override {
        // Write access comes back first, so a test that made the program folder read-only and
        // stopped midway does not leave a folder whose contents cannot be removed.
        QFile::setPermissions(programm(), kSchreibbar);
        // Each variable is put back as found; those that were not set are unset again.
        for (const Umgebung& u : alt) u.gesetzt ? qputenv(u.name, u.wert) : qunsetenv(u.name);
    }
    QString programm() const { return tmp.filePath(QStringLiteral("programm")); }
    QString benutzer() const { return tmp.filePath(QStringLiteral("data/quarnelo")); }
    // Makes the program folder read-only; false when these rights write anyway.
    bool NurLesbar(const QString& ordner) {
        QFile::setPermissions(ordner, kLesbar);
        // Reading the write bit back tells whether the rights take effect; with root rights the
        // folder stays writable and the caller skips.
        return !QFileInfo(ordner).isWritable();
    }

    struct Umgebung {
        const char* name;
        QByteArray wert;
        bool gesetzt;
    };
    // The environment as found in SetUp, one entry per variable changed there.
    QVector<Umgebung> alt;
    // Holds the program folder and, under data/, the per-user folder; both go when the fixture
    // ends.
    QTemporaryDir tmp;
};

// The per-user path must not follow the application name: with the name set to "Quarnelo" the path
// still ends in the lowercase folder benutzer() names.
TEST_F(Datenordner, PerUserFolderIsTheSameForEveryProcessName) {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Quarnelo"));
    EXPECT_EQ(BenutzerDatenOrdner(), benutzer());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quarnelo"));  // restored
    QCoreApplication::setApplicationName(name);
    EXPECT_FALSE(QFileInfo::exists(benutzer()));  // created on the first write only
}

// A writable program folder is chosen as it is; units saved through it land in its Units subfolder
// and the per-user folder is not created.
TEST_F(Datenordner, WritableProgramFolderIsUsedAsToday) {
    EXPECT_EQ(DatenOrdnerWaehlen(QString(), programm()), programm());
    BenutzerEinheitenSpeichern(DatenOrdnerWaehlen(QString(), programm()), QStringLiteral("length"),
                               {{QStringLiteral("Elle"), QString(), QString(), QStringLiteral("0,6")}});
    EXPECT_TRUE(QFile::exists(programm() + QStringLiteral("/Units/length.txt")));
    EXPECT_FALSE(QFileInfo::exists(benutzer()));
}

TEST_F(Datenordner, InstallationFolderNeverHoldsUserData) {
    // Even where root rights could write into it.
    const QString bin = QStringLiteral(QUARNELO_INSTALL_BINDIR);
    // The install bin folder comes from a build-time macro; where it does not exist on this
    // machine there is nothing to check.
    if (!QFileInfo(bin).isDir()) GTEST_SKIP() << QUARNELO_INSTALL_BINDIR " does not exist";
    EXPECT_TRUE(IstInstallationsOrdner(bin));
    // With no option, an installation folder is passed over for the per-user folder whether or not
    // it is writable.
    EXPECT_EQ(DatenOrdnerWaehlen(QString(), bin), benutzer());
    EXPECT_FALSE(IstInstallationsOrdner(programm()));
}

TEST_F(Datenordner, ReadOnlyProgramFolderSendsUserUnitsAndStartConfigurationToThePerUserFolder) {
    if (!NurLesbar(programm())) GTEST_SKIP() << "read-only folders are writable with these rights";
    // With no option and no variable set, a read-only program folder sends the choice to the
    // per-user folder.
    const QString ordner = DatenOrdnerWaehlen(QString(), programm());
    ASSERT_EQ(ordner, benutzer());

    // As the windows save: the start configuration first, then a unit.
    quarnelo::settings::TKonfiguration gespeichert;
    gespeichert.cb_insmemo = true;
    // The per-user folder does not exist yet, so it is created before the start configuration is
    // written into it.
    OrdnerAnlegen(ordner);
    quarnelo::settings::KonfigurationSpeichern(ordner + QStringLiteral("/Auto.qcf"), gespeichert);
    BenutzerEinheitenSpeichern(
        ordner, QStringLiteral("length"),
        {{QStringLiteral("Elle"), QString(), QStringLiteral("Eigene"), QStringLiteral("0,6")}});
    // Neither file may land in the read-only program folder.
    EXPECT_TRUE(QDir(programm()).isEmpty());

    // The next start chooses the same folder and finds both.
    const QString wieder = DatenOrdnerWaehlen(QString(), programm());
    ASSERT_EQ(wieder, ordner);
    quarnelo::catalog::Katalog k;
    BenutzerEinheitenLaden(k, wieder, QStringLiteral("length"));
    ASSERT_EQ(k.Einheitenliste.size(), 1);
    // The display text joins the unit's name and its third field with ", ".
    EXPECT_EQ(k.Einheitenliste[0].Anzeige, QStringLiteral("Elle, Eigene"));
    // The start configuration must be found by name in the chosen folder; the test needs a
    // non-empty path back.
    const QString auto_qcf = DateiFinden(wieder, QStringLiteral("Auto.qcf"));
    ASSERT_FALSE(auto_qcf.isEmpty());
    quarnelo::settings::TKonfiguration geladen;
    quarnelo::settings::KonfigurationLaden(auto_qcf, geladen, {}, true);
    EXPECT_TRUE(geladen.cb_insmemo);
}

TEST_F(Datenordner, ReadOnlyProgramFolderThatHoldsUserDataStaysTheChoice) {
    // A portable copy made read-only keeps showing what the user saved there.
    for (const char* eintrag : {"units", "AUTO.QCF"}) {
        SCOPED_TRACE(eintrag);
        QTemporaryDir kopie;
        const QString name = QLatin1String(eintrag);
        ASSERT_TRUE(name == QLatin1String("units") ? QDir(kopie.path()).mkdir(name)
                                                   : QFile(kopie.filePath(name)).open(QIODevice::WriteOnly));
        if (!NurLesbar(kopie.path())) GTEST_SKIP() << "read-only folders are writable with these rights";
        EXPECT_EQ(DatenOrdnerWaehlen(QString(), kopie.path()), kopie.path());
        // Write access back so the copy can be removed at the end of each round.
        QFile::setPermissions(kopie.path(), kSchreibbar);
    }
}

TEST_F(Datenordner, ReadOnlyFolderNamedByOptionOrEnvironmentIsKeptAndSavingThereFails) {
    if (!NurLesbar(programm())) GTEST_SKIP() << "read-only folders are writable with these rights";
    QTemporaryDir gewaehlt, anderer;
    // The named folder is read-only from the start, like the program folder.
    QFile::setPermissions(gewaehlt.path(), kLesbar);
    for (const bool option : {true, false}) {
        SCOPED_TRACE(option ? "option" : "environment");
        // The option wins over the variable, the variable over the per-user folder.
        qputenv("QUARNELO_PROGRAM_DIR", (option ? anderer.path() : gewaehlt.path()).toUtf8());
        const QString ordner = DatenOrdnerWaehlen(option ? gewaehlt.path() : QString(), programm());
        // Although read-only, the named folder is kept, unlike the program folder in the earlier
        // test.
        ASSERT_EQ(ordner, gewaehlt.path());
        try {
            BenutzerEinheitenSpeichern(
                ordner, QStringLiteral("length"),
                {{QStringLiteral("Elle"), QString(), QString(), QStringLiteral("0,6")}});
            ADD_FAILURE() << "no error";
        } catch (const DateiFehler& e) {
            // The error must name the folder that was chosen.
            EXPECT_TRUE(e.Meldung().contains(gewaehlt.path())) << e.what();
        }
    }
    QFile::setPermissions(gewaehlt.path(), kSchreibbar);
    // Both failed saves left nothing in the named folder.
    EXPECT_TRUE(QDir(gewaehlt.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(benutzer()));  // nothing went elsewhere
}

TEST_F(Datenordner, FolderThatCannotBeCreatedIsNamedInTheError) {
    // A plain file, so a path below it can never become a folder.
    QFile datei(tmp.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const QString ordner = datei.fileName() + QStringLiteral("/quarnelo");
    try {
        OrdnerAnlegen(ordner);
        ADD_FAILURE() << "no error";
    } catch (const DateiFehler& e) {
        EXPECT_TRUE(e.Meldung().startsWith(QStringLiteral("Cannot create folder \"") + ordner +
                                           QStringLiteral("\". ")))
            << e.what();
        // The fixed text around the path, "Cannot create folder \"" (22 characters) and "\". "
        // (3), is 25 characters, so a length above path plus 26 leaves at least two characters of
        // reason from the system.
        EXPECT_GT(e.Meldung().size(), ordner.size() + 26);  // the system's reason follows
    }
    // Missing parent folders are created along the way.
    OrdnerAnlegen(tmp.filePath(QStringLiteral("a/b/c")));
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("a/b/c"))).isDir());
    OrdnerAnlegen(tmp.filePath(QStringLiteral("a/b/c")));  // an existing folder is no error
}

TEST_F(Datenordner, ReadOnlyCopyOfTheCommandLineReadsThePerUserUnits) {
    const QString cli = programm() + QStringLiteral("/quarnelo");
    // The command-line program is copied into the program folder so that it runs from there.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARNELO_CLI), cli));
    // The copy keeps only read and execute rights, and then the folder itself is made read-only,
    // so the program cannot use its own folder for data.
    QFile::setPermissions(cli, kLesbar);
    if (!NurLesbar(programm())) GTEST_SKIP() << "read-only folders are writable with these rights";
    // Units go straight into the per-user folder; the child process finds it through
    // XDG_DATA_HOME, which QProcess passes on from this process's environment.
    BenutzerEinheitenSpeichern(
        benutzer(), QStringLiteral("length"),
        {{QStringLiteral("Gartenspanne"), QString(), QString(), QStringLiteral("0,2")}});
    QProcess p;
    p.start(cli, {QStringLiteral("units"), QStringLiteral("length")});
    // Allows up to a minute for the child to finish.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Gartenspanne")));
}

}  // namespace
