/*
 * Exercises the web page export. HPText builds one page covering all 33 categories of a Katalog in
 * the given language and writes the number of listed units into its out parameter. HPExport writes
 * that page as a file into a directory and returns the same count. The fixture saves three user
 * length units to a temporary directory and sets a filter that only they pass, so the listing is
 * small and known. Other tests check that texts from user files are escaped and that built-in
 * names still read the same.
 */
#include "export/hpexport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "catalog/katalog.h"
#include "textfiles/benutzereinheiten.h"

using quarnelo::catalog::Katalog;
using namespace quarnelo::exporting;

namespace {

// The exact English start of the page, from the title up to the link of the first category,
// Length.
const char kKopfEn[] =
    "<title>Quarnelo | Units</title><div id=\"main1\"><?php include('quarnelo-menu.php'); ?></div><div "
    "id=\"main2\"><div id=\"ub1\">Quarnelo</div>"
    "<div id=\"ub2\">Units</div><div id=\"abso\">On this page, you can see an overview over all units "
    "available in "
    "the Quarnelo. "
    "You can convert arbitrary numbers, terms and fractions to these units. In addition, each of these units "
    "can be "
    "used with an arbitrary prefix like nano- or kilo- and you can also "
    "use <a href=\"quarnelo-customunits\">custom units</a> with the Quarnelo. If you are searching for a "
    "unit, you "
    "should use STRG-F "
    "in your browser to open the search dialog. The list will be expanded regularly, if you know other "
    "units, you "
    "can tell them by using our <a href=\"support\">contact form</a>. With these "
    "links, you can jump to one of the 33 categories directly:</div>"
    "<div id=\"abso\"><ul class=\"square\">"
    "<li><a href=\"quarnelo-units#length\">Length (Metre, m)</a></li>";

// A filter no built-in unit passes, and user units for length that do: a unit
// without group first, a name holding its abbreviation, alternatives, none.
class Seite : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each entry is name, abbreviation, group and factor. The first has no group, the second
        // holds two names separated by "/", and the third has no abbreviation.
        quarnelo::textfiles::BenutzerEinheitenSpeichern(
            dir.path(), QStringLiteral("length"),
            {{QStringLiteral("Zqx Eins (zq)"), QStringLiteral("zq"), QString(), QStringLiteral("1")},
             {QStringLiteral("Zqx Zwei/Deux"), QStringLiteral("zz"), QStringLiteral("Gruppe"),
              QStringLiteral("2")},
             {QStringLiteral("Zqx Drei"), QString(), QStringLiteral("Gruppe"), QStringLiteral("3")}});
        kat.setBenutzerQuelle(quarnelo::textfiles::BenutzerQuelle(dir.path()));
        // The filter is upper case while the names use "Zqx", and all three units pass, so
        // filtering ignores case.
        kat.FilterSetzen(QStringLiteral("ZQX"));
    }
    QTemporaryDir dir;
    Katalog kat;
};

TEST_F(Seite, EnglishPageFromTheExactPieces) {
    int anzahl = -1;
    const QString text = HPText(kat, QStringLiteral("en"), anzahl);
    // All three user units pass the filter, and no built-in unit does.
    EXPECT_EQ(anzahl, 3);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(kKopfEn))) << text.left(1200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<li><a href=\"quarnelo-units#amountofsubstance\">")));
    // Units without a group come first. Grouped units follow after their group name in bold, "/"
    // becomes ", ", and an abbreviation is added in parentheses only when the name does not
    // already contain it, as with "Zqx Eins (zq)".
    EXPECT_TRUE(text.contains(QStringLiteral(
        "</a></li></ul></div><a name=\"length\"></a><div id=\"ub2\">Length (Metre, m)</div><div id=\"abso\">"
        "<ul class=\"square\">Zqx Eins (zq)</li><li><strong>Gruppe:</strong> Zqx Zwei, Deux (zz), Zqx "
        "Drei</li></ul></div><a name=\"area\">")))
        << text.toStdString();
    // A category with every unit filtered out still has its link and section.
    EXPECT_TRUE(text.contains(QStringLiteral("<a name=\"area\"></a><div id=\"ub2\">")));
    // The page ends with the empty list of the last category and the closing tags of both outer
    // divs.
    EXPECT_TRUE(text.endsWith(QStringLiteral("<ul class=\"square\"></li></ul></div></div>")));
    // No list ends with a trailing comma, so the joining leaves none after the last unit of a
    // group.
    EXPECT_FALSE(text.contains(QStringLiteral(", </li>")));
    // One anchor for each of the 33 categories, including those whose units were all filtered out.
    EXPECT_EQ(text.count(QStringLiteral("<a name=\"")), 33);
    // The last category stays loaded.
    EXPECT_TRUE(kat.Einheitenliste.isEmpty());
}

TEST_F(Seite, GermanFileIsUtf8WithMarkAndOneLine) {
    QTemporaryDir ziel;
    EXPECT_EQ(HPExport(kat, QStringLiteral("de"), ziel.path()), 3);
    QFile f(ziel.filePath(QStringLiteral("quarnelo-einheiten.php")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file starts with the UTF-8 byte order mark, followed directly by the German title.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF<title>Quarnelo | Einheiten</title>"));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    // mid(3) skips the three bytes of the byte order mark before decoding.
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(text.contains(QString::fromUtf8(
        "<div id=\"ub2\">Einheiten</div><div id=\"abso\">Auf dieser Seite sehen Sie eine Übersicht aller "
        "Einheiten, die im Quarnelo voreingestellt sind und in die Sie sofort beliebige Werte, Terme oder "
        "Brüche "
        "umrechnen können. Jede dieser Einheiten lässt sich zusätzlich mit einem beliebigen Präfix wie Nano- "
        "oder "
        "Kilo- verwenden und zusätzlich können Sie auch <a "
        "href=\"quarnelo-benutzereinheiten\">benutzerdefinierte "
        "Einheiten</a> anlegen. Sollten Sie eine bestimmte Einheit in dieser Liste suchen, können Sie STRG+F "
        "in "
        "Ihrem Browser drücken, um danach zu suchen. Die Liste wird ständig erweitert, wenn Sie neue "
        "Einheiten "
        "kennen, melden Sie sich einfach unter unserem <a href=\"support\">Kontaktformular</a>. Mit diesen "
        "Links "
        "springen Sie direkt zu einer der 33 Kategorien, in die die Einheiten einsortiert sind:</div>"
        "<div id=\"abso\"><ul class=\"square\"><li><a href=\"quarnelo-einheiten#length\">")));
    // The export writes exactly one file and nothing else into the target directory.
    EXPECT_EQ(QDir(ziel.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("quarnelo-einheiten.php")});
}

// What a browser shows of the page's text: the five references the page uses
// turned back into their characters.
QString Entschluesselt(QString text) {
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // "&amp;" is replaced last, so a text such as "&amp;quot;" becomes "&quot;" and is not decoded
    // a second time into a quote.
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The page without its own markup: every tag it writes, and its one PHP include.
QString OhneMarkup(QString text) {
    text.remove(QStringLiteral("<?php include('quarnelo-menu.php'); ?>"));
    // Only the tag names the page writes are removed. \b stops a longer name with the same start
    // from matching, and [^<>]* covers the attributes.
    return text.remove(QRegularExpression(QStringLiteral(R"(</?(title|div|a|ul|li|strong)\b[^<>]*>)")));
}

TEST(HtmlSeite, EscapesTheTextsOfTheUserFiles) {
    QTemporaryDir dir;
    // The names, abbreviations and groups hold markup, a PHP opening tag, quotes and an already
    // escaped "&amp;", so every kind of character that needs escaping appears.
    quarnelo::textfiles::BenutzerEinheitenSpeichern(
        dir.path(), QStringLiteral("length"),
        {{QStringLiteral("<b>Zqx & \"Co\"</b>"), QStringLiteral("<?php"), QStringLiteral("a'b<"),
          QStringLiteral("1")},
         {QStringLiteral("Zqx <?php system('id'); ?>/&amp;"), QString(), QStringLiteral("a'b<"),
          QStringLiteral("2")}});
    Katalog kat;
    kat.setBenutzerQuelle(quarnelo::textfiles::BenutzerQuelle(dir.path()));
    kat.FilterSetzen(QStringLiteral("ZQX"));
    int anzahl = 0;
    const QString text = HPText(kat, QStringLiteral("en"), anzahl);
    // Both user units are listed, whatever their text contains.
    EXPECT_EQ(anzahl, 2);
    // "/" separates alternative names, so "</b>" is listed as "&lt;, b&gt;".
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<li><strong>a&#39;b&lt;:</strong> &lt;b&gt;Zqx &amp; &quot;Co&quot;&lt;, b&gt; (&lt;?php), "
        "Zqx &lt;?php system(&#39;id&#39;); ?&gt;, &amp;amp;</li>")))
        << text.toStdString();
    const QString rest = OhneMarkup(text);
    // Once the page's own tags and include are removed, any remaining "<" or ">" would have to
    // come from unescaped user text.
    EXPECT_FALSE(rest.contains(QLatin1Char('<')) || rest.contains(QLatin1Char('>'))) << rest.toStdString();
}

TEST(HtmlSeite, BuiltInNamesReadAsBefore) {
    Katalog kat;
    int anzahl = 0;
    const QString text = HPText(kat, QStringLiteral("en"), anzahl);
    // Every "&" of the page begins a reference, and only quotes needed one.
    EXPECT_EQ(text.count(QLatin1Char('&')),
              text.count(QStringLiteral("&quot;")) + text.count(QStringLiteral("&#39;")));
    const QString gelesen = Entschluesselt(text);
    // The apostrophe of a built-in name is written as &#39; and reads back as the original name.
    EXPECT_TRUE(gelesen.contains(QStringLiteral("Knight's Fee, ")));
    EXPECT_TRUE(
        gelesen.contains(QStringLiteral("<li><a href=\"quarnelo-units#length\">Length (Metre, m)</a></li>")));
    const QString rest = OhneMarkup(text);
    EXPECT_FALSE(rest.contains(QLatin1Char('<')) || rest.contains(QLatin1Char('>')));
}

}  // namespace
