/*
 * Checks the number-to-text conversion. Zahltext renders a long double in general, scientific or
 * fixed form from a precision p, a digit count d and a decimal separator. ZahlFormatieren applies
 * a Zahlformat on top of that and writes values with repeating decimals as fractions while its
 * bruch flag is set. Each case table pairs an input with the exact expected text and is walked in
 * one loop, so a new case needs only a new row.
 */
#include "numeric/format.h"

#include <gtest/gtest.h>

using namespace quarnelo::numeric;

namespace {

TEST(Zahltext, WritesTheThreeFormats) {
    struct F {
        long double wert;
        Format format;
        int p, d;
        const char* text;
    };
    // In General and Scientific form d is the exponent width: 1e20 with d=3 gives "1E020", and d=2
    // gives "E-03". In Fixed form d is the number of decimals, and 1e20 falls back to the short
    // "1E20". 999999.5 at precision 6 rounds to 1000000, which needs seven digits, so it switches
    // to "1E006". A negative value that rounds to zero in Fixed form loses its sign.
    const F faelle[] = {
        {1234.5L, Format::General, 6, 3, "1234,5"},
        {0.000012345L, Format::General, 6, 3, "1,2345E-005"},
        {1e20L, Format::General, 6, 3, "1E020"},
        {2.0L / 3, Format::General, 6, 3, "0,666667"},
        {0, Format::General, 6, 3, "0"},
        {0.001L, Format::General, 6, 3, "0,001"},
        {0.0001L, Format::General, 6, 3, "0,0001"},
        {-2.5L, Format::General, 6, 3, "-2,5"},
        {999999.5L, Format::General, 6, 3, "1E006"},
        {123456, Format::General, 6, 3, "123456"},
        {1.0L / 3, Format::General, 1, 3, "0,33"},  // precision below 2 counts as 2
        {1.0L / 3, Format::General, 25, 0, "0,333333333333333333"},
        {1234.5L, Format::Scientific, 6, 3, "1,23450E+003"},
        {0, Format::Scientific, 6, 3, "0,00000E+000"},
        {0.00125L, Format::Scientific, 3, 2, "1,25E-03"},
        {1.0L / 3, Format::Fixed, 18, 6, "0,333333"},
        {1e20L, Format::Fixed, 18, 6, "1E20"},
        {0, Format::Fixed, 18, 6, "0,000000"},
        {-0.0000001L, Format::Fixed, 18, 6, "0,000000"},
        {2.5L, Format::Fixed, 18, 0, "3"},
        {12.0L, Format::Fixed, 18, 2, "12,00"},
        {0.0012L, Format::Fixed, 18, 6, "0,001200"},
        // Values just below a power of ten keep their eighteenth digit.
        {999999999999999999.0L, Format::Fixed, 18, 6, "999999999999999999,000000"},
        {99999999999999999.9L, Format::General, 18, 3, "99999999999999999,9"},
        {0.999999999999999999L, Format::General, 18, 3, "0,999999999999999999"},
        {999999999999999999.75L, Format::General, 18, 3, "1E018"},  // rounds up into the next power
    };
    // The failure message shows the value together with p and d, so a failing row can be found in
    // the table.
    for (const F& f : faelle)
        EXPECT_EQ(Zahltext(f.wert, f.format, f.p, f.d, ','), f.text)
            << static_cast<double>(f.wert) << " p=" << f.p << " d=" << f.d;
    // The separator follows the last argument: the same value gives ',' in the table and '.' here.
    EXPECT_EQ(Zahltext(1.0L / 3, Format::General, 6, 3, '.'), "0.333333");
}

TEST(ZahlFormatieren, WritesRepeatingDecimalsAsFractions) {
    struct F {
        long double wert;
        const char* text;
    };
    const F faelle[] = {
        {1.0L / 3, "1/3"},
        {2.0L / 3, "2/3"},
        {1.0L / 6, "1/6"},
        {5.0L / 6, "5/6"},
        {1.0L / 9, "1/9"},
        {1.0L / 12, "1/12"},
        {11.0L / 12, "11/12"},
        {7.0L / 3, "7/3"},
        {22.0L / 9, "22/9"},
        {-2.0L / 3, "-2/3"},
        {-4.0L / 3, "-4/3"},
        {100.0L / 3, "100/3"},
        {1000.0L / 3, "333,333"},
        {0.5L, "0,5"},
        {1.25L, "1,25"},
        {0.3333333333333L, "1/3"},
        {3.333333333333333e-5L, "3,33333E-005"},  // a mantissa in scientific form is no fraction
        // From 10 to 100 the last of the thirteen decimals shown may be rounded up.
        {35.0L / 3, "35/3"},
        {200.0L / 3, "200/3"},
        {-200.0L / 3, "-200/3"},
        {95.0L / 9, "95/9"},
        {61.0L / 6, "61/6"},
        {1187.0L / 12, "1187/12"},
        {0.6666666666667L, "0,666667"},  // thirteen digits typed, rounded: no repetition beyond them
    };
    // A default Zahlformat prints fractions, uses ',' and general form at six digits, as 1000/3
    // giving "333,333" shows.
    Zahlformat f;
    for (const F& c : faelle) EXPECT_EQ(ZahlFormatieren(c.wert, f), c.text) << static_cast<double>(c.wert);
    // The fraction check does not depend on the chosen form: fixed and scientific settings still
    // print 1/3 as "1/3".
    for (Format fm : {Format::Fixed, Format::Scientific}) {
        Zahlformat g;
        g.general = fm == Format::General;
        g.fixed = fm == Format::Fixed;
        g.exponent = fm == Format::Scientific;
        EXPECT_EQ(ZahlFormatieren(1.0L / 3, g), "1/3");
    }
    // With bruch off, 1/3 falls back to general decimals. With bruch on again, '.' changes only
    // the non-fraction output such as 0.25.
    f.bruch = false;
    EXPECT_EQ(ZahlFormatieren(1.0L / 3, f), "0,333333");
    f.bruch = true;
    f.dezimaltrenner = '.';
    EXPECT_EQ(ZahlFormatieren(1.0L / 3, f), "1/3");
    EXPECT_EQ(ZahlFormatieren(0.25L, f), "0.25");
}

}  // namespace
