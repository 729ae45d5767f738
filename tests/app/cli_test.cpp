// Runs the real quarnelo binary.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Lauf {
    int code;
    QString out, err;
};

Lauf Starte(const QStringList& args, const QByteArray& eingabe = {}, const QString& ordner = {}) {
    QProcess p;
    if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
    p.start(QStringLiteral(QUARNELO_BIN), args);
    p.write(eingabe);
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
        EXPECT_EQ(l.code, f.code) << f.args.join(' ').toStdString() << l.err.toStdString();
        EXPECT_EQ(l.out, QString::fromUtf8(f.out)) << f.args.join(' ').toStdString();
    }
    Lauf l = Starte({"eval", "--separator", ",", "1,2,3"});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.err, QStringLiteral("'1,2,3' is not a valid floating point value\n"));
    EXPECT_EQ(Starte({"eval", "FAK(2000)"}).code, 1);
}

TEST(Cli, ConvertsThroughTheBaseUnit) {
    Lauf l = Starte({"convert", "--lang", "en", "--separator", ",", "20", "Celsius", "Fahrenheit", "Kelvin"});
    ASSERT_EQ(l.code, 0) << l.err.toStdString();
    QStringList zeilen = l.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("68\t\tFahrenheit"))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("293,15\t\tKelvin"))) << zeilen[1].toStdString();

    l = Starte({"convert", "--lang", "en", "--separator", ".", "--category", "length", "--auto-prefix", "--",
                "-5000", "m", "m"});
    ASSERT_EQ(l.code, 0) << l.err.toStdString();
    EXPECT_TRUE(l.out.startsWith(QStringLiteral("-5\tk Kilo (*1000)\tMetre (m), Metric")))
        << l.out.toStdString();

    l = Starte({"convert", "--lang", "de", "--separator", ",", "--prefix", "k", "--category", "length", "1",
                "Meter (m), Metrisch", "Meter (m), Metrisch"});
    EXPECT_TRUE(l.out.startsWith(QStringLiteral("1000\t"))) << l.out.toStdString() << l.err.toStdString();
}

TEST(Cli, RefusesAmbiguousAndUnknownUnits) {
    Lauf l = Starte({"convert", "--lang", "en", "--category", "length", "1", "Metre", "mil"});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(l.err.contains(QStringLiteral("ambiguous"))) << l.err.toStdString();
    l = Starte({"convert", "--lang", "en", "1", "Metre", "Frobnitz"});
    EXPECT_EQ(l.code, 2);
    EXPECT_FALSE(l.err.isEmpty());
    EXPECT_EQ(Starte({"convert", "--bogus", "1", "a", "b"}).code, 2);
}

TEST(Cli, BatchWritesOneLinePerInputLineAndGoesOnAfterErrors) {
    Lauf l = Starte({"convert", "--batch", "--lang", "en", "--separator", "."},
                    "length\t5\tMetre\tCentimetre\nlength\tabc\tMetre\tCentimetre\nnope\t1\ta\tb\n"
                    "temperature\t20\tCelsius\tKelvin\n");
    ASSERT_EQ(l.code, 0);
    QStringList z = l.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(z.size(), 4) << l.out.toStdString();
    EXPECT_TRUE(z[0].startsWith(QStringLiteral("500\t\tCentimetre"))) << z[0].toStdString();
    EXPECT_TRUE(z[1].startsWith(QStringLiteral("error\t")));
    EXPECT_TRUE(z[2].startsWith(QStringLiteral("error\t")));
    EXPECT_TRUE(z[3].startsWith(QStringLiteral("293.15\t"))) << z[3].toStdString();
}

TEST(Cli, ListsCategoriesUnitsAndTheDump) {
    Lauf l = Starte({"categories", "--lang", "en"});
    QStringList z = l.out.split('\n', Qt::SkipEmptyParts);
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
    EXPECT_EQ(z.size(), 4728 + 1);  // the header and every unit of the English lists
    for (const QString& zeile : z) ASSERT_EQ(zeile.count('\t'), 7) << zeile.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("length\ten\t12\tInternational\tInch/Zoll\tin\tINCH\t0.0254")));
}

TEST(Cli, MarkerFilesChooseTheLanguage) {
    QTemporaryDir d;
    QFile en(d.filePath(QStringLiteral("en")));
    ASSERT_TRUE(en.open(QIODevice::WriteOnly));
    en.close();
    EXPECT_TRUE(Starte({"categories"}, {}, d.path()).out.contains(QStringLiteral("Length (Metre, m)")));
    QFile de(d.filePath(QStringLiteral("de")));
    ASSERT_TRUE(de.open(QIODevice::WriteOnly));
    de.close();
    EXPECT_TRUE(Starte({"categories"}, {}, d.path()).out.contains(QStringLiteral("Länge (Meter, m)")));
}

TEST(Cli, HelpDescribesEveryCommand) {
    EXPECT_TRUE(Starte({"--help"}).out.contains(QStringLiteral("convert")));
    for (const char* c : {"eval", "categories", "units", "convert", "dump"}) {
        Lauf l = Starte({c, "--help"});
        EXPECT_EQ(l.code, 0);
        EXPECT_TRUE(l.out.startsWith(QStringLiteral("Usage: quarnelo ") + c)) << c;
    }
}

}  // namespace
