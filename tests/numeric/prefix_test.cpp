/*
 * Checks the SI prefix helpers. VorsatzFaktor and VorsatzName turn a box text such as "k Kilo
 * (*1000)" into a factor or a name. BestesPraefix picks the box text that brings a value into the
 * range from 1 to below 1000. VorsatzBoxFuellen lists the 21 texts in German or English.
 * findprefixClick and delprefixClick rewrite the selected rows of a table of value and prefix
 * texts. German and English texts at the same index give equal factors, and a text without a known
 * symbol counts as factor 1.
 */
#include "numeric/prefix.h"

#include <gtest/gtest.h>

using namespace quarnelo::numeric;

namespace {

const std::string kMikroDe = "\xC2\xB5 Mikro (*10^-6)";

// "m anything *" still gives 1e-3, so the text after the symbol is not checked here. A bare "k"
// without the following space gives 1, and so does the unknown symbol q.
TEST(VorsatzFaktor, ReadsTheFirstTwoCharacters) {
    EXPECT_EQ(VorsatzFaktor("k Kilo (*1000)"), 1000.0L);
    EXPECT_EQ(VorsatzFaktor("da Deka (*10)"), 10.0L);
    EXPECT_EQ(VorsatzFaktor("Kein Pr\xC3\xA4"
                            "fix"),
              1.0L);
    EXPECT_EQ(VorsatzFaktor("k"), 1.0L);
    EXPECT_EQ(VorsatzFaktor(""), 1.0L);
    EXPECT_EQ(VorsatzFaktor(kMikroDe), 1e-6L);
    EXPECT_EQ(VorsatzFaktor("m anything *"), 1e-3L);
    EXPECT_EQ(VorsatzFaktor("q Quark (*2)"), 1.0L);
}

TEST(VorsatzName, KnowsTheBoxTextsOfBothLanguages) {
    // The mixed "c Zenti (*0.01)" matches neither language's box text and yields an empty name.
    // The German "(*0,01)" form yields "Zenti".
    EXPECT_EQ(VorsatzName("c Zenti (*0.01)").Name, "");
    EXPECT_EQ(VorsatzName("c Zenti (*0,01)").Name, "Zenti");
    EXPECT_EQ(VorsatzName("c Zenti (*0,01)").Symbol, "c");
    EXPECT_EQ(VorsatzName("p Pico (*10^-12)").Name, "Pico");
    EXPECT_EQ(VorsatzName("No Prefix").Symbol, "");
    // Every box text that carries a factor must map back to a name in both languages. The
    // no-prefix text has no '*' and is left out.
    for (bool de : {true, false}) {
        for (const std::string& t : VorsatzBoxFuellen(de)) {
            if (t.find('*') != std::string::npos) {
                EXPECT_FALSE(VorsatzName(t).Name.empty()) << t;
            }
        }
    }
}

TEST(BestesPraefix, BringsTheValueBetweenOneAndAThousand) {
    struct F {
        long double wert;
        const char* symbol;  // first characters of the box text
    };
    // Zero maps to y, the smallest prefix, and 1e30 to Y, the largest. A negative value chooses by
    // its magnitude, so -2500 gets k. 999999.995 already counts as mega, while 999999.98 stays
    // kilo.
    const F faelle[] = {{1, "Kein"},
                        {999.99L, "Kein"},
                        {1000, "k "},
                        {0.5L, "m "},
                        {-2500, "k "},
                        {0, "y "},
                        {0.000999L, "\xC2\xB5 "},
                        {1e30L, "Y "},
                        {999999.995L, "M "},
                        {999999.98L, "k "},
                        {1e-7L, "n "},
                        // Each threshold is 0,99999999 times its power of ten.
                        {9.9999999e11L, "T "},
                        {9.9999998e11L, "G "},
                        {9.9999998e-13L, "f "},
                        {9.9999999e-13L, "p "}};
    for (const F& f : faelle) {
        TPrefixFac p = BestesPraefix(f.wert, true);
        // rfind with position 0 returns 0 only when the box text starts with the expected symbol.
        EXPECT_EQ(p.Vorsatz.rfind(f.symbol, 0), 0u) << static_cast<double>(f.wert) << " -> " << p.Vorsatz;
    }
    // The false flag selects the English texts, which carry the same symbols under other names.
    EXPECT_EQ(BestesPraefix(0.000001L, false).Vorsatz, "\xC2\xB5 Micro (*10^-6)");
    EXPECT_EQ(BestesPraefix(5, false).Vorsatz, "No Prefix");
}

TEST(VorsatzBoxFuellen, ListsTwentyOneTextsWithNoPrefixInTheMiddle) {
    auto de = VorsatzBoxFuellen(true);
    auto en = VorsatzBoxFuellen(false);
    // Index 10 is the no-prefix text, with ten smaller prefixes from y before it and ten larger
    // ones up to Y after it. German writes decimal factors with a comma and English with a point.
    ASSERT_EQ(de.size(), 21u);
    ASSERT_EQ(en.size(), 21u);
    EXPECT_EQ(de[10],
              "Kein Pr\xC3\xA4"
              "fix");
    EXPECT_EQ(en[10], "No Prefix");
    EXPECT_EQ(de[7], "m Milli (*0,001)");
    EXPECT_EQ(en[7], "m Milli (*0.001)");
    EXPECT_EQ(de.front(), "y Yocto (*10^-24)");
    EXPECT_EQ(en.back(), "Y Yotta (*10^24)");
    // Equal factors at each index show that both languages list the prefixes in the same order.
    for (std::size_t i = 0; i < de.size(); ++i)
        EXPECT_EQ(VorsatzFaktor(de[i]), VorsatzFaktor(en[i])) << de[i];
}

TEST(PrefixCommands, WorkOnSelectedRowsOnly) {
    Zahlformat f;
    std::vector<PraefixZeile> zeilen = {
        {"1500", "m Milli (*0,001)", true},
        {"2", "k Kilo (*1000)", false},
        {"0,000123", "", true},
    };
    // Only rows flagged true change, so row 1 keeps "2" despite its k. 1500 milli is 1.5 plain, so
    // its prefix becomes empty. 0,000123 becomes 123 with the German micro text, so the true
    // argument selects German.
    findprefixClick(zeilen, f, true);
    EXPECT_EQ(zeilen[0].wert, "1,5");
    EXPECT_EQ(zeilen[0].vorsatz, "");
    EXPECT_EQ(zeilen[1].wert, "2");
    EXPECT_EQ(zeilen[2].wert, "123");
    EXPECT_EQ(zeilen[2].vorsatz, kMikroDe);

    std::vector<PraefixZeile> weg = {{"2", "k Kilo (*1000)", true}, {"abc", "k Kilo (*1000)", true}};
    // delprefixClick multiplies the value by the factor and clears the prefix. The text "abc"
    // becomes "0" here instead of throwing.
    delprefixClick(weg, f);
    EXPECT_EQ(weg[0].wert, "2000");
    EXPECT_EQ(weg[0].vorsatz, "");
    EXPECT_EQ(weg[1].wert, "0");
}

TEST(PrefixCommands, StopAtAFailingRowAndKeepEarlierRows) {
    Zahlformat f;
    std::vector<PraefixZeile> zeilen = {
        {"2", "k Kilo (*1000)", true}, {"1,2,3", "k Kilo (*1000)", true}, {"3", "k Kilo (*1000)", true}};
    // "1,2,3" throws, but row 0 has already been rewritten, while rows 1 and 2 keep their text and
    // prefix. Rows are therefore handled in order, and earlier changes stay when a later row
    // fails.
    EXPECT_ANY_THROW(delprefixClick(zeilen, f));
    EXPECT_EQ(zeilen[0].wert, "2000");
    EXPECT_EQ(zeilen[1].wert, "1,2,3");
    EXPECT_EQ(zeilen[2].vorsatz, "k Kilo (*1000)");
}

}  // namespace
