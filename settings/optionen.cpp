/*
 * Turns the option texts and radio choices into the values a number format needs: EinheitenWechsel
 * reads precision and digit counts from the combo texts of the chosen format,
 * DezimaltrennerWaehlen sets the separator from its radio group, and Zahlformat bundles those
 * numbers with the format radios, the fraction switch and Trenner().
 */
#include "settings/optionen.h"

#include <QLocale>

#include "numeric/ansi.h"
#include "numeric/checks.h"

namespace quarnelo::settings {
namespace {
// A text that AnsiAusUtf16 and IstGanzzahl do not accept as a whole number leaves ziel as it was,
// so an entry such as "abc" keeps the previous count.
void Uebernehmen(const QString& text, int& ziel) {
    int v;
    std::u16string u = text.toStdU16String();
    if (numeric::IstGanzzahl(numeric::AnsiAusUtf16(u), &v)) ziel = v;
}
}  // namespace

Optionen Optionen::MitSystemtrenner(QChar system) {
    Optionen o;
    o.SystemDezimaltrenner = system;
    o.Dezimaltrenner = system;
    return o;
}

// cb_stellen feeds Genauigkeit for general and exponent but Ziffern for fixed; with no format
// radio on, both numbers stay unchanged.
void Optionen::EinheitenWechsel() {
    if (rb_general) {
        Uebernehmen(cb_stellen, Genauigkeit);
        Uebernehmen(cb_general, Ziffern);
    } else if (rb_fixed) {
        Uebernehmen(cb_fixed, Genauigkeit);
        Uebernehmen(cb_stellen, Ziffern);
    } else if (rb_exponent) {
        Uebernehmen(cb_stellen, Genauigkeit);
        Uebernehmen(cb_exponent, Ziffern);
    }
}

void Optionen::DezimaltrennerWaehlen() {
    if (rb_dsys)
        Dezimaltrenner = SystemDezimaltrenner;
    else if (rb_dcomma)
        Dezimaltrenner = QLatin1Char(',');
    else if (rb_dpunkt)
        Dezimaltrenner = QLatin1Char('.');
}

numeric::Zahlformat Optionen::Zahlformat() const {
    numeric::Zahlformat f;
    f.general = rb_general;
    f.fixed = rb_fixed;
    f.exponent = rb_exponent;
    f.genauigkeit = Genauigkeit;
    f.ziffern = Ziffern;
    f.bruch = cb_bruch;
    f.dezimaltrenner = Trenner();
    return f;
}

QChar SystemDezimaltrenner() {
    QString p = QLocale::system().decimalPoint();
    return p == QStringLiteral(".") ? QLatin1Char('.') : QLatin1Char(',');
}

}  // namespace quarnelo::settings
