/*
 * Runs the unit-table page's handlers on plain data: each reads the box texts in TabellenSeite,
 * converts through one base value with the rows' factors, and writes cells and boxes back. The
 * bool laeuft, passed by reference, guards against re-entry: Sperren sets it for a recomputation
 * and the change handlers return at once while it is set. Sorting reads value cells as numbers or
 * terms and every other column with one shared case-insensitive collator. The popup commands
 * filter, move or re-prefix rows by selected indices in ascending order.
 */
#include "ui/tabelle.h"

#include <QCollator>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "numeric/ansi.h"
#include "numeric/checks.h"
#include "numeric/format.h"
#include "numeric/prefix.h"
#include "numeric/term.h"
#include "ui/ansicht.h"

namespace quarnelo::ui {
namespace {

using S = Tabellenzeile;

// Sets the update guard; it is cleared however the step ends.
[[nodiscard]] auto Sperren(bool& laeuft) {
    laeuft = true;
    // The flag stays set only while the returned guard lives, so callers keep it in a named
    // variable until the end of their scope.
    return qScopeGuard([&laeuft] { laeuft = false; });
}

long double Vorsatz(const QString& text) {
    return numeric::VorsatzFaktor(text.toStdString());
}

QString Format(long double wert, const Rechnen& r) {
    return QString::fromStdString(numeric::ZahlFormatieren(wert, r.o.format));
}

long double ZurBasis(const QString& faktor, long double wert, const Rechnen& r) {
    return conversion::FaktorAnwenden(faktor, 1, wert, r.sep(), r.melder);
}

// Differs from ZurBasis only in the direction flag given to FaktorAnwenden, 0 here and 1 there.
long double AusBasis(const QString& faktor, long double wert, const Rechnen& r) {
    return conversion::FaktorAnwenden(faktor, 0, wert, r.sep(), r.melder);
}

bool Lesen(const QString& text, long double& wert, const Rechnen& r) {
    return numeric::WertFinden(conversion::Ansi(text), wert, r.sep());
}

// The best prefix of `x` into the value and prefix cells of `z`.
void MitBestemPraefix(Tabellenzeile& z, long double x, const Rechnen& r) {
    const numeric::TPrefixFac p = numeric::BestesPraefix(x, r.o.deutsch);
    z.zelle[S::Wert] = Format(x / p.Faktor, r);
    // The value is divided by the prefix factor; the prefix cell keeps the prefix text only when
    // it contains '*', otherwise it is emptied.
    z.zelle[S::Praefix] =
        p.Vorsatz.find('*') != std::string::npos ? QString::fromStdString(p.Vorsatz) : QString();
}

// Rows for which weg is false keep their order; weg gets the row's index in the table before
// removal.
void Entfernen(TabellenSeite& s, const std::function<bool(int)>& weg) {
    QVector<Tabellenzeile> rest;
    rest.reserve(s.zeilen.size());
    for (int i = 0; i < s.zeilen.size(); ++i)
        if (!weg(i)) rest.append(std::move(s.zeilen[i]));
    s.zeilen = std::move(rest);
}

// One entry per selected row, in the order of markiert, so that Zurueck writes back entry k to row
// markiert[k].
std::vector<numeric::PraefixZeile> Praefixzeilen(const TabellenSeite& s, const QVector<int>& markiert) {
    std::vector<numeric::PraefixZeile> z;
    z.reserve(markiert.size());
    for (int i : markiert)
        z.push_back(
            {s.zeilen[i].zelle[S::Wert].toStdString(), s.zeilen[i].zelle[S::Praefix].toStdString(), true});
    return z;
}

void Zurueck(TabellenSeite& s, const QVector<int>& markiert, const std::vector<numeric::PraefixZeile>& z) {
    for (int k = 0; k < markiert.size(); ++k) {
        s.zeilen[markiert[k]].zelle[S::Wert] = QString::fromStdString(z[k].wert);
        s.zeilen[markiert[k]].zelle[S::Praefix] = QString::fromStdString(z[k].vorsatz);
    }
}

}  // namespace

void StartwerteSetzen(TabellenSeite& s, long double b, const Rechnen& r) {
    for (Tabellenzeile& z : s.zeilen) {
        const long double x = AusBasis(z.zelle[S::Faktor], b, r);
        // With autopref each row gets its best prefix, otherwise the plain value and an empty
        // prefix.
        if (r.o.autopref) {
            MitBestemPraefix(z, x, r);
        } else {
            z.zelle[S::Wert] = Format(x, r);
            z.zelle[S::Praefix].clear();
        }
    }
}

void listSelectItem(TabellenSeite& s, int zeile, bool& laeuft, const Rechnen& r) {
    // An index outside the table changes nothing.
    if (zeile < 0 || zeile >= s.zeilen.size()) return;
    const Tabellenzeile& z = s.zeilen[zeile];
    s.aktuell_einh = z.zelle[S::Einheit];
    s.aktuell_abk = z.zelle[S::Kuerzel];
    s.aktuell_item = z.zelle[S::Faktor];
    s.aktuell_id = z.zelle[S::ID];
    s.ed_vorsatz = z.zelle[S::Praefix].isEmpty() ? s.KeinPraefixText : z.zelle[S::Praefix];
    // Gives e.g. "Meter (m), Metrisch", or "Meter, Metrisch" when the row has no abbreviation.
    s.aktuell_beschreibung = z.zelle[S::Kuerzel].isEmpty()
                                 ? z.zelle[S::Einheit] + QStringLiteral(", ") + z.zelle[S::Ordnung]
                                 : z.zelle[S::Einheit] + QStringLiteral(" (") + z.zelle[S::Kuerzel] +
                                       QStringLiteral("), ") + z.zelle[S::Ordnung];
    // With the unit held fixed, the value box keeps its text and, when that text is a valid term,
    // the table is recomputed from it in the new current unit.
    if (s.einheit_festhalten) {
        if (numeric::TermGueltig(numeric::WertNormalisieren(conversion::Ansi(s.ed_list), r.sep())))
            ed_listChange(s, laeuft, r);
        return;
    }
    const auto frei = Sperren(laeuft);
    s.ed_list = z.zelle[S::Wert];
    long double v = 0;
    // An unreadable value counts as 0.
    if (!Lesen(s.ed_list, v, r)) v = 0;
    // E.g. value 2 in a row whose prefix has factor 1000: basis is ZurBasis(factor, 2) times 1000,
    // then converted to the compare unit and divided by its prefix factor.
    const long double basis = ZurBasis(s.aktuell_item, v, r) * Vorsatz(s.ed_vorsatz);
    s.vgl_wert = Format(AusBasis(s.vgl_f, basis, r) / Vorsatz(s.vgl_vorsatz), r);
}

// Traced: aktuell 3 with neu {1,5} gives 5; aktuell 3, neu empty, not selected, weg {2,3} gives 3;
// weg {2,4} gives 4; all empty gives -1.
int NeueAktuelleZeile(int aktuell, bool aktuellMarkiert, const QVector<int>& neu, const QVector<int>& weg) {
    if (aktuell >= 0 && neu.contains(aktuell)) return aktuell;
    if (!neu.isEmpty()) return *std::max_element(neu.begin(), neu.end());
    if (aktuell >= 0 && (aktuellMarkiert || weg.contains(aktuell))) return aktuell;
    if (!weg.isEmpty()) return *std::max_element(weg.begin(), weg.end());
    return -1;
}

void ed_listChange(TabellenSeite& s, bool& laeuft, const Rechnen& r) {
    if (laeuft) return;
    long double v;
    // An unreadable value leaves the table and the compare value unchanged.
    if (!Lesen(s.ed_list, v, r)) return;
    const auto frei = Sperren(laeuft);
    const long double basis = ZurBasis(s.aktuell_item, v, r) * Vorsatz(s.ed_vorsatz);
    for (Tabellenzeile& z : s.zeilen) {
        const long double x = AusBasis(z.zelle[S::Faktor], basis, r);
        // The current row keeps its own prefix and is divided by it; with autopref every other row
        // gets its best prefix.
        if (r.o.autopref && z.zelle[S::ID] != s.aktuell_id)
            MitBestemPraefix(z, x, r);
        else
            z.zelle[S::Wert] = Format(x / Vorsatz(z.zelle[S::Praefix]), r);
    }
    s.vgl_wert = Format(AusBasis(s.vgl_f, basis, r) / Vorsatz(s.vgl_vorsatz), r);
}

void ed_vorsatzChange(TabellenSeite& s, bool& laeuft, const Rechnen& r) {
    if (laeuft) return;
    for (Tabellenzeile& z : s.zeilen) {
        // Only the first row with the current ID takes the new prefix; a prefix text without '*'
        // clears its cell.
        if (z.zelle[S::ID] != s.aktuell_id) continue;
        z.zelle[S::Praefix] = s.ed_vorsatz.contains(QLatin1Char('*')) ? s.ed_vorsatz : QString();
        break;
    }
    ed_listChange(s, laeuft, r);
}

void vgl_einheitChange(TabellenSeite& s, const QVector<catalog::TUnitEntry>& liste, bool& laeuft,
                       const Rechnen& r) {
    const conversion::TUnitRec u = conversion::TEFormelFinden(liste, s.vgl_einheit);
    // A unit that is not found leaves the old factor, yet the table is still recomputed.
    if (!u.Faktor.isEmpty()) s.vgl_f = u.Faktor;
    vgl_wertChange(s, laeuft, r);
}

void vgl_wertChange(TabellenSeite& s, bool& laeuft, const Rechnen& r) {
    if (laeuft) return;
    // The guard is set before reading, so an unreadable value returns with it cleared by the scope
    // guard.
    const auto frei = Sperren(laeuft);
    long double v;
    if (!Lesen(s.vgl_wert, v, r)) return;
    // Here the compare prefix scales the value before ZurBasis, while ed_listChange scales the
    // base value after it.
    const long double basis = ZurBasis(s.vgl_f, v * Vorsatz(s.vgl_vorsatz), r);
    for (Tabellenzeile& z : s.zeilen) {
        try {
            z.zelle[S::Wert] =
                Format(AusBasis(z.zelle[S::Faktor], basis, r) / Vorsatz(z.zelle[S::Praefix]), r);
        } catch (const std::exception&) {
            // A failing factor is reported once with its text and ends the loop; later rows keep
            // their old values, and the value box below is still updated.
            if (r.melder) r.melder->Meldung(QStringLiteral("ERROR:\r\n") + z.zelle[S::Faktor]);
            break;
        }
    }
    s.ed_list = Format(AusBasis(s.aktuell_item, basis, r) / Vorsatz(s.ed_vorsatz), r);
}

long double SortWert(const QString& wert, char sep) {
    const std::string t = conversion::Ansi(wert);
    long double v = 0;
    // Without '/' the cell is read as a plain number, else 0; with '/' a fraction such as 1/4 is
    // evaluated as an upper-cased term.
    if (!wert.contains(QLatin1Char('/'))) return numeric::ZahlLesen(t, sep, v) ? v : 0.0L;
    const std::string g = numeric::AsciiGross(t);
    if (!numeric::TermGueltig(g)) return 0;
    try {
        return numeric::TermBerechnen(g, 0, sep);
    } catch (const numeric::EvalError&) {
        return 0;
    }
}

namespace {

int ZahlVergleich(long double a, long double b) {
    // A relative tolerance of 1e-16 of the smaller magnitude, at least 1e-16: 1e20 and 1e20+1000
    // compare equal (limit 1e4).
    const long double grenze = std::max(1e-16L * std::min(std::fabs(a), std::fabs(b)), 1e-16L);
    if (std::fabs(a - b) <= grenze) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

QCollator NeuerSortierer() {
    QCollator k;
    k.setCaseSensitivity(Qt::CaseInsensitive);
    return k;
}

const QCollator& Sortierer() {
    // Building a collator is far dearer than a comparison.
    static const QCollator c = NeuerSortierer();
    return c;
}

int listCompare(const Tabellenzeile& a, const Tabellenzeile& b, int spalte, bool absteigend, char sep) {
    // Descending swaps the operands instead of negating the result.
    const Tabellenzeile& x = absteigend ? b : a;
    const Tabellenzeile& y = absteigend ? a : b;
    // Column 0 is the value column and compares by number; every other column compares text.
    if (spalte == 0) return ZahlVergleich(SortWert(x.zelle[S::Wert], sep), SortWert(y.zelle[S::Wert], sep));
    return Sortierer().compare(x.zelle[spalte], y.zelle[spalte]);
}

void listColumnClick(TabellenSeite& s, int spalte, char sep) {
    // A second click on the same column toggles the direction, a new column starts ascending:
    // clicking column 2 twice gives 1, then column 3 gives 0.
    s.TabelleAbsteigend = spalte == s.TabelleLetzteSpalte ? 1 - s.TabelleAbsteigend : 0;
    s.TabelleSortSpalte = spalte;
    s.TabelleLetzteSpalte = spalte;
    const bool ab = s.TabelleAbsteigend == 1;
    // The comparison of the value column reads numbers; read each cell once.
    QVector<int> ordnung(s.zeilen.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    if (spalte == 0) {
        QVector<long double> w(s.zeilen.size());
        for (int i = 0; i < w.size(); ++i) w[i] = SortWert(s.zeilen[i].zelle[S::Wert], sep);
        // A stable sort keeps the previous order of equal keys in both directions, since
        // descending only swaps the indices compared.
        std::stable_sort(ordnung.begin(), ordnung.end(), [&](int i, int j) {
            return ab ? ZahlVergleich(w[j], w[i]) < 0 : ZahlVergleich(w[i], w[j]) < 0;
        });
    } else {
        const QCollator& c = Sortierer();
        std::stable_sort(ordnung.begin(), ordnung.end(), [&](int i, int j) {
            const QString& a = s.zeilen[ab ? j : i].zelle[spalte];
            const QString& b = s.zeilen[ab ? i : j].zelle[spalte];
            return c.compare(a, b) < 0;
        });
    }
    QVector<Tabellenzeile> neu;
    neu.reserve(s.zeilen.size());
    // Rows are moved, not copied, into their sorted order.
    for (int i : ordnung) neu.append(std::move(s.zeilen[i]));
    s.zeilen = std::move(neu);
}

void pop1Click(TabellenSeite& s, const QVector<int>& markiert) {
    if (markiert.isEmpty()) return;
    // The system of the first selected row decides; every row of that system goes, selected or
    // not.
    const QString ordnung = s.zeilen[markiert.first()].zelle[S::Ordnung];
    Entfernen(s, [&](int i) { return s.zeilen[i].zelle[S::Ordnung] == ordnung; });
}

void pop2Click(TabellenSeite& s, const QVector<int>& markiert) {
    if (markiert.isEmpty()) return;
    const QString ordnung = s.zeilen[markiert.first()].zelle[S::Ordnung];
    Entfernen(s, [&](int i) { return s.zeilen[i].zelle[S::Ordnung] != ordnung; });
}

void pop3Click(TabellenSeite& s, const QVector<int>& markiert) {
    if (markiert.isEmpty()) return;
    // Both the German and English names of the metric and general systems are kept, next to the
    // selected row's system.
    const QStringList bleiben = {QStringLiteral("Metrisch"), QStringLiteral("Metric"),
                                 QStringLiteral("Allgemein"), QStringLiteral("General"),
                                 s.zeilen[markiert.first()].zelle[S::Ordnung]};
    Entfernen(s, [&](int i) { return !bleiben.contains(s.zeilen[i].zelle[S::Ordnung]); });
}

void pop7Click(TabellenSeite& s, const QVector<int>& markiert) {
    // An empty selection removes nothing here.
    QVector<bool> weg(s.zeilen.size(), false);
    for (int i : markiert) weg[i] = true;
    Entfernen(s, [&](int i) { return weg[i]; });
}

QVector<int> ZeilenVerschieben(TabellenSeite& s, const QVector<int>& markiert, int ziel) {
    const int n = s.zeilen.size();
    QVector<bool> bewegt(n, false);
    for (int i : markiert) bewegt[i] = true;
    // Traced: five rows, markiert {1,3}, ziel 4: stelle counts rows 0 and 2, so the result is
    // [0,2,1,3,4] and {2,3} is returned.
    if (ziel < 0 || ziel > n) ziel = n;
    // Dropped onto a moved row, the rows land where that row stood among the
    // rows that stay.
    int stelle = 0;
    for (int i = 0; i < ziel; ++i)
        if (!bewegt[i]) ++stelle;
    QVector<Tabellenzeile> rest, mit;
    for (int i = 0; i < n; ++i) (bewegt[i] ? mit : rest).append(std::move(s.zeilen[i]));
    QVector<int> neu;
    for (int k = 0; k < mit.size(); ++k) neu.append(stelle + k);
    for (int k = 0; k < mit.size(); ++k) rest.insert(stelle + k, std::move(mit[k]));
    s.zeilen = std::move(rest);
    return neu;
}

void findprefixClick(TabellenSeite& s, const QVector<int>& markiert, const Rechnen& r) {
    auto z = Praefixzeilen(s, markiert);
    try {
        numeric::findprefixClick(z, r.o.format, r.o.deutsch);
    } catch (...) {
        // Rows already done before the failure still get their new texts before the exception goes
        // on.
        Zurueck(s, markiert, z);  // rows done before the failure keep their new texts
        throw;
    }
    Zurueck(s, markiert, z);
}

void delprefixClick(TabellenSeite& s, const QVector<int>& markiert, const Rechnen& r) {
    auto z = Praefixzeilen(s, markiert);
    try {
        numeric::delprefixClick(z, r.o.format);
    } catch (...) {
        Zurueck(s, markiert, z);
        throw;
    }
    Zurueck(s, markiert, z);
}

QString pop5Text(const TabellenSeite& s, const QVector<int>& markiert) {
    QString t;
    // Only the value cells, not the prefixes or units.
    for (int i : markiert) t += s.zeilen[i].zelle[S::Wert] + QStringLiteral("\r\n");
    return t;
}

QString pop6Text(const TabellenSeite& s, const QVector<int>& markiert,
                 const QVector<catalog::TUnitEntry>& liste, const settings::Optionen& o) {
    QString t;
    for (int i : markiert) {
        const Tabellenzeile& z = s.zeilen[i];
        // The unit is looked up by the row's display text, and its abbreviation and name are
        // joined with the value and prefix by WertMitEinheit.
        const conversion::TUnitRec u = conversion::TEFormelFinden(liste, ZeilenAnzeige(z));
        t += WertMitEinheit(o, z.zelle[S::Wert], z.zelle[S::Praefix], u.Kuerzel, u.Einheit) +
             QStringLiteral("\r\n");
    }
    return t;
}

}  // namespace quarnelo::ui
