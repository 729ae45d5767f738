/*
 * Tests the text file layer: reading with the encoding taken from a leading mark, UTF-7 decoding,
 * bounded reading that refuses special files, replacement that keeps the old file on any failed
 * step, and string helpers for splitting, replacing and rewriting E notation. Failures are
 * injected through systemaufrufe, which arms one failing call at a time. Calls that could block on
 * a FIFO run under OhneHaengen, so a hang ends the test program instead of stalling it.
 */
#include "textfiles/textdatei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>

#include "ohnehaengen.h"
#include "systemaufrufe.h"

using namespace quarnelo::textfiles;

namespace {

QString Fixture(const char* name) {
    // Path of a file in the encodings folder of the test fixtures.
    return QStringLiteral(QUARNELO_FIXTURES "/encodings/") + QLatin1String(name);
}

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A file that cannot be created stops the test at the assertion; the bytes reach the disk when f
// is closed at the end of scope.
void Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// True when a read-only folder still accepts new files (running with root rights).
bool SchreibschutzWirkungslos(const QString& ordner) {
    QFile probe(ordner + QStringLiteral("/probe"));
    // Creates a probe file and removes it again, so the folder is left as found.
    const bool geht = probe.open(QIODevice::WriteOnly);
    if (geht) probe.remove();
    return geht;
}

// Holds characters outside Latin-1, a four-byte UTF-8 sequence that takes a surrogate pair in
// UTF-16, and a CR LF line break, so every encoding round is exercised.
const QString kBeispiel = QString::fromUtf8("Maß+€ \xF0\x9D\x84\x9E\r\nZeile 2");

TEST(TextDateiLaden, DecodesEveryMarkOfTheFixtures) {
    struct F {
        const char* datei;
        int kodierung;
        QString text;
    };
    // Each fixture must yield the given encoding code and text; code 0 is expected where a file
    // has no mark, and without a mark a UTF-16 file keeps its zero bytes as characters.
    const F faelle[] = {
        {"utf8.txt", 65001, kBeispiel},
        {"utf7.txt", 65000, kBeispiel},
        {"utf16le.txt", 1200, kBeispiel},
        {"utf16be.txt", 1201, kBeispiel},
        {"utf32le.txt", 65005, kBeispiel},
        {"utf32be.txt", 65006, kBeispiel},
        {"ansi.txt", 0, QString::fromUtf8("Maß+€ ü\r\nZeile 2")},
        {"mark_ff_fe.txt", 1200, QString()},
        {"mark_ff_fe_00_00.txt", 65005, QString()},
        // Without a mark a UTF-16 file is read byte by byte.
        {"utf16_no_mark.txt", 0, QString::fromLatin1("Z\0e\0i\0l\0e\0", 10)},
    };
    for (const F& f : faelle) {
        EXPECT_EQ(KodierungErmitteln(Fixture(f.datei)), f.kodierung) << f.datei;
        EXPECT_EQ(TextDateiLaden(Fixture(f.datei)), f.text) << f.datei;
    }
}

TEST(TextDateiLaden, ShortFilesAndTruncatedUnits) {
    struct F {
        QByteArray bytes;
        int kodierung;
        QString text;
    };
    // A one-byte file matches no mark and is read byte for byte. A mark whose length exceeds the
    // file cannot match: three bytes give only the shorter mark. Trailing bytes that do not fill a
    // code unit are dropped: five bytes with a two-byte mark give one unit and a lone byte, so
    // "A"; ten bytes with a four-byte mark give one four-byte unit and two leftover bytes, again
    // "A".
    const F faelle[] = {
        {QByteArray(), 0, QString()},
        {QByteArray("\xFF", 1), 0, QString::fromUtf8("\xC3\xBF")},
        // The 4-byte UTF-32 mark cannot match a 3-byte file.
        {QByteArray("\xFF\xFE\x00", 3), 1200, QString()},
        {QByteArray("\xFF\xFE"
                    "A\x00"
                    "B",
                    5),
         1200, QStringLiteral("A")},
        {QByteArray("\xFE\xFF\x00"
                    "A\x00",
                    5),
         1201, QStringLiteral("A")},
        {QByteArray("+/v", 3), 0, QStringLiteral("+/v")},
        {QByteArray("\x00\x00\xFE\xFF\x00\x00\x00"
                    "A\x00\x00",
                    10),
         65006, QStringLiteral("A")},
        // Surrogate code points and values beyond U+10FFFF become "?".
        {QByteArray("\xFF\xFE\x00\x00\x00\xD8\x00\x00\x00\x00\x11\x00"
                    "A\x00\x00\x00",
                    16),
         65005, QStringLiteral("??A")},
        // Unpaired UTF-16 surrogates are passed on as they are.
        {QByteArray("\xFF\xFE\x3D\xD8", 4), 1200, QString(QChar(char16_t(0xD83D)))},
    };
    for (const F& f : faelle) {
        EXPECT_EQ(KodierungAusBytes(f.bytes), f.kodierung) << f.bytes.toHex().constData();
        EXPECT_EQ(TextDekodieren(f.bytes), f.text) << f.bytes.toHex().constData();
    }
}

TEST(TextDateiLaden, Utf7FollowsTheRfc) {
    struct F {
        const char* bytes;
        QString text;
    };
    // "+-" stands for a literal plus, and a "-" ends a shift sequence only once; a sequence cut
    // off inside a code unit, or a byte outside ASCII, yields the replacement character.
    const F faelle[] = {
        {"Hi Mom -+Jjo--!", QString::fromUtf8("Hi Mom -\xE2\x98\xBA-!")},
        {"A+ImIDkQ.", QString::fromUtf8("A\xE2\x89\xA2\xCE\x91.")},
        {"+ZeVnLIqe-", QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E")},
        {"1 +- 1", QStringLiteral("1 + 1")},
        {"+2D3eAA-x", QString::fromUtf8("\xF0\x9F\x98\x80x")},
        // Only the first "-" after a shift sequence belongs to it.
        {"+AEE--", QStringLiteral("A-")},
        // Cut inside a code unit, and a byte that is no ASCII.
        {"+AE", QString(QChar::ReplacementCharacter)},
        {"a\xE4", QStringLiteral("a") + QChar(QChar::ReplacementCharacter)},
    };
    for (const F& f : faelle) EXPECT_EQ(Utf7Dekodieren(QByteArray(f.bytes)), f.text) << f.bytes;
}

TEST(TextDateiLaden, MissingFileRaisesTheOpenError) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("fehlt.txt"));
    try {
        TextDateiLaden(pfad);
        FAIL() << "no error";
    } catch (const DateiFehler& e) {
        EXPECT_TRUE(
            e.Meldung().startsWith(QStringLiteral("Cannot open file \"") + pfad + QStringLiteral("\". ")))
            << e.what();
        // Longer than the fixed text plus the path, so the system's reason follows.
        EXPECT_GT(e.Meldung().size(), QStringLiteral("Cannot open file \"\". ").size() + pfad.size());
    }
}

TEST(TextDateiSpeichern, WritesTheMarkAndTheEncoding) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("a.txt"));
    // An empty text still gets its mark, so the encoding survives a later read.
    TextDateiSpeichern(QString(), pfad, 1200);
    EXPECT_EQ(Lesen(pfad), QByteArray("\xFF\xFE", 2));
    TextDateiSpeichern(QString(), pfad, 65001);
    EXPECT_EQ(Lesen(pfad), QByteArray("\xEF\xBB\xBF"));

    TextDateiSpeichern(kBeispiel, pfad, 1200);
    // Expected bytes are the mark followed by the two bytes of each UTF-16 code unit as the string
    // holds them.
    EXPECT_EQ(Lesen(pfad),
              QByteArray("\xFF\xFE", 2) +
                  QByteArray(reinterpret_cast<const char*>(kBeispiel.utf16()), kBeispiel.size() * 2));
    EXPECT_EQ(TextDateiLaden(pfad), kBeispiel);
    TextDateiSpeichern(kBeispiel, pfad, 65001);
    EXPECT_EQ(Lesen(pfad), QByteArray("\xEF\xBB\xBF") + kBeispiel.toUtf8());
    // A shorter text leaves nothing of the longer one behind.
    TextDateiSpeichern(QStringLiteral("x"), pfad, 65001);
    EXPECT_EQ(Lesen(pfad), QByteArray("\xEF\xBB\xBFx"));
    // No temporary file from the replacement is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.txt")});
}

TEST(DateiLesen, ReadsOnlyRegularFilesUpToTheBound) {
    QTemporaryDir dir;
    const auto pfad = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad("fifo.txt")).constData(), 0600), 0);
    // A link to a device, so the type check applies to what the link points at.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pfad("null.txt")));
    ASSERT_TRUE(QDir().mkdir(pfad("ordner.txt")));
    for (const auto& [name, groesse] :
         {std::pair{"grenze.txt", kGroessteDatei}, {"zu_gross.txt", kGroessteDatei + 1}}) {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(groesse));  // sparse: no disk space used
    }
    Schreiben(pfad("ziel.txt"), "\xEF\xBB\xBFok");
    ASSERT_TRUE(QFile::link(pfad("ziel.txt"), pfad("link.txt")));
    struct F {
        const char* datei;
        Gelesen ergebnis;
        const char* ursache;
        qint64 groesse;
    };
    // Every refused file leaves inhalt empty rather than with its prior "alt", and Fehlt is kept
    // apart from Fehler so a missing file can be told from an unreadable one. The link case reads
    // the target's five bytes, mark included.
    const F faelle[] = {
        {"fifo.txt", Gelesen::Fehler, "Not a regular file.", 0},
        {"null.txt", Gelesen::Fehler, "Not a regular file.", 0},
        {"ordner.txt", Gelesen::Fehler, "Is a directory", 0},
        {"zu_gross.txt", Gelesen::Fehler, "The file is larger than 64 MiB.", 0},
        {"fehlt.txt", Gelesen::Fehlt, "No such file or directory", 0},
        {"grenze.txt", Gelesen::Ja, "", kGroessteDatei},
        {"link.txt", Gelesen::Ja, "", 5},
    };
    for (const F& f : faelle) {
        QByteArray inhalt("alt");
        QString ursache;
        // Opening a FIFO for reading can block until a writer appears, so each call runs under
        // OhneHaengen.
        const Gelesen g = OhneHaengen(f.datei, [&] { return DateiLesen(pfad(f.datei), inhalt, ursache); });
        EXPECT_EQ(g, f.ergebnis) << f.datei;
        EXPECT_EQ(ursache, QLatin1String(f.ursache)) << f.datei;
        EXPECT_EQ(inhalt.size(), f.groesse) << f.datei;
    }
    // The text reader raises the open error for what is refused.
    try {
        OhneHaengen("TextDateiLaden", [&] { return TextDateiLaden(pfad("fifo.txt")); });
        ADD_FAILURE() << "no error";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(e.Meldung(), QStringLiteral("Cannot open file \"") + pfad("fifo.txt") +
                                   QStringLiteral("\". Not a regular file."));
    }
}

TEST(DateiErsetzen, AFailedStepKeepsTheOldFileAndLeavesNothingBehind) {
    using systemaufrufe::Aufruf;
    struct F {
        Aufruf aufruf;
        int fehler;
    };
    const F faelle[] = {
        {Aufruf::Write, ENOSPC},       {Aufruf::HalbesWrite, ENOSPC}, {Aufruf::Fdatasync, EIO},
        {Aufruf::CloseNachWrite, EIO}, {Aufruf::Rename, EIO},
    };
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("length.txt"));
    Schreiben(pfad, "alter Inhalt");
    // One old file serves every round, since each failure must leave it exactly as it was.
    for (const F& f : faelle) {
        const QString fall = QStringLiteral("call %1, error %2").arg(int(f.aufruf)).arg(f.fehler);
        // Arms exactly one failure; Ausgeloest afterwards proves the save reached that call.
        systemaufrufe::Stoeren(f.aufruf, f.fehler);
        try {
            // The new text is longer than the old, so any partial write would show in the file.
            TextDateiSpeichern(QStringLiteral("neuer, längerer Inhalt"), pfad, kUtf8);
            ADD_FAILURE() << "no error: " << fall.toStdString();
        } catch (const DateiFehler& e) {
            EXPECT_EQ(e.Meldung(),
                      QStringLiteral("Cannot create file \"%1\". %2").arg(pfad, qt_error_string(f.fehler)));
        }
        EXPECT_TRUE(systemaufrufe::Ausgeloest()) << fall.toStdString();
        EXPECT_EQ(Lesen(pfad), QByteArray("alter Inhalt")) << fall.toStdString();
        // Only the target remains: any temporary file a step created is gone.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("length.txt")})
            << fall.toStdString();
    }
    // A failed sync of the folder comes after the rename: the new content is in
    // place, but the save is not confirmed and says so.
    systemaufrufe::Stoeren(Aufruf::Fsync, EIO);
    EXPECT_THROW(TextDateiSpeichern(QStringLiteral("neu"), pfad, kUtf8), DateiFehler);
    EXPECT_TRUE(systemaufrufe::Ausgeloest());
    EXPECT_EQ(Lesen(pfad), QByteArray("\xEF\xBB\xBFneu"));
}

TEST(DateiErsetzen, KeepsLinksAndPermissionsAndLeavesSpecialFilesAlone) {
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("ziel.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    Schreiben(ziel, "alt");
    ASSERT_TRUE(QFile::link(QStringLiteral("ziel.txt"), link));  // relative to its folder
    ASSERT_EQ(::chmod(QFile::encodeName(ziel).constData(), 0640), 0);
    QString ursache;
    // Replacing through a relative link must write the target and keep both the link and the
    // target's mode.
    ASSERT_TRUE(DateiErsetzen(link, "neu", &ursache)) << ursache.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), ziel);
    EXPECT_EQ(Lesen(ziel), QByteArray("neu"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(ziel).constData(), &st), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const QString fifo = dir.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(OhneHaengen("DateiErsetzen", [&] { return DateiErsetzen(fifo, "x", &ursache); }));
    EXPECT_EQ(ursache, QStringLiteral("Not a regular file."));
    // The FIFO is neither turned into a regular file nor removed.
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
}

TEST(TextDateiSpeichern, LeavesImageFilesAlone) {
    QTemporaryDir dir;
    // An image extension in any case, as the last extension only, means nothing is written;
    // "x.txt.gif" counts as an image, while a file named just "jpg" is written.
    for (const char* name : {"liste.jpg", "liste.JPEG", "bild.Bmp", "x.txt.gif"}) {
        const QString pfad = dir.filePath(QLatin1String(name));
        TextDateiSpeichern(QStringLiteral("text"), pfad, 65001);
        EXPECT_FALSE(QFile::exists(pfad)) << name;
    }
    const QString alt = dir.filePath(QStringLiteral("alt.jpg"));
    Schreiben(alt, "bild");
    // An existing image file is left unchanged too.
    TextDateiSpeichern(QStringLiteral("text"), alt, 1200);
    EXPECT_EQ(Lesen(alt), QByteArray("bild"));
    TextDateiSpeichern(QStringLiteral("t"), dir.filePath(QStringLiteral("jpg")), 65001);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("jpg"))));
}

TEST(TextDateiSpeichern, FailureKeepsTheOldFileAndNamesIt) {
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("nur_lesen"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString pfad = ordner + QStringLiteral("/length.txt");
    Schreiben(pfad, "alt");
    // Read-only folder: the replacement cannot create its new file there.
    QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // Write access comes back at the end so the temporary folder can be removed.
    const auto beschreibbar = qScopeGuard(
        [&] { QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    if (SchreibschutzWirkungslos(ordner)) {
        GTEST_SKIP() << "read-only folders are writable with these rights";
    }
    try {
        TextDateiSpeichern(QStringLiteral("neu"), pfad, 65001);
        ADD_FAILURE() << "no error";
    } catch (const DateiFehler& e) {
        EXPECT_TRUE(
            e.Meldung().startsWith(QStringLiteral("Cannot create file \"") + pfad + QStringLiteral("\". ")))
            << e.what();
    }
    EXPECT_EQ(Lesen(pfad), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("length.txt")});
}

TEST(TextZerlegen, SplitsAtEveryOccurrence) {
    struct F {
        QString text, trenner;
        QStringList teile;
    };
    // A text with n separators gives n+1 parts, empty ones included, and an empty text one empty
    // part; the separator must match whole, so a lone LF or CR does not split at CR LF.
    const F faelle[] = {
        {QString(), QStringLiteral(","), {QString()}},
        {QStringLiteral("abc"), QStringLiteral(","), {QStringLiteral("abc")}},
        {QStringLiteral("a,b,"), QStringLiteral(","), {QStringLiteral("a"), QStringLiteral("b"), QString()}},
        {QStringLiteral(",,"), QStringLiteral(","), {QString(), QString(), QString()}},
        {QStringLiteral("a\r\nb\r\n"),
         QStringLiteral("\r\n"),
         {QStringLiteral("a"), QStringLiteral("b"), QString()}},
        {QStringLiteral("a\nb\r"), QStringLiteral("\r\n"), {QStringLiteral("a\nb\r")}},
        {QStringLiteral("x\t\ty"),
         QStringLiteral("\t"),
         {QStringLiteral("x"), QString(), QStringLiteral("y")}},
        {QStringLiteral(" a & b "), QStringLiteral("&"), {QStringLiteral(" a "), QStringLiteral(" b ")}},
    };
    for (const F& f : faelle) EXPECT_EQ(TextZerlegen(f.text, f.trenner), f.teile) << f.text.toStdString();
}

TEST(TextErsetzen, ReplacesWithoutOverlapAndCaseSensitive) {
    struct F {
        const char *text, *such, *ersatz, *ergebnis;
    };
    // Matching is case-sensitive and runs left to right, resuming after each replacement, so "aaa"
    // gives "ba" and inserted text is not searched again; an empty search string leaves the text
    // as it is.
    const F faelle[] = {
        {"aaa", "aa", "b", "ba"},
        {"a/b/c", "/", ", ", "a, b, c"},
        {"Notes.TXT", ".txt", "", "Notes.TXT"},
        {"a.txt.txt", ".txt", "", "a"},
        {"abc", "", "x", "abc"},
        {"", "a", "x", ""},
        {"abab", "ab", "ab", "abab"},
        {"x, </li>y, </li>", ", </li>", "</li>", "x</li>y</li>"},
    };
    for (const F& f : faelle)
        EXPECT_EQ(
            TextErsetzen(QString::fromUtf8(f.text), QString::fromUtf8(f.such), QString::fromUtf8(f.ersatz)),
            QString::fromUtf8(f.ergebnis))
            << f.text;
}

TEST(ENotationUmschreiben, RewritesPowersOfTen) {
    struct F {
        const char *text, *ergebnis;
    };
    // The mantissa is followed by *10^ and a negative exponent goes in parentheses, so "1,5E-3"
    // becomes "1,5*10^(-3)"; "E-" with no digits gives "*10^-" without them. The cases also fix
    // where a lowercase e is left alone and where it is rewritten.
    const F faelle[] = {
        {"1,5E-3", "1,5*10^(-3)"},
        {"2E5", "2*10^5"},
        {"1,5e-3", "1,5e-3"},
        {"2E-3+1E-12", "2*10^(-3)+1*10^(-12)"},
        {"1E-3*2e4", "1*10^(-3)*2e4"},
        {"1E3*2e4", "1*10^3*2*10^4"},
        {"E-", "*10^-"},
        {"0,6", "0,6"},
    };
    for (const F& f : faelle)
        EXPECT_EQ(ENotationUmschreiben(QString::fromUtf8(f.text)), QString::fromUtf8(f.ergebnis)) << f.text;
}

TEST(DateienSuchen, MatchesExtensionsWithoutRegardToCase) {
    QTemporaryDir dir;
    QDir d(dir.path());
    d.mkpath(QStringLiteral("sub/tief"));
    d.mkpath(QStringLiteral("ordner.txt"));
    for (const char* n :
         {"a.txt", "B.TXT", ".versteckt.txt", "c.text", "d.txt.bak", "e.csv", "sub/s.txt", "sub/tief/t.Txt"})
        Schreiben(dir.filePath(QLatin1String(n)), "x");
    const QString basis = dir.path() + QLatin1Char('/');

    // Matches the extension in any case and includes hidden files, while a folder named like a
    // match, other extensions and names where the extension is not last are skipped.
    QStringList flach = DateienSuchen(dir.path(), {QStringLiteral(".txt")}, false);
    flach.sort();
    EXPECT_EQ(flach, (QStringList{basis + ".versteckt.txt", basis + "B.TXT", basis + "a.txt"}));

    // A trailing slash on the folder is accepted; two extensions give four matches, the .csv file
    // first.
    const QStringList zwei = DateienSuchen(basis, {QStringLiteral(".csv"), QStringLiteral(".txt")}, false);
    ASSERT_EQ(zwei.size(), 4);
    EXPECT_EQ(zwei[0], basis + "e.csv");

    // The five recursive results start with the files from subfolders, the deepest one first.
    const QStringList rekursiv = DateienSuchen(dir.path(), {QStringLiteral(".txt")}, true);
    ASSERT_EQ(rekursiv.size(), 5);
    EXPECT_EQ(rekursiv[0], basis + "sub/tief/t.Txt");
    EXPECT_EQ(rekursiv[1], basis + "sub/s.txt");
    // A missing folder yields an empty list, not an error.
    EXPECT_TRUE(
        DateienSuchen(dir.filePath(QStringLiteral("fehlt")), {QStringLiteral(".txt")}, true).isEmpty());
}

}  // namespace
