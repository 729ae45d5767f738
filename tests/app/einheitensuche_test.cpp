// The ranking rules of the unit resolver, the errors of resolving together,
// --category, search and the alias table.
#include "app/einheitensuche.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/aliase.h"
#include "befehl_lauf.h"
#include "catalog/registry.h"

namespace {

using quarnelo::app::Einheitensuche;
using quarnelo::app::Kandidat;
using quarnelo::app::Stufe;

const Einheitensuche& Suche(bool deutsch) {
    static const Einheitensuche de(true, {}, {});
    static const Einheitensuche en(false, {}, {});
    return deutsch ? de : en;
}

std::string Beste(bool deutsch, const char* text) {
    const std::vector<Kandidat> k = Suche(deutsch).Kandidaten(text, -1, false);
    return k.empty() ? std::string() : Einheitensuche::Anzeige(*k.front().einheit).toStdString();
}

TEST(Einheitensuche, RanksSymbolsDisplayTextsNamesAliasesPrefixesAndWords) {
    struct Fall {
        bool deutsch;
        const char* text;
        const char* beste;  // display text of the best candidate, "" for none
        Stufe stufe;
    };
    const Fall faelle[] = {
        // symbols are case-sensitive
        {false, "mm", "Millimetre (mm), Metric", Stufe::Symbol},
        {false, "Mm", "Megametre (Mm), Metric", Stufe::Symbol},
        {false, "Pa", "Pascal (Pa), Metric", Stufe::Symbol},
        // the exact display text, also with a tab written as \t
        {false, "Mile, Bavaria after 1872", "Mile, Bavaria after 1872", Stufe::Anzeige},
        // or its first part as the output lines show it
        {false, "Horsepower (hp)", "Horsepower (hp), General", Stufe::Anzeige},
        {true, "Pint (US Fluid) (pt)", "Pint (US Fluid) (pt), US Amerika Flüssig", Stufe::Anzeige},
        // names of either language, their parts and the name without qualifier
        {false, "zoll", "Inch/Zoll (in), International", Stufe::Name},
        {true, "Metre", "Meter (m), Metrisch", Stufe::Name},
        {false, "Troy Pound", "Troy Pound (lb t), Troy Weight", Stufe::Name},
        // the customary unit among equal names, our aliases included
        {false, "mile", "Statute Mile/Meile (stat.mi), International", Stufe::Name},
        {false, "pound", "Pound/Pfund/Livre (lb), Avoirdupois", Stufe::Name},
        {false, "grain", "Grain (gr), Avoirdupois", Stufe::Name},
        {false, "gallon", "Gallon (US) (gal (US)), US America Fluid", Stufe::Name},
        {true, "Gallone", "Gallon (US) (gal (US)), US Amerika Flüssig", Stufe::Name},
        {false, "d", "Day (d), General", Stufe::Symbol},
        {false, "kn", "Knot (kn), Nautical", Stufe::Symbol},
        // a prefix only where the catalog has no unit of the exact name
        {false, "km", "Kilometre (km), Metric", Stufe::Symbol},
        {false, "kJ", "Joule (J), General", Stufe::Praefix},
        {true, "Millisekunde", "Millisekunde (ms), Allgemein", Stufe::Name},
        {true, "Kilojoule", "Joule (J), Allgemein", Stufe::Praefix},
        // whole words, then a piece of a word only when it is unique
        {false, "kilometre hour", "Kilometre per Hour (km/h), General", Stufe::Woerter},
        {false, "ubnof", "Bubnoff (B), Geology", Stufe::Teilwort},
        {false, "metr", "", Stufe::Teilwort},
        // a short text is a symbol, never a piece ("mH" is no piece of "Mho"),
        // and a "/" inside a qualifier splits no name ("h" is no part of "(50 km/h)")
        {false, "mH", "", Stufe::Teilwort},
        {false, "H", "", Stufe::Teilwort},
        // bits and bytes take only the multiples from kilo up
        {false, "dB", "", Stufe::Teilwort},
        {false, "mB", "", Stufe::Teilwort},
        {false, "kB", "Kilobyte (kB), Byte Decimal", Stufe::Symbol},
        // a compound written together is the name written apart
        {true, "Wattstunde", "Watt Stunde (Wh), Allgemein", Stufe::Name},
        // "(dm)²" as typed on a plain keyboard
        {true, "dm2", "Quadratdezimter ((dm)²), Metrisch", Stufe::Symbol},
        {false, "", "", Stufe::Teilwort},
    };
    for (const Fall& f : faelle) {
        const std::vector<Kandidat> k = Suche(f.deutsch).Kandidaten(f.text, -1, false);
        if (*f.beste == '\0') {
            EXPECT_TRUE(k.empty()) << f.text << " found " << Beste(f.deutsch, f.text);
            continue;
        }
        ASSERT_FALSE(k.empty()) << f.text;
        EXPECT_EQ(Einheitensuche::Anzeige(*k.front().einheit).toStdString(), f.beste) << f.text;
        EXPECT_EQ(static_cast<int>(k.front().stufe), static_cast<int>(f.stufe)) << f.text;
    }
    EXPECT_EQ(Suche(false).Kandidaten("kJ", -1, false).front().praefix, 1000.0L);
}

TEST(Einheitensuche, EveryAliasNamesAUnitOfItsCategory) {
    for (std::size_t i = 0; i < quarnelo::app::AliasAnzahl(); ++i) {
        const quarnelo::app::Alias& a = quarnelo::app::Aliase()[i];
        for (bool deutsch : {true, false}) {
            if (a.sprache != 'b' && a.sprache != (deutsch ? 'd' : 'e')) continue;
            const Einheitensuche& s = Suche(deutsch);
            const int kat = s.KategorieIndex(QString::fromLatin1(a.kategorie));
            ASSERT_GE(kat, 0) << a.text << " " << a.kategorie;
            const std::vector<Kandidat> k = s.Kandidaten(a.text, kat, false);
            ASSERT_FALSE(k.empty()) << a.text << " finds nothing in " << a.kategorie;
            EXPECT_EQ(k.front().art, 0) << a.text << " does not reach " << a.ziel << " in " << a.kategorie
                                        << (deutsch ? " (de)" : " (en)");
        }
    }
}

TEST(Einheitensuche, ResolvesAllUnitsTogetherInTheCategoryWhereTheyFitBest) {
    // "in" and "cm" are units of length and of shoe size; length is the home of both.
    Ergebnis r = Lauf({"convert", "--lang", "en", "--separator", ".", "1", "in", "cm"});
    EXPECT_EQ(r.out, "2.54\t\tCentimetre (cm), Metric\n") << r.err;
    // "C" is Celsius beside "F", coulomb beside "mC" (a unit of the catalog, no prefix).
    r = Lauf({"convert", "--lang", "en", "--separator", ".", "--", "-40", "C", "F"});
    EXPECT_EQ(r.out, "-40\t\tFahrenheit (°F), Scales\n") << r.err;
    r = Lauf({"convert", "--lang", "en", "--separator", ".", "1", "C", "mC"});
    EXPECT_EQ(r.out, "1000\t\tMillicoulomb (mC), Physics\n") << r.err;
    // several targets at once
    r = Lauf({"convert", "--lang", "en", "--separator", ".", "1", "ft", "in", "cm"});
    EXPECT_EQ(r.out, "12\t\tInch/Zoll (in), International\n30.48\t\tCentimetre (cm), Metric\n") << r.err;
}

TEST(Einheitensuche, UnitsOfDifferentKindsAreAnErrorThatNamesBothCategories) {
    const Ergebnis r = Lauf({"convert", "--lang", "en", "1", "Pa", "s"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "quarnelo convert: 'Pa' is a unit of Pressure (Pascal, Pa) (pressure), 's' is a unit of Time "
              "(Second, s) (time): they are not the same kind of quantity\n");
}

TEST(Einheitensuche, AmbiguityListsAtMostTenDisplayTextsToPaste) {
    Ergebnis r = Lauf({"convert", "--lang", "de", "1", "Klafter", "m"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(
        r.err.rfind("quarnelo convert: unit 'Klafter' is ambiguous; candidates:\n  Klafter (Bayern), Bayern",
                    0),
        0u)
        << r.err;
    EXPECT_NE(r.err.find("\n  ... and 1 more (quarnelo search lists them all)\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("--category KEY"), std::string::npos);
    // A listed display text resolves when pasted.
    r = Lauf({"convert", "--lang", "de", "--separator", ",", "1", "Klafter (Wien), Österreich", "m"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("1,896", 0), 0u) << r.out;
    // Two units of one symbol that differ only in size are ambiguous too.
    r = Lauf({"convert", "--lang", "en", "1", "cwt", "kg"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("  Hundredweight (Long, UK) (cwt), Avoirdupois    [--category mass]"),
              std::string::npos)
        << r.err;
}

TEST(Einheitensuche, CategoryOptionKeepsTheSearchInOneCategory) {
    struct Fall {
        std::vector<std::string> args;
        int code;
        const char* text;  // stdout for 0, the message for errors
    };
    const Fall faelle[] = {
        {{"--category", "shoesize", "1", "in", "cm"}, 0, "2.54\t\tCentimetres (cm), Foot Length\n"},
        {{"--category", "Length (Metre, m)", "1", "m", "cm"}, 0, "100\t\tCentimetre (cm), Metric\n"},
        {{"--category", "length", "1", "kg", "m"},
         2,
         "quarnelo convert: unit 'kg' is not in category length\n"},
        {{"--category", "bogus", "1", "m", "cm"},
         2,
         "quarnelo convert: unknown category 'bogus' (see quarnelo categories)\n"},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> args = {"convert", "--lang", "en", "--separator", "."};
        args.insert(args.end(), f.args.begin(), f.args.end());
        const Ergebnis r = Lauf(args);
        EXPECT_EQ(r.code, f.code) << f.args[1] << r.err;
        EXPECT_EQ(f.code == 0 ? r.out : r.err, f.text);
    }
}

TEST(Einheitensuche, SearchListsMatchesOfEveryCategoryBestFirst) {
    Ergebnis r = Lauf({"search", "--lang", "en", "mile"});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("length\tStatute Mile/Meile (stat.mi), International\t1609,344\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("speed\tMile per Hour (mph), Anglo American\t0,44704\n"), std::string::npos);
    EXPECT_NE(r.out.find("area\tSquare Mile (sq.mi.), Anglo-American\t"), std::string::npos);
    r = Lauf({"search", "--lang", "de", "--category", "mass", "Pfund"});
    EXPECT_EQ(r.out.rfind("mass\tPound/Pfund/Livre (lb), Avoirdupois\t0,45359237\n", 0), 0u) << r.out;
    EXPECT_EQ(r.out.find("length"), std::string::npos);
    r = Lauf({"search", "--lang", "en", "zzqx"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "quarnelo search: no unit matches 'zzqx'\n");
}

TEST(Einheitensuche, FindsTheUnitsOfTheUser) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkpath(QStringLiteral("Units")));
    auto schreiben = [&](const QString& name, const QByteArray& text) {
        QFile f(d.filePath(QStringLiteral("Units/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    schreiben(QStringLiteral("length.txt"), "Hausschritt\ths\tMeine\t0,8\r\n");
    schreiben(QStringLiteral("Garten.txt"), "Beet\tbt\tMeine\t1\r\nReihe\t\tMeine\t1/4\r\n");
    const std::string ordner = d.path().toStdString();
    Ergebnis r =
        Lauf({"convert", "--program-dir", ordner, "--lang", "de", "--separator", ",", "10", "hs", "m"});
    EXPECT_EQ(r.out, "8\t\tMeter (m), Metrisch\n") << r.err;
    r = Lauf({"convert", "--program-dir", ordner, "--lang", "de", "--separator", ",", "1", "Beet", "Reihe"});
    EXPECT_EQ(r.out, "4\t\tReihe, Meine\n") << r.err;
}

}  // namespace
