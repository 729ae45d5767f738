/*
 * Builds the units page of the web site as one HTML fragment with a PHP include. The page has a
 * fixed head in German or English, links to every category, then one section per category listing
 * its units grouped by Ordnung. HPText loads each built-in category into the Katalog in list mode,
 * in registry order, and hands the lists to HPSeite. HPExport writes the result as a UTF-8 file
 * and returns the unit count. Catalog texts are escaped, while the head pieces go in as written.
 */
#include "export/hpexport.h"

#include <QDir>

#include "catalog/registry.h"
#include "textfiles/textdatei.h"

namespace quarnelo::exporting {
namespace {

// The six head pieces of each language, joined without separators.
// clang-format off
const char16_t* const kKopfEn[] = {
    u"<title>Quarnelo | Units</title><div id=\"main1\"><?php include('quarnelo-menu.php'); "
    u"?></div><div id=\"main2\"><div id=\"ub1\">Quarnelo</div>",
    u"<div id=\"ub2\">Units</div><div id=\"abso\">On this page, you can see an overview over all "
    u"units available in the Quarnelo. ",
    u"You can convert arbitrary numbers, terms and fractions to these units. In addition, each "
    u"of these units can be used with an arbitrary prefix like nano- or kilo- and you can also ",
    u"use <a href=\"quarnelo-customunits\">custom units</a> with the Quarnelo. If you are "
    u"searching for a unit, you should use STRG-F ",
    u"in your browser to open the search dialog. The list will be expanded regularly, if you "
    u"know other units, you can tell them by using our <a href=\"support\">contact form</a>. With "
    u"these ",
    u"links, you can jump to one of the 33 categories directly:</div>",
};

// Every piece is appended in order. Both languages state 33 categories as fixed text, which holds
// only while the registry table has 33 entries.
const char16_t* const kKopfDe[] = {
    u"<title>Quarnelo | Einheiten</title><div id=\"main1\"><?php include('quarnelo-menu.php'); "
    u"?></div><div id=\"main2\"><div id=\"ub1\">Quarnelo</div>",
    u"<div id=\"ub2\">Einheiten</div><div id=\"abso\">Auf dieser Seite sehen Sie eine Übersicht "
    u"aller Einheiten, die im Quarnelo ",
    u"voreingestellt sind und in die Sie sofort beliebige Werte, Terme oder Brüche umrechnen "
    u"können. Jede dieser Einheiten lässt sich zusätzlich mit einem beliebigen Präfix wie Nano- ",
    u"oder Kilo- verwenden und zusätzlich können Sie auch <a "
    u"href=\"quarnelo-benutzereinheiten\">benutzerdefinierte Einheiten</a> anlegen. ",
    u"Sollten Sie eine bestimmte Einheit in dieser Liste suchen, können Sie STRG+F in Ihrem "
    u"Browser drücken, um danach zu suchen. Die Liste wird ständig erweitert, wenn Sie neue "
    u"Einheiten ",
    u"kennen, melden Sie sich einfach unter unserem <a href=\"support\">Kontaktformular</a>. Mit "
    u"diesen Links springen Sie direkt zu einer der 33 Kategorien, in die die Einheiten "
    u"einsortiert sind:</div>",
};
// clang-format on

QString T(const char16_t* s) {
    // QString::fromUtf16 reads up to the terminating null of the literal.
    return QString::fromUtf16(s);
}

// A text of the catalog or the user files as HTML: "&", "<", ">" and both
// quotes written as references, so that no name can open markup or PHP code or
// end an attribute; a browser shows the same characters.
QString Html(const QString& text) {
    // toHtmlEscaped rewrites "&", "<", ">" and the double quote. The single quote is replaced
    // separately, so "O'Brien" becomes "O&#39;Brien".
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// The items of one category's section: one per group, the units of the group
// listed after its name, each followed by ", ".
QString Eintraege(const QVector<catalog::TUnitEntry>& einheiten, int& anzahl) {
    // `gruppe` holds the heading of the open item. Entries of a group must be adjacent, because a
    // group name that comes back later opens a second item with the same heading.
    QString eintraege, gruppe;
    for (const catalog::TUnitEntry& e : einheiten) {
        if (e.Ordnung != gruppe) {
            gruppe = e.Ordnung;
            // This closes the item before a new heading. The last item of a section is closed by
            // the "</li></ul></div>" that HPSeite appends.
            if (!eintraege.isEmpty()) eintraege += QStringLiteral("</li>");
            eintraege += QStringLiteral("<li><strong>") + Html(gruppe) + QStringLiteral(":</strong> ");
        }
        const QString namen =
            Html(textfiles::TextErsetzen(e.Einheit, QStringLiteral("/"), QStringLiteral(", ")));
        const QString klammer = QStringLiteral(" (") + e.Kuerzel + QLatin1Char(')');
        // The abbreviation is added only when it exists and the raw name does not already contain
        // it in parentheses. For example, Einheit "Metre (m)" with Kuerzel "m" stays unchanged.
        // The test runs on the unescaped texts.
        if (!e.Kuerzel.isEmpty() && !e.Einheit.contains(klammer))
            eintraege += namen + Html(klammer) + QStringLiteral(", ");
        else
            eintraege += namen + QStringLiteral(", ");
        // The count is not reset here, so it adds up across every category that HPSeite passes in.
        ++anzahl;
    }
    return eintraege;
}

}  // namespace

// Any language other than "de", including an empty one, gets the English page name.
QString Seitenname(const QString& spr) {
    return spr == QLatin1String("de") ? QStringLiteral("quarnelo-einheiten")
                                      : QStringLiteral("quarnelo-units");
}

QString HPSeite(const QVector<HPKategorie>& kategorien, const QString& spr, int& anzahl) {
    const QString seite = Seitenname(spr);
    QString kopf, abschnitte;
    for (const char16_t* teil : spr == QLatin1String("de") ? kKopfDe : kKopfEn) kopf += T(teil);
    kopf += QStringLiteral("<div id=\"abso\"><ul class=\"square\">");
    // This is the only place the counter is reset; each call to Eintraege adds to it.
    anzahl = 0;
    for (const HPKategorie& k : kategorien) {
        const QString key = Html(k.key), name = Html(k.name);
        // The link target is the page name, "#" and the key, matching the "<a name=...>" anchor
        // written in front of that category's section.
        kopf += QStringLiteral("<li><a href=\"") + seite + QLatin1Char('#') + key + QStringLiteral("\">") +
                name + QStringLiteral("</a></li>");
        abschnitte += QStringLiteral("<a name=\"") + key + QStringLiteral("\"></a><div id=\"ub2\">") + name +
                      QStringLiteral("</div><div id=\"abso\"><ul class=\"square\">") +
                      Eintraege(k.einheiten, anzahl) + QStringLiteral("</li></ul></div>");
    }
    kopf += QStringLiteral("</ul></div>");
    // This closes the "main2" div that the first head piece opens.
    abschnitte += QStringLiteral("</div>");
    // Every unit ends with ", ", so the last unit of each item leaves ", </li>". This single
    // replacement drops those trailing commas across all sections at once.
    abschnitte = textfiles::TextErsetzen(abschnitte, QStringLiteral(", </li>"), QStringLiteral("</li>"));
    return kopf + abschnitte;
}

QString HPText(catalog::Katalog& katalog, const QString& spr, int& anzahl) {
    QVector<HPKategorie> kategorien;
    // The names come in registry order and in the page's language, and each is mapped back to its
    // key. Each category's Einheitenliste is taken into the HPKategorie right after its load,
    // before the next category is loaded.
    for (const QString& name : catalog::KategorieNamen(spr == QLatin1String("de"))) {
        const QString key = catalog::KategorieSchluessel(name);
        katalog.KategorieLaden(key, catalog::Katalog::Liste, spr);
        kategorien.append({key, name, katalog.Einheitenliste});
    }
    return HPSeite(kategorien, spr, anzahl);
}

int HPExport(catalog::Katalog& katalog, const QString& spr, const QString& ordner) {
    int anzahl = 0;
    const QString text = HPText(katalog, spr, anzahl);
    QString datei = Seitenname(spr) + QStringLiteral(".php");
    // With an empty folder the name stays relative, so the file lands in the working directory.
    if (!ordner.isEmpty()) datei = QDir(ordner).filePath(datei);
    // A write failure throws out of this call, so no count is returned then.
    textfiles::TextDateiSpeichern(text, datei, textfiles::kUtf8);
    return anzahl;
}

}  // namespace quarnelo::exporting
