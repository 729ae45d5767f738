// Everyday conversion requests as a person types them, in both languages, with
// the value a person expects. Any other value is a silently wrong answer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "befehl_lauf.h"

namespace {

// One conversion request and its expected result; toleranz is relative and is scaled by the
// magnitude of erwartet in Pruefen.
struct Anfrage {
    // lang goes to --lang; wert, von and nach follow "--" in that order.
    const char* lang;
    const char* wert;
    const char* von;
    const char* nach;
    long double erwartet;    // in the unit `nach`
    // With a relative tolerance, an expected value of 0 would demand an exact match; every entry
    // in these tables takes this default, so 1 km → mi, expected 0.621371192237334, may be off by
    // about 6.2e-7.
    double toleranz = 1e-6;  // relative
};

// The value of the first output line: a number in the target unit as named
// (the prefix column shows the prefix the request named, as in "mV").
long double Gelesen(const std::string& zeile) {
    // Only the text before the first tab is parsed; with no tab, find gives npos and substr keeps
    // the whole line. strtold stops at the first character that cannot continue a number, so
    // "1.609344\tkm" gives 1.609344, and a line with no number gives 0, which fails every nonzero
    // expectation. In the default C locale strtold reads "." as the decimal point, which is why
    // Pruefen asks for "." as separator.
    return std::strtold(zeile.substr(0, zeile.find('\t')).c_str(), nullptr);
}

// Runs one request and checks the first number printed against the expected value.
void Pruefen(const Anfrage& a) {
    // The output options are fixed so the printed text is what Gelesen can read: "." as separator,
    // fractions off and 15 digits, more than the 1e-6 tolerance needs. "--" ends the options, so a
    // value such as "-40" is taken as a value, not as an option.
    const Ergebnis r = Lauf({"convert", "--lang", a.lang, "--separator", ".", "--fractions", "off",
                             "--digits", "15", "--", a.wert, a.von, a.nach});
    // The case text names language, value and both units, so a failure among the many table
    // entries shows which one it was.
    const std::string fall = std::string(a.lang) + ": " + a.wert + " " + a.von + " -> " + a.nach;
    // ASSERT_EQ in this void helper returns only from Pruefen, so a request that fails to run
    // skips the value check while the calling loop goes on; r.err is shown with it.
    ASSERT_EQ(r.code, 0) << fall << "\n" << r.err;
    const long double v = Gelesen(r.out);
    // Passes when the absolute difference is at most toleranz times the magnitude of erwartet: for
    // 1 ha → acre, expected 2.471053814671653, any reading from about 2.471051 to 2.471056 passes.
    EXPECT_LE(std::fabs(v - a.erwartet), a.toleranz * std::fabs(a.erwartet))
        << fall << " gave " << r.out << " expected " << static_cast<double>(a.erwartet);
}

// Each expected value is in the target unit as typed, so a prefix on the target counts: 1 V → mV
// expects 1000, not 1. Offsets are checked as well as ratios: 1 °C → K expects 274.15, 100 degF →
// degC expects (100 − 32) × 5/9 = 37.777…, and 36 km/h → m/s is 36 × 1000 / 3600 = 10.
const Anfrage kEnglisch[] = {
    // the requests that went wrong before
    {"en", "1", "mile", "km", 1.609344L},
    {"en", "1", "cm", "mm", 10},
    {"en", "1", "h", "s", 3600},
    {"en", "1", "GB", "MB", 1000},
    {"en", "1", "pound", "kg", 0.45359237L},
    {"en", "1", "feet", "m", 0.3048L},
    {"en", "1", "m", "mm", 1000},
    {"en", "1", "min", "s", 60},
    {"en", "1", "MW", "kW", 1000},
    {"en", "1", "kJ", "J", 1000},
    {"en", "1", "kHz", "Hz", 1000},
    {"en", "36", "km/h", "m/s", 10},
    {"en", "1", "m²", "cm²", 10000},
    {"en", "1", "°C", "K", 274.15L},
    {"en", "1", "V", "mV", 1000},
    {"en", "1", "mi", "km", 1.609344L},
    {"en", "1", "gal", "l", 3.785411784L},
    {"en", "1", "acre", "m²", 4046.8564224L},
    {"en", "1", "ha", "acre", 2.471053814671653L},
    // length
    {"en", "1", "inch", "cm", 2.54L},
    {"en", "2", "inches", "mm", 50.8L},
    {"en", "1", "yard", "m", 0.9144L},
    {"en", "1", "ft", "in", 12},
    {"en", "1", "yd", "ft", 3},
    {"en", "1", "m", "ft", 3.280839895013123L},
    {"en", "1", "km", "mi", 0.621371192237334L},
    {"en", "10", "miles", "kilometers", 16.09344L},
    {"en", "1", "mm", "in", 0.0393700787401575L},
    {"en", "1", "meter", "foot", 3.280839895013123L},
    {"en", "1", "µm", "nm", 1000},
    {"en", "1", "um", "nm", 1000},
    {"en", "1", "nmi", "km", 1.852L},
    {"en", "1", "nautical miles", "km", 1.852L},
    {"en", "1", "light year", "km", 9.4607304725808e12L},
    {"en", "1", "au", "km", 149597870.7L},
    {"en", "1", "Mm", "km", 1000},
    {"en", "1", "Metre", "Centimetre", 100},
    // mass
    {"en", "100", "lbs", "kg", 45.359237L},
    {"en", "1", "oz", "g", 28.349523125L},
    {"en", "1", "stone", "lb", 14},
    {"en", "1", "kg", "lbs", 2.204622621848776L},
    {"en", "1", "ton", "kg", 907.18474L},
    {"en", "1", "tonne", "kg", 1000},
    {"en", "1", "metric ton", "pounds", 2204.622621848776L},
    {"en", "1", "long ton", "kg", 1016.0469088L},
    {"en", "1", "gram", "mg", 1000},
    {"en", "1", "mg", "µg", 1000},
    {"en", "1", "troy ounce", "g", 31.1034768L},
    // volume and kitchen
    {"en", "1", "gallon", "liter", 3.785411784L},
    {"en", "1", "imperial gallon", "l", 4.54609L},
    {"en", "1", "litre", "ml", 1000},
    {"en", "1", "L", "mL", 1000},
    {"en", "1", "fl oz", "ml", 29.5735295625L},
    {"en", "1", "pint", "ml", 473.176473L},
    {"en", "1", "quart", "l", 0.946352946L},
    {"en", "1", "cup", "ml", 236.5882365L},
    {"en", "1", "tbsp", "ml", 14.78676478125L},
    {"en", "1", "tsp", "ml", 4.92892159375L},
    {"en", "1", "m3", "l", 1000},
    {"en", "1", "cc", "ml", 1},
    {"en", "1", "cubic feet", "l", 28.316846592L},
    {"en", "1", "cu in", "cc", 16.387064L},
    // area
    {"en", "1", "sqft", "m2", 0.09290304L},
    {"en", "1", "sq ft", "m^2", 0.09290304L},
    {"en", "1", "sq mi", "km2", 2.589988110336L},
    {"en", "1", "square miles", "acres", 640},
    {"en", "1", "hectare", "acres", 2.471053814671653L},
    // speed
    {"en", "100", "kph", "mph", 62.13711922373339L},
    {"en", "36", "kmh", "m/s", 10},
    {"en", "60", "mph", "km/h", 96.56064L},
    {"en", "1", "knot", "m/s", 0.5144444444444444L},
    {"en", "1", "kn", "km/h", 1.852L},
    // temperature
    {"en", "212", "°F", "°C", 100},
    {"en", "100", "degF", "degC", 37.77777777777778L},
    {"en", "0", "K", "°C", -273.15L},
    {"en", "-40", "C", "F", -40},
    {"en", "20", "Celsius", "Fahrenheit", 68},
    // time
    {"en", "1", "d", "h", 24},
    {"en", "1", "day", "hours", 24},
    {"en", "1", "week", "days", 7},
    {"en", "1", "fortnight", "days", 14},
    {"en", "1", "year", "days", 365.2425L},
    {"en", "1", "ms", "s", 0.001L},
    {"en", "1", "µs", "ns", 1000},
    // energy, power, force, pressure
    {"en", "1", "kcal", "kJ", 4.1868L},
    {"en", "1", "kWh", "J", 3.6e6L},
    {"en", "1", "cal", "J", 4.1868L},
    {"en", "1", "BTU", "J", 1055.05585262L},
    {"en", "1", "eV", "J", 1.602176634e-19L},
    {"en", "1", "hp", "W", 745.69987158227022L},
    {"en", "1", "kW", "hp", 1.341022089595028L},
    {"en", "1", "bar", "psi", 14.50377377302092L},
    {"en", "1", "atm", "Pa", 101325},
    {"en", "1", "hPa", "Pa", 100},
    {"en", "1", "psi", "kPa", 6.894757293168361L},
    {"en", "1", "Torr", "Pa", 133.3223684210526L},
    {"en", "1", "N", "lbf", 0.2248089430997105L},
    {"en", "1", "kN", "N", 1000},
    {"en", "1", "kgf", "N", 9.80665L},
    {"en", "1", "ft lb", "N m", 1.3558179483314L},
    // electricity, frequency, information, angle, others
    {"en", "1", "GHz", "MHz", 1000},
    {"en", "60", "rpm", "Hz", 1},
    {"en", "1", "mA", "A", 0.001L},
    {"en", "1", "kV", "V", 1000},
    {"en", "1", "Ω", "kΩ", 0.001L},
    {"en", "1", "ohm", "mΩ", 1000},
    {"en", "1", "KiB", "B", 1024},
    {"en", "1", "byte", "bit", 8},
    {"en", "1", "TB", "GB", 1000},
    {"en", "1", "MiB", "KiB", 1024},
    {"en", "1", "rad", "deg", 57.29577951308232L},
    {"en", "90", "°", "rad", 1.570796326794897L},
    {"en", "1", "turn", "degrees", 360},
    {"en", "1", "mol", "mmol", 1000},
    {"en", "1", "Gy", "rad", 100},
    {"en", "1", "Sv", "mSv", 1000},
    // a symbol of a special unit read as a prefix where that fits the other unit
    {"en", "1", "therm", "MJ", 105.4804L},
    {"en", "1", "angstrom", "nm", 0.1L},
    {"en", "1", "bushel", "l", 35.23907016688L},
    {"en", "1", "mi/h", "km/h", 1.609344L},
    {"en", "1", "m³/s", "l/min", 60000},
    {"en", "1", "lbf·ft", "N·m", 1.3558179483314L},
    // whole words of a name, plurals and spellings
    {"en", "1", "feet per second", "mph", 0.6818181818181818L},
    {"en", "1", "kilojoules", "calories", 238.8458966274959L},
    {"en", "1", "fl. oz", "ml", 29.5735295625L},
    {"en", "1", "cubic centimeters", "ml", 1},
    {"en", "1", "sq km", "sq mi", 0.3861021585424458L},
    {"en", "3", "tablespoons", "ml", 44.36029434375L},
    // powers typed without superscripts, counts
    {"en", "1", "kg/m3", "g/cm3", 0.001L},
    {"en", "1", "N/m2", "Pa", 1},
    {"en", "1", "m^3", "ft^3", 35.31466672148859L},
    {"en", "1", "dozen", "pieces", 12},
    {"en", "1", "percent", "ppm", 10000},
    {"en", "10", "in-lb", "N m", 1.129848290276167L},
    {"en", "1", "cable", "m", 185.2L},
    {"en", "1", "imperial pint", "ml", 568.26125L},
    {"en", "1", "GB", "GiB", 0.9313225746154785L},
    {"en", "1", "lightyear", "m", 9.4607304725808e15L},
    {"en", "1", "UK gallon", "l", 4.54609L},
    {"en", "1", "ft-lbf", "J", 1.3558179483314L},
    {"en", "1", "amu", "kg", 1.6605390666e-27L},
    {"en", "1", "watt hour", "J", 3600},
    {"en", "1", "newton meters", "foot pounds", 0.7375621492772654L},
    {"en", "1", "sq meters", "square feet", 10.76391041670972L},
    {"en", "1", "cubic meters", "liters", 1000},
    {"en", "36", "kilometers per hour", "m/s", 10},
    {"en", "2", "centuries", "years", 200},
    {"en", "1", "mebibytes", "kibibytes", 1024},
    {"en", "1", "gigabits", "megabits", 1000},
    {"en", "1", "ppm", "ppb", 1000},
    {"en", "3", "pairs", "pieces", 6},
    {"en", "1013.25", "mb", "Pa", 101325},
    {"en", "1", "kgs", "lbs", 2.204622621848776L},
    // abbreviations with periods, everyday symbol forms
    {"en", "1", "sq. ft.", "m2", 0.09290304L},
    {"en", "1", "lbs.", "kg", 0.45359237L},
    {"en", "1", "in.", "cm", 2.54L},
    {"en", "100", "kmph", "mph", 62.13711922373339L},
    {"en", "60", "MPH", "KPH", 96.56064L},
    {"en", "1", "deg C", "deg F", 33.8L},
    {"en", "1", "troy oz", "g", 31.1034768L},
    {"en", "1", "cmH2O", "Pa", 98.0665L},
    {"en", "1", "kg/cm²", "bar", 0.980665L},
    {"en", "1", "N-m", "lb-ft", 0.7375621492772654L},
    {"en", "1", "megaton", "J", 4.184e15L},
    {"en", "1", "UK pint", "mL", 568.26125L},
    {"en", "1", "BTU/hr", "W", 0.2930710701722222L},
    // the typographic point of today, a prefix symbol on a name
    {"en", "12", "point", "mm", 4.233333333333333L},
    {"en", "1", "pica", "points", 12},
    {"en", "4.7", "kohm", "ohm", 4700},
    {"en", "1", "Mbyte", "kbyte", 1000},
    {"en", "1", "peck", "l", 8.80976754172L},
    // the litre's second symbol L under a prefix; the metric ton of trade
    {"en", "250", "uL", "ml", 0.25L},
    {"en", "5", "kL", "m3", 5},
    {"en", "1", "nL", "µl", 0.001L},
    {"en", "1", "mt", "kg", 1000},
    {"en", "1", "MT", "lb", 2204.622621848776L},
};

// German names of units and kitchen measures; the table's own values put a tablespoon at 15 ml and
// a teaspoon at 5 ml, so 2 EL → TL expects 2 × 15 / 5 = 6, and Zentner and Doppelzentner are 50
// and 100 kg.
const Anfrage kDeutsch[] = {
    {"de", "1", "PS", "kW", 0.73549875L},
    {"de", "1", "Meile", "km", 1.609344L},
    {"de", "2", "Meilen", "m", 3218.688L},
    {"de", "1", "Pfund", "kg", 0.45359237L},
    {"de", "1", "Zentner", "kg", 50},
    {"de", "1", "Doppelzentner", "kg", 100},
    {"de", "1", "Tasse", "ml", 250},
    {"de", "1", "Esslöffel", "ml", 15},
    {"de", "1", "Teelöffel", "ml", 5},
    {"de", "2", "EL", "TL", 6},
    {"de", "100", "Stundenkilometer", "m/s", 27.77777777777778L},
    {"de", "20", "Grad Celsius", "Grad Fahrenheit", 68},
    {"de", "0", "Celsius", "Kelvin", 273.15L},
    {"de", "1", "Kilokalorie", "kJ", 4.1868L},
    {"de", "1", "Kilojoule", "Joule", 1000},
    {"de", "1", "Millisekunde", "Sekunde", 0.001L},
    {"de", "1", "Stunde", "Minuten", 60},
    {"de", "1", "Minute", "Sekunden", 60},
    {"de", "1", "Tag", "Stunden", 24},
    {"de", "1", "Woche", "Tage", 7},
    {"de", "1", "Jahr", "Tage", 365.2425L},
    {"de", "1", "Zoll", "cm", 2.54L},
    {"de", "1", "Millimeter", "Zoll", 0.0393700787401575L},
    {"de", "1", "Fuß", "m", 0.3048L},
    {"de", "1", "Seemeile", "km", 1.852L},
    {"de", "1", "Knoten", "km/h", 1.852L},
    {"de", "1", "Lichtjahr", "km", 9.4607304725808e12L},
    {"de", "1", "Zentimeter", "Millimeter", 10},
    {"de", "1", "Kilometer", "Meter", 1000},
    {"de", "1", "Gallone", "Liter", 3.785411784L},
    {"de", "1", "Liter", "Milliliter", 1000},
    {"de", "1", "Kubikmeter", "Liter", 1000},
    {"de", "1", "Kubikzentimeter", "ml", 1},
    {"de", "1", "ccm", "ml", 1},
    {"de", "1", "Kilogramm", "Gramm", 1000},
    {"de", "1", "Tonne", "kg", 1000},
    {"de", "1", "Unze", "g", 28.349523125L},
    {"de", "1", "Pferdestärke", "Watt", 735.49875L},
    {"de", "1", "bar", "hPa", 1000},
    {"de", "1", "Atmosphäre", "bar", 1.01325L},
    {"de", "1", "Quadratmeter", "Quadratzentimeter", 10000},
    {"de", "1", "qm", "cm²", 10000},
    {"de", "1", "Hektar", "Quadratmeter", 10000},
    {"de", "1", "Ar", "m²", 100},
    {"de", "1", "Quadratmeile", "km²", 2.589988110336L},
    {"de", "1", "Grad", "rad", 0.0174532925199433L},
    {"de", "1", "Kilowattstunde", "Joule", 3.6e6L},
    {"de", "1", "Kalorie", "Joule", 4.1868L},
    {"de", "1", "Megabyte", "Kilobyte", 1000},
    {"de", "1", "Newtonmeter", "Nm", 1},
    {"de", "1", "Volt", "Millivolt", 1000},
    {"de", "1", "Ampere", "Milliampere", 1000},
    {"de", "1", "Hertz", "Kilohertz", 0.001L},
    {"de", "1", "Std", "Sek", 3600},
    {"de", "1", "mi", "km", 1.609344L},
    {"de", "1", "Inch", "Zentimeter", 2.54L},
    {"de", "1", "Kilowattstunden", "Megajoule", 3.6L},
    {"de", "1", "Jahrzehnt", "Jahre", 10},
    {"de", "1", "Karat", "mg", 200},
    {"de", "60", "Umdrehungen pro Minute", "Hertz", 1},
    {"de", "1", "Kilowatt", "PS", 1.359621617303904L},
    {"de", "1", "Newton", "Kilopond", 0.1019716212977928L},
    {"de", "1", "Kilo", "Pfund", 2.204622621848776L},
    {"de", "1", "Dutzend", "Stück", 12},
    {"de", "1", "Prozent", "Promille", 10},
    // compounds written together, and forms our aliases add
    {"de", "1", "Wattstunde", "Joule", 3600},
    {"de", "2", "Wattstunden", "J", 7200},
    {"de", "1", "Megawattstunde", "kWh", 1000},
    {"de", "1", "Elektronenvolt", "Joule", 1.602176634e-19L},
    {"de", "1", "Angström", "nm", 0.1L},
    {"de", "30", "Bogenminuten", "Grad", 0.5L},
    {"de", "1", "Rem", "Millisievert", 10},
    {"de", "1", "Quadratzentimeter", "mm²", 100},
    {"de", "1", "dm³", "Liter", 1},
    {"de", "90", "Min.", "Std.", 1.5L},
    {"de", "1", "qkm", "ha", 100},
};

// Squared and cubed metric symbols: the power applies to the prefix as well.
const Anfrage kPotenzen[] = {
    {"en", "1", "dm2", "m2", 0.01L},   {"en", "1", "dm²", "cm²", 100},      {"en", "1", "µm²", "m²", 1e-12L},
    {"en", "1", "nm2", "m^2", 1e-18L}, {"en", "1", "nm3", "m3", 1e-27L},    {"en", "1", "µm³", "m³", 1e-18L},
    {"en", "1", "hm3", "m3", 1e6L},    {"en", "1", "dam3", "m3", 1000},     {"de", "1", "mm3", "cm3", 0.001L},
    {"en", "1", "km/s", "m/s", 1000},  {"en", "1", "cm/s²", "m/s²", 0.01L},
};

// Every entry is checked even after one fails, since Pruefen reports values with EXPECT and its
// ASSERT leaves only the helper; the output lists each wrong case.
TEST(Anfragen, EverydayEnglishRequestsGiveTheCustomaryValue) {
    for (const Anfrage& a : kEnglisch) Pruefen(a);
}

// Same check for the German table; Pruefen forces "." as separator here too, so the German output
// still reads through strtold.
TEST(Anfragen, EverydayGermanRequestsGiveTheCustomaryValue) {
    for (const Anfrage& a : kDeutsch) Pruefen(a);
}

// The prefix factor raised to the power is what is checked: nm3 → m3 is (1e-9)³ = 1e-27, dm² → cm²
// is 10² = 100, hm3 → m3 is 100³ = 1e6; km/s and cm/s² check a prefix with no power on it, the
// power in cm/s² lying only on the second unit, so it gives 0.01.
TEST(Anfragen, PowersOfPrefixedMetricSymbolsApplyToThePrefix) {
    for (const Anfrage& a : kPotenzen) Pruefen(a);
}

// Texts that name no unit of the catalog are an error, never a near match:
// millihenry and decibel have no category, a tenth of a byte is no unit, a
// piece of a name after an SI prefix names another unit, and an SI prefix on
// an inch or a mile makes no unit.
TEST(Anfragen, TextsWithoutAUnitOfThatMeaningAreErrors) {
    // Each row is language, value, source text and target text; none of these names a unit of that
    // meaning, so each run must fail.
    const char* const faelle[][4] = {
        {"en", "1", "mH", "ohm"},
        {"en", "1", "dB", "bit"},
        {"en", "1", "mB", "B"},
        {"en", "1", "H", "m/s"},
        {"de", "1", "Pondmeter", "Nm"},
        {"de", "1", "malzoll", "cm"},
        // SI prefixes only on metric units: "Min" is no mega-inch
        {"en", "1", "Min", "m"},
        {"en", "1", "Mmi", "km"},
    };
    for (const auto& f : faelle) {
        // The run keeps "--" so values and unit texts are never taken as options, and passes no
        // output options, since no number is read here.
        const Ergebnis r = Lauf({"convert", "--lang", f[0], "--", f[1], f[2], f[3]});
        // Exit code 2 alone is not enough: r.out must also be empty, so a run that prints a
        // near-match result and then reports an error still fails; each failure names the source
        // text.
        EXPECT_EQ(r.code, 2) << f[2] << " -> " << f[3] << " gave " << r.out;
        EXPECT_EQ(r.out, "") << f[2];
    }
}

}  // namespace
