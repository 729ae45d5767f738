// The content of every category: groups, counts, defaults and every factor.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "catalog/katalog.h"
#include "catalog/registry.h"
#include "conversion/umrechnung.h"
#include "numeric/ansi.h"
#include "numeric/checks.h"

using namespace quarnelo::catalog;
using quarnelo::conversion::FaktorAnwenden;

namespace {

// One expected group of a category: its German and English names, and how many units each language
// lists in it.
struct ExpGroup {
    const char* de;
    const char* en;
    int countDe;
    int countEn;
};
// A key as KategorieLaden takes it, with its groups in list order. Every test that walks all
// categories takes its keys from this table.
struct ExpCategory {
    const char* key;
    std::vector<ExpGroup> groups;
};
const ExpCategory kExpected[] = {
#include "tests/catalog/expected_groups.inc"
};

// Gathers every message FaktorAnwenden reports through it, so a test can require an empty list
// instead of letting messages pass unseen.
struct Melder : quarnelo::conversion::Melder {
    QStringList meldungen;
    void Meldung(const QString& t) override { meldungen << t; }
};

const QString kSprachen[] = {QStringLiteral("de"), QStringLiteral("en")};

// Each category is loaded in both languages, and consecutive entries with the same Ordnung are
// folded into runs. A group that returns after another one shows up as a second run, so group
// order is checked as well as names and counts.
TEST(Katalog, EveryCategoryHasItsGroupsInOrderWithTheirCounts) {
    // Index 0 sums the German lists and index 1 the English ones, over all categories.
    int summe[2] = {};
    for (const ExpCategory& c : kExpected) {
        for (const QString& spr : kSprachen) {
            const bool de = spr == QLatin1String("de");
            // A fresh catalog for each load, so no filter or earlier list can change what is
            // loaded.
            Katalog k;
            k.KategorieLaden(QString::fromLatin1(c.key), Katalog::Liste, spr);
            std::vector<std::pair<QString, int>> runs;
            for (const TUnitEntry& e : k.Einheitenliste) {
                // A new run starts whenever Ordnung differs from the entry before. Groups A, A, B,
                // A give (A,2), (B,1), (A,1).
                if (runs.empty() || runs.back().first != e.Ordnung) runs.push_back({e.Ordnung, 0});
                ++runs.back().second;
            }
            std::vector<std::pair<QString, int>> want;
            for (const ExpGroup& g : c.groups)
                want.push_back({QString::fromUtf8(de ? g.de : g.en), de ? g.countDe : g.countEn});
            EXPECT_EQ(runs, want) << c.key << " " << spr.toStdString();
            summe[de ? 0 : 1] += static_cast<int>(k.Einheitenliste.size());
        }
    }
    // Leaving a category out of the expected table would still pass the loop above, but it would
    // change these totals.
    EXPECT_EQ(summe[0], 4781);
    EXPECT_EQ(summe[1], 4728);
}

// Each case gives a list position that must be one of the three defaults, and the unit there must
// begin with the given name. A category can appear twice because it has more than one default.
TEST(Katalog, DefaultPositionsSelectTheNamedUnits) {
    struct F {
        const char* key;
        const char* spr;
        int pos;
        const char* einheit;
    };
    const F faelle[] = {
        {"length", "en", 6, "Metre"},
        {"length", "de", 12, "Inch/Zoll"},
        {"length", "en", 16, "Statute Mile/Meile"},
        {"area", "en", 14, "Square Foot/Quadratfuß/Pied Carré"},
        {"area", "en", 8, "Hectare"},
        {"volume", "en", 14, "Litre"},
        {"volume", "de", 62, "Gallon/Gallone (Imperial)"},
        {"mass", "en", 6, "Kilogram"},
        {"temperature", "de", 2, "Kelvin"},
        {"time", "en", 17, "Year"},
        {"speed", "de", 13, "Meilen pro Sekunde"},
        {"speed", "en", 13, "Mile per Minute"},
        {"acceleration", "de", 12, "Mile per Second Squared"},
        {"acceleration", "de", 21, "Knoten pro Sekunde"},
        {"flow", "en", 6, "Sverdrup"},
        {"kitchen", "en", 17, "Cup"},
        {"information", "en", 14, "Megabyte"},
        {"quantity", "en", 17, "Billion"},
        {"shoesize", "en", 7, "EU Europe"},
        {"energy", "en", 22, "Ton of TNT"},
        {"power", "de", 6, "Pferdestärke"},
        {"power", "en", 7, "Horsepower"},
        {"force", "en", 15, "Poundal"},
        {"torque", "de", 4, "Foot-Pound"},
        {"pressure", "de", 31, "Millimeter Quecksilbersäule"},
        {"pressure", "en", 26, "Millimetre of Mercury"},
        {"frequency", "en", 32, "Refresh Rate of the TV Norms PAL and SECAM"},
        {"electriccurrent", "de", 14, "Elektromagnetische Einheit"},
        {"luminousintensity", "de", 7, "Internationale Kerze"},
        {"planeangle", "en", 7, "Degree (of Arc)"},
        {"amountofsubstance", "en", 2, "Standard Cubic Foot"},
    };
    for (const F& f : faelle) {
        Katalog k;
        k.KategorieLaden(QString::fromLatin1(f.key), Katalog::Liste, QString::fromLatin1(f.spr));
        // Pointers to the three default fields let one loop check them all.
        const int* v[] = {&k.VorgabeEinheit1, &k.VorgabeEinheit2, &k.VorgabeEinheit3};
        bool gesetzt = false;
        // Any one match is enough; the test does not check which of the three defaults holds the
        // position.
        for (const int* p : v) gesetzt |= *p == f.pos;
        EXPECT_TRUE(gesetzt) << f.key << " " << f.spr << " has no default at " << f.pos;
        // Stops before indexing past the end of a list that is shorter than expected.
        ASSERT_LT(f.pos, k.Einheitenliste.size()) << f.key;
        // Only the start of Einheit is compared, so the expected name does not have to spell out
        // the whole text.
        EXPECT_TRUE(k.Einheitenliste[f.pos].Einheit.startsWith(QString::fromUtf8(f.einheit)))
            << f.key << " " << f.spr << " " << f.pos << ": " << k.Einheitenliste[f.pos].Einheit.toStdString();
    }
}

// Every factor is a number, a term or a two-way formula; it evaluates to a finite,
// non-zero value; one unit to the base and back is one; two-way formulas invert.
TEST(Katalog, EveryFactorEvaluatesAndRoundTrips) {
    for (const ExpCategory& c : kExpected) {
        for (const QString& spr : kSprachen) {
            Katalog k;
            k.KategorieLaden(QString::fromLatin1(c.key), Katalog::Liste, spr);
            for (const TUnitEntry& e : k.Einheitenliste) {
                const std::string ctx = std::string(c.key) + " " + spr.toStdString() + " " +
                                        e.Anzeige.toStdString() + " [" + e.Faktor.toStdString() + "]";
                // The factor is converted to the code page, and its decimal points become commas,
                // before the shape checks run with comma as the decimal separator.
                std::string t = quarnelo::conversion::Ansi(e.Faktor);
                for (char& ch : t)
                    if (ch == '.') ch = ',';
                // A factor is valid as a plain number, as a single term, or as two terms joined by
                // '&' (like X+273,15&X-273,15 below).
                const bool zahl = quarnelo::numeric::IstZahl(t, ',');
                const bool term = quarnelo::numeric::TermGueltig(t);
                const bool zwei = quarnelo::numeric::ZweiTermeGueltig(t);
                // ASSERT ends the test at the first factor of no known shape, since evaluating it
                // would tell nothing.
                ASSERT_TRUE(zahl || term || zwei) << ctx;
                Melder m;
                if (zahl || term) {
                    // Direction 1 converts one unit to the base value q, and direction 0 converts
                    // q back. The result must be 1 to within 1e-15.
                    long double q = FaktorAnwenden(e.Faktor, 1, 1, ',', &m);
                    EXPECT_TRUE(std::isfinite(q) && q != 0) << ctx;
                    long double zurueck = FaktorAnwenden(e.Faktor, 0, q, ',', &m);
                    EXPECT_NEAR(static_cast<double>(zurueck), 1.0, 1e-15) << ctx;
                } else if (e.Faktor != QLatin1String("0&0")) {
                    int geprueft = 0;
                    // Sample points at which the forward term gives no finite value are skipped.
                    // At least two of the seven must come back within a relative 1e-9, so a
                    // formula defined on only part of the axis still passes. At x = 42 that allows
                    // 4.2e-8.
                    for (long double x : {0.3L, 0.5L, 1.0L, 2.0L, 7.0L, 25.0L, 42.0L}) {
                        long double b = FaktorAnwenden(e.Faktor, 1, x, ',', &m);
                        long double y = FaktorAnwenden(e.Faktor, 0, b, ',', &m);
                        if (!std::isfinite(b)) continue;
                        if (std::fabs(y - x) <= 1e-9L * std::fabs(x)) ++geprueft;
                    }
                    EXPECT_GE(geprueft, 2) << ctx << " does not invert";
                }
                // Every evaluation made for this entry, round trips included, must report nothing.
                // The Melder is new for each entry, so each message is tied to its entry.
                EXPECT_TRUE(m.meldungen.isEmpty())
                    << ctx << " " << m.meldungen.join(QLatin1Char('|')).toStdString();
            }
        }
    }
}

// Checks single rows exactly as stored, then shows that a filter set before loading shortens the
// list. The filter stays set across loads, so it is cleared before the next category.
TEST(Katalog, ListedRowsStandAsWritten) {
    Katalog k;
    k.KategorieLaden(QStringLiteral("length"), Katalog::Liste, QStringLiteral("en"));
    ASSERT_GT(k.Einheitenliste.size(), 16);
    // The display text is Einheit, then the Kuerzel in parentheses, then a comma and the group.
    EXPECT_EQ(k.Einheitenliste[6].Anzeige, QStringLiteral("Metre (m), Metric"));
    EXPECT_EQ(k.Einheitenliste[6].Faktor, QStringLiteral("1"));
    // A factor can be a name such as INCH instead of a number.
    EXPECT_EQ(k.Einheitenliste[12].Faktor, QStringLiteral("INCH"));
    EXPECT_EQ(k.Einheitenliste[16].Kuerzel, QStringLiteral("stat.mi"));
    // The filter acts only while loading, so the list has to be reloaded to see it.
    k.FilterSetzen(QStringLiteral("metric"));
    k.KategorieLaden(QStringLiteral("length"), Katalog::Liste, QStringLiteral("en"));
    EXPECT_EQ(k.Einheitenliste.size(), 26);

    k.FilterSetzen(QString());
    k.KategorieLaden(QStringLiteral("temperature"), Katalog::Liste, QStringLiteral("de"));
    EXPECT_EQ(k.Einheitenliste[2].Anzeige, QStringLiteral("Kelvin (°K), Skalen"));
    // German lists write their factors with decimal commas, and a two-way factor holds both
    // directions.
    EXPECT_EQ(k.Einheitenliste[0].Faktor, QStringLiteral("X+273,15&X-273,15"));
    k.KategorieLaden(QStringLiteral("kitchen"), Katalog::Liste, QStringLiteral("en"));
    // No kitchen unit has a factor that is exactly the text 1.
    for (const TUnitEntry& e : k.Einheitenliste)
        EXPECT_NE(e.Faktor, QStringLiteral("1")) << e.Anzeige.toStdString();
    k.KategorieLaden(QStringLiteral("mass"), Katalog::Liste, QStringLiteral("en"));
    // Two mass entries share one display text; the relation test below copes with such pairs.
    EXPECT_EQ(k.Einheitenliste[11].Anzeige, k.Einheitenliste[12].Anzeige);
    k.KategorieLaden(QStringLiteral("area"), Katalog::Liste, QStringLiteral("de"));
    // The factor is compared as text, so it must be stored as 1E-28, with the ASCII minus that
    // FaktorBereinigen produces.
    bool barn = false;
    for (const TUnitEntry& e : k.Einheitenliste)
        barn |= e.Einheit == QLatin1String("Barn") && e.Faktor == "1E-28";
    EXPECT_TRUE(barn);
}

// The English lists name units in English words, except for the few display
// names that have always been bilingual; and units stand in their country's groups.
TEST(Katalog, EnglishListsUseEnglishWordsAndCountryGroups) {
    // Matches the listed German words only as whole words. With Unicode properties \w includes
    // letters such as ß, so the Fuß inside Quadratfuß is preceded by a word character and does not
    // match.
    const QRegularExpression deutsch(
        QStringLiteral("(?<!\\w)(Fuß|Zoll|Elle|Meile|Rute|Flüssig|Golfball|Kubik\\w*|Mikro\\w*)(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // Einheit texts that are let through even though the pattern matches them; the comparison is
    // exact.
    const QStringList feste = {QStringLiteral("Inch/Zoll"), QStringLiteral("Foot/Fuß"),
                               QStringLiteral("Statute Mile/Meile"), QStringLiteral("Zoll"),
                               QStringLiteral("Kubikzoll")};
    for (const char* key : {"length", "area", "volume", "temperature"}) {
        Katalog k;
        k.KategorieLaden(QString::fromLatin1(key), Katalog::Liste, QStringLiteral("en"));
        for (const TUnitEntry& e : k.Einheitenliste)
            EXPECT_TRUE(feste.contains(e.Einheit) || !deutsch.match(e.Einheit).hasMatch())
                << e.Anzeige.toStdString();
    }
    Katalog k;
    k.KategorieLaden(QStringLiteral("volume"), Katalog::Liste, QStringLiteral("en"));
    int gefunden = 0;
    for (const TUnitEntry& e : k.Einheitenliste) {
        const std::string was = e.Anzeige.toStdString();
        // startsWith catches every variant of firlot and boll, and each of them must stand in a
        // Scotland group. The count then makes sure none is missing.
        if (e.Einheit.startsWith(QLatin1String("Firlot")) || e.Einheit.startsWith(QLatin1String("Boll"))) {
            ++gefunden;
            EXPECT_TRUE(e.Ordnung.startsWith(QLatin1String("Scotland"))) << was;
        }
        if (e.Einheit == QLatin1String("Corn Gallon (1697)")) {
            ++gefunden;
            EXPECT_TRUE(e.Ordnung.startsWith(QLatin1String("England"))) << was;
        }
    }
    EXPECT_EQ(gefunden, 5);  // wheat and barley firlot and boll, the corn gallon
}

// Factors that were plainly wrong as first written: each unit must now carry its
// sound size (every entry of that name in the list).
TEST(Katalog, MendedFactorsHaveTheirSoundSizes) {
    // An English Einheit and the base value that one such unit must have.
    struct F {
        const char* key;
        const char* einheit;
        long double basis;
    };
    const F faelle[] = {
        {"volume", "Skjeppe", 0.0174L},          // Norwegian skjeppe of 17,4 litres, twice
        {"mass", "Dalton", 1.66053906660e-27L},  // atomic mass constant, not 1,66090210E-27
        {"torque", "Metre Kilogram", 9.80665L},  // one kilogram-force on one metre, not its inverse
    };
    // Every entry with this Einheit is checked, in both languages, and at least one must exist in
    // each.
    for (const F& f : faelle) {
        for (const QString& spr : kSprachen) {
            Katalog k;
            k.KategorieLaden(QString::fromLatin1(f.key), Katalog::Liste, spr);
            int gefunden = 0;
            for (const TUnitEntry& e : k.Einheitenliste) {
                // Matching on Einheit rather than Anzeige finds the unit in whatever group it
                // stands.
                if (e.Einheit != QString::fromUtf8(f.einheit)) continue;
                ++gefunden;
                Melder m;
                const long double b = FaktorAnwenden(e.Faktor, 1, 1, ',', &m);
                // The ratio to the expected base value must be 1 within 1e-12, a relative bound
                // for very small values like the dalton.
                EXPECT_NEAR(static_cast<double>(b / f.basis), 1.0, 1e-12) << f.key << " " << f.einheit;
            }
            EXPECT_GT(gefunden, 0) << f.key << " " << f.einheit << " " << spr.toStdString();
        }
    }
}

// Documented relations between units: a unit of one list is a multiple of a
// power of another unit (a square or cubic unit built on a length unit of the
// length list, a subdivision in the same group, a unit defined on another).
// Each row was once wrong, or is a unit added later: feet of other sizes, a
// stray digit, a subdivision off by a factor, an inverted ratio. A unit whose
// display text occurs twice is checked in every entry, or in the one named.
TEST(Katalog, UnitsKeepTheirDocumentedRelations) {
    // Each case expects the unit's base value to equal vielfach × (base value of bezug)^potenz.
    // For example, Tomna = 256 × Qasba².
    struct F {
        const char* key;
        const char* einheit;  // English display text
        const char* bezugKey;
        const char* bezug;  // English display text of the unit it is built on
        int potenz;
        long double vielfach;
        double toleranz = 1e-12;
        int eintrag = -1;  // which entry of a display text that occurs twice; -1 for every one
    };
    // Works out to about 1.0194 candela for each unit that is tied to it below.
    const long double kCandela = 1 / 0.981L;  // the candela of 1948 is 0,981 international candle
    const F faelle[] = {
        {"area", "Square Foot (Lübeck), Germany", "length", "Foot (Lübeck), Germany", 2, 1},
        {"area", "Square Rod (Lübeck), Germany", "length", "Rod (Lübeck), Germany", 2, 1},
        {"area", "Square Foot (Bremen), Germany", "length", "Foot (Bremen), Germany", 2, 1},
        {"area", "Square Geest Rod (Hamburg), Germany", "length", "Geest Rod (Hamburg), Germany", 2, 1},
        {"area", "Square Foot (Cologne), Germany", "length", "Foot (Cologne), Germany", 2, 1},
        {"area", "Square Rod (Brunswick), Germany", "length", "Rod (Brunswick), Germany", 2, 1},
        {"area", "Square Rod (Oldenburg), Germany", "length", "Rod (Oldenburg), Germany", 2, 1},
        {"area", "Square Potrzebie, Potrzebie", "length", "Potrzebie (pz), Potrzebie", 2, 1},
        {"area", "Planck Area, Physics", "length", "Planck Length (lP), Physics", 2, 1},
        {"area", "Square Bloit, Zork", "length", "Bloit, Zork", 2, 1},
        {"volume", "Ngogn, Potrzebie", "length", "Potrzebie (pz), Potrzebie", 3, 1000},
        {"volume", "Shō (升), Japanese", "volume", "Sai (才), Japanese", 1, 1000},
        {"volume", "Kanna, Sweden", "volume", "Jungfru, Sweden", 1, 32},
        {"volume", "Stop, Sweden", "volume", "Kvarter, Sweden", 1, 4},
        {"volume", "Cubic Fot, Sweden", "volume", "Cubic Tum, Sweden", 1, 1728},
        {"volume", "Teaspoon (US) (tsp), Kitchen", "volume", "Smidgen, Kitchen", 1, 32},
        {"volume", "Teaspoon (US) (tsp), Kitchen", "volume", "Pinch, Kitchen", 1, 16},
        {"volume", "Teaspoon (US) (tsp), Kitchen", "volume", "Dash, Kitchen", 1, 8},
        {"volume", "Khar (Middle Kingdom), Ancient Egyptian", "volume", "Heqat, Ancient Egyptian", 1, 20},
        // The cubic royal cubit is 1,5 khar only as nearly as the heqat of 4,8 l allows.
        {"volume", "Cubic Royal Cubit, Ancient Egyptian", "volume", "Khar (Middle Kingdom), Ancient Egyptian",
         1, 1.5L, 0.01},
        {"volume", "Khar (New Kingdom), Ancient Egyptian", "volume",
         "Oipe (Quadruple Heqat), Ancient Egyptian", 1, 4},
        {"kitchen", "Teaspoon (US) (tsp), USA", "kitchen", "Smidgen, USA", 1, 32},
        {"length", "Anguli, Tibet", "length", "Yava, Tibet", 1, 7},
        {"length", "Sor mo, Tibet", "length", "Nas, Tibet", 1, 7},
        {"length", "Yava, Tibet", "length", "Muyaw, Burmese System, Burma", 1, 1},
        {"area", "Square Rod, Saxony", "length", "Surveyor's Rod (Saxony), Saxony", 2, 1},
        // Maltese measures of 1921 on the length list's qasba, xiber, pulzier and pied.
        {"area", "Kejla, Malta Land", "area", "Tomna, Malta Land", 1, 1.0L / 60},
        {"area", "Tomna, Malta Land", "length", "Qasba, Malta", 2, 256},
        {"area", "Pulzier Kwadru, Malta Square", "length", "Pulzier, Malta", 2, 1},
        {"area", "Xiber Kwadru, Malta Square", "length", "Xiber, Malta", 2, 1},
        {"area", "Pied Kwadru, Malta Square", "length", "Pied (Malta), Malta", 2, 1},
        {"area", "Qasba Kwadra, Malta Square", "length", "Qasba, Malta", 2, 1},
        {"volume", "Cubic Inch (Malta), Malta Cubic", "length", "Pulzier, Malta", 3, 1},
        {"volume", "Cubic Foot (Malta), Malta Cubic", "length", "Pied (Malta), Malta", 3, 1},
        {"volume", "Cubic Palm (Xiber), Malta Cubic", "length", "Xiber, Malta", 3, 1},
        {"volume", "Cubic Cane (Qasba), Malta Cubic", "length", "Qasba, Malta", 3, 1},
        // The kartoċċ is two imperial pints: terz 1/4, kwarta 4 3/4, ġarra 9 1/2, barmil 38 of it.
        {"volume", "Terz, Malta Beer Wine", "volume", "Pint (Imperial) (pt), Imperial British", 1, 0.5L},
        {"volume", "Kwarta, Malta Beer Wine", "volume", "Pint (Imperial) (pt), Imperial British", 1, 9.5L},
        {"volume", "Garra, Malta Beer Wine", "volume", "Pint (Imperial) (pt), Imperial British", 1, 19},
        {"volume", "Barmil, Malta Beer Wine", "volume", "Pint (Imperial) (pt), Imperial British", 1, 76},
        {"area", "Album, Denmark", "area", "Tønde Land, Denmark", 1, 1.0L / 96},
        {"area", "Hufe/Hube, Germany", "area", "Morgen (Today), Germany", 1, 30, 1e-12, 1},
        {"area", "Plethron, Ancient Greece", "length", "Plethron, Ancient Greece", 2, 1},
        {"volume", "Cubic Foot (Attic), Ancient Greece", "length", "Pous (Attic Foot), Ancient Greece", 3, 1},
        {"volume", "Cubic Cubit (Attic), Ancient Greece", "length", "Pechys, Ancient Greece", 3, 1},
        // British culinary measures in imperial fluid ounces.
        {"volume", "Teacup (Imperial), Imperial British", "volume",
         "Fluid Ounce (Imperial) (fl.oz.), Imperial British", 1, 5},
        {"volume", "Breakfast Cup (Imperial), Imperial British", "volume",
         "Fluid Ounce (Imperial) (fl.oz.), Imperial British", 1, 8},
        {"kitchen", "Breakfast Cup, British Imperial", "kitchen", "Fluid Ounce (fl.oz.), British Imperial", 1,
         8},
        {"kitchen", "Wineglass, British Imperial", "kitchen", "Fluid Ounce (fl.oz.), British Imperial", 1, 2},
        {"energy", "Thermie (th), France", "energy", "Calorie (15°C) (cal 15°C), General", 1, 1e6L},
        {"energy", "Pferdestärkenstunde (PSh), General", "power", "Pferdestärke (PS), General", 1, 3600},
        {"power", "Horsepower (hp), General", "power", "Foot-Pound per Second (ft·lbf/s), Anglo American", 1,
         550},
        {"time", "Shake, Others", "time", "Nanosecond (ns), General", 1, 10},
        {"luminousintensity", "International Candle, General", "luminousintensity", "Candela (cd), General",
         1, kCandela},
        {"luminousintensity", "Internationale Kerze, General", "luminousintensity", "Candela (cd), General",
         1, kCandela},
        {"luminousintensity", "Candlepower (Old, before 1948) (cp), General", "luminousintensity",
         "Candela (cd), General", 1, kCandela},
        {"radiationabsorbeddose", "Röntgen Equivalent Physical (rep), General", "radiationabsorbeddose",
         "Erg per Gram, General", 1, 93},
        // Radon concentrations per litre: the eman is 1E-10 curie, as nearly as 3,64 eman make 13,4545 Bq.
        {"radiationactivity", "Mache Unit (ME), General", "radiationactivity", "Eman, General", 1, 3.64L},
        {"radiationactivity", "Mache Einheit (ME), General", "radiationactivity", "Eman, General", 1, 3.64L},
        {"radiationactivity", "Stat (St), General", "radiationactivity", "Mache Unit (ME), General", 1, 1000},
        {"radiationactivity", "Eman, General", "radiationactivity", "Curie (Ci), General", 1, 1e-10L, 2e-3},
        // Units added to their groups.
        {"area", "Lourak, India Manipur", "area", "Pari, India Manipur", 1, 1.0L / 2},
        {"area", "Tong, India Manipur", "area", "Loushal, India Manipur", 1, 1.0L / 2},
        {"area", "Loukhai, India Manipur", "area",
         "Square Foot/Quadratfuß/Pied Carré (sq.ft.), Anglo-American", 1, 13612.5L},
        {"area", "Mørk, Markatal Faroe Islands", "area", "Square Kilometre ((km)²), Metric", 1, 0.64L},
        {"area", "Skinn, Markatal Faroe Islands", "area", "Mørk, Markatal Faroe Islands", 1, 1.0L / 320},
        {"area", "Gyllin, Markatal Faroe Islands", "area", "Skinn, Markatal Faroe Islands", 1, 20},
        {"volume", "Nang gi rdog-ma, Tibet", "volume", "Phul, Tibet", 1, 1.0L / 120},
        {"volume", "'Bo, Tibet", "volume", "Bre, Tibet", 1, 20},
    };
    // The base value of every entry with this display text, in list order.
    auto basis = [](const char* key, const char* anzeige) {
        // Lists are always loaded in English, so every name in the cases is an English display
        // text. A name found nowhere adds a failure and returns an empty list.
        Katalog k;
        k.KategorieLaden(QString::fromLatin1(key), Katalog::Liste, QStringLiteral("en"));
        std::vector<long double> werte;
        for (const TUnitEntry& e : k.Einheitenliste) {
            if (e.Anzeige != QString::fromUtf8(anzeige)) continue;
            Melder m;
            werte.push_back(FaktorAnwenden(e.Faktor, 1, 1, ',', &m));
        }
        if (werte.empty()) ADD_FAILURE() << key << " has no unit " << anzeige;
        return werte;
    };
    for (const F& f : faelle) {
        // A missing reference has already failed in basis, so the case is skipped. When a display
        // text occurs twice, only its first entry serves as the reference.
        const std::vector<long double> bezug = basis(f.bezugKey, f.bezug);
        if (bezug.empty()) continue;
        // Square Foot (Lübeck) with potenz 2 and vielfach 1 expects the Lübeck foot squared; Ngogn
        // expects 1000 × pz³.
        const long double soll = f.vielfach * std::pow(bezug.front(), static_cast<long double>(f.potenz));
        const std::vector<long double> ist = basis(f.key, f.einheit);
        for (std::size_t i = 0; i < ist.size(); ++i) {
            // With eintrag set, only that entry is compared. Hufe/Hube checks only its second
            // entry.
            if (f.eintrag >= 0 && i != static_cast<std::size_t>(f.eintrag)) continue;
            EXPECT_NEAR(static_cast<double>(ist[i] / soll), 1.0, f.toleranz)
                << f.key << " " << f.einheit << " #" << i;
        }
        // Fails when eintrag points past the entries that were found; with -1 it always holds.
        EXPECT_TRUE(f.eintrag < static_cast<int>(ist.size())) << f.einheit;
    }
}

}  // namespace
