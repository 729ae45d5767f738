/*
 * Tests the pieces that catalog loading is built from: how exact display names map to category
 * keys, per-character upper-casing, how factor text is cleaned, how EinheitHinzufuegen builds an
 * entry and a table row, how a filter is parsed and matched, and how KategorieLaden numbers rows
 * and hands unknown keys to a user source. Sammler stands in for the table and keeps each row the
 * catalog sends it, so a test can compare rows with the list entries. Filter, fill mode and sink
 * stay set on a Katalog between loads, so several tests change them and then reload.
 */
#include "catalog/katalog.h"

#include <gtest/gtest.h>

#include "catalog/registry.h"

using namespace quarnelo::catalog;

namespace {

// Keeps every row in the order it arrives and never clears them, so a second load shows whether
// the catalog numbers its rows from one again.
struct Sammler : ZeilenSink {
    std::vector<Tabellenzeile> zeilen;
    void ZeileAnhaengen(Tabellenzeile&& z) override { zeilen.push_back(std::move(z)); }
};

// Only a full display name maps to a key. A trailing blank, the key itself, or the name without
// its parenthesis all give the empty string, and so does an empty name.
TEST(KategorieSchluessel, MapsExactDisplayNamesOnly) {
    struct F {
        const char* name;
        const char* key;
    };
    const F faelle[] = {
        {"Länge (Meter, m)", "length"},
        {"Length (Metre, m)", "length"},
        {"Electromotive Force (Volt, V)", "voltage"},
        {"Küche", "kitchen"},
        {"Elektrische Ladung (Coloumb, C)", "electriccharge"},
        {"Küche ", ""},
        {"Temperatur (Kelvin, K) ", ""},
        {"length", ""},
        {"Length", ""},
        {"Länge", ""},
        {"", ""},
    };
    for (const F& f : faelle) EXPECT_EQ(KategorieSchluessel(QString::fromUtf8(f.name)), f.key) << f.name;
    // There are 33 display names in each language; index 32 is the last English one.
    EXPECT_EQ(KategorieNamen(true).size(), 33);
    EXPECT_EQ(KategorieNamen(false).at(32), QStringLiteral("Amount of Substance (Mol)"));
}

TEST(GrossProZeichen, MapsEachCharacterToOne) {
    // Each character is upper-cased on its own, so ß stays ß rather than turning into SS, and µ
    // becomes Greek capital Μ.
    EXPECT_EQ(GrossProZeichen(QStringLiteral("straße µm ångström")), QStringLiteral("STRAßE ΜM ÅNGSTRÖM"));
}

TEST(FaktorBereinigen, UpperCasesAsciiAndMapsToTheCodePage) {
    // Lower-case ASCII is raised, ° passes through, U+2212 minus becomes '-', π has no place in
    // the code page and becomes '?', and a trailing blank stays.
    EXPECT_EQ(FaktorBereinigen(QStringLiteral("inch*7/8")), QStringLiteral("INCH*7/8"));
    EXPECT_EQ(FaktorBereinigen(QStringLiteral("sin°x&arcsin°x")), QStringLiteral("SIN°X&ARCSIN°X"));
    EXPECT_EQ(FaktorBereinigen(QStringLiteral("1E\u221228")), QStringLiteral("1E-28"));
    EXPECT_EQ(FaktorBereinigen(QStringLiteral("2\u00b7\u03c0")), QStringLiteral("2·?"));
    EXPECT_EQ(FaktorBereinigen(QStringLiteral("0,505128 ")), QStringLiteral("0,505128 "));
}

// In Tabelle mode each unit goes into Einheitenliste and is also sent to the sink as a row. The
// key joins Einheit, Kuerzel and group, upper-cased and separated by commas, so an empty Kuerzel
// leaves ",,". The display text adds the Kuerzel in parentheses only when there is one.
TEST(EinheitHinzufuegen, FormsKeyAndDisplayText) {
    Katalog k;
    Sammler s;
    k.setSink(&s);
    k.FuellModus = Katalog::Tabelle;
    k.EinheitHinzufuegen(QStringLiteral("Myriameter"), QString(), QStringLiteral("Metrisch"),
                         QStringLiteral("10000"));
    k.EinheitHinzufuegen(QStringLiteral("Statute Mile/Meile"), QStringLiteral("stat.mi"),
                         QStringLiteral("International"), QStringLiteral("1609,344"));
    ASSERT_EQ(k.Einheitenliste.size(), 2);
    EXPECT_EQ(k.Einheitenliste[0].Anzeige, QStringLiteral("Myriameter, Metrisch"));
    EXPECT_EQ(k.Einheitenliste[0].Schluessel, QStringLiteral("MYRIAMETER,,METRISCH"));
    EXPECT_EQ(k.Einheitenliste[1].Anzeige, QStringLiteral("Statute Mile/Meile (stat.mi), International"));
    EXPECT_EQ(k.Einheitenliste[1].Schluessel, QStringLiteral("STATUTE MILE/MEILE,STAT.MI,INTERNATIONAL"));
    ASSERT_EQ(s.zeilen.size(), 2u);
    // Row IDs count from one, so the second unit gets ID 2. The Wert cell stays empty until a
    // value is converted.
    EXPECT_EQ(s.zeilen[1].zelle[Tabellenzeile::ID], QStringLiteral("2"));
    EXPECT_EQ(s.zeilen[1].zelle[Tabellenzeile::Faktor], QStringLiteral("1609,344"));
    EXPECT_TRUE(s.zeilen[1].zelle[Tabellenzeile::Wert].isEmpty());
    k.FuellModus = 3;  // any other mode adds nothing
    k.EinheitHinzufuegen(QStringLiteral("X"), QString(), QStringLiteral("Y"), QStringLiteral("1"));
    EXPECT_EQ(k.Einheitenliste.size(), 2);
}

// Terms are split at every comma and upper-cased, and their blanks are kept. " MILE" therefore
// matches "STATUTE MILE" but not a key that begins with MILE. A key passes when it contains a
// term. An empty term matches nothing, which is why "," turns the filter on and still rejects
// every key.
TEST(Filter, CutsTermsAtCommasAndKeepsTheirSpaces) {
    Katalog k;
    k.FilterSetzen(QStringLiteral("metric, mile"));
    EXPECT_TRUE(k.FilterAktiv);
    EXPECT_EQ(k.FilterBegriffe, QStringList({QStringLiteral("METRIC"), QStringLiteral(" MILE")}));
    EXPECT_TRUE(k.FilterPruefen(QStringLiteral("STATUTE MILE/MEILE,STAT.MI,INTERNATIONAL")));
    EXPECT_FALSE(k.FilterPruefen(QStringLiteral("MILE PER HOUR,MPH,ANGLO AMERICAN")));
    k.FilterSetzen(QStringLiteral("a,,b"));
    EXPECT_EQ(k.FilterBegriffe.size(), 3);
    k.FilterSetzen(QStringLiteral(","));
    EXPECT_TRUE(k.FilterAktiv);
    EXPECT_FALSE(k.FilterPruefen(QStringLiteral("ANYTHING")));
    k.FilterSetzen(QString());
    EXPECT_FALSE(k.FilterAktiv);
    EXPECT_TRUE(k.FilterBegriffe.isEmpty());
}

// Only the rows that pass the filter are numbered, 1, 2, 3 … with no gaps. Each load starts
// counting at one again and appends to the sink without clearing it. A filter made only of empty
// terms leaves both the sink and the list empty.
TEST(KategorieLaden, NumbersFilteredRowsWithoutGapsAndRestartsTheCount) {
    Katalog k;
    Sammler s;
    k.setSink(&s);
    k.FilterSetzen(QStringLiteral("meter"));
    k.KategorieLaden(QStringLiteral("length"), Katalog::Tabelle, QStringLiteral("de"));
    ASSERT_GT(s.zeilen.size(), 3u);
    for (std::size_t i = 0; i < s.zeilen.size(); ++i)
        EXPECT_EQ(s.zeilen[i].zelle[Tabellenzeile::ID], QString::number(i + 1));
    const std::size_t erst = s.zeilen.size();
    k.KategorieLaden(QStringLiteral("length"), Katalog::Tabelle, QStringLiteral("de"));
    EXPECT_EQ(s.zeilen.size(), 2 * erst);  // the caller clears the table
    EXPECT_EQ(s.zeilen[erst].zelle[Tabellenzeile::ID], QStringLiteral("1"));
    k.FilterSetzen(QStringLiteral(","));
    s.zeilen.clear();
    k.KategorieLaden(QStringLiteral("length"), Katalog::Tabelle, QStringLiteral("de"));
    EXPECT_TRUE(s.zeilen.empty());
    EXPECT_TRUE(k.Einheitenliste.isEmpty());
}

// A key with no builder goes to the user source together with that key. Its units are formed as
// usual, and no default position is set, so VorgabeEinheit1 stays -1.
TEST(KategorieLaden, UserCategoryRunsNoBuilderButTheUserSource) {
    Katalog k;
    QString gesehen;
    k.setBenutzerQuelle([&](Katalog& kat, const QString& key) {
        gesehen = key;
        kat.EinheitHinzufuegen(QStringLiteral("Elle"), QString(), QStringLiteral("Eigene"),
                               QStringLiteral("0,6"));
    });
    k.KategorieLaden(QStringLiteral("eigene"), Katalog::Liste, QStringLiteral("de"));
    EXPECT_EQ(gesehen, QStringLiteral("eigene"));
    EXPECT_EQ(k.VorgabeEinheit1, -1);
    ASSERT_EQ(k.Einheitenliste.size(), 1);
    EXPECT_EQ(k.Einheitenliste[0].Anzeige, QStringLiteral("Elle, Eigene"));
}

}  // namespace
