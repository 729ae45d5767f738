/*
 * Turns the display-form texts of both languages into flags, builds the texts of the display-form
 * box, and formats category keys, unit lists, hint lines and values with units for the window.
 * AnzeigeformErkennen reads back the exact texts that Anzeigeformen offers. WertMitEinheit applies
 * the user's options to the parts of one result.
 */
#include "ui/ansicht.h"

#include "catalog/registry.h"
#include "numeric/prefix.h"
#include "textfiles/benutzereinheiten.h"
#include "ui/verweise.h"

namespace quarnelo::ui {

Anzeigeform AnzeigeformErkennen(const QString& t) {
    Anzeigeform a;
    // Matching is by case-sensitive substrings of either language. For example, "Table with all
    // Units including Compare-Unit" sets tabelle and mitVergleichseinheit but not vergleich,
    // because "Compare-Unit" lacks the trailing space of "Compare ".
    a.tabelle = t.contains(QLatin1String("Tabelle")) || t.contains(QLatin1String("Table"));
    a.vergleich = t.contains(QLatin1String("Einheiten vergleichen")) || t.contains(QLatin1String("Compare "));
    a.mitVergleichseinheit = t.contains(QLatin1String("mit Vergleichseinheit")) ||
                             t.contains(QLatin1String("including Compare-Unit"));
    // Only the lower-case "two" matches, so "Compare three Units" and "Drei Einheiten vergleichen"
    // leave zweiZeilen false.
    a.zweiZeilen = t.contains(QLatin1String("Zwei")) || t.contains(QLatin1String("two"));
    return a;
}

// The order of these four texts is the order of the box entries in each language.
QStringList Anzeigeformen(bool deutsch) {
    if (deutsch)
        return {QStringLiteral("Zwei Einheiten vergleichen"), QStringLiteral("Drei Einheiten vergleichen"),
                QStringLiteral("Tabelle aller Einheiten"),
                QStringLiteral("Tabelle aller Einheiten mit Vergleichseinheit")};
    return {QStringLiteral("Compare two Units"), QStringLiteral("Compare three Units"),
            QStringLiteral("Table with all Units"),
            QStringLiteral("Table with all Units including Compare-Unit")};
}

// A built-in category yields its catalog key; any other text falls back to
// textfiles::KategorieKlein of the same text.
QString KategorieSchluesselAus(const QString& text) {
    QString key = catalog::KategorieSchluessel(text);
    return key.isEmpty() ? textfiles::KategorieKlein(text) : key;
}

QStringList EinheitenAuswahl(const QVector<catalog::TUnitEntry>& liste, const QString& filter) {
    QStringList out;
    out.reserve(liste.size());
    // An empty filter lists every entry, in catalog order.
    if (filter.isEmpty()) {
        for (const catalog::TUnitEntry& e : liste) out.append(e.Anzeige);
        return out;
    }
    // The filter is upper-cased per character and searched for in each entry's Schluessel, so the
    // match ignores case if the keys are stored upper-cased. Matches keep their order.
    const QString f = catalog::GrossProZeichen(filter);
    for (const catalog::TUnitEntry& e : liste)
        if (e.Schluessel.contains(f)) out.append(e.Anzeige);
    return out;
}

QString HinweisText(int n, bool deutsch) {
    // The hint rotates with n. Multiples of 3 ask for units, other odd n ask for suggestions, and
    // the rest ask for donations. For example, 0→units, 1→suggestions, 2→donate, 3→units,
    // 4→donate, 5→suggestions.
    if (n % 3 == 0)
        return deutsch ? SeiteDe() + QStringLiteral("/support - Melden Sie weitere Einheiten")
                       : SeiteInt() + QStringLiteral("/support - Tell us other Units");
    if (n % 2 != 0)
        return deutsch ? SeiteDe() + QStringLiteral("/support - Haben Sie Verbesserungsvorschläge?")
                       : SeiteInt() + QStringLiteral("/support - Suggest Improvements");
    return deutsch ? SeiteDe() + QStringLiteral("/spenden - Falls Ihnen die Software gefällt")
                   : SeiteInt() + QStringLiteral("/donate - If you like this Tool");
}

QString WertMitEinheit(const settings::Optionen& o, const QString& wert, const QString& vorsatz,
                       const QString& kuerzel, const QString& einheit) {
    const numeric::TPrefixRec p = numeric::VorsatzName(vorsatz.toStdString());
    // A prefix counts only when VorsatzName knows it by a non-empty name.
    const bool mitVorsatz = !p.Name.empty();
    // The abbreviated form is used when there is an abbreviation and the rb_einh option is off. It
    // places ed_sep_pa between the prefix symbol and the abbreviation.
    if (!kuerzel.isEmpty() && !o.rb_einh) {
        if (mitVorsatz) return wert + o.ed_sep + QString::fromStdString(p.Symbol) + o.ed_sep_pa + kuerzel;
        return wert + o.ed_sep + kuerzel;
    }
    QString name = einheit;
    // An empty cut text would cut every name to nothing; it means "never cut".
    if (o.cb_ersteunit && !o.ed_ersteunit.isEmpty()) {
        const qsizetype i = name.indexOf(o.ed_ersteunit);
        // The name is cut at the first occurrence of the cut text. For example, with ed_ersteunit
        // ", " the name "foot, US" becomes "foot".
        if (i >= 0) name.truncate(i);
    }
    // The full form joins the prefix name and unit name with ed_sep_pe instead of ed_sep_pa.
    if (mitVorsatz) return wert + o.ed_sep + QString::fromStdString(p.Name) + o.ed_sep_pe + name;
    return wert + o.ed_sep + name;
}

QString ZeilenAnzeige(const catalog::Tabellenzeile& z) {
    using S = catalog::Tabellenzeile;
    // Without an abbreviation the parentheses are left out: "Unit, Order" instead of "Unit (Abbr),
    // Order".
    if (z.zelle[S::Kuerzel].isEmpty())
        return z.zelle[S::Einheit] + QStringLiteral(", ") + z.zelle[S::Ordnung];
    return z.zelle[S::Einheit] + QStringLiteral(" (") + z.zelle[S::Kuerzel] + QStringLiteral("), ") +
           z.zelle[S::Ordnung];
}

}  // namespace quarnelo::ui
