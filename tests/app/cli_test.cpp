// Runs the real quarnelo binary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Exit code and both output streams of one run of the binary, each stream decoded as UTF-8.
struct Lauf {
    int code;
    QString out, err;
};

// Starts the built binary with the given arguments, environment and, if given, working directory.
// Writes eingabe to its standard input and then waits up to 60 seconds. The folder and environment
// parameters let the language tests control marker files and the locale.
Lauf Starte(const QStringList& args, const QByteArray& eingabe = {}, const QString& ordner = {},
            const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
    p.start(QStringLiteral(QUARNELO_BIN), args);
    p.write(eingabe);
    // Closing the write channel gives the child end of file. Commands that read lines from
    // standard input would otherwise wait for more input until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Cli, EvalPrintsTheFormattedValue) {
    struct F {
        QStringList args;
        int code;
        const char* out;
    };
    // The separator option sets the decimal mark for both input and output. "--" ends the options,
    // so "-2^2" is taken as a term, and its result -4 shows that the power binds before the minus.
    // "1/3" is printed as a fraction, and unparseable terms exit with 2 and print nothing.
    const F faelle[] = {
        {{"eval", "--separator", ",", "2*(3+PI)"}, 0, "12,2832\n"},
        {{"eval", "--separator", ".", "2*(3+PI)"}, 0, "12.2832\n"},
        {{"eval", "1/3"}, 0, "1/3\n"},
        {{"eval", "--", "-2^2"}, 0, "-4\n"},
        {{"eval", "--separator", ",", "--x", "20", "x+273,15"}, 0, "293,15\n"},
        {{"eval", "--separator", ",", "1,5e3"}, 0, "1500\n"},
        {{"eval", "abc"}, 2, ""},
        {{"eval", "2*"}, 2, ""},
    };
    for (const F& f : faelle) {
        Lauf l = Starte(f.args);
        // The joined arguments and standard error are streamed into the failure text, so a failing
        // case names itself.
        EXPECT_EQ(l.code, f.code) << f.args.join(' ').toStdString() << l.err.toStdString();
        EXPECT_EQ(l.out, QString::fromUtf8(f.out)) << f.args.join(' ').toStdString();
    }
    // With ',' as separator, "1,2,3" parses as no number, yet it exits with 1 rather than the 2 of
    // an unparseable term, and the message quotes the input.
    Lauf l = Starte({"eval", "--separator", ",", "1,2,3"});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.err, QStringLiteral("quarnelo eval: '1,2,3' is not a valid floating point value\n"));
    EXPECT_EQ(Starte({"eval", "FAK(2000)"}).code, 1);
    // Negative values need no "--".
    EXPECT_EQ(Starte({"eval", "--separator", ",", "-2,5"}).out, QStringLiteral("-2,5\n"));
}

// The window shows 0 where a value does not exist; the command line prints no
// such number: every command refuses it with exit code 1.
TEST(Cli, ValuesThatDoNotExistAreAnErrorNotZero) {
    // One shared message for every result that does not exist; each command puts its own "quarnelo
    // NAME: " before it.
    const QString meldung = QStringLiteral(
        "the result does not exist (a division by zero, a root, logarithm or arc function outside its "
        "domain, or a power beyond the range)\n");
    // Every term must exit with 1, leave standard output empty and put only the message on
    // standard error.
    for (const char* term :
         {"1/0", "0/0", "sqrt(-1)", "ln(0)", "ln(-5)", "(-8)^(1/3)", "10^5000", "ARCSIN(2)"}) {
        const Lauf l = Starte({"eval", "--", term});
        EXPECT_EQ(l.code, 1) << term;
        EXPECT_EQ(l.out, QString()) << term;
        EXPECT_EQ(l.err, QStringLiteral("quarnelo eval: ") + meldung) << term;
    }
    // 0^0 is the boundary case that still yields a value: 1.
    EXPECT_EQ(Starte({"eval", "0^0"}).out, QStringLiteral("1\n"));
    Lauf l = Starte({"convert", "--lang", "en", "1/0", "m", "ft"});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.out, QString());
    EXPECT_EQ(l.err, QStringLiteral("quarnelo convert: ") + meldung);
    // a formula of the catalog outside its domain: no magnitude has zero energy
    l = Starte({"convert", "--lang", "en", "--category", "energy", "0", "J", "Magnitude Richter Scale"});
    EXPECT_EQ(l.code, 1) << l.out.toStdString();
    // In batch mode a failing line becomes an "error\tline N:" row in standard output, at the
    // place of its result. The next line is still converted, and the exit code is 1.
    l = Starte({"convert", "--batch", "--lang", "en", "--separator", "."},
               "length\t1/0\tm\tft\nlength\t1\tm\tcm\n");
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.out, QStringLiteral("error\tline 1: ") + meldung +
                         QStringLiteral("100\t\tCentimetre (cm), Metric\n"));
}

// Both marks read as decimal separators; where the other mark stands before
// exactly three digits, it most likely groups thousands, and the value is refused.
TEST(Cli, AThousandsGroupOfTheOtherConventionIsRefusedNotReadAsDecimals) {
    struct F {
        const char* sep;
        const char* wert;
        const char* out;  // "" for refused
    };
    // Each case is separator, input and expected output. With '.', "1,000" is refused because ','
    // stands before exactly three digits, while "1,2345" and "1,5" are read as decimals. The
    // chosen separator itself is never refused: "1.125" with '.' gives 1.125.
    const F faelle[] = {
        {".", "1,000", ""},          {".", "12,345", ""},       {".", "2*1,000", ""},
        {",", "1.000", ""},          {",", "1.125", ""},        {".", "1.125", "1.125\n"},
        {",", "1,125", "1,125\n"},   {".", "0,125", "0.125\n"}, {".", "1,5", "1.5\n"},
        {".", "1,2345", "1.2345\n"}, {",", "1000", "1000\n"},
    };
    for (const F& f : faelle) {
        const Lauf l = Starte({"eval", "--separator", f.sep, "--", f.wert});
        EXPECT_EQ(l.out, QString::fromUtf8(f.out)) << f.wert << " " << l.err.toStdString();
        // The exit code follows from the expected output: an empty string means refusal with code
        // 2.
        EXPECT_EQ(l.code, *f.out ? 0 : 2) << f.wert;
    }
    // convert refuses the same input with the same code, and its message names the mark and the
    // separator to write instead.
    const Lauf l = Starte({"convert", "--lang", "en", "--separator", ".", "1,000", "m", "ft"});
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(l.err,
              QStringLiteral("quarnelo convert: '1,000' is ambiguous: ',' before three digits may group "
                             "thousands; write the number without it, with '.' for decimals\n"));
}

TEST(Cli, EvalReadsOneTermALineFromStandardInputWithoutATerm) {
    // A blank line stays blank, so that results and input lines stay in step.
    Lauf l = Starte({"eval", "--separator", "."}, "2*3\r\nabc\n\n1/3\n");
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.out, QStringLiteral("6\nerror\tline 2: 'abc' is not a value\n\n1/3\n"));
    // Without a separator option a plain term still evaluates line by line.
    EXPECT_EQ(Starte({"eval"}, "1+1\n").out, QStringLiteral("2\n"));
}

TEST(Cli, ConvertsThroughTheBaseUnit) {
    // Every unit after the first target gets its own output line: value, prefix column, display
    // text. The prefix column stays empty when no prefix applies.
    Lauf l = Starte({"convert", "--lang", "en", "--separator", ",", "20", "Celsius", "Fahrenheit", "Kelvin"});
    ASSERT_EQ(l.code, 0) << l.err.toStdString();
    QStringList zeilen = l.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("68\t\tFahrenheit"))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("293,15\t\tKelvin"))) << zeilen[1].toStdString();

    // --auto-prefix picks the prefix: -5000 m becomes -5 with kilo in the second column. "--" is
    // needed because the value starts with a minus.
    l = Starte({"convert", "--lang", "en", "--separator", ".", "--category", "length", "--auto-prefix", "--",
                "-5000", "m", "m"});
    ASSERT_EQ(l.code, 0) << l.err.toStdString();
    EXPECT_TRUE(l.out.startsWith(QStringLiteral("-5\tk Kilo (*1000)\tMetre (m), Metric")))
        << l.out.toStdString();

    // With --prefix k the value 1 comes out as 1000 metres, so the prefix applies to the given
    // value. German display texts resolve under --lang de.
    l = Starte({"convert", "--lang", "de", "--separator", ",", "--prefix", "k", "--category", "length", "1",
                "Meter (m), Metrisch", "Meter (m), Metrisch"});
    EXPECT_TRUE(l.out.startsWith(QStringLiteral("1000\t"))) << l.out.toStdString() << l.err.toStdString();
}

TEST(Cli, RefusesUnknownUnitsAndBadArgumentsOnStandardError) {
    // An unknown unit exits with 2, leaves standard output empty and points to the search command.
    Lauf l = Starte({"convert", "--lang", "en", "1", "Metre", "Frobnitz"});
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(l.out, QString());
    EXPECT_EQ(l.err,
              QStringLiteral(
                  "quarnelo convert: unknown unit 'Frobnitz' (quarnelo search TEXT finds units by name)\n"));
    l = Starte({"convert", "--bogus", "1", "a", "b"});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(l.err.startsWith(QStringLiteral("quarnelo convert: Unknown option 'bogus'")))
        << l.err.toStdString();
    EXPECT_EQ(Starte({"units", "--filter"}).err,
              QStringLiteral("quarnelo units: Missing value after '--filter'.\n"));
    // Echoed input is cut to a readable length and shows control bytes and broken UTF-8.
    l = Starte({"convert", "--lang", "en", "1", QString(200, QLatin1Char('x')), "m"});
    EXPECT_EQ(l.err, QStringLiteral("quarnelo convert: unknown unit '") + QString(60, QLatin1Char('x')) +
                         QStringLiteral("...' (quarnelo search TEXT finds units by name)\n"));
    // A 500-digit tail is cut as well: the message keeps its start, ends with "..." and stays
    // under 230 characters.
    l = Starte({"eval", "--separator", ",", QStringLiteral("1,2,") + QString(500, QLatin1Char('3'))});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(l.err.startsWith(QStringLiteral("quarnelo eval: '1,2,333"))) << l.err.toStdString();
    EXPECT_TRUE(l.err.endsWith(QStringLiteral("...\n"))) << l.err.toStdString();
    EXPECT_LT(l.err.size(), 230);
    // The control byte is shown as the escape "\x01", and the byte that is not valid UTF-8 is
    // shown as U+FFFD.
    l = Starte({"eval", QString::fromUtf8("a\x01\xC3")});
    EXPECT_EQ(l.err, QStringLiteral("quarnelo eval: 'a\\x01\uFFFD' is not a value\n")) << l.err.toStdString();
}

TEST(Cli, BatchNamesTheLineOfEveryFailureAndExitsWithOne) {
    Lauf l = Starte({"convert", "--batch", "--lang", "en", "--separator", "."},
                    "length\t5\tMetre\tCentimetre\nlength\tabc\tMetre\tCentimetre\nnope\t1\ta\tb\n"
                    "temperature\t20\tCelsius\tKelvin\n\t1\tmile\tkm\nlength\t1\n"
                    "area\t1\tMu (市亩/畝) \\t (市亩), Chinese\tm²\n");
    EXPECT_EQ(l.code, 1);
    QStringList z = l.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(z.size(), 7) << l.out.toStdString();
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("500\t\tCentimetre"))) << z[0].toStdString();
    EXPECT_EQ(z[1], QStringLiteral("error\tline 2: 'abc' is not a value"));
    EXPECT_EQ(z[2], QStringLiteral("error\tline 3: unknown category 'nope' (see quarnelo categories)"));
    EXPECT_TRUE(z[3].startsWith(QStringLiteral("293.15\t"))) << z[3].toStdString();
    // An empty key: the category is found from the units.
    EXPECT_EQ(z[4], QStringLiteral("1.60934\t\tKilometre (km), Metric"));
    EXPECT_EQ(z[5], QStringLiteral("error\tline 6: expected KEY<TAB>VALUE<TAB>FROM<TAB>TO"));
    // \t in a field stands for the tab of a display text.
    EXPECT_TRUE(z[6].startsWith(QStringLiteral("666.6"))) << z[6].toStdString();
    EXPECT_EQ(l.err, QStringLiteral("quarnelo convert: 3 batch line(s) failed\n"));
}

// Writing to /dev/full fails with "no space". Each command must notice this, exit with 1 and say
// so on standard error instead of ending with 0.
TEST(Cli, OutputThatCannotBeWrittenIsAnError) {
    for (const QStringList& args : {QStringList{"dump"}, QStringList{"eval", "1"}, QStringList{"--help"}}) {
        QProcess p;
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(QUARNELO_BIN), args);
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 1) << args.join(' ').toStdString();
        EXPECT_TRUE(
            QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("cannot write the output")));
    }
}

TEST(Cli, ListsCategoriesUnitsAndTheDump) {
    Lauf l = Starte({"categories", "--lang", "en"});
    QStringList z = l.out.split('\n', Qt::SkipEmptyParts);
    // One line for each category, each with index, key and display text; the first is length at
    // index 0.
    ASSERT_EQ(z.size(), 33);
    EXPECT_EQ(z[0], QStringLiteral("0\tlength\tLength (Metre, m)"));
    l = Starte({"units", "temperature", "--lang", "de"});
    EXPECT_TRUE(l.out.startsWith(QStringLiteral("Celsius (°C), Skalen\n")));
    l = Starte({"units", "length", "--lang", "en", "--filter", "metric"});
    EXPECT_EQ(l.out.split('\n', Qt::SkipEmptyParts).size(), 26);
    l = Starte({"dump", "--lang", "en"});
    z = l.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(z[0],
              QStringLiteral("category\tlanguage\tindex\tgroup\tname\tabbreviation\tfactor\tbase_value"));
    // Every dump line has exactly seven tabs, so eight columns, to match the header.
    EXPECT_EQ(z.size(), 4728 + 1);  // the header and every unit of the English lists
    // ASSERT inside the loop stops at the first malformed line instead of reporting every line.
    for (const QString& zeile : z) ASSERT_EQ(zeile.count('\t'), 7) << zeile.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("length\ten\t12\tInternational\tInch/Zoll\tin\tINCH\t0.0254")));
}

TEST(Cli, MarkerFilesThenTheLocaleChooseTheLanguage) {
    QTemporaryDir d;
    QProcessEnvironment englisch = QProcessEnvironment::systemEnvironment();
    // LC_ALL is removed so that LANG and LC_MESSAGES decide. In the second environment LC_MESSAGES
    // is German and wins over the English LANG.
    englisch.remove(QStringLiteral("LC_ALL"));
    englisch.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    QProcessEnvironment deutsch = englisch;
    deutsch.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("de_DE.UTF-8"));
    const QString laenge = QStringLiteral("0\tlength\tLength (Metre, m)");
    EXPECT_TRUE(Starte({"categories"}, {}, d.path(), englisch).out.contains(laenge));
    EXPECT_FALSE(Starte({"categories"}, {}, d.path(), deutsch).out.contains(laenge));
    // An empty file named "en" in the working directory overrides a German locale.
    QFile en(d.filePath(QStringLiteral("en")));
    ASSERT_TRUE(en.open(QIODevice::WriteOnly));
    en.close();
    EXPECT_TRUE(Starte({"categories"}, {}, d.path(), deutsch).out.contains(laenge));
    // With both "de" and "en" present, German wins even under an English locale.
    QFile de(d.filePath(QStringLiteral("de")));
    ASSERT_TRUE(de.open(QIODevice::WriteOnly));
    de.close();
    EXPECT_TRUE(
        Starte({"categories"}, {}, d.path(), englisch).out.contains(QStringLiteral("Länge (Meter, m)")));
    // A marker in the program folder (the per-user data folder of an installed
    // program) counts as one in the working directory.
    QTemporaryDir leer, programm;
    QFile pen(programm.filePath(QStringLiteral("en")));
    ASSERT_TRUE(pen.open(QIODevice::WriteOnly));
    pen.close();
    // The empty folder has no marker, so the German locale decides again until --program-dir
    // points at the folder with "en".
    EXPECT_FALSE(Starte({"categories"}, {}, leer.path(), deutsch).out.contains(laenge));
    EXPECT_TRUE(Starte({"categories", "--program-dir", programm.path()}, {}, leer.path(), deutsch)
                    .out.contains(laenge));
}

TEST(Cli, HelpDescribesEveryCommandAndVersionNamesTheRelease) {
    const QString hilfe = Starte({"--help"}).out;
    for (const char* c : {"eval", "categories", "units", "convert", "search", "dump", "export-html"}) {
        // Each command must appear in the general help as a line indented by two spaces. Its own
        // --help must exit with 0 and begin with its usage line.
        EXPECT_TRUE(hilfe.contains(QStringLiteral("\n  ") + c + QLatin1Char(' '))) << c;
        Lauf l = Starte({c, "--help"});
        EXPECT_EQ(l.code, 0);
        EXPECT_TRUE(l.out.startsWith(QStringLiteral("Usage: quarnelo ") + c)) << c;
    }
    const Lauf v = Starte({"--version"});
    EXPECT_EQ(v.code, 0);
    // The version line must be exactly three dot-separated numbers after the program name, then a
    // line break.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^quarnelo \\d+\\.\\d+\\.\\d+\n$")).match(v.out).hasMatch())
        << v.out.toStdString();
}

// Names with tabs, line breaks and backslashes keep every TSV line in its columns.
TEST(Cli, TabsLineBreaksAndBackslashesAreEscapedInEveryTsvOutput) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkpath(QStringLiteral("Units")));
    // The file name, tab included, becomes a user category. The line holds a name, an
    // abbreviation, a group and the factor 2, each with a backslash.
    QFile f(d.filePath(QStringLiteral("Units/Tab\tKat.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Back\\slash\tb\\s\tGrup\\pe\t2\r\n");
    f.close();
    const QString dir = d.path();
    struct Fall {
        QStringList args;
        QString zeile;
    };
    // In the expected lines a tab inside a field is written as "\t" and a backslash is doubled.
    // The user category follows the built-in ones at index 33. In the dump the factor 2 appears in
    // both the factor and the base value column.
    const Fall faelle[] = {
        {{"categories", "--lang", "en"}, QStringLiteral("33\ttab\\tkat\tTab\\tKat")},
        {{"units", "Tab\tKat"}, QStringLiteral("Back\\\\slash (b\\\\s), Grup\\\\pe")},
        {{"dump", "--lang", "de"},
         QStringLiteral("tab\\tkat\tde\t0\tGrup\\\\pe\tBack\\\\slash\tb\\\\s\t2\t2")},
        {{"units", "area", "--lang", "en", "--filter", "市亩"},
         QStringLiteral("Mu (市亩/畝) \\t (市亩), Chinese")},
        {{"search", "Back\\slash"}, QStringLiteral("tab\\tkat\tBack\\\\slash (b\\\\s), Grup\\\\pe\t2")},
    };
    for (const Fall& fall : faelle) {
        // --program-dir makes each command read the user file. Splitting on '\n' compares whole
        // rows. On failure the last 300 characters are shown.
        const Lauf l = Starte(fall.args + QStringList{"--program-dir", dir});
        EXPECT_TRUE(l.out.split('\n').contains(fall.zeile))
            << fall.args.join(' ').toStdString() << "\n"
            << l.out.right(300).toStdString() << l.err.toStdString();
    }
}

TEST(Cli, FilesWhoseNamesAreNotUtf8AreNamedOnStandardErrorOnce) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkpath(QStringLiteral("Units")));
    const QByteArray name = QFile::encodeName(d.filePath(QStringLiteral("Units/"))) + "G\xE4rten.txt";
    // The raw open call takes the name bytes as they are: the 0xE4 byte makes the name invalid
    // UTF-8, which QFile could not produce from a QString. The guard removes the file again.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The temporary folder cannot remove a name it cannot decode.
    const auto entfernen = qScopeGuard([&] { ::unlink(name.constData()); });
    for (const QStringList& args : {QStringList{"categories"}, QStringList{"dump", "--lang", "en"}}) {
        const Lauf l = Starte(args + QStringList{"--program-dir", d.path()});
        EXPECT_EQ(l.code, 0);
        const QString meldung = QStringLiteral("quarnelo %1: skipped 'G\\xE4rten.txt' in ").arg(args[0]);
        // The skipped file must be named exactly once per run, with its undecodable byte written
        // as "\xE4".
        EXPECT_EQ(l.err.count(meldung), 1) << l.err.toStdString();
    }
}

// Collects the distinct long options, "--" followed by lowercase letters and hyphens. Because it
// is a set, order and repeats do not count.
QSet<QString> Optionen(const QString& text) {
    QSet<QString> s;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(text);
    while (it.hasNext()) s.insert(it.next().captured());
    return s;
}

TEST(Cli, ManPageAndHelpNameTheSameCommandsAndOptions) {
    QFile f(QStringLiteral(QUARNELO_MANPAGE));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString man = QString::fromUtf8(f.readAll());
    // Removing the font escapes and turning "\-" into "-" leaves the options as plain "--name"
    // text that the same pattern matches.
    man.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")))
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));

    QString hilfe = Starte({"--help"}).out;
    QStringList befehle;
    // Command lines of the help are indented by two spaces. Option lines, which start with "  -",
    // are left out, and the first word is the command.
    for (const QString& zeile : hilfe.split('\n'))
        if (zeile.startsWith(QStringLiteral("  ")) && !zeile.startsWith(QStringLiteral("  -")))
            befehle << zeile.trimmed().section(QLatin1Char(' '), 0, 0);
    ASSERT_EQ(befehle.size(), 7) << hilfe.toStdString();
    QStringList manBefehle;
    for (const QString& zeile : man.split('\n'))
        if (zeile.startsWith(QStringLiteral(".SS ")))
            manBefehle << zeile.mid(4).section(QLatin1Char(' '), 0, 0);
    // The man page must name the same seven commands as its ".SS" headings, in the same order.
    EXPECT_EQ(manBefehle, befehle);

    // Appending each command's own help compares the options of every command, not only the
    // general ones.
    for (const QString& b : befehle) hilfe += Starte({b, "--help"}).out;
    EXPECT_EQ(Optionen(man), Optionen(hilfe));
}

TEST(Cli, BashCompletionOffersCommandsOptionsCategoriesAndUnits) {
    // The shell function t fills COMP_WORDS with its arguments and points COMP_CWORD at the last
    // word. It then calls _quarnelo and prints each reply followed by '|', one line per call. %1
    // is the completion script and %2 the binary, passed as word 0.
    const QString skript = QStringLiteral(
                               "source '%1'\n"
                               "t() { COMP_WORDS=(\"$@\"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quarnelo;"
                               " printf '%s|' \"${COMPREPLY[@]}\"; echo; }\n"
                               "q='%2'\n"
                               "t \"$q\" con\n"
                               "t \"$q\" convert --cat\n"
                               "t \"$q\" units electricc\n"
                               "t \"$q\" convert --lang en --category temperature 1 Cel\n"
                               "t \"$q\" dump --lang b\n")
                               .arg(QStringLiteral(QUARNELO_COMPLETION), QStringLiteral(QUARNELO_BIN));
    QProcess p;
    p.start(QStringLiteral("bash"), {QStringLiteral("-c"), skript});
    // Asserting the finish makes a hanging shell fail the test instead of the test reading partial
    // output.
    ASSERT_TRUE(p.waitForFinished(60000));
    // Display texts come back escaped for the shell, with a backslash before spaces, parentheses
    // and commas. "electricc" offers two category keys, and "b" after --lang offers "both".
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()),
              QStringLiteral("convert|\n--category|\nelectriccurrent|electriccharge|\n"
                             "Celsius\\ \\(°C\\)\\,\\ Scales|\nboth|\n"))
        << p.readAllStandardError().toStdString();
}

}  // namespace
