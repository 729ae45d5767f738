/*
 * Tests IniDatei's reading, writing and encoding. Reading covers quoted and bare text, integers in
 * decimal and hex, and booleans, with the default used when a value does not parse. Sections and
 * keys match without regard to case, and only the first match counts. Writing replaces a line in
 * place or appends to its section or to the file, and leaves every other line as it was. Files
 * without a byte order mark are ANSI, new files are written as UTF-16LE, and UTF-8 and UTF-16BE
 * files keep their mark.
 */
#include "settings/ini.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "textfiles/textdatei.h"

using quarnelo::settings::IniDatei;

namespace {

// Bytes without a byte order mark, which IniDatei reads as ANSI.
IniDatei Ansi(const char* text) {
    return IniDatei::AusBytes(QByteArray(text));
}

// Outer blanks are trimmed. A pair of matching quotes of either kind is stripped, and the blanks
// inside it are kept. A quote without its partner stays in the text. An integer with trailing
// characters, or an empty value, gives the default. Any number other than 0 is true, and text that
// is not a number gives the default.
TEST(IniDatei, ReadsTheValueForms) {
    const IniDatei ini = Ansi(
        "[S]\r\n"
        "t1=  Wert mit Blanks  \r\n"
        "t2=\" x \"\r\n"
        "t3='y'\r\n"
        "t4=\"\"\r\n"
        "t5=\"halb\r\n"
        "t6=\"a'\r\n"
        "t7=\r\n"
        "i1=42\r\n"
        "i2=0x1F\r\n"
        "i3=-7\r\n"
        "i4=12abc\r\n"
        "b0=0\r\n"
        "b2=2\r\n"
        "bx=ja\r\n");
    struct T {
        const char* key;
        const char* wert;
    };
    for (const T& t : {T{"t1", "Wert mit Blanks"}, T{"t2", " x "}, T{"t3", "y"}, T{"t4", ""},
                       T{"t5", "\"halb"}, T{"t6", "\"a'"}, T{"t7", ""}})
        EXPECT_EQ(ini.LeseText(QStringLiteral("S"), QLatin1String(t.key), QStringLiteral("?")),
                  QLatin1String(t.wert))
            << t.key;
    EXPECT_EQ(ini.LeseText(QStringLiteral("S"), QStringLiteral("fehlt"), QStringLiteral("?")),
              QStringLiteral("?"));
    EXPECT_EQ(ini.LeseGanzzahl(QStringLiteral("S"), QStringLiteral("i1"), 0), 42);
    EXPECT_EQ(ini.LeseGanzzahl(QStringLiteral("S"), QStringLiteral("i2"), 0), 31);
    EXPECT_EQ(ini.LeseGanzzahl(QStringLiteral("S"), QStringLiteral("i3"), 0), -7);
    EXPECT_EQ(ini.LeseGanzzahl(QStringLiteral("S"), QStringLiteral("i4"), 5), 5);
    EXPECT_EQ(ini.LeseGanzzahl(QStringLiteral("S"), QStringLiteral("t7"), 5), 5);
    EXPECT_FALSE(ini.LeseBool(QStringLiteral("S"), QStringLiteral("b0"), true));
    EXPECT_TRUE(ini.LeseBool(QStringLiteral("S"), QStringLiteral("b2"), false));
    EXPECT_TRUE(ini.LeseBool(QStringLiteral("S"), QStringLiteral("bx"), true));
    EXPECT_FALSE(ini.LeseBool(QStringLiteral("S"), QStringLiteral("bx"), false));
}

// A section header may have blanks around its name and text after ']'. Lines before the first
// section and comment lines are never found. Of KeY and key, the first one wins.
TEST(IniDatei, MatchesSectionsAndKeysWithoutRegardToCase) {
    const IniDatei ini = Ansi(
        "k=ohne Sektion\r\n"
        "; k=Kommentar\r\n"
        " [ Abc ] Rest\r\n"
        "  KeY = eins\r\n"
        "key=zwei\r\n"
        "[Andere]\r\n"
        "nur=hier\r\n"
        "[ABC]\r\n"
        "spaet=drei\r\n");
    EXPECT_EQ(ini.Lesen(QStringLiteral("abc"), QStringLiteral("key")), QStringLiteral("eins"));
    EXPECT_EQ(ini.Lesen(QStringLiteral("aBC"), QStringLiteral("nur")), std::nullopt);
    EXPECT_EQ(ini.Lesen(QStringLiteral("andere"), QStringLiteral("NUR")), QStringLiteral("hier"));
    // Only the first of two sections of one name is consulted.
    EXPECT_EQ(ini.Lesen(QStringLiteral("abc"), QStringLiteral("spaet")), std::nullopt);
    EXPECT_EQ(ini.Lesen(QString(), QStringLiteral("k")), std::nullopt);
}

// X keeps its spelling from the file but loses its blanks, and the untouched lines keep their LF
// endings. New keys go after the last key of their section, before the blank line, and end in
// CRLF. A new section goes at the end, and Y=2 gains the CRLF it lacked.
TEST(IniDatei, WritesInPlaceAndKeepsEveryOtherLine) {
    IniDatei ini = Ansi("; Kopf\n[A]\nX = 1\nfremd=bleibt\n\n[B]\nY=2");
    ini.Schreiben(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("neu"));
    ini.Schreiben(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
    ini.Schreiben(QStringLiteral("B"), QStringLiteral("w"), QStringLiteral("4"));
    ini.Schreiben(QStringLiteral("C"), QStringLiteral("v"), QStringLiteral("5"));
    EXPECT_EQ(ini.ZuBytes(), QByteArray("; Kopf\n[A]\nX=neu\nfremd=bleibt\nz=3\r\n\n[B]\nY=2\r\nw=4\r\n"
                                        "[C]\r\nv=5\r\n"));
    EXPECT_EQ(ini.kodierung(), quarnelo::textfiles::kAnsi);
}

// Text is quoted only when it has blanks at its edges or control characters. Inner blanks and the
// empty string are written bare. A value that already sits in quotes is written as it is.
TEST(IniDatei, QuotesTextWithOuterBlanksOrControls) {
    IniDatei ini;
    struct T {
        QString wert, zeile;
    };
    const T faelle[] = {
        {QStringLiteral(" "), QStringLiteral("k=\" \"")},
        {QStringLiteral("a b"), QStringLiteral("k=a b")},
        {QStringLiteral("a "), QStringLiteral("k=\"a \"")},
        {QStringLiteral("\ta"), QStringLiteral("k=\"\ta\"")},
        {QString(), QStringLiteral("k=")},
        {QStringLiteral("\"x\""), QStringLiteral("k=\"x\"")},
    };
    for (const T& t : faelle) {
        ini.SchreibeText(QStringLiteral("S"), QStringLiteral("k"), t.wert);
        EXPECT_EQ(ini.Zeilen().last(), t.zeile);
        const QString zurueck = IniDatei::AusBytes(ini.ZuBytes())
                                    .LeseText(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("?"));
        // A value enclosed in quotes of its own loses them on the way.
        EXPECT_EQ(zurueck, t.wert == QStringLiteral("\"x\"") ? QStringLiteral("x") : t.wert);
    }
}

// Loading a path that does not exist gives a file that is saved with FF FE and UTF-16LE text, with
// CRLF after each line. A UTF-8 mark, or a FE FF big-endian one, survives a write and a reread.
TEST(IniDatei, NewFileIsUtf16LittleEndian) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("neu.ini"));
    IniDatei ini = IniDatei::Laden(pfad);
    ini.Schreiben(QStringLiteral("S"), QStringLiteral("k"), QString::fromUtf8("Maß"));
    ini.Speichern(pfad);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QStringLiteral("[S]\r\nk=") + QString::fromUtf8("Maß") + QStringLiteral("\r\n");
    EXPECT_EQ(f.readAll(), QByteArray("\xFF\xFE", 2) +
                               QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
    // UTF-8 and big-endian files keep their encoding.
    for (const QByteArray& mark : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xFE\xFF")}) {
        IniDatei i = IniDatei::AusBytes(
            mark + (mark.size() == 3 ? QByteArray("[S]\r\n") : QByteArray("\0[\0S\0]", 6)));
        i.Schreiben(QStringLiteral("S"), QStringLiteral("k"), QString::fromUtf8("ü"));
        EXPECT_EQ(IniDatei::AusBytes(i.ZuBytes()).Lesen(QStringLiteral("s"), QStringLiteral("K")),
                  QString::fromUtf8("ü"));
        EXPECT_TRUE(i.ZuBytes().startsWith(mark));
    }
}

}  // namespace
