// The user-unit editor driven by component name on the offscreen platform,
// next to the real main window, with a temporary program folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include "catalog/registry.h"
#include "tests/ui/einheitenordner.h"
#include "ui/programm.h"
#include "ui/rahmen.h"
#include "ui/u_prog.h"
#include "ui/u_userunits.h"
#include "ui/verweise.h"

using namespace quarnelo;

namespace {

using test::Aufzeichnung;
using test::kMarke;

// The German question the editor asks when unsaved rows would be replaced or closed; the tests
// compare meldungen.fragen against it, so it must match the editor's text character for character.
const QString kFrageDe = QStringLiteral(
    "Die Einheiten der gewählten Kategorie wurde nicht gespeichert. Soll sie nun gespeichert werden?");

// Each test gets a fresh temporary program folder, a recording message sink, and a main window
// plus the shown editor, all wired through one Programm, so key and mouse events reach real
// controls and saves land in the temporary folder.
class Editor : public ::testing::Test {
  protected:
    // The sink, folder, options and link handler go into p before either window is built, because
    // both windows are constructed from p; p.prog is filled before the editor is made, since the
    // save tests expect the main window's category box to follow the editor.
    void SetUp() override {
        p.meldungen = &meldungen;
        p.programmOrdner = ordner.Pfad();
        // A comma as the system decimal separator matches the comma factors the tests enter, such
        // as "0,3048" and "1,5E-3".
        p.optionen = settings::Optionen::MitSystemtrenner(QLatin1Char(','));
        // Links the editor would open are recorded instead of launched; the help-link test
        // compares this list.
        p.adresseOeffnen = [this](const QString& a) { adressen.append(a); };
        prog = std::make_unique<ui::Tprog>(p);
        p.prog = prog.get();
        userunits = std::make_unique<ui::Tuserunits>(p);
        p.userunits = userunits.get();
        userunits->show();
    }
    // The windows are destroyed by the unique_ptr members before p, so the pointers to them are
    // cleared here and the answer goes back to No first.
    void TearDown() override {
        meldungen.antwort = false;
        userunits->hide();
        p.userunits = nullptr;
        p.prog = nullptr;
    }

    // Looks a control up by object name; a missing name adds a non-fatal failure and returns null,
    // which is all the opening test's loop relies on.
    template <class T>
    T* F(const char* name) {
        T* c = userunits->findChild<T*>(QString::fromLatin1(name));
        if (!c) ADD_FAILURE() << "no control " << name;
        return c;
    }
    QComboBox* Box() { return F<QComboBox>("cb_kategorie"); }
    QTreeView* Liste() { return F<QTreeView>("list"); }
    int Zeilen() { return Liste()->model()->rowCount(); }
    QModelIndex Index(int zeile) { return Liste()->model()->index(zeile, 0); }
    // Texts of column c for every row in the model's current order, so it reflects sorting and
    // deletions.
    QStringList Spalte(int c) {
        QStringList out;
        for (int i = 0; i < Zeilen(); ++i) out << Liste()->model()->index(i, c).data().toString();
        return out;
    }
    // Adds the whole row to the selection without clearing it; tests that need exactly one row
    // call clearSelection first.
    void Waehlen(int zeile) {
        Liste()->selectionModel()->select(Index(zeile),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    qsizetype Markiert() { return Liste()->selectionModel()->selectedRows().size(); }
    void Feld(const char* name, const QString& text) { F<QLineEdit>(name)->setText(text); }
    // Enters a factor unit with an empty abbreviation and the group "Eigene", then clicks Add;
    // this is why the saved lines read "name\t\tEigene\tfactor".
    void Einheit(const QString& name, const QString& faktor) {
        F<QRadioButton>("rb_fakt")->setChecked(true);
        Feld("ed_einheit", name);
        Feld("ed_abk", QString());
        Feld("ed_ordnung", QStringLiteral("Eigene"));
        Feld("ed_faktor", faktor);
        QTest::mouseClick(F<QPushButton>("Add"), Qt::LeftButton);
    }
    // Types over a full selection, so each character goes through the box's typing path one key at
    // a time, unlike setEditText.
    void Tippen(const QString& text) {
        QLineEdit* e = Box()->lineEdit();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    QString Units(const QString& name) { return ordner.Units(name); }
    void Schreiben(const QString& name, const QByteArray& inhalt) { ordner.Schreiben(name, inhalt); }
    QByteArray Lesen(const QString& name) { return ordner.Lesen(name); }
    // Counts items equal to text; used to prove a repeated save does not list a category twice.
    int Anzahl(QComboBox* box, const QString& text) {
        int n = 0;
        for (int i = 0; i < box->count(); ++i) n += box->itemText(i) == text;
        return n;
    }

    // Declared first, so the temporary folder outlives both windows, which are destroyed earlier
    // in reverse order.
    test::Programmordner ordner;
    // Records questions (fragen), notices (hinweise) and errors (fehler); antwort is the answer it
    // gives to every question.
    Aufzeichnung meldungen;
    QStringList adressen;
    ui::Programm p;
    std::unique_ptr<ui::Tprog> prog;
    std::unique_ptr<ui::Tuserunits> userunits;
};

// With no user files the box holds only the 33 built-in categories; the empty-name test expects
// the same 33 on both boxes, and one new user category makes 34.
TEST_F(Editor, OpensOnLengthStaysOnTopAndIsNotModal) {
    EXPECT_EQ(Box()->currentText(), QStringLiteral("Länge (Meter, m)"));
    EXPECT_EQ(Box()->count(), 33);
    EXPECT_EQ(Box()->maxVisibleItems(), 20);
    EXPECT_TRUE(Box()->isEditable());
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("length"));
    EXPECT_TRUE(userunits->einheiten.Gespeichert);
    EXPECT_EQ(Zeilen(), 0);
    EXPECT_EQ(Liste()->model()->columnCount(), 4);
    EXPECT_EQ(Liste()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(userunits->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(userunits->windowModality(), Qt::NonModal);
    EXPECT_TRUE(F<QRadioButton>("rb_fakt")->isChecked());
    EXPECT_FALSE(F<QLineEdit>("ed_term1")->isEnabled());
    EXPECT_FALSE(F<QLabel>("Label5")->isEnabled());
    EXPECT_TRUE(F<QLineEdit>("ed_faktor")->isEnabled());
    EXPECT_EQ(F<QLabel>("laspenden")->text(), ui::SeiteDe() + QStringLiteral("/quarnelo-benutzereinheiten"));
    for (const char* name :
         {"gb1", "gb2", "gb3", "Label1", "Label2", "Label3", "Label4", "Label6", "Label7", "ed_einheit",
          "ed_abk", "ed_ordnung", "ed_term2", "rb_term", "Add", "Speichern", "Abbrechen"})
        F<QWidget>(name);
}

TEST_F(Editor, LanguageRefillsTheBoxWithUserCategoriesFirst) {
    // "kaputt" has a single field, so only the "Elle" line becomes a row; "Length.txt" differs
    // from the built-in key only in case and adds no box entry.
    Schreiben(QStringLiteral("Eigene.txt"), kMarke + "Elle\t\tEigene\t0,6\r\nkaputt\r\n");
    Schreiben(QStringLiteral("Length.txt"), kMarke + "Rute\t\t\t3\r\n");
    // The unsaved row gives the language change something to ask about; the default answer No
    // keeps it from being written.
    Einheit(QStringLiteral("Fuß"), QStringLiteral("0,3048"));
    // A change of language asks first, in the new language.
    p.spr = QStringLiteral("en");
    prog->sprachealles();
    EXPECT_EQ(meldungen.fragen,
              QStringList{QStringLiteral(
                  "The Units of the Category currently loaded are not saved. Do you want to save "
                  "these Units?")});
    // 33 built-in categories plus "Eigene"; the refilled box selects its first item, so "Eigene"
    // becomes the current category.
    ASSERT_EQ(Box()->count(), 34);
    EXPECT_EQ(Box()->itemText(0), QStringLiteral("Eigene"));
    EXPECT_EQ(Box()->itemText(1), QStringLiteral("Length (Metre, m)"));
    EXPECT_EQ(Box()->currentText(), QStringLiteral("Eigene"));
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("Eigene"));
    // Only lines of four fields are rows, shown as stored.
    EXPECT_EQ(Spalte(0), QStringList{QStringLiteral("Elle")});
    EXPECT_EQ(Spalte(3), QStringList{QStringLiteral("0,6")});
    EXPECT_EQ(Liste()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Factor/Term"));
    EXPECT_EQ(userunits->windowTitle(), QStringLiteral("User-Defined Units"));
    EXPECT_EQ(F<ui::Rahmen>("gb3")->Titel(), QStringLiteral("Here you can attach a new Unit:"));
    EXPECT_EQ(F<QPushButton>("Speichern")->text(), QStringLiteral("Save Category"));
    // The built-in category finds its file whatever the case of the name.
    Box()->setCurrentIndex(1);
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("length"));
    EXPECT_EQ(Spalte(0), QStringList{QStringLiteral("Rute")});
}

// Typing "Mass" makes each prefix the current category and loads its file: "M" loads M.txt, "Ma"
// finds ma.txt case-insensitively, "Mas" has no file and shows nothing, and "Mass" loads Mass.txt;
// only the first letter asks, because Yes saves and the later categories start clean.
TEST_F(Editor, TypingMassLooksUpEveryPrefixAndAsksOnceOnTheFirstLetter) {
    Schreiben(QStringLiteral("M.txt"), kMarke + "Em\t\t\t1\r\n");
    Schreiben(QStringLiteral("ma.txt"), kMarke + "Ema\t\t\t2\r\n");
    Schreiben(QStringLiteral("Mass.txt"), kMarke + "Emass\t\t\t3\r\n");
    Einheit(QStringLiteral("Fuß"), QStringLiteral("0,3048"));
    // Without the unsaved row there would be no question, and the single-question check below
    // would pass trivially.
    ASSERT_FALSE(userunits->einheiten.Gespeichert);
    meldungen.antwort = true;

    // One entry per prefix; the empty list is for "Mas", which has no file.
    const QStringList erwartet[] = {
        {QStringLiteral("Em")}, {QStringLiteral("Ema")}, {}, {QStringLiteral("Emass")}};
    const QString wort = QStringLiteral("Mass");
    QLineEdit* e = Box()->lineEdit();
    e->selectAll();
    for (int i = 0; i < wort.size(); ++i) {
        QTest::keyClicks(e, wort.mid(i, 1));
        EXPECT_EQ(Box()->currentText(), wort.left(i + 1));
        EXPECT_EQ(userunits->einheiten.AktuelleKategorie, wort.left(i + 1));
        EXPECT_EQ(Spalte(0), erwartet[i]) << "after " << wort.left(i + 1).toStdString();
    }
    EXPECT_EQ(meldungen.fragen, QStringList{kFrageDe});
    EXPECT_TRUE(userunits->einheiten.Gespeichert);
    // Yes saved the row under the category loaded before the first letter.
    EXPECT_EQ(Lesen(QStringLiteral("length.txt")), kMarke + "Fuß\t\tEigene\t0,3048\r\n");
}

// None of these characters changes the text "Eig", so no question comes even though a row is
// unsaved: the category name never changes.
TEST_F(Editor, CharactersNoFileNameHoldsNeverReachTheBox) {
    Tippen(QStringLiteral("Eig"));
    Einheit(QStringLiteral("Elle"), QStringLiteral("0,6"));
    for (const char* zeichen : {"\"", "*", "/", ":", "<", ">", "?", "\\", "|"}) {
        QTest::keyClicks(Box()->lineEdit(), QString::fromLatin1(zeichen));
        EXPECT_EQ(Box()->currentText(), QStringLiteral("Eig")) << zeichen;
    }
    EXPECT_TRUE(meldungen.fragen.isEmpty());
    EXPECT_EQ(Zeilen(), 1);
    // Pasted text loses them too, and a paste of nothing else changes nothing.
    meldungen.antwort = false;
    // ":?" consists only of rejected characters, so the paste leaves "Eig" and the category
    // unchanged.
    QApplication::clipboard()->setText(QStringLiteral(":?"));
    QTest::keySequence(Box()->lineEdit(), QKeySequence::Paste);
    EXPECT_EQ(Box()->currentText(), QStringLiteral("Eig"));
    EXPECT_TRUE(meldungen.fragen.isEmpty());
    // The rejected "<" and ">" are dropped and "ene" is appended, giving "Eigene".
    QApplication::clipboard()->setText(QStringLiteral("e<n>e"));
    QTest::keySequence(Box()->lineEdit(), QKeySequence::Paste);
    EXPECT_EQ(Box()->currentText(), QStringLiteral("Eigene"));
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("Eigene"));
    // A listed name that holds "/" is taken whole.
    Box()->setCurrentText(QStringLiteral("Dichte (Kilogramm pro Kubikmeter, kg/m³)"));
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("density"));
}

// Each case sets the language, enters an invalid factor or term pair and clicks Add, expecting
// exactly one notice that quotes the input and names that language's help page; term notices quote
// both fields joined by "und"/"and". No row is added, the saved state stays true, and the unit
// name is kept.
TEST_F(Editor, InvalidFactorOrTermShowsItsMessageAndAddsNothing) {
    struct Fall {
        const char* sprache;
        bool faktor;
        const char* eingabe1;
        const char* eingabe2;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"de", true, "abc", "",
         "Sie haben folgenden ungültigen Faktor eingegeben:\r\n\"abc\"\r\nBitte wählen Sie einen anderen "
         "Faktor. Hilfe "
         "erhalten Sie auf der Seite:\r\nwww.quarnelo.de/quarnelo-benutzereinheiten"},
        {"en", true, "3*", "",
         "You have entered the following incorrect Factor:\r\n\"3*\"\r\nPlease enter a new Factor. Help is "
         "available "
         "on the page:\r\nwww.quarnelo.com/quarnelo-customunits"},
        {"de", false, "x+", "y",
         "Sie haben folgenden ungültigen Term eingegeben:\r\n\"x+\" und \"y\"\r\nBitte wählen Sie einen "
         "anderen Term. "
         "Hilfe erhalten Sie auf der Seite:\r\nwww.quarnelo.de/quarnelo-benutzereinheiten"},
        {"en", false, "x*2", "",
         "You have entered the following incorrect Term:\r\n\"x*2\" and \"\"\r\nPlease enter a new Term. "
         "Help is "
         "available on the page:\r\nwww.quarnelo.com/quarnelo-customunits"},
    };
    for (const Fall& f : faelle) {
        p.spr = QString::fromLatin1(f.sprache);
        userunits->Sprache();
        // Notices are cleared each round so the comparison sees only this case's message.
        meldungen.hinweise.clear();
        // The radio button decides which fields Add reads: ed_faktor, or ed_term1 with ed_term2.
        F<QRadioButton>(f.faktor ? "rb_fakt" : "rb_term")->setChecked(true);
        Feld("ed_einheit", QStringLiteral("Elle"));
        Feld(f.faktor ? "ed_faktor" : "ed_term1", QString::fromUtf8(f.eingabe1));
        Feld("ed_term2", QString::fromUtf8(f.eingabe2));
        QTest::mouseClick(F<QPushButton>("Add"), Qt::LeftButton);
        EXPECT_EQ(meldungen.hinweise, QStringList{QString::fromUtf8(f.meldung)}) << f.eingabe1;
        EXPECT_EQ(Zeilen(), 0);
        EXPECT_TRUE(userunits->einheiten.Gespeichert);
        EXPECT_EQ(F<QLineEdit>("ed_einheit")->text(), QStringLiteral("Elle"));
    }
}

// Add by click, then Return in ed_abk adds the same fields again, which proves the fields stay
// filled after adding; a term pair is stored in one column joined by "&".
TEST_F(Editor, AddingKeepsTheFieldsAndEnterAddsToo) {
    F<QRadioButton>("rb_term")->setChecked(true);
    Feld("ed_einheit", QStringLiteral("Fahrenheit"));
    Feld("ed_abk", QStringLiteral("°F"));
    Feld("ed_term1", QStringLiteral("(x+459,67)*5/9"));
    Feld("ed_term2", QStringLiteral("x*1,8-459,67"));
    QTest::mouseClick(F<QPushButton>("Add"), Qt::LeftButton);
    Waehlen(0);
    QTest::keyClick(F<QLineEdit>("ed_abk"), Qt::Key_Return);
    // The new row leaves the selection as it was.
    EXPECT_EQ(Liste()->selectionModel()->selectedRows(), QModelIndexList{Index(0)});
    EXPECT_EQ(Spalte(0), (QStringList{QStringLiteral("Fahrenheit"), QStringLiteral("Fahrenheit")}));
    EXPECT_EQ(Spalte(1), (QStringList{QStringLiteral("°F"), QStringLiteral("°F")}));
    EXPECT_EQ(Spalte(3).value(1), QStringLiteral("(x+459,67)*5/9&x*1,8-459,67"));
    EXPECT_FALSE(userunits->einheiten.Gespeichert);
    EXPECT_TRUE(meldungen.hinweise.isEmpty());
}

// A listed built-in caption saves to its lower-case key file; a typed "Length" keeps its own
// letters in the file name; "Eigene" is new and is appended to both the editor box and the main
// window box.
TEST_F(Editor, SavingWritesTheFileAndListsOnlyNewUserCategories) {
    struct Fall {
        const char* kastentext;
        const char* datei;
        bool neu;
    };
    const Fall faelle[] = {
        {"Länge (Meter, m)", "length.txt", false},
        {"Length", "Length.txt", false},  // a built-in key in other letters
        {"Eigene", "Eigene.txt", true},
    };
    for (const Fall& f : faelle) {
        const QString name = QString::fromUtf8(f.kastentext);
        // The Units folder is emptied for each case: saving looks for an existing file without
        // regard to case, so "Length" would otherwise write into the "length.txt" left by the
        // first case.
        QDir(Units(QString())).removeRecursively();
        Box()->setEditText(name);
        Einheit(QStringLiteral("Fuß"), QStringLiteral("0,3048"));
        const int vorher = Box()->count();
        QTest::mouseClick(F<QPushButton>("Speichern"), Qt::LeftButton);
        EXPECT_TRUE(userunits->einheiten.Gespeichert) << f.datei;
        EXPECT_EQ(Lesen(QString::fromLatin1(f.datei)), kMarke + "Fuß\t\tEigene\t0,3048\r\n");
        EXPECT_EQ(Box()->count(), vorher + (f.neu ? 1 : 0)) << f.datei;
        EXPECT_EQ(Box()->currentText(), name);
        if (f.neu) {
            EXPECT_EQ(Box()->itemText(Box()->count() - 1), name);
            EXPECT_EQ(prog->cb_kategorie->itemText(prog->cb_kategorie->count() - 1), name);
        }
    }
    // 33 built-in categories plus "Eigene"; the two length cases added nothing.
    EXPECT_EQ(prog->cb_kategorie->count(), 34);
    // A second save of the same category adds nothing more.
    Einheit(QStringLiteral("Elle"), QStringLiteral("1,5E-3"));
    QTest::mouseClick(F<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(Anzahl(Box(), QStringLiteral("Eigene")), 1);
    EXPECT_EQ(Anzahl(prog->cb_kategorie, QStringLiteral("Eigene")), 1);
    EXPECT_EQ(Lesen(QStringLiteral("Eigene.txt")),
              kMarke + "Fuß\t\tEigene\t0,3048\r\nElle\t\tEigene\t1,5*10^(-3)\r\n");
    EXPECT_TRUE(meldungen.fehler.isEmpty());
}

// A fourth field holding "&" marks a term pair: selecting the row checks rb_term, splits the terms
// into the two fields and empties ed_faktor; a plain factor does the reverse.
TEST_F(Editor, SelectingARowFillsTheFieldsByItsFactorKind) {
    Schreiben(QStringLiteral("length.txt"),
              kMarke + "Fahrenheit\t°F\tSkalen\t(x+459,67)*5/9&x*1,8-459,67\r\nFuß\tft\tEigene\t0,3048\r\n");
    // Sprache is called after the file is written so that the list shows its rows.
    userunits->Sprache();
    ASSERT_EQ(Zeilen(), 2);
    Waehlen(0);
    EXPECT_TRUE(F<QRadioButton>("rb_term")->isChecked());
    EXPECT_EQ(F<QLineEdit>("ed_einheit")->text(), QStringLiteral("Fahrenheit"));
    EXPECT_EQ(F<QLineEdit>("ed_abk")->text(), QStringLiteral("°F"));
    EXPECT_EQ(F<QLineEdit>("ed_ordnung")->text(), QStringLiteral("Skalen"));
    EXPECT_EQ(F<QLineEdit>("ed_term1")->text(), QStringLiteral("(x+459,67)*5/9"));
    EXPECT_EQ(F<QLineEdit>("ed_term2")->text(), QStringLiteral("x*1,8-459,67"));
    EXPECT_EQ(F<QLineEdit>("ed_faktor")->text(), QString());
    EXPECT_TRUE(F<QLineEdit>("ed_term1")->isEnabled());
    EXPECT_FALSE(F<QLineEdit>("ed_faktor")->isEnabled());

    // Waehlen only adds to the selection, so the first row is deselected first.
    Liste()->clearSelection();
    Waehlen(1);
    EXPECT_TRUE(F<QRadioButton>("rb_fakt")->isChecked());
    EXPECT_EQ(F<QLineEdit>("ed_faktor")->text(), QStringLiteral("0,3048"));
    EXPECT_EQ(F<QLineEdit>("ed_term1")->text(), QString());
    EXPECT_EQ(F<QLineEdit>("ed_term2")->text(), QString());
    EXPECT_FALSE(F<QLineEdit>("ed_term2")->isEnabled());
    EXPECT_FALSE(F<QLabel>("Label4")->isEnabled());
    EXPECT_TRUE(userunits->einheiten.Gespeichert);
}

// Clicks go to row centres on the viewport, so the editor has to be shown and laid out.
TEST_F(Editor, ARangeSelectedWithTheMouseFillsTheFieldsFromTheRowClickedLast) {
    Schreiben(QStringLiteral("length.txt"),
              kMarke + "Elle\t\tEigene\t0,6\r\nFuß\tft\tEigene\t0,3048\r\nRute\t\tEigene\t3,77\r\n");
    userunits->Sprache();
    userunits->show();
    ASSERT_EQ(Zeilen(), 3);
    QWidget* vp = Liste()->viewport();
    auto zeile = [&](int i) { return Liste()->visualRect(Index(i)).center(); };
    QTest::mouseClick(vp, Qt::LeftButton, {}, zeile(0));
    EXPECT_EQ(F<QLineEdit>("ed_einheit")->text(), QStringLiteral("Elle"));
    // Shift+click down to row 2: rows 1 and 2 join the selection, the fields
    // follow the clicked row 2, not the first newly selected one.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, zeile(2));
    EXPECT_EQ(Markiert(), 3);
    EXPECT_EQ(F<QLineEdit>("ed_einheit")->text(), QStringLiteral("Rute"));
    // Ctrl+click adds row 1 after a click on row 0.
    QTest::mouseClick(vp, Qt::LeftButton, {}, zeile(0));
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, zeile(1));
    EXPECT_EQ(F<QLineEdit>("ed_einheit")->text(), QStringLiteral("Fuß"));
}

// Ctrl+A selects every row and Delete removes them; the save then writes a file holding only the
// mark, and the category stays listed once.
TEST_F(Editor, DeletingAllRowsAndSavingLeavesOnlyTheMark) {
    Schreiben(QStringLiteral("Eigene.txt"), kMarke + "Elle\t\tEigene\t0,6\r\nFuß\t\tEigene\t0,3048\r\n");
    userunits->Sprache();
    ASSERT_EQ(Zeilen(), 2);
    QTest::keyClick(Liste(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Markiert(), 2);
    QTest::keyClick(Liste(), Qt::Key_Delete);
    EXPECT_EQ(Zeilen(), 0);
    EXPECT_FALSE(userunits->einheiten.Gespeichert);
    QTest::mouseClick(F<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(Lesen(QStringLiteral("Eigene.txt")), kMarke);
    EXPECT_EQ(Anzahl(Box(), QStringLiteral("Eigene")), 1);
}

// Case-insensitive order is alpha, Beta, gamma; a case-sensitive sort would put "Beta" first.
// Sorting counts as an unsaved change.
TEST_F(Editor, HeaderClicksSortIgnoringCase) {
    Schreiben(QStringLiteral("length.txt"), kMarke + "gamma\ty\t\t2\r\nBeta\tZ\t\t1\r\nalpha\tX\t\t3\r\n");
    userunits->Sprache();
    QHeaderView* kopf = Liste()->header();
    auto klick = [&](int spalte) {
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                          QPoint(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2));
    };
    const QString a = QStringLiteral("alpha"), b = QStringLiteral("Beta"), g = QStringLiteral("gamma");
    klick(0);  // the first click on the first column sorts it descending
    EXPECT_EQ(Spalte(0), (QStringList{g, b, a}));
    EXPECT_TRUE(userunits->einheiten.SortAbsteigend);
    EXPECT_FALSE(userunits->einheiten.Gespeichert);
    klick(0);
    EXPECT_EQ(Spalte(0), (QStringList{a, b, g}));
    // After the second click, row 2 is gamma; its unit name is edited without adding, to show that
    // sorting does not refill the fields.
    Waehlen(2);
    Feld("ed_einheit", QStringLiteral("delta"));
    klick(1);  // another column starts ascending
    // Ascending by abbreviation gives X, y, Z, that is, rows alpha, gamma, Beta, so gamma moves
    // from row 2 to row 1.
    EXPECT_EQ(Spalte(0), (QStringList{a, g, b}));
    // The selected row moves along with its unit and leaves the fields alone.
    EXPECT_EQ(Liste()->selectionModel()->selectedRows(), QModelIndexList{Index(1)});
    EXPECT_EQ(F<QLineEdit>("ed_einheit")->text(), QStringLiteral("delta"));
    EXPECT_EQ(userunits->einheiten.SortSpalte, 1);
    EXPECT_EQ(userunits->einheiten.LetzteSortSpalte, 1);
    EXPECT_FALSE(userunits->einheiten.SortAbsteigend);
    // A second click on the same column turns it descending: Z, y, X, that is, rows Beta, gamma,
    // alpha, which is the order written below.
    klick(1);
    EXPECT_EQ(Spalte(1), (QStringList{QStringLiteral("Z"), QStringLiteral("y"), QStringLiteral("X")}));
    // The sorted order is what gets saved.
    QTest::mouseClick(F<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(Lesen(QStringLiteral("length.txt")),
              kMarke + "Beta\tZ\t\t1\r\ngamma\ty\t\t2\r\nalpha\tX\t\t3\r\n");
}

// Abbrechen with No hides the editor and marks it saved while keeping the rows in the list, and
// writes no file.
TEST_F(Editor, ClosingWithUnsavedRowsAsksAndNoKeepsTheRows) {
    Einheit(QStringLiteral("Elle"), QStringLiteral("0,6"));
    meldungen.antwort = false;
    QTest::mouseClick(F<QPushButton>("Abbrechen"), Qt::LeftButton);
    EXPECT_EQ(meldungen.fragen, QStringList{kFrageDe});
    EXPECT_FALSE(userunits->isVisible());
    EXPECT_EQ(Spalte(0), QStringList{QStringLiteral("Elle")});
    EXPECT_TRUE(userunits->einheiten.Gespeichert);
    EXPECT_FALSE(QFile::exists(Units(QStringLiteral("length.txt"))));
    // Another category replaces them without asking again.
    Box()->setCurrentIndex(2);
    EXPECT_EQ(meldungen.fragen.size(), 1);
    EXPECT_EQ(Zeilen(), 0);
    // Escape closes as well; Yes saves.
    userunits->show();
    // The current category is now the one at index 2, whose file is "volume.txt", so Yes on Escape
    // writes there.
    Einheit(QStringLiteral("Elle"), QStringLiteral("0,6"));
    meldungen.antwort = true;
    QTest::keyClick(F<QLineEdit>("ed_faktor"), Qt::Key_Escape);
    EXPECT_FALSE(userunits->isVisible());
    EXPECT_EQ(meldungen.fragen.size(), 2);
    EXPECT_EQ(Lesen(QStringLiteral("volume.txt")), kMarke + "Elle\t\tEigene\t0,6\r\n");
}

// With the folder locked, saving fails with a single error and the state stays unsaved.
TEST_F(Editor, AFailedSaveIsReportedAndTheRowsStayUnsaved) {
    ordner.Sperren();
    Einheit(QStringLiteral("Elle"), QStringLiteral("0,6"));
    QTest::mouseClick(F<QPushButton>("Speichern"), Qt::LeftButton);
    ASSERT_EQ(meldungen.fehler.size(), 1);
    EXPECT_TRUE(meldungen.fehler[0].startsWith(QStringLiteral("Cannot create file")))
        << meldungen.fehler[0].toStdString();
    EXPECT_FALSE(userunits->einheiten.Gespeichert);
    // Yes to the question of a category change fails again: the rows stay.
    meldungen.antwort = true;
    // Typing asks, and Yes tries to save again, which fails: a second error, the rows kept, and
    // the category still "length".
    Tippen(QStringLiteral("X"));
    EXPECT_EQ(meldungen.fehler.size(), 2);
    EXPECT_EQ(Spalte(0), QStringList{QStringLiteral("Elle")});
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("length"));
    EXPECT_FALSE(userunits->einheiten.Gespeichert);
    // No lets them go.
    meldungen.antwort = false;
    // No drops the rows, and the typed text "Y" becomes the category.
    Tippen(QStringLiteral("Y"));
    EXPECT_EQ(Zeilen(), 0);
    EXPECT_EQ(userunits->einheiten.AktuelleKategorie, QStringLiteral("Y"));
}

// An empty name gives a notice and writes nothing; in particular no file named ".txt" is written,
// and neither box gains an entry.
TEST_F(Editor, AnEmptyNameIsNotSaved) {
    Box()->setEditText(QString());
    Einheit(QStringLiteral("Elle"), QStringLiteral("0,6"));
    QTest::mouseClick(F<QPushButton>("Speichern"), Qt::LeftButton);
    EXPECT_EQ(meldungen.hinweise,
              QStringList{QStringLiteral("Bitte geben Sie einen Namen für die Kategorie ein.")});
    EXPECT_FALSE(userunits->einheiten.Gespeichert);
    EXPECT_FALSE(QFile::exists(Units(QStringLiteral(".txt"))));
    EXPECT_EQ(Box()->count(), 33);
    EXPECT_EQ(prog->cb_kategorie->count(), 33);
}

// Each help label opens its language's page with "&rf=qns" appended; the first click happens in
// German and the second after switching to English.
TEST_F(Editor, TheHelpLinksOpenThePageOfTheLanguage) {
    QTest::mouseClick(F<QLabel>("laspenden"), Qt::LeftButton);
    p.spr = QStringLiteral("en");
    userunits->Sprache();
    QTest::mouseClick(F<QLabel>("Label7"), Qt::LeftButton);
    EXPECT_EQ(adressen,
              (QStringList{QStringLiteral("https://www.quarnelo.de/quarnelo-benutzereinheiten&rf=qns"),
                           QStringLiteral("https://www.quarnelo.com/quarnelo-customunits&rf=qns")}));
}

}  // namespace
