/*
 * Turns factor texts into numbers and carries a value between three comparison rows by way of a
 * base unit. A factor is a plain number, a constant term, or two terms joined by "&", one term for
 * each direction. Arbeitstext normalizes the text and Angewendet evaluates it. FaktorAnwenden
 * catches evaluation errors and reports them to the Melder. TEUmrechnen scales the source row into
 * the base unit with direction 1, then writes each other row with direction 0. A flag passed by
 * reference stops it from re-entering while it writes.
 */
#include "conversion/umrechnung.h"

#include <QScopeGuard>
#include <cmath>
#include <optional>

#include "numeric/ansi.h"
#include "numeric/checks.h"
#include "numeric/prefix.h"
#include "numeric/term.h"

namespace quarnelo::conversion {
namespace {

// This is the slow path for text beyond ASCII. The whole text goes through the 8-bit code page
// first, then gets upper case and the one separator.
std::string ArbeitstextLang(const QString& faktor, char sep) {
    std::string t = numeric::AsciiGross(Ansi(faktor));
    for (char& c : t)
        if (c == ',' || c == '.') c = sep;
    return t;
}

// The working text of a factor: 8-bit, ASCII upper case, "," and "." as the separator.
std::string Arbeitstext(const QString& faktor, char sep) {
    std::string t;
    t.resize(static_cast<std::size_t>(faktor.size()));
    const QChar* p = faktor.constData();
    for (qsizetype i = 0; i < faktor.size(); ++i) {
        char16_t c = p[i].unicode();
        // The fast path treats each UTF-16 unit as one byte. At the first unit of 0x80 or more it
        // drops the partial work and starts over on the slow path.
        if (c >= 0x80) return ArbeitstextLang(faktor, sep);  // the rare text beyond ASCII
        char a = numeric::AsciiGross(static_cast<char>(c));
        if (a == ',' || a == '.') a = sep;
        t[static_cast<std::size_t>(i)] = a;
    }
    return t;
}

// The value of a factor text in the direction `richtung`, or nothing when the
// reciprocal of a zero factor is needed or the product overflows. Evaluation
// errors propagate.
std::optional<long double> Angewendet(const QString& faktor, int richtung, long double wert, char sep) {
    const std::string t = Arbeitstext(faktor, sep);
    long double q;
    // The forms are tried in order: a plain number, then a constant term evaluated with 0 for its
    // variable, then a two-way formula. A text of none of these forms gives 0, not nothing, so no
    // message follows.
    if (!numeric::ZahlLesen(t, sep, q)) {
        if (numeric::TermGueltig(t)) {
            q = numeric::TermBerechnen(t, 0.0L, sep);
        } else if (numeric::ZweiTermeGueltig(t)) {
            const std::size_t amp = t.find('&');
            // For "A&B", direction 1 evaluates "A" and any other direction evaluates "B". Each
            // part gets `wert` as its variable and is returned without the multiply step below.
            const std::string_view teil =
                richtung == 1 ? std::string_view(t).substr(0, amp) : std::string_view(t).substr(amp + 1);
            return numeric::TermBerechnen(teil, wert, sep);
        } else {
            return 0.0L;
        }
    }
    // Direction 0 divides, so factor 1000 turns a base value of 2500 into 2.5. A zero factor gives
    // nothing instead of infinity, so the caller reports it.
    if (richtung != 1 && q == 0.0L) return std::nullopt;
    const long double r = richtung == 1 ? wert * q : wert * (1.0L / q);
    if (std::isinf(r) || std::isnan(r)) return std::nullopt;
    return r;
}

}  // namespace

std::string Ansi(const QString& text) {
    return numeric::AnsiAusUtf16(text.toStdU16String());
}

TUnitRec TEFormelFinden(const QVector<catalog::TUnitEntry>& liste, const QString& text, TUnitRec vorlage) {
    // Faktor is cleared first, so an empty Faktor tells the caller that no entry matched, while
    // Einheit and Kuerzel keep the template's values.
    vorlage.Faktor.clear();
    for (const catalog::TUnitEntry& e : liste) {
        if (e.Anzeige == text) {
            vorlage.Faktor = e.Faktor;
            vorlage.Einheit = e.Einheit;
            vorlage.Kuerzel = e.Kuerzel;
            break;
        }
    }
    return vorlage;
}

bool FaktorWert(const QString& faktor, char dezimaltrenner, long double& wert) {
    std::string t = Arbeitstext(faktor, dezimaltrenner);
    if (numeric::ZahlLesen(t, dezimaltrenner, wert)) return true;
    if (numeric::TermGueltig(t)) {
        wert = numeric::TermBerechnen(t, 0.0L, dezimaltrenner);
        return true;
    }
    return false;
}

long double FaktorAnwenden(const QString& faktor, int richtung, long double wert, char dezimaltrenner,
                           Melder* melder) {
    // An empty factor gives 0 without any message.
    if (faktor.isEmpty()) return 0.0L;
    std::optional<long double> r;
    try {
        r = Angewendet(faktor, richtung, wert, dezimaltrenner);
    } catch (const numeric::EvalError&) {
    }
    // Both failure paths end here: nothing returned and a caught EvalError. The message is
    // "ERROR:" CR LF and the factor. Other exception types pass through.
    if (r) return *r;
    if (melder) melder->Meldung(QStringLiteral("ERROR:\r\n") + faktor);
    return 0.0L;
}

void TEUmrechnen(VergleichsZeilen& zeilen, int quelle, bool& aktualisierungLaeuft,
                 const Umrechnungsoptionen& optionen, Melder* melder) {
    // A call made while an earlier one is still writing returns at once. The scope guard clears
    // the flag on a normal return and on an exception.
    if (aktualisierungLaeuft) return;
    aktualisierungLaeuft = true;
    const auto waechter = qScopeGuard([&aktualisierungLaeuft] { aktualisierungLaeuft = false; });

    const char sep = optionen.format.dezimaltrenner;
    long double wert;
    // When the source text holds no number, the other rows stay as they are.
    if (!numeric::WertFinden(Ansi(zeilen.Wert(quelle)), wert, sep)) return;
    wert *= numeric::VorsatzFaktor(zeilen.Vorsatz(quelle).toStdString());
    const long double basis = FaktorAnwenden(zeilen.Faktor(quelle), 1, wert, sep, melder);
    for (int r = 1; r <= 3; ++r) {
        if (r == quelle) continue;
        long double u = FaktorAnwenden(zeilen.Faktor(r), 0, basis, sep, melder);
        // With automatic prefixes, each row gets the prefix BestesPraefix picks and its value is
        // divided by that prefix's factor. Otherwise the row keeps its current prefix and is
        // divided by that one.
        if (optionen.autopref) {
            numeric::TPrefixFac p = numeric::BestesPraefix(u, optionen.deutsch);
            zeilen.WertSetzen(
                r, QString::fromStdString(numeric::ZahlFormatieren(u / p.Faktor, optionen.format)));
            zeilen.VorsatzSetzen(r, QString::fromStdString(p.Vorsatz));
        } else {
            long double f = numeric::VorsatzFaktor(zeilen.Vorsatz(r).toStdString());
            zeilen.WertSetzen(r, QString::fromStdString(numeric::ZahlFormatieren(u / f, optionen.format)));
        }
    }
}

}  // namespace quarnelo::conversion
