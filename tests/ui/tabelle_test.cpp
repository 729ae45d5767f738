/*
 * Checks the table page of the converter without any widgets. A TabellenSeite holds the rows of
 * cells and the texts of the boxes, and the free functions in ui act on it with a Rechnen bundle
 * of options and a message sink. Each fixture test starts from five length rows with comma
 * decimals and the start value 1, then calls the handlers in the order a user would (select a row,
 * type, change a prefix). It then checks cells and box texts. The laeuft flag passed to the
 * handlers must be false again after each call, even one that throws.
 */
#include "ui/tabelle.h"

#include <gtest/gtest.h>

#include "numeric/term.h"

using namespace quarnelo;
using ui::TabellenSeite;
using S = catalog::Tabellenzeile;

namespace {

// Collects each message in a list instead of showing it.
struct Melder : conversion::Melder {
    QStringList meldungen;
    void Meldung(const QString& t) override { meldungen.append(t); }
};

// Builds a row from its text cells; the value and prefix cells are left unset here for
// StartwerteSetzen and the handlers to fill.
S Zeile(const char* einheit, const char* kuerzel, const char* ordnung, const char* faktor, int id) {
    S z;
    z.zelle[S::Einheit] = QString::fromUtf8(einheit);
    z.zelle[S::Kuerzel] = QString::fromUtf8(kuerzel);
    z.zelle[S::Ordnung] = QString::fromUtf8(ordnung);
    z.zelle[S::Faktor] = QString::fromUtf8(faktor);
    z.zelle[S::ID] = QString::number(id);
    return z;
}

class Tabelle : public ::testing::Test {
  protected:
    void SetUp() override {
        // Factors are relative to the metre; Elle has no abbreviation, so its description carries
        // no bracket.
        s.zeilen = {Zeile("Meter", "m", "Metrisch", "1", 1), Zeile("Kilometer", "km", "Metrisch", "1000", 2),
                    Zeile("Fuß", "ft", "Alt", "0,3048", 3), Zeile("Seemeile", "sm", "Nautisch", "1852", 4),
                    Zeile("Elle", "", "General", "0,5", 5)};
        // With a comma as decimal separator, factors such as "0,3048" parse and results print as
        // "0,001".
        r.o.format.dezimaltrenner = ',';
        r.melder = &melder;
        // The start value is in metres, so each row gets 1 divided by its factor, e.g. Elle 1 /
        // 0,5 = 2.
        ui::StartwerteSetzen(s, 1, r);
    }
    // Reads one column top to bottom in the current row order, so sort and move results can be
    // compared as lists.
    QStringList Spalte(int c) const {
        QStringList l;
        for (const S& z : s.zeilen) l.append(z.zelle[c]);
        return l;
    }
    TabellenSeite s;
    ui::Rechnen r;
    Melder melder;
    // The guard every handler receives; it starts false and the tests expect it false after each
    // call.
    bool laeuft = false;
};

TEST_F(Tabelle, SelectingARowFillsTheValueBoxAndTheCompareValue) {
    ui::listSelectItem(s, 1, laeuft, r);
    // Kilometer's value for 1 m: 1 / 1000 = 0,001.
    EXPECT_EQ(s.ed_list, QStringLiteral("0,001"));
    EXPECT_EQ(s.vgl_wert, QStringLiteral("1"));  // the compare unit is the metre
    EXPECT_EQ(s.aktuell_beschreibung, QStringLiteral("Kilometer (km), Metrisch"));
    EXPECT_EQ(s.ed_vorsatz, QStringLiteral("Kein Präfix"));
    ui::listSelectItem(s, 4, laeuft, r);
    EXPECT_EQ(s.aktuell_beschreibung, QStringLiteral("Elle, General"));
    EXPECT_FALSE(laeuft);
}

TEST_F(Tabelle, TypingUnderTheTableRecomputesEveryRowFromTheCurrentUnit) {
    ui::listSelectItem(s, 0, laeuft, r);
    s.ed_list = QStringLiteral("2");
    ui::ed_listChange(s, laeuft, r);
    // 2 m traced per row: 2 / 0,3048 = 6,56168 ft, 2 / 1852 = 0,00107991 sm, 2 / 0,5 = 4 Elle.
    EXPECT_EQ(Spalte(S::Wert), (QStringList{"2", "0,002", "6,56168", "0,00107991", "4"}));
    EXPECT_EQ(s.vgl_wert, QStringLiteral("2"));
    // Text that cannot be read changes nothing.
    s.ed_list = QStringLiteral("abc");
    ui::ed_listChange(s, laeuft, r);
    EXPECT_EQ(s.zeilen[0].zelle[S::Wert], QStringLiteral("2"));
    EXPECT_FALSE(laeuft);
}

TEST_F(Tabelle, HoldValueKeepsTheNumberForTheNewRowsUnit) {
    ui::listSelectItem(s, 0, laeuft, r);
    s.ed_list = QStringLiteral("3");
    // Holding the value keeps 3 in the box but makes it 3 km, so the metre row becomes 3 * 1000 =
    // 3000.
    s.einheit_festhalten = true;
    ui::listSelectItem(s, 1, laeuft, r);
    EXPECT_EQ(s.ed_list, QStringLiteral("3"));
    EXPECT_EQ(s.zeilen[0].zelle[S::Wert], QStringLiteral("3000"));
}

TEST_F(Tabelle, AutoPrefixSkipsTheCurrentRowAndTheCompareValue) {
    r.o.autopref = true;
    ui::listSelectItem(s, 0, laeuft, r);
    s.ed_list = QStringLiteral("5000");
    ui::ed_listChange(s, laeuft, r);
    // The current row keeps its typed 5000 and gets no prefix.
    EXPECT_EQ(s.zeilen[0].zelle[S::Wert], QStringLiteral("5000"));
    EXPECT_EQ(s.zeilen[0].zelle[S::Praefix], QString());
    EXPECT_EQ(s.zeilen[1].zelle[S::Wert], QStringLiteral("5"));
    EXPECT_EQ(s.zeilen[1].zelle[S::Praefix], QString());  // 5 km lies in [1, 1000)
    // Elle: 5000 / 0,5 = 10000, shown with kilo.
    EXPECT_EQ(s.zeilen[4].zelle[S::Praefix], QStringLiteral("k Kilo (*1000)"));

    // With all prefixes removed, a compare value of 4000 m recomputes the rows without prefixing
    // any of them: km = 4000 / 1000 = 4.
    ui::delprefixClick(s, {0, 1, 2, 3, 4}, r);
    s.vgl_wert = QStringLiteral("4000");
    ui::vgl_wertChange(s, laeuft, r);
    for (const S& z : s.zeilen)
        EXPECT_TRUE(z.zelle[S::Praefix].isEmpty()) << z.zelle[S::Einheit].toStdString();
    EXPECT_EQ(s.zeilen[1].zelle[S::Wert], QStringLiteral("4"));
}

TEST_F(Tabelle, StartValuesGetTheBestPrefixWithAutoPrefix) {
    r.o.autopref = true;
    // 1000 m becomes 1 km on the metre row, and 2000 Elle becomes 2 k Elle.
    ui::StartwerteSetzen(s, 1000, r);
    EXPECT_EQ(s.zeilen[0].zelle[S::Wert], QStringLiteral("1"));
    EXPECT_EQ(s.zeilen[0].zelle[S::Praefix], QStringLiteral("k Kilo (*1000)"));
    EXPECT_EQ(s.zeilen[4].zelle[S::Wert], QStringLiteral("2"));
    EXPECT_EQ(s.zeilen[4].zelle[S::Praefix], QStringLiteral("k Kilo (*1000)"));
    // 500 already lies in [1, 1000), so no prefix is chosen.
    ui::StartwerteSetzen(s, 500, r);
    EXPECT_EQ(s.zeilen[0].zelle[S::Wert], QStringLiteral("500"));
    EXPECT_EQ(s.zeilen[0].zelle[S::Praefix], QString());
}

TEST_F(Tabelle, ThePrefixOfTheCurrentRowRescalesTheOthers) {
    ui::listSelectItem(s, 0, laeuft, r);
    // The number on the current row stays 1 and the prefix turns it into 1 km; the kilometre row
    // follows with 1.
    s.ed_vorsatz = QStringLiteral("k Kilo (*1000)");
    ui::ed_vorsatzChange(s, laeuft, r);
    EXPECT_EQ(s.zeilen[0].zelle[S::Praefix], QStringLiteral("k Kilo (*1000)"));
    EXPECT_EQ(s.zeilen[0].zelle[S::Wert], QStringLiteral("1"));
    EXPECT_EQ(s.zeilen[1].zelle[S::Wert], QStringLiteral("1"));
}

TEST_F(Tabelle, AFailingCompareValueClearsTheGuard) {
    // With a comma as decimal separator this text cannot be evaluated; the throw must still leave
    // the guard cleared.
    s.vgl_wert = QStringLiteral("1.000.000");
    EXPECT_THROW(ui::vgl_wertChange(s, laeuft, r), numeric::EvalError);
    EXPECT_FALSE(laeuft);
}

TEST_F(Tabelle, HeaderClicksSortValuesFirstDescendingAndTextFirstAscending) {
    // Column 0 is the value. The first click sorts it descending (3,28 ft, 2 Elle, 1 m, 0,001 km,
    // 0,00054 sm) and the second reverses it. Column 2 is text and sorts ascending first.
    ui::listColumnClick(s, 0, ',');
    EXPECT_EQ(Spalte(S::Einheit), (QStringList{"Fuß", "Elle", "Meter", "Kilometer", "Seemeile"}));
    ui::listColumnClick(s, 0, ',');
    EXPECT_EQ(Spalte(S::Einheit), (QStringList{"Seemeile", "Kilometer", "Meter", "Elle", "Fuß"}));
    ui::listColumnClick(s, 2, ',');
    EXPECT_EQ(Spalte(S::Einheit), (QStringList{"Elle", "Fuß", "Kilometer", "Meter", "Seemeile"}));
    ui::listColumnClick(s, 2, ',');
    EXPECT_EQ(Spalte(S::Einheit), (QStringList{"Seemeile", "Meter", "Kilometer", "Fuß", "Elle"}));
}

TEST(SortWert, ReadsFractionsScientificNotationAndFallsBackToZero) {
    EXPECT_NEAR(static_cast<double>(ui::SortWert(QStringLiteral("1/3"), ',')), 1.0 / 3, 1e-15);
    EXPECT_EQ(ui::SortWert(QStringLiteral("1,5E003"), ','), 1500.0L);
    EXPECT_EQ(ui::SortWert(QStringLiteral("-4/3"), ',') < 0, true);
    EXPECT_EQ(ui::SortWert(QStringLiteral("abc"), ','), 0.0L);
    // Values within 1E-16 of each other's size count as equal.
    S a, b;
    a.zelle[S::Wert] = QStringLiteral("1");
    b.zelle[S::Wert] = QStringLiteral("1,00000000000000000001");
    EXPECT_EQ(ui::listCompare(a, b, 0, false, ','), 0);
    b.zelle[S::Wert] = QStringLiteral("2");
    EXPECT_LT(ui::listCompare(a, b, 0, false, ','), 0);
    // The flag reverses the sign of the comparison.
    EXPECT_GT(ui::listCompare(a, b, 0, true, ','), 0);
}

TEST_F(Tabelle, SystemCommandsHideAndKeepRowsByGroup) {
    struct Case {
        void (*befehl)(TabellenSeite&, const QVector<int>&);
        QVector<int> markiert;
        QStringList bleiben;
    };
    const Case kCases[] = {
        {ui::pop1Click, {0, 2}, {"Fuß", "Seemeile", "Elle"}},
        {ui::pop2Click, {2}, {"Fuß"}},
        {ui::pop3Click, {3}, {"Meter", "Kilometer", "Seemeile", "Elle"}},
        {ui::pop7Click, {1, 3}, {"Meter", "Fuß", "Elle"}},
        {ui::pop1Click, {}, {"Meter", "Kilometer", "Fuß", "Seemeile", "Elle"}},
    };
    for (const Case& c : kCases) {
        // Each case runs on a copy of the page so earlier cases leave the rows untouched; an empty
        // selection keeps every row.
        TabellenSeite t = s;
        c.befehl(t, c.markiert);
        QStringList namen;
        for (const S& z : t.zeilen) namen.append(z.zelle[S::Einheit]);
        EXPECT_EQ(namen, c.bleiben);
    }
}

TEST_F(Tabelle, DraggedRowsKeepTheirOrderBeforeTheDropRow) {
    struct Case {
        QVector<int> markiert;
        int ziel;
        QStringList ordnung;
        QVector<int> neu;
    };
    const Case kCases[] = {
        {{3, 4}, 1, {"Meter", "Seemeile", "Elle", "Kilometer", "Fuß"}, {1, 2}},
        {{0, 2}, -1, {"Kilometer", "Seemeile", "Elle", "Meter", "Fuß"}, {3, 4}},
        {{1, 2}, 2, {"Meter", "Kilometer", "Fuß", "Seemeile", "Elle"}, {1, 2}},  // onto a dragged row
    };
    for (const Case& c : kCases) {
        TabellenSeite t = s;
        EXPECT_EQ(ui::ZeilenVerschieben(t, c.markiert, c.ziel), c.neu);
        QStringList namen;
        for (const S& z : t.zeilen) namen.append(z.zelle[S::Einheit]);
        EXPECT_EQ(namen, c.ordnung);
    }
}

TEST_F(Tabelle, PopupCopiesEndEveryLineWithCrLf) {
    // Joins the value cells of the selected rows, each ended by CRLF.
    EXPECT_EQ(ui::pop5Text(s, {0, 4}), QStringLiteral("1\r\n2\r\n"));
    catalog::Katalog k;
    k.EinheitHinzufuegen(QStringLiteral("Meter"), QStringLiteral("m"), QStringLiteral("Metrisch"),
                         QStringLiteral("1"));
    k.EinheitHinzufuegen(QStringLiteral("Elle"), QString(), QStringLiteral("General"), QStringLiteral("0,5"));
    s.zeilen[0].zelle[S::Praefix] = QStringLiteral("k Kilo (*1000)");
    // The catalogue supplies the unit list; a row with a prefix gets prefix symbol plus
    // abbreviation ("km"), and a unit without abbreviation is written by its name.
    EXPECT_EQ(ui::pop6Text(s, {0, 4}, k.Einheitenliste, settings::Optionen{}),
              QStringLiteral("1 km\r\n2 Elle\r\n"));
}

}  // namespace
