// Luminous intensity; base unit candela.
#include "catalog/builders/rows.h"

namespace {
using namespace quarnelo::catalog;

// Factors are candela per unit. The old candlepower and the international candle are 1/0,981 ≈
// 1,0194 cd because the 1948 candela was set at 0,981 of the international candle. The new
// candlepower, the Kerzenstärke and the Neue Kerze are taken as exactly 1 cd. Lamp comparisons
// turn luminous flux into an average intensity over the full sphere, so a 60 W bulb of 710 lm
// gives 710/(4π) ≈ 56,5 cd and the 100 W bulb 1380/(4π) ≈ 109,8 cd.
constexpr Row kRows[] = {
    // The candela of 1948 is 0,981 of the international candle, the unit of the
    // candlepower before it (CIPM 1946/1948; GNU units: candle 1.02 cd).
    Group("Allgemein", "General"),
    Both("Candela", "cd", "1"),
    Pair("Candlepower (Neu)", "Candlepower (New)", "cp", "1"),
    Pair("Candlepower (Alt, vor 1948)", "Candlepower (Old, before 1948)", "cp", "1/0,981"),
    Both("Kerzenstärke", "", "1"),
    Both("Neue Kerze", "NK", "1"),
    Both("Hefnerkerze/Hefnereinheit", "HK", "0,903"),
    Both("Hefner Lamp", "HL", "0,903"),
    Both("Internationale Kerze", "", "1/0,981"),
    Both("International Candle", "", "1/0,981"),
    Both("DVGW Kerzen", "", "0,92248"),
    Both("Berliner Lichteinheiten", "", "0,90144"),

    Group("Vergleiche", "Comparisons"),  // ECE R7, COLREG, ICAO minima; lamps as flux/4π
    Pair("Kontroll-LED (3 mm)", "Indicator LED (3 mm)", "", "0,005"),
    Pair("Haushaltskerze", "Household Candle", "", "1"),
    Pair("Kfz-Schlussleuchte (Mindestwert)", "Vehicle Tail Lamp (Minimum)", "", "4"),
    Pair("Seitenlicht eines Schiffs (3 sm)", "Ship's Sidelight (3 nmi)", "", "12"),
    Pair("Hindernisfeuer niedriger Intensität (Typ B)", "Low-Intensity Obstacle Light (Type B)", "", "32"),
    Pair("Glühlampe 60 W", "Incandescent Lamp 60 W", "", "710/(4*pi)"),
    Pair("Kfz-Bremsleuchte (Mindestwert)", "Vehicle Stop Lamp (Minimum)", "", "60"),
    Pair("Topplicht eines Schiffs (6 sm)", "Ship's Masthead Light (6 nmi)", "", "94"),
    Pair("Glühlampe 100 W", "Incandescent Lamp 100 W", "", "1380/(4*pi)"),
    Pair("Verkehrsampel (200 mm)", "Traffic Light (200 mm)", "", "200"),
    Pair("Fahrradscheinwerfer (10 lx in 10 m)", "Bicycle Headlight (10 lx at 10 m)", "", "1000"),
    Pair("Hindernisfeuer mittlerer Intensität (Typ B)", "Medium-Intensity Obstacle Light (Type B)", "", "2000"),
    Pair("LED-Taschenlampe", "LED Flashlight", "", "3000"),
    Pair("Autoscheinwerfer (Abblendlicht)", "Car Headlight (Low Beam)", "", "20000"),
    Pair("Autoscheinwerfer (Fernlicht)", "Car Headlight (High Beam)", "", "50000"),
    Pair("Hindernisfeuer hoher Intensität (Typ A, Tag)", "High-Intensity Obstacle Light (Type A, Day)", "", "200000"),
    Pair("Leuchtturm (Hauptfeuer)", "Lighthouse (Main Light)", "", "1E6"),
    Both("Luxor Sky Beam, Las Vegas", "", "4,23E10"),
    Pair("Vollmond", "Full Moon", "", "3,7E16"),
    Pair("Sonne", "Sun", "", "2,98E27"),
    Both("Sirius", "", "7,45E28"),
};

}  // namespace

// Defines Einheiten_luminousintensity with German defaults 0, 2 and 7 and English defaults 0, 2
// and 8 for the three comparison boxes. KategorieLaden copies these into VorgabeEinheit1 to 3 by
// language. The row count comes from sizeof over kRows.
QUARNELO_BUILDER(luminousintensity, 0, 2, 7, 0, 2, 8, kRows)
