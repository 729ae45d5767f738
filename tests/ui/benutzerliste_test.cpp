// The rows of the user-unit editor and their rules, without any widget, over
// a temporary program folder.
#include "ui/benutzerliste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QScopeGuard>
#include <ostream>

#include "tests/ui/einheitenordner.h"
#include "ui/programm.h"

// Failures show the texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace quarnelo;
using ui::Benutzerliste;
using ui::TBenutzerEinheit;

namespace {

using test::kMarke;

// Builds a stored row in the order name, abbreviation, group, factor, always under the group
// "Eigene".
TBenutzerEinheit Zeile(const char* name, const char* kuerzel, const char* faktor) {
    return {QString::fromUtf8(name), QString::fromUtf8(kuerzel), QStringLiteral("Eigene"),
            QString::fromUtf8(faktor)};
}

// Fields for a factor-kind unit: only name, group and factor are set.
ui::Felder Faktor(const char* name, const char* faktor) {
    ui::Felder f;
    f.ed_einheit = QString::fromUtf8(name);
    f.ed_ordnung = QStringLiteral("Eigene");
    f.ed_faktor = QString::fromUtf8(faktor);
    return f;
}

// Each test gets a fresh temporary program folder, a recorder in place of the message boxes and a
// user list over that program. SetUp loads the built-in length caption, so the current category
// starts as "length".
class Liste : public ::testing::Test {
  protected:
    void SetUp() override {
        p.meldungen = &meldungen;
        p.programmOrdner = ordner.Pfad();
        // Records every name the list announces as a new user category, for the saving tests.
        b.neueKategorie = [this](const QString& name) { neu.append(name); };
        b.KategorieLaden(QStringLiteral("Länge (Meter, m)"));
    }
    QStringList Spalte(int c) const {
        QStringList l;
        for (const TBenutzerEinheit& z : b.zeilen) l.append(ui::Zelle(z, c));
        return l;
    }

    // Declaration order matters: p is built before b, which is constructed from it, and the
    // recorder is destroyed only after both.
    test::Programmordner ordner;
    test::Aufzeichnung meldungen;
    ui::Programm p;
    Benutzerliste b{p};
    QStringList neu;  // names announced as new user categories
};

// On success the factor cell holds the text as typed, a term pair is joined with "&", and the list
// becomes unsaved. A failed check adds nothing, keeps the list saved and shows one hint in the
// language of p.spr, quoting both terms even when the second is empty.
TEST_F(Liste, AddingChecksTheFactorOrTheTermPairAndShowsTheMessageOfItsKind) {
    struct Fall {
        const char* sprache;
        bool term;
        const char* eingabe1;
        const char* eingabe2;
        const char* gespeichert;  // the stored factor cell, or nullptr when nothing is added
        const char* meldung;
    };
    const Fall faelle[] = {
        {"de", false, "0,3048", "", "0,3048", ""},
        {"de", false, "1,5E-3", "", "1,5E-3", ""},  // stored as typed; the file layer rewrites it
        {"de", true, "(x+459,67)*5/9", "x*1,8-459,67", "(x+459,67)*5/9&x*1,8-459,67", ""},
        {"de", false, "abc", "", nullptr,
         "Sie haben folgenden ungültigen Faktor eingegeben:\r\n\"abc\"\r\n"
         "Bitte wählen Sie einen anderen Faktor. Hilfe erhalten Sie auf der Seite:\r\n"
         "www.quarnelo.de/quarnelo-benutzereinheiten"},
        {"en", false, "3*", "", nullptr,
         "You have entered the following incorrect Factor:\r\n\"3*\"\r\n"
         "Please enter a new Factor. Help is available on the page:\r\n"
         "www.quarnelo.com/quarnelo-customunits"},
        {"de", true, "x+", "y", nullptr,
         "Sie haben folgenden ungültigen Term eingegeben:\r\n\"x+\" und \"y\"\r\n"
         "Bitte wählen Sie einen anderen Term. Hilfe erhalten Sie auf der Seite:\r\n"
         "www.quarnelo.de/quarnelo-benutzereinheiten"},
        {"en", true, "x*2", "", nullptr,
         "You have entered the following incorrect Term:\r\n\"x*2\" and \"\"\r\n"
         "Please enter a new Term. Help is available on the page:\r\n"
         "www.quarnelo.com/quarnelo-customunits"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe1);
        p.spr = QString::fromLatin1(f.sprache);
        // Each case starts from an empty, saved list with no hints, so earlier cases cannot leak
        // into its checks.
        b.zeilen.clear();
        b.Gespeichert = true;
        meldungen.hinweise.clear();
        // The fields of the other kind hold text that fails its check: they are not read.
        ui::Felder felder = Faktor("Elle", "abc");
        felder.ed_term1 = QStringLiteral("x+");
        // rb_term alone decides which fields are checked and stored.
        felder.rb_term = f.term;
        if (f.term) {
            felder.ed_term1 = QString::fromUtf8(f.eingabe1);
            felder.ed_term2 = QString::fromUtf8(f.eingabe2);
        } else {
            felder.ed_faktor = QString::fromUtf8(f.eingabe1);
        }
        // Hinzufuegen returns true exactly when a row was added.
        EXPECT_EQ(b.Hinzufuegen(felder), f.gespeichert != nullptr);
        if (f.gespeichert) {
            ASSERT_EQ(b.zeilen.size(), 1);
            EXPECT_EQ(b.zeilen[0].Faktor, QString::fromUtf8(f.gespeichert));
            EXPECT_FALSE(b.Gespeichert);
            EXPECT_TRUE(meldungen.hinweise.isEmpty());
        } else {
            EXPECT_TRUE(b.zeilen.isEmpty());
            EXPECT_TRUE(b.Gespeichert);
            EXPECT_EQ(meldungen.hinweise, QStringList{QString::fromUtf8(f.meldung)});
        }
    }
}

TEST_F(Liste, EveryAddedUnitSurvivesSavingAndLoadingAgain) {
    // Neither an empty nor a repeated name is refused.
    ASSERT_TRUE(b.Hinzufuegen(Faktor("", "2")));
    ASSERT_TRUE(b.Hinzufuegen(Faktor("", "2")));
    // Pasted tabs and line breaks would split the stored line.
    ui::Felder f = Faktor("Halb\tmeter", "0,5");
    f.ed_abk = QStringLiteral("h\nm");
    f.ed_ordnung = QStringLiteral("Eigene\r\n");
    ASSERT_TRUE(b.Hinzufuegen(f));
    // The copy taken before saving lets every cell be compared after the reload.
    const QVector<TBenutzerEinheit> vorher = b.zeilen;
    // An empty box text saves under the current category, "length" from SetUp.
    ASSERT_TRUE(b.Speichern(QString()));
    ASSERT_TRUE(b.KategorieLaden(QStringLiteral("Länge (Meter, m)")));
    ASSERT_EQ(b.zeilen.size(), 3);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(ui::Zelle(b.zeilen[i], c), ui::Zelle(vorher[i], c));
    // Each tab, CR or LF becomes one space: "Eigene\r\n" ends with two spaces.
    EXPECT_EQ(b.zeilen[2].Einheit, QStringLiteral("Halb meter"));
    EXPECT_EQ(b.zeilen[2].Kuerzel, QStringLiteral("h m"));
    EXPECT_EQ(b.zeilen[2].Ordnung, QStringLiteral("Eigene  "));
}

// A factor with exactly one "&" splits into the two terms, even with an empty second one as in
// "x&". Any other factor, including one with two "&", fills only ed_faktor. Name, abbreviation and
// group are copied as they are.
TEST(Felder, ASelectedRowFillsTheFieldsOfItsFactorKind) {
    struct Fall {
        const char* faktor;
        bool term;
        const char *term1, *term2, *ed_faktor;
    };
    const Fall faelle[] = {
        {"0,3048", false, "", "", "0,3048"},
        {"(x+459,67)*5/9&x*1,8-459,67", true, "(x+459,67)*5/9", "x*1,8-459,67", ""},
        {"x&", true, "x", "", ""},
        {"a&b&c", false, "", "", "a&b&c"},  // not a pair: shown whole as a factor
    };
    for (const Fall& f : faelle) {
        const ui::Felder felder = ui::FelderAusZeile({QStringLiteral("Fahrenheit"), QStringLiteral("°F"),
                                                      QStringLiteral("Skalen"), QString::fromUtf8(f.faktor)});
        EXPECT_EQ(felder.ed_einheit, QStringLiteral("Fahrenheit"));
        EXPECT_EQ(felder.ed_abk, QStringLiteral("°F"));
        EXPECT_EQ(felder.ed_ordnung, QStringLiteral("Skalen"));
        EXPECT_EQ(felder.rb_term, f.term) << f.faktor;
        EXPECT_EQ(felder.ed_term1, QString::fromUtf8(f.term1)) << f.faktor;
        EXPECT_EQ(felder.ed_term2, QString::fromUtf8(f.term2)) << f.faktor;
        EXPECT_EQ(felder.ed_faktor, QString::fromUtf8(f.ed_faktor)) << f.faktor;
    }
}

TEST_F(Liste, HeaderClicksSortByTheLocaleIgnoringCaseTheFirstColumnDescendingFirst) {
    // In the German order "Ä" sorts with "A", before "B".
    const QLocale alteSprache;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale comes back when the test ends, also after a failed assertion.
    const auto zurueck = qScopeGuard([&alteSprache] { QLocale::setDefault(alteSprache); });
    b.zeilen = {Zeile("gamma", "y", "2"), Zeile("Beta", "Z", "1"), Zeile("Äpfel", "x", "3"),
                Zeile("beta", "z", "4")};
    struct Klick {
        int spalte;
        bool absteigend;
        QStringList namen;
    };
    // Column 0 starts descending and a second click flips it. Column 1 starts ascending:
    // abbreviations x, y, Z, z give Äpfel, gamma, Beta, beta, with Z before z because Beta came
    // first. Descending keeps that tie order (Beta, beta, gamma, Äpfel), and column 3 orders
    // factors 1, 2, 3, 4.
    const Klick klicks[] = {
        {0, true, {"gamma", "Beta", "beta", "Äpfel"}},  // equal names keep their order
        {0, false, {"Äpfel", "Beta", "beta", "gamma"}}, {1, false, {"Äpfel", "gamma", "Beta", "beta"}},
        {1, true, {"Beta", "beta", "gamma", "Äpfel"}},  {3, false, {"Beta", "gamma", "Äpfel", "beta"}},
    };
    for (const Klick& k : klicks) {
        b.Gespeichert = true;
        const QVector<TBenutzerEinheit> vorher = b.zeilen;
        // The returned vector gives, for each new position, the index the row had before the
        // click.
        const QVector<int> ordnung = b.listColumnClick(k.spalte);
        EXPECT_EQ(Spalte(0), k.namen) << "column " << k.spalte;
        EXPECT_EQ(b.SortSpalte, k.spalte);
        EXPECT_EQ(b.LetzteSortSpalte, k.spalte);
        EXPECT_EQ(b.SortAbsteigend, k.absteigend);
        EXPECT_FALSE(b.Gespeichert);
        // Each row names the place it came from.
        ASSERT_EQ(ordnung.size(), vorher.size());
        // Factors are distinct, so they identify each moved row.
        for (int i = 0; i < ordnung.size(); ++i) EXPECT_EQ(b.zeilen[i].Faktor, vorher[ordnung[i]].Faktor);
    }
}

// An empty selection deletes nothing and returns false, leaving the list saved. Indices count the
// rows before deletion and may come in any order, so {2, 0} removes c and a.
TEST_F(Liste, DeletingRemovesTheMarkedRowsOnly) {
    b.zeilen = {Zeile("a", "", "1"), Zeile("b", "", "2"), Zeile("c", "", "3"), Zeile("d", "", "4")};
    EXPECT_FALSE(b.Loeschen({}));
    EXPECT_TRUE(b.Gespeichert);
    EXPECT_TRUE(b.Loeschen({2, 0}));
    EXPECT_EQ(Spalte(0), (QStringList{"b", "d"}));
    EXPECT_FALSE(b.Gespeichert);
}

// Only lines of exactly four tab-separated fields are kept, even one with the unparsable factor
// "abc"; "kaputt" has one field and "\tfünf\t\t\t" has five. The last line needs no line break,
// and the file named only ".txt" is not read for an empty name.
TEST_F(Liste, LoadingShowsTheLinesOfFourFieldsAsStored) {
    ordner.Schreiben("Length.txt",
                     kMarke + "Rute\t\t\tabc\r\nkaputt\r\n\tfünf\t\t\t\r\nFuß\tft\tEigene\t0,3048\r\n");
    ordner.Schreiben("Eigene.txt", kMarke + "Elle\t\tEigene\t0,6");
    ordner.Schreiben(".txt", kMarke + "Niemand\t\t\t1\r\n");
    struct Fall {
        const char* kastentext;
        const char* kategorie;
        QStringList namen;
    };
    const Fall faelle[] = {
        {"Länge (Meter, m)", "length", {"Rute", "Fuß"}},  // the built-in file whatever its case
        {"Length (Metre, m)", "length", {"Rute", "Fuß"}},
        {"eigene", "eigene", {"Elle"}},
        {"Eigen", "Eigen", {}},
        {"", "", {}},  // no name: no file
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(b.KategorieLaden(QString::fromUtf8(f.kastentext)));
        // A built-in caption in either language becomes "length"; other box text stays as typed,
        // while its file is found in any case, so "eigene" reads Eigene.txt and "Eigen" reads
        // nothing.
        EXPECT_EQ(b.AktuelleKategorie, QString::fromUtf8(f.kategorie));
        EXPECT_EQ(Spalte(0), f.namen) << f.kastentext;
    }
    // No question is asked, because loading alone leaves the list saved.
    EXPECT_TRUE(meldungen.fragen.isEmpty());
}

// Changing category with unsaved rows asks once. With yes, the rows go to the file of the category
// loaded before, as tab-separated fields ending in CR LF after the mark, and the new category is
// then shown empty and saved.
TEST_F(Liste, UnsavedRowsAreSavedUnderTheCategoryLoadedBeforeWhenTheUserSaysYes) {
    ASSERT_TRUE(b.Hinzufuegen(Faktor("Fuß", "0,3048")));
    meldungen.antwort = true;
    p.spr = QStringLiteral("en");
    EXPECT_TRUE(b.KategorieLaden(QStringLiteral("M")));
    EXPECT_EQ(meldungen.fragen, QStringList{ui::SpeichernFrage(false)});
    EXPECT_EQ(ordner.Lesen("length.txt"), kMarke + "Fuß\t\tEigene\t0,3048\r\n");
    EXPECT_EQ(b.AktuelleKategorie, QStringLiteral("M"));
    EXPECT_TRUE(b.zeilen.isEmpty());
    EXPECT_TRUE(b.Gespeichert);
}

TEST_F(Liste, UnsavedRowsAreDroppedWhenTheUserSaysNo) {
    ASSERT_TRUE(b.Hinzufuegen(Faktor("Fuß", "0,3048")));
    // With the recorder's default answer no, the rows are given up: the list counts as saved and
    // no file is written.
    EXPECT_TRUE(b.NachfrageSpeichern(QStringLiteral("M")));
    EXPECT_EQ(meldungen.fragen, QStringList{ui::SpeichernFrage(true)});
    EXPECT_TRUE(b.Gespeichert);
    EXPECT_EQ(ordner.Lesen("length.txt"), QByteArray("<missing>"));
    // Once answered, a load replaces the rows without asking again.
    EXPECT_TRUE(b.KategorieLaden(QStringLiteral("M")));
    EXPECT_EQ(meldungen.fragen.size(), 1);
    EXPECT_TRUE(b.zeilen.isEmpty());
}

// With the units folder blocked, yes leads to a failed save. The load returns false after one
// error, and the rows, the old category and the unsaved state all stay.
TEST_F(Liste, RowsThatCannotBeSavedStayWhenYesIsAnswered) {
    ordner.Sperren();
    ASSERT_TRUE(b.Hinzufuegen(Faktor("Elle", "0,6")));
    meldungen.antwort = true;
    EXPECT_FALSE(b.KategorieLaden(QStringLiteral("X")));
    ASSERT_EQ(meldungen.fehler.size(), 1);
    EXPECT_TRUE(meldungen.fehler[0].startsWith(QStringLiteral("Cannot create file")));
    EXPECT_EQ(Spalte(0), QStringList{"Elle"});
    EXPECT_EQ(b.AktuelleKategorie, QStringLiteral("length"));
    EXPECT_FALSE(b.Gespeichert);
}

// Each case loads the box text, puts one row with an E-notation factor and saves; the file holds
// the mark and that row with "1,5E-3" rewritten as "1,5*10^(-3)". Only the first save of a user
// category without a file announces its box text.
TEST_F(Liste, SavingWritesTheRowsAndAnnouncesOnlyANewUserCategory) {
    struct Fall {
        const char* kastentext;
        const char* datei;
        bool neu;
    };
    const Fall faelle[] = {
        {"Length", "Length.txt", false},            // a built-in key in other letters
        {"Länge (Meter, m)", "Length.txt", false},  // the file of any case is replaced
        {"Eigene", "Eigene.txt", true},
        {"Eigene", "Eigene.txt", false},  // the second save
        {"EIGENE", "Eigene.txt", false},  // the same file in other letters
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kastentext);
        neu.clear();
        ASSERT_TRUE(b.KategorieLaden(QString::fromUtf8(f.kastentext)));
        b.zeilen = {Zeile("Fuß", "ft", "1,5E-3")};
        b.Gespeichert = false;
        EXPECT_TRUE(b.Speichern(QString()));
        EXPECT_TRUE(b.Gespeichert);
        EXPECT_EQ(ordner.Lesen(f.datei), kMarke + "Fuß\tft\tEigene\t1,5*10^(-3)\r\n");
        EXPECT_EQ(neu, f.neu ? QStringList{QString::fromUtf8(f.kastentext)} : QStringList{});
    }
    EXPECT_TRUE(meldungen.fehler.isEmpty());
    // No rows leave a file that holds only the mark.
    b.zeilen.clear();
    EXPECT_TRUE(b.Speichern(QString()));
    EXPECT_EQ(ordner.Lesen("Eigene.txt"), kMarke);
}

// A name of only spaces counts as none: the save stops with a hint before the units folder is
// created.
TEST_F(Liste, ASaveWithoutNameOrFolderFailsAndKeepsTheRowsUnsaved) {
    b.KategorieLaden(QStringLiteral(" "));
    ASSERT_TRUE(b.Hinzufuegen(Faktor("Elle", "0,6")));
    EXPECT_FALSE(b.Speichern(QStringLiteral(" ")));
    EXPECT_EQ(meldungen.hinweise, QStringList{"Bitte geben Sie einen Namen für die Kategorie ein."});
    EXPECT_FALSE(QDir(ordner.Units(QString())).exists());

    ordner.Sperren();
    b.AktuelleKategorie.clear();  // an empty name takes the one of the box text
    // With the folder blocked, the save takes the name, fails with one error, keeps the rows
    // unsaved and announces nothing.
    EXPECT_FALSE(b.Speichern(QStringLiteral("Eigene")));
    EXPECT_EQ(b.AktuelleKategorie, QStringLiteral("Eigene"));
    EXPECT_EQ(meldungen.fehler.size(), 1);
    EXPECT_FALSE(b.Gespeichert);
    EXPECT_TRUE(neu.isEmpty());
}

// User categories found as files come before the built-in captions. "LENGTH.txt" matches the
// built-in length key in other letters, so it is not listed as a user category ahead of the first
// built-in caption.
TEST_F(Liste, TheCategoryBoxListsUserCategoriesFirst) {
    ordner.Schreiben("Eigene.txt", kMarke);
    ordner.Schreiben("LENGTH.txt", kMarke);
    const QStringList namen = b.Kategorien();
    ASSERT_EQ(namen.size(), 34);
    EXPECT_EQ(namen[0], QStringLiteral("Eigene"));
    EXPECT_EQ(namen[1], QStringLiteral("Länge (Meter, m)"));
}

TEST(Kategoriename, OnlyTheInsertedForbiddenCharactersAreDropped) {
    struct Fall {
        const char* vorher;
        const char* text;
        int pos;
        const char* erwartet;
        int erwartetPos;
    };
    const Fall faelle[] = {
        {"Eig", "Eig:", 4, "Eig", 3},
        {"Eig", "Eige<n>e", 8, "Eigene", 6},
        {"ab", "a\"*/:<>?\\|b", 10, "ab", 1},
        {"ab", "a|b", 1, "ab", 1},  // the cursor before the dropped character stays
        {"kg/m³", "kg/m³ x", 7, "kg/m³ x", 7},
        {"kg/m³", "kg/m", 4, "kg/m", 4},
        {"", "Eigene", 6, "Eigene", 6},
    };
    for (const Fall& f : faelle) {
        int pos = f.pos;
        EXPECT_EQ(ui::OhneVerbotene(QString::fromUtf8(f.text), QString::fromUtf8(f.vorher), pos),
                  QString::fromUtf8(f.erwartet))
            << f.text;
        EXPECT_EQ(pos, f.erwartetPos) << f.text;
    }
}

}  // namespace
