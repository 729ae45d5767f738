// Feeds arbitrary values and format options to the number formatter: the three
// formats (and none), any precision and digit count, fractions, both
// separators, and the best SI prefix. A finite value written in decimals reads
// back within the rounding the format allows.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeric/checks.h"
#include "numeric/format.h"
#include "numeric/prefix.h"
#include "numeric/term.h"

using namespace quarnelo::numeric;

namespace {

// A value from 12 bytes: a 64-bit significand, a binary exponent over the whole
// range of the type and beyond it (to zero and infinity), and a sign.
long double Wert(const uint8_t* d) {
    uint64_t mantisse;
    int16_t exponent;
    std::memcpy(&mantisse, d, 8);
    std::memcpy(&exponent, d + 8, 2);
    const long double v = std::ldexp(static_cast<long double>(mantisse), exponent % 16500 - 63);
    return d[10] & 1 ? -v : v;
}

// Where the text holds no fraction, it reads back within `toleranz` of the
// value, plus what rounding to 18 digits first and reading back may add.
void Zurueckgelesen(const std::string& text, long double v, char sep, long double toleranz) {
    if (text.find('/') != std::string::npos || !std::isfinite(v) || std::fabs(v) > 1E4900L ||
        (std::fabs(v) < 1E-4900L && v != 0))
        return;
    long double gelesen;
    try {
        if (!WertFinden(text, gelesen, sep)) std::abort();
    } catch (const EvalError&) {
        std::abort();
    }
    if (std::fabs(gelesen - v) > toleranz + std::fabs(v) * 2E-17L) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 14) return 0;
    const long double v = Wert(data);
    Zahlformat f;
    f.general = data[11] & 1;
    f.fixed = data[11] & 2;
    f.exponent = data[11] & 4;
    f.bruch = data[11] & 8;
    f.dezimaltrenner = data[11] & 16 ? '.' : ',';
    f.genauigkeit = static_cast<int8_t>(data[12]);
    f.ziffern = static_cast<int8_t>(data[13]);
    const std::string text = ZahlFormatieren(v, f);
    if (text.size() > 64) std::abort();
    if (!f.general && !f.fixed && !f.exponent && !f.bruch && !text.empty()) std::abort();

    // Half a unit of the last digit: of the p-th significant one, and in the
    // fixed format of the d-th decimal place unless p digits end first.
    const int p = f.genauigkeit < 2 ? 2 : f.genauigkeit > 18 ? 18 : f.genauigkeit;
    const int d = f.ziffern < 0 ? 0 : f.ziffern > 18 ? 18 : f.ziffern;
    const long double signifikant = 0.5L * std::fabs(v) * std::pow(10.0L, 1 - p);
    const char sep = f.dezimaltrenner;
    Zurueckgelesen(Zahltext(v, Format::General, f.genauigkeit, f.ziffern, sep), v, sep, signifikant);
    Zurueckgelesen(Zahltext(v, Format::Scientific, f.genauigkeit, f.ziffern, sep), v, sep, signifikant);
    Zurueckgelesen(Zahltext(v, Format::Fixed, f.genauigkeit, f.ziffern, sep), v, sep,
                   std::max(signifikant, 0.5L * std::pow(10.0L, -d)));

    if (std::isfinite(v) && v != 0) {
        const TPrefixFac best = BestesPraefix(v, data[11] & 32);
        if (!(best.Faktor > 0)) std::abort();
        (void)ZahlFormatieren(v / best.Faktor, f);
    }
    return 0;
}
