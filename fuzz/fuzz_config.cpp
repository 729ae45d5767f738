// Feeds arbitrary bytes as a configuration file (.qcf) into the options and the
// window state: every radio group keeps exactly one choice, the geometry stays
// on the screen, the options format numbers, and what is written back reads
// back as the same state.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "numeric/format.h"
#include "settings/ini.h"
#include "settings/konfiguration.h"

using namespace quarnelo::settings;

namespace {

const Bildschirm kBildschirm{1920, 1080, 16, 39};

TKonfiguration Start() {
    TKonfiguration z;
    z.optionen = Optionen::MitSystemtrenner(QLatin1Char('.'));
    return z;
}

bool EinerAn(bool a, bool b, bool c = false) {
    return int(a) + int(b) + int(c) == 1;
}

// A text that a file cannot carry unchanged: line breaks end the line, and a
// pair of enclosing quotes is removed when read.
bool Verlustig(const QString& t) {
    if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n'))) return true;
    return t.size() >= 2 && t.front() == t.back() &&
           (t.front() == QLatin1Char('"') || t.front() == QLatin1Char('\''));
}

auto Felder(const TKonfiguration& z) {
    const Optionen& o = z.optionen;
    return std::make_tuple(z.cb_insmemo, z.einheit_festhalten, z.spalten, z.PF, z.PB, z.PH, z.PT, z.PL, z.PR,
                           z.PO, z.autosaveNie, z.autosaveImmer, o.rb_general, o.rb_fixed, o.rb_exponent,
                           o.cb_autopref, o.cb_bruch, o.cb_ersteunit, o.rb_abk, o.rb_einh, o.rb_dsys,
                           o.rb_dcomma, o.rb_dpunkt, o.Genauigkeit, o.Ziffern, o.Dezimaltrenner);
}

auto Texte(const Optionen& o) {
    return std::make_tuple(o.cb_general, o.cb_fixed, o.cb_exponent, o.cb_stellen, o.ed_sep, o.ed_sep_pe,
                           o.ed_sep_pa, o.ed_ersteunit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TKonfiguration z = Start();
    KonfigurationAnwenden(IniDatei::AusBytes(bytes), z, kBildschirm, size % 2 == 1);
    const Optionen& o = z.optionen;
    if (!EinerAn(o.rb_general, o.rb_fixed, o.rb_exponent) || !EinerAn(o.rb_abk, o.rb_einh) ||
        !EinerAn(o.rb_dsys, o.rb_dcomma, o.rb_dpunkt))
        std::abort();
    if (z.PB > kBildschirm.breite || z.PL > kBildschirm.breite || z.PH > kBildschirm.hoehe ||
        z.PT > kBildschirm.hoehe || z.spalten.size() != 5)
        std::abort();
    for (long double v : {0.0L, 1.0L / 3.0L, -1234.5678L, 6.02214076E23L, 1E-300L})
        if (quarnelo::numeric::ZahlFormatieren(v, o.Zahlformat()).empty()) std::abort();

    IniDatei neu;
    KonfigurationSchreiben(neu, z);
    TKonfiguration r = Start();
    KonfigurationAnwenden(IniDatei::AusBytes(neu.ZuBytes()), r, kBildschirm, false);
    const auto [g, f, e, s, sep, pe, pa, erste] = Texte(o);
    bool verlustig = false;
    for (const QString* t : {&g, &f, &e, &s, &sep, &pe, &pa, &erste}) verlustig |= Verlustig(*t);
    if (!verlustig && (Felder(r) != Felder(z) || Texte(r.optionen) != Texte(o))) std::abort();
    return 0;
}
