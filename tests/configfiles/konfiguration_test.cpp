/*
 * Exercises saving and loading the program's configuration record. KonfigurationSpeichern writes a
 * TKonfiguration to an ini file. KonfigurationLaden reads a file back into an existing record and
 * clamps the window geometry to the screen kBildschirm. KonfigurationAnwenden does the same work
 * for an IniDatei already in memory. Start builds the record the program has after start, and
 * Geladen loads a fixture over it, so every expectation is measured against those starting values.
 * The tests cover the byte layout of a new file, a full round trip, in-place updates of a
 * hand-edited file, and file errors that name the path and leave the file untouched.
 */
#include "settings/konfiguration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ohnehaengen.h"
#include "settings/ini.h"
#include "textfiles/textdatei.h"

using namespace quarnelo::settings;

namespace {

// The first two values are the limits for PB and PT, and for PH and PL. The third and fourth
// values are added to the window size to give the limits for PR and PO: for PB 800, PR may reach
// 800 + 16 = 816, and for PH 600, PO may reach 600 + 39 = 639.
const Bildschirm kBildschirm{1920, 1080, 16, 39};

QString Fixture(const char* name) {
    // QUARNELO_FIXTURES is a string literal, so the "/" is joined to it at compile time, and the
    // fixture name is appended at run time.
    return QStringLiteral(QUARNELO_FIXTURES "/") + QLatin1String(name);
}

QByteArray Bytes(const QString& pfad) {
    QFile f(pfad);
    // A file that cannot be opened yields the marker "<missing>" rather than an empty array, so a
    // failed open is visible in assertion output.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A record as the program has it after start, with "." as the locale's separator.
TKonfiguration Start() {
    TKonfiguration z;
    // The "." given here as the system separator is the value that choosing rb_dsys must bring
    // back after loading; RoundTripOfEveryField checks this at its end.
    z.optionen = Optionen::MitSystemtrenner(QLatin1Char('.'));
    return z;
}

TKonfiguration Geladen(const char* fixture, bool start = false) {
    TKonfiguration z = Start();
    // The last argument is the start flag. With true, maximized.qcf gives Tag 0 and the default
    // geometry. With false, the same file keeps PF set and Tag 1.
    KonfigurationLaden(Fixture(fixture), z, kBildschirm, start);
    return z;
}

TEST(KonfigurationSpeichern, NewFileHoldsTheDefaultLinesInOrder) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Auto.qcf"));
    KonfigurationSpeichern(pfad, Start());
    const QByteArray bytes = Bytes(pfad);
    // FF FE is the UTF-16 little-endian byte order mark, and an even byte count confirms that only
    // whole 16-bit units follow it.
    ASSERT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
    ASSERT_EQ(bytes.size() % 2, 0);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // Because the text ends with CRLF, the split leaves an empty last element; removeLast drops it
    // so only real lines are compared.
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    zeilen.removeLast();
    // PT, PL and PR lines are removed before the comparison, and the expected list has no entries
    // for them.
    zeilen.removeIf([](const QString& z) {
        return z.startsWith(QStringLiteral("PT=")) || z.startsWith(QStringLiteral("PL=")) ||
               z.startsWith(QStringLiteral("PR="));
    });
    // clang-format off
    const QStringList erwartet = {
        "[PBCH]", "cb_insmemo=0", "einheit_festhalten=0", "COL=130,50,100,60,120,",
        "[OPED]", "ed_sep=\" \"", "ed_ersteunit=/", "ed_sep_pe=-", "ed_sep_pa=",
        "[OPCH]", "cb_ersteunit=1", "cb_autopref=0", "cb_bruch=1",
        "[OPRB]", "rb_abk=1", "rb_einh=0", "rb_general=1", "rb_fixed=0", "rb_exponent=0", "rb_dsys=1",
        "rb_dcomma=0", "rb_dpunkt=0",
        "[OPCB]", "cb_stellen=6", "cb_exponent=3", "cb_fixed=18", "cb_general=3",
        "[SP]", "PF=0", "PB=517", "PH=514", "PO=68",
        "[AS]", "N=1", "A=0",
    };
    // clang-format on
    EXPECT_EQ(zeilen, erwartet);
}

// Every field is set away from its start value, saved, and loaded into a fresh start record, so a
// field that is not written or not read shows up as a mismatch.
TEST(KonfigurationSpeichern, RoundTripOfEveryField) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("x.qcf"));
    TKonfiguration z = Start();
    z.cb_insmemo = z.einheit_festhalten = true;
    z.spalten = {1, 2, 3, 4, 5};
    Optionen& o = z.optionen;
    // Separators with spaces, a non-ASCII arrow and a doubled slash check that the writer's
    // quoting and its UTF-16 encoding carry such text unchanged.
    o.ed_sep = QStringLiteral(" * ");
    o.ed_sep_pe = QString::fromUtf8("→");
    o.ed_sep_pa = QStringLiteral("a b");
    o.ed_ersteunit = QStringLiteral("//");
    o.cb_ersteunit = false;
    o.cb_autopref = true;
    o.cb_bruch = false;
    o.rb_abk = false;
    o.rb_einh = true;
    o.rb_general = false;
    o.rb_exponent = true;
    o.rb_dsys = false;
    o.rb_dcomma = true;
    o.cb_stellen = QStringLiteral("9");
    o.cb_exponent = QStringLiteral("2");
    // A non-numeric text in a number box must come back as the same text.
    o.cb_fixed = QStringLiteral("abc");
    o.cb_general = QStringLiteral("4");
    z.PB = 800;
    z.PH = 600;
    z.PT = 5;
    z.PL = -3;
    z.PR = 400;
    z.PO = 90;
    z.autosaveNie = false;
    z.autosaveImmer = true;
    KonfigurationSpeichern(pfad, z);

    TKonfiguration r = Start();
    KonfigurationLaden(pfad, r, kBildschirm, false);
    EXPECT_TRUE(r.cb_insmemo && r.einheit_festhalten);
    EXPECT_EQ(r.spalten, z.spalten);
    const Optionen& p = r.optionen;
    EXPECT_EQ(p.ed_sep, o.ed_sep);
    EXPECT_EQ(p.ed_sep_pe, o.ed_sep_pe);
    EXPECT_EQ(p.ed_sep_pa, o.ed_sep_pa);
    EXPECT_EQ(p.ed_ersteunit, o.ed_ersteunit);
    EXPECT_EQ(std::make_tuple(p.cb_ersteunit, p.cb_autopref, p.cb_bruch),
              std::make_tuple(false, true, false));
    EXPECT_EQ(std::make_tuple(p.rb_abk, p.rb_einh), std::make_tuple(false, true));
    EXPECT_EQ(std::make_tuple(p.rb_general, p.rb_fixed, p.rb_exponent), std::make_tuple(false, false, true));
    EXPECT_EQ(std::make_tuple(p.rb_dsys, p.rb_dcomma, p.rb_dpunkt), std::make_tuple(false, true, false));
    EXPECT_EQ(p.cb_fixed, QStringLiteral("abc"));
    // Loading also fills the derived fields. With cb_stellen "9", cb_exponent "2" and the exponent
    // radio chosen, Genauigkeit becomes 9 and Ziffern 2, and rb_dcomma gives ',' as
    // Dezimaltrenner.
    EXPECT_EQ(std::make_tuple(p.Genauigkeit, p.Ziffern, p.Dezimaltrenner), std::make_tuple(9, 2, QChar(',')));
    EXPECT_EQ(std::make_tuple(r.PB, r.PH, r.PT, r.PL, r.PR, r.PO), std::make_tuple(800, 600, 5, -3, 400, 90));
    EXPECT_EQ(std::make_tuple(r.autosaveNie, r.autosaveImmer), std::make_tuple(false, true));

    // A later file selecting the system separator restores the locale's.
    r.optionen.rb_dsys = true;
    r.optionen.rb_dcomma = false;
    // r came from Start, so after this reload the system separator "." must win over the ',' that
    // r held.
    KonfigurationSpeichern(pfad, r);
    KonfigurationLaden(pfad, r, kBildschirm, false);
    EXPECT_EQ(r.optionen.Dezimaltrenner, QChar('.'));
}

TEST(KonfigurationSpeichern, UpdatesAHandEditedFileInPlace) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("hand.qcf"));
    ASSERT_TRUE(QFile::copy(Fixture("hand_edited.qcf"), pfad));
    // The owner is given read and write rights so the save below can write, whatever rights the
    // copy received from the fixture.
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner);
    KonfigurationSpeichern(pfad, Start());
    const IniDatei ini = IniDatei::Laden(pfad);
    // Saving into an existing file keeps that file's ANSI encoding; it is not switched to the
    // UTF-16 used for new files.
    EXPECT_EQ(ini.kodierung(), quarnelo::textfiles::kAnsi);
    const QStringList z = ini.Zeilen();
    ASSERT_GE(z.size(), 10);
    // The first ten lines stay exactly as edited: the leading comment, the mixed-case key
    // Cb_InsMemo in its own spelling, the unknown key Notiz, the foreign section [Extra] and the
    // blank lines.
    EXPECT_EQ(z.mid(0, 10),
              (QStringList{"; Eigene Einstellungen", "[PBCH]", "Cb_InsMemo=0", "Notiz=bleibt stehen",
                           "einheit_festhalten=0", "COL=130,50,100,60,120,", "", "[Extra]", "foo=bar", ""}));
    // The existing [OPED] section is updated in place rather than appended a second time, and it
    // holds a single ed_sep line with the new value.
    EXPECT_EQ(z.count(QStringLiteral("[OPED]")), 1);
    EXPECT_EQ(z.filter(QStringLiteral("ed_sep=")), QStringList{QStringLiteral("ed_sep=\" \"")});
    // The raw bytes still begin with LF-only lines and no byte order mark, so the file's own line
    // ends survive the save.
    EXPECT_TRUE(Bytes(pfad).startsWith("; Eigene Einstellungen\n[PBCH]\nCb_InsMemo=0\n"));
}

TEST(KonfigurationSpeichern, FailuresNameTheFile) {
    QTemporaryDir dir;
    // The path runs through directories that do not exist, so the save cannot create the file.
    const QString fehlt = dir.filePath(QStringLiteral("kein/ordner/x.qcf"));
    try {
        KonfigurationSpeichern(fehlt, Start());
        FAIL() << "no error";
    } catch (const quarnelo::textfiles::DateiFehler& e) {
        EXPECT_TRUE(e.Meldung().startsWith(QStringLiteral("Cannot create file \"") + fehlt)) << e.what();
    }

    const QString pfad = dir.filePath(QStringLiteral("schreibgeschuetzt.qcf"));
    ASSERT_TRUE(QFile::copy(Fixture("hand_edited.qcf"), pfad));
    QFile::setPermissions(pfad, QFile::ReadOwner);
    const QByteArray vorher = Bytes(pfad);
    QFile probe(pfad);
    // If the process can open a read-only file for writing anyway, as with root rights, the error
    // case cannot be produced and the test is skipped.
    if (probe.open(QIODevice::ReadWrite)) GTEST_SKIP() << "read-only files are writable with these rights";
    try {
        KonfigurationSpeichern(pfad, Start());
        ADD_FAILURE() << "no error";
    } catch (const quarnelo::textfiles::DateiFehler& e) {
        EXPECT_EQ(e.Meldung(), QStringLiteral("Unable to write to ") + pfad);
    }
    // After the failed save, the content must match the bytes read before the attempt.
    EXPECT_EQ(Bytes(pfad), vorher);
}

TEST(KonfigurationLaden, MissingFileChangesNothing) {
    TKonfiguration z = Start();
    z.optionen.ed_sep = QStringLiteral("#");
    z.PB = 1;
    KonfigurationLaden(QStringLiteral("/nonexistent/x.qcf"), z, kBildschirm, true);
    EXPECT_EQ(z.optionen.ed_sep, QStringLiteral("#"));
    EXPECT_EQ(z.PB, 1);
    // A missing file leaves Tag at 1 even with the start flag set, so the start handling depends
    // on a file being read.
    EXPECT_EQ(z.Tag, 1);
    EXPECT_EQ(z.spalten, Start().spalten);
}

TEST(KonfigurationLaden, MixedCaseKeysAndQuotedValues) {
    const TKonfiguration m = Geladen("mixed_case.qcf");
    EXPECT_TRUE(m.cb_insmemo);
    EXPECT_TRUE(m.einheit_festhalten);
    EXPECT_EQ(m.optionen.ed_sep, QStringLiteral("->"));
    EXPECT_FALSE(m.optionen.cb_bruch);
    EXPECT_EQ(m.PB, 600);

    // The expected values keep leading spaces and quote characters, so loading must not trim or
    // strip them beyond the value's own quoting.
    const Optionen q = Geladen("quoted.qcf").optionen;
    EXPECT_EQ(q.ed_sep, QStringLiteral("  "));
    EXPECT_EQ(q.ed_ersteunit, QStringLiteral("|"));
    EXPECT_EQ(q.ed_sep_pe, QStringLiteral("\"a\""));
    EXPECT_EQ(q.ed_sep_pa, QStringLiteral("\""));
}

TEST(KonfigurationLaden, LaterRadioOfAGroupWins) {
    TKonfiguration z = Start();
    z.optionen.rb_general = false;
    z.optionen.rb_exponent = true;
    // The start record has the exponent radio chosen, so the fixed choice expected below can only
    // come from the file.
    z.optionen.EinheitenWechsel();
    KonfigurationLaden(Fixture("two_radios.qcf"), z, kBildschirm, false);
    const Optionen& o = z.optionen;
    EXPECT_EQ(std::make_tuple(o.rb_general, o.rb_fixed, o.rb_exponent), std::make_tuple(false, true, false));
    EXPECT_EQ(std::make_tuple(o.Genauigkeit, o.Ziffern), std::make_tuple(10, 2));
    EXPECT_EQ(std::make_tuple(o.rb_dsys, o.rb_dcomma, o.rb_dpunkt), std::make_tuple(false, true, false));
    EXPECT_EQ(o.Dezimaltrenner, QChar(','));
    // Both radios of the unit group switched off: the group keeps its choice.
    EXPECT_EQ(std::make_tuple(o.rb_abk, o.rb_einh), std::make_tuple(true, false));
}

TEST(KonfigurationLaden, ColumnWidthsNeedMoreThanFourParts) {
    // A COL line with too few parts leaves the default widths in place; a line with enough parts
    // replaces all five.
    EXPECT_EQ(Geladen("col_short.qcf").spalten, Start().spalten);
    EXPECT_EQ(Geladen("col_parts.qcf").spalten, (QVector<int>{10, 50, 30, 40, 120}));
}

TEST(KonfigurationLaden, GeometryWithinTheScreen) {
    const TKonfiguration g = Geladen("geometry.qcf");
    EXPECT_FALSE(g.PF);
    EXPECT_EQ(g.PB, 517);  // wider than the screen
    EXPECT_EQ(g.PH, 600);
    EXPECT_EQ(g.PT, 0);  // below the screen
    EXPECT_EQ(g.PL, -20);
    EXPECT_EQ(g.PR, 0);    // wider than the window
    EXPECT_EQ(g.PO, 600);  // within the window's 600 + 39
    EXPECT_FALSE(g.autosaveNie);
    EXPECT_TRUE(g.autosaveImmer);

    // Values as large as the screen, or as the window's outer size, are applied;
    // one more is not.
    struct F {
        const char* sp;
        int PB, PH, PT, PL, PR, PO;
    };
    // Each row holds the [SP] lines and the expected PB, PH, PT, PL, PR and PO. Values equal to
    // the screen limits are kept, and one more falls back to the defaults 517, 514, 0 and 0. PR
    // 816 and PO 639 are exactly PB + 16 and PH + 39, while 817 and 640 reset to 0 and 68. With
    // PF=1, PR and PO are measured against the screen, 1920 by 1080, instead.
    const F faelle[] = {
        {"PB=1920\nPH=1080\nPT=1080\nPL=1920", 1920, 1080, 1080, 1920, 0, 68},
        {"PB=1921\nPH=1081\nPT=1081\nPL=1921", 517, 514, 0, 0, 0, 68},
        {"PB=800\nPH=600\nPR=816\nPO=639", 800, 600, 0, 0, 816, 639},
        {"PB=800\nPH=600\nPR=817\nPO=640", 800, 600, 0, 0, 0, 68},
        {"PF=1\nPR=1920\nPO=1080", 517, 514, 0, 0, 1920, 1080},
        {"PF=1\nPR=1921\nPO=1081", 517, 514, 0, 0, 0, 68},
    };
    for (const F& f : faelle) {
        TKonfiguration z = Start();
        // The lines are joined with plain LF and parsed in memory, so only the applying step is
        // tested, without any file access.
        KonfigurationAnwenden(IniDatei::AusBytes(QByteArray("[SP]\n") + f.sp), z, kBildschirm, false);
        EXPECT_EQ(std::make_tuple(z.PB, z.PH, z.PT, z.PL, z.PR, z.PO),
                  std::make_tuple(f.PB, f.PH, f.PT, f.PL, f.PR, f.PO))
            << f.sp;
    }

    const TKonfiguration s = Geladen("maximized.qcf", true);
    EXPECT_EQ(s.Tag, 0);
    EXPECT_EQ(std::make_tuple(s.PB, s.PH, s.PT, s.PL), std::make_tuple(517, 514, 0, 0));
    const TKonfiguration n = Geladen("maximized.qcf", false);
    EXPECT_TRUE(n.PF);
    EXPECT_EQ(n.Tag, 1);
    EXPECT_EQ(n.PB, 517);
}

TEST(KonfigurationSpeichern, RefusesAFileItCannotReadAndLoadingItChangesNothing) {
    QTemporaryDir dir;
    const QString nurSchreiben = dir.filePath(QStringLiteral("nur_schreiben.qcf"));
    ASSERT_TRUE(QFile::copy(Fixture("hand_edited.qcf"), nurSchreiben));
    QFile::setPermissions(nurSchreiben, QFile::WriteOwner);
    const QString fifo = dir.filePath(QStringLiteral("fifo.qcf"));
    // A named pipe with owner rights 0600: opening it for reading blocks until a writer appears,
    // so both calls below run through OhneHaengen with a label.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString gross = dir.filePath(QStringLiteral("gross.qcf"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("[SP]\r\nPB=300\r\n") > 0);
        // The file is grown to one byte past kGroessteDatei so that it exceeds the size limit,
        // which gives the expected 64 MiB message.
        ASSERT_TRUE(f.resize(quarnelo::textfiles::kGroessteDatei + 1));
    }
    struct F {
        QString pfad;
        const char* ursache;
    };
    const F faelle[] = {
        {nurSchreiben, "Permission denied"},
        {fifo, "Not a regular file."},
        {gross, "The file is larger than 64 MiB."},
    };
    for (const F& f : faelle) {
        // With root rights (the unprivileged run repeats this test) every file is readable.
        if (f.pfad == nurSchreiben && ::access(QFile::encodeName(f.pfad).constData(), R_OK) == 0) continue;
        const QFileInfo vorher(f.pfad);
        TKonfiguration z = Start();
        z.PB = 1;
        OhneHaengen("KonfigurationLaden", [&] { KonfigurationLaden(f.pfad, z, kBildschirm, false); });
        // Loading rejects the file before applying anything, so the marker value 1 stays in PB.
        EXPECT_EQ(z.PB, 1) << f.ursache;
        try {
            OhneHaengen("KonfigurationSpeichern", [&] { KonfigurationSpeichern(f.pfad, z); });
            ADD_FAILURE() << "no error: " << f.ursache;
        } catch (const quarnelo::textfiles::DateiFehler& e) {
            // The save reports "Cannot open file" with the cause, because it must read the
            // existing file before writing to it.
            EXPECT_EQ(e.Meldung(),
                      QStringLiteral("Cannot open file \"%1\". %2").arg(f.pfad, QLatin1String(f.ursache)));
        }
        const QFileInfo nachher(f.pfad);
        // File type, size and modification time are compared, so a save that truncated or touched
        // the file would fail here.
        EXPECT_EQ(std::make_tuple(nachher.isFile(), nachher.size(), nachher.lastModified()),
                  std::make_tuple(vorher.isFile(), vorher.size(), vorher.lastModified()))
            << f.ursache;
    }
}

}  // namespace
