// The options window driven by component name, with the real main window as
// its preview, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "ui/programm.h"
#include "ui/u_optionen.h"
#include "ui/u_prog.h"
#include "ui/verweise.h"

using namespace quarnelo;

namespace {

// Stands in for the program's message output: each error, notice and question is stored instead of
// shown. Frage always answers false, so any question the code asks is declined and the test goes
// on without waiting for a dialog.
struct Aufzeichnung : ui::Meldungen {
    QStringList fehler, hinweise, fragen;
    void Fehler(const QString& t) override { fehler.append(t); }
    void Hinweis(const QString& t) override { hinweise.append(t); }
    bool Frage(const QString& t) override {
        fragen.append(t);
        return false;
    }
};

// Each test gets a fresh program record, options window and main window from Aufbauen. TearDown
// fails the test if any error or notice was recorded, and prints the errors one per line.
class Optionsfenster : public ::testing::Test {
  protected:
    // Comma as the system separator, so the main window starts on "39,3701".
    void SetUp() override { Aufbauen(QLatin1Char(',')); }
    void TearDown() override {
        // These checks run before Abbauen, so messages raised while the windows are destroyed are
        // not checked.
        EXPECT_TRUE(meldungen.fehler.isEmpty()) << meldungen.fehler.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(meldungen.hinweise.isEmpty());
        Abbauen();
    }

    // The windows in the order of the program: options first, then the main
    // window that reads them while it builds its first view.
    void Aufbauen(QChar system) {
        // The separator test calls Aufbauen again for each separator, so the previous windows must
        // be dropped before new ones are built.
        Abbauen();
        p = std::make_unique<ui::Programm>();
        // The recorder, the temporary folder and the address callback replace real output. Opened
        // addresses land in adressen, where the help link test reads them.
        p->meldungen = &meldungen;
        p->programmOrdner = ordner.path();
        p->optionen = settings::Optionen::MitSystemtrenner(system);
        p->adresseOeffnen = [this](const QString& a) { adressen.append(a); };
        // The options window is created and registered in optionenFenster before Tprog is
        // constructed, so the main window finds it while building its first view.
        fenster = std::make_unique<ui::Toptionen>(*p);
        p->optionenFenster = fenster.get();
        prog = std::make_unique<ui::Tprog>(*p);
        p->prog = prog.get();
    }
    void Abbauen() {
        // Teardown runs in reverse order of creation: main window, options window, then the
        // Programm that both hold by reference. Neither window outlives the record it uses.
        prog.reset();
        fenster.reset();
        p.reset();
    }

    template <class T>
    T* F(const char* name) {
        // A control that is missing, or is not of type T, records a non-fatal failure naming it
        // and yields null.
        T* c = fenster->findChild<T*>(QString::fromLatin1(name));
        if (!c) ADD_FAILURE() << "no control " << name;
        return c;
    }
    QComboBox* Box(const char* name) { return F<QComboBox>(name); }
    QAbstractButton* Knopf(const char* name) { return F<QAbstractButton>(name); }
    // The caption of a control, whatever its kind.
    QString Text(const char* name) {
        // Group boxes give their title, buttons and labels their text. Any other kind of widget
        // records a failure and yields an empty string.
        QWidget* w = F<QWidget>(name);
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        ADD_FAILURE() << name << " has no caption";
        return {};
    }
    void Tippen(QLineEdit* e, const QString& text) {
        // Selecting everything first makes the typed keys replace the old text. keyClicks then
        // sends one key per character, so typing "12" passes through the text "1" before reaching
        // "12".
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void Tippen(const char* name, const char* text) {
        QWidget* w = F<QWidget>(name);
        auto* e = qobject_cast<QLineEdit*>(w);
        // For a combo box, the keys go to its editable line edit.
        if (auto* b = qobject_cast<QComboBox*>(w)) e = b->lineEdit();
        // ASSERT_NE only leaves this helper, so the calling test goes on after a failure.
        ASSERT_NE(e, nullptr) << name;
        Tippen(e, QString::fromUtf8(text));
    }
    // The main window, the preview of the options.
    QString Wert(int zeile) { return zeile == 1 ? prog->te_wert1->text() : prog->te_wert2->text(); }
    void WertTippen(const char* text) { Tippen(prog->te_wert1, QString::fromUtf8(text)); }
    // A reference to the live options record. Checks see what the handlers wrote, and assigning to
    // it replaces the record without touching the controls.
    settings::Optionen& o() { return p->optionen; }

    // Members are destroyed in reverse order of declaration: prog, fenster and p go first. The
    // recorder and adressen that the Programm points to therefore outlive the windows.
    QTemporaryDir ordner;
    Aufzeichnung meldungen;
    QStringList adressen;
    std::unique_ptr<ui::Programm> p;
    std::unique_ptr<ui::Toptionen> fenster;
    std::unique_ptr<ui::Tprog> prog;
};

// The main window starts on metres against inches: 1 m is 39.37007874015748 in.

TEST_F(Optionsfenster, TheControlsShowTheDefaultRecordAndTheNumberBoxesTheirLists) {
    // By default the General format, abbreviations and the system separator are on.
    for (const char* r : {"rb_general", "rb_abk", "rb_dsys"}) EXPECT_TRUE(Knopf(r)->isChecked()) << r;
    for (const char* r : {"rb_fixed", "rb_exponent", "rb_einh", "rb_dcomma", "rb_dpunkt", "cb_autopref"})
        EXPECT_FALSE(Knopf(r)->isChecked()) << r;
    EXPECT_TRUE(Knopf("cb_bruch")->isChecked());
    EXPECT_TRUE(Knopf("cb_ersteunit")->isChecked());
    // The default texts of the four separator edits; ed_sep_pa starts empty.
    const std::pair<const char*, const char*> texte[] = {
        {"ed_sep", " "}, {"ed_sep_pe", "-"}, {"ed_sep_pa", ""}, {"ed_ersteunit", "/"}};
    for (const auto& [name, text] : texte)
        EXPECT_EQ(F<QLineEdit>(name)->text(), QString::fromLatin1(text)) << name;

    // Each number box is editable and lists 0 up to bis. For cb_stellen and cb_fixed that is 19
    // items, for cb_general and cb_exponent 5 items.
    const struct {
        const char* name;
        int bis;
        const char* text;
    } boxen[] = {
        {"cb_stellen", 18, "6"}, {"cb_fixed", 18, "18"}, {"cb_general", 4, "3"}, {"cb_exponent", 4, "3"}};
    for (const auto& b : boxen) {
        QComboBox* c = Box(b.name);
        EXPECT_TRUE(c->isEditable()) << b.name;
        EXPECT_EQ(c->currentText(), QString::fromLatin1(b.text)) << b.name;
        // ASSERT here stops the test before the item loop would read past a shorter list.
        ASSERT_EQ(c->count(), b.bis + 1) << b.name;
        for (int i = 0; i <= b.bis; ++i) EXPECT_EQ(c->itemText(i), QString::number(i)) << b.name;
    }
    // Each group keeps exactly one radio on.
    Knopf("rb_exponent")->click();
    EXPECT_FALSE(Knopf("rb_general")->isChecked());
    // rb_einh lies in another group: the format radio stays on exponent, and only rb_abk goes off.
    Knopf("rb_einh")->click();
    EXPECT_TRUE(Knopf("rb_exponent")->isChecked());
    EXPECT_FALSE(Knopf("rb_abk")->isChecked());
}

TEST_F(Optionsfenster, TwelveDecimalPlacesUnderFixedLengthRedrawTheMainWindowAtOnce) {
    // 5 m is 196.8503937 in. Six significant digits give 196.850, and the trailing zero is
    // dropped, so the field shows "196,85".
    WertTippen("5");
    ASSERT_EQ(Wert(2), QStringLiteral("196,85"));

    // The view is rebuilt: back to 1 m, now with six decimal places.
    Knopf("rb_fixed")->click();
    // Fixed length takes Genauigkeit from cb_fixed's default "18" and Ziffern from cb_stellen's
    // default "6". The result "39,370079" shows six decimal places.
    EXPECT_TRUE(o().rb_fixed);
    EXPECT_FALSE(o().rb_general);
    EXPECT_EQ(o().Genauigkeit, 18);
    EXPECT_EQ(o().Ziffern, 6);
    EXPECT_EQ(Wert(1), QStringLiteral("1"));
    EXPECT_EQ(Wert(2), QStringLiteral("39,370079"));

    // The handler first sees "1", then "12". The final Ziffern of 12 rounds 39.3700787401574 to
    // "39,370078740157".
    Tippen("cb_stellen", "12");
    EXPECT_EQ(o().cb_stellen, QStringLiteral("12"));
    EXPECT_EQ(o().Ziffern, 12);
    EXPECT_EQ(Wert(2), QStringLiteral("39,370078740157"));
    WertTippen("5");
    EXPECT_EQ(Wert(2), QStringLiteral("196,850393700787"));

    // Scientific takes its significant digits from the same box and the
    // exponent digits from its own.
    Knopf("rb_exponent")->click();
    // The mantissa 3,93700787402 holds 12 significant digits of 39.37 in, so the view is back at 1
    // m. Only the start is checked, which leaves the exponent's form open.
    EXPECT_EQ(o().Genauigkeit, 12);
    EXPECT_EQ(o().Ziffern, 3);
    EXPECT_TRUE(Wert(2).startsWith(QStringLiteral("3,93700787402E"))) << Wert(2).toStdString();
    Knopf("rb_general")->click();
    // General keeps Genauigkeit 12 from cb_stellen: "39,3700787402" has 12 significant digits.
    EXPECT_EQ(o().Genauigkeit, 12);
    EXPECT_EQ(Wert(2), QStringLiteral("39,3700787402"));
}

TEST_F(Optionsfenster, AComboTextThatIsNoWholeNumberIsKeptButChangesNoValue) {
    WertTippen("5");
    // "x" is stored as text, while Genauigkeit and Ziffern keep their defaults of 6 and 3. The
    // redraw at 6 significant digits gives "39,3701".
    Tippen("cb_general", "x");
    EXPECT_EQ(o().cb_general, QStringLiteral("x"));
    EXPECT_EQ(Box("cb_general")->currentText(), QStringLiteral("x"));
    EXPECT_EQ(o().Genauigkeit, 6);
    EXPECT_EQ(o().Ziffern, 3);
    // Redrawn with the old values.
    EXPECT_EQ(Wert(1), QStringLiteral("1"));
    EXPECT_EQ(Wert(2), QStringLiteral("39,3701"));

    // Picking from the list is a change of the text as well.
    Box("cb_stellen")->setCurrentIndex(2);
    EXPECT_EQ(o().cb_stellen, QStringLiteral("2"));
    EXPECT_EQ(o().Genauigkeit, 2);
    EXPECT_EQ(o().Ziffern, 3);
    EXPECT_EQ(Wert(2), QStringLiteral("39"));
}

TEST_F(Optionsfenster, TheSeparatorRadiosRedrawWithTheirSeparatorAndSystemGoesBack) {
    // The whole setup is rebuilt for each system separator, so each pass starts from a fresh
    // record.
    for (const QChar system : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(std::string(1, system.toLatin1()));
        Aufbauen(system);
        // inch(t) is the default view of 1 m, written with separator t.
        const auto inch = [](QChar t) { return QStringLiteral("39") + t + QStringLiteral("3701"); };
        ASSERT_EQ(Wert(2), inch(system));

        Knopf("rb_dpunkt")->click();
        EXPECT_EQ(o().Dezimaltrenner, QLatin1Char('.'));
        EXPECT_TRUE(o().rb_dpunkt);
        EXPECT_FALSE(o().rb_dsys);
        EXPECT_EQ(Wert(2), inch(QLatin1Char('.')));

        Knopf("rb_dcomma")->click();
        EXPECT_EQ(o().Dezimaltrenner, QLatin1Char(','));
        EXPECT_TRUE(o().rb_dcomma);
        EXPECT_FALSE(o().rb_dpunkt);
        EXPECT_EQ(Wert(2), inch(QLatin1Char(',')));
        // Both characters still read as decimal separators.
        WertTippen("1.5");
        EXPECT_EQ(Wert(2), QStringLiteral("59,0551"));

        Knopf("rb_dsys")->click();
        // rb_dsys restores the character kept in SystemDezimaltrenner, whichever separator was
        // picked before.
        EXPECT_EQ(o().Dezimaltrenner, system);
        EXPECT_EQ(o().SystemDezimaltrenner, system);
        EXPECT_TRUE(o().rb_dsys);
        EXPECT_FALSE(o().rb_dcomma);
        EXPECT_EQ(Wert(2), inch(system));

        // The examples stay as they are designed.
        EXPECT_EQ(Text("Label13"), QStringLiteral("120,00"));
        EXPECT_EQ(Text("Label15"), QStringLiteral("1,2E2"));
    }
}

TEST_F(Optionsfenster, ControlsWithoutHandlerOnlyWriteTheirField) {
    // A third of an inch, written as a fraction while cb_bruch is on.
    WertTippen("0,0254/3");
    ASSERT_EQ(Wert(2), QStringLiteral("1/3"));
    // Typing 5 gives a known view that each case below must leave unchanged.
    WertTippen("5");
    // The changes add up: each case runs with the earlier ones still in effect. cb_autopref ends
    // up on and cb_bruch off, and the last case returns to abbreviations.
    const struct {
        const char* name;
        std::function<void()> aendern;
        std::function<bool(const settings::Optionen&)> feld;
    } faelle[] = {
        {"cb_bruch", [&] { Knopf("cb_bruch")->click(); }, [](const auto& x) { return !x.cb_bruch; }},
        {"cb_autopref", [&] { Knopf("cb_autopref")->click(); }, [](const auto& x) { return x.cb_autopref; }},
        {"cb_ersteunit", [&] { Knopf("cb_ersteunit")->click(); },
         [](const auto& x) { return !x.cb_ersteunit; }},
        {"ed_sep", [&] { Tippen("ed_sep", "__"); },
         [](const auto& x) { return x.ed_sep == QStringLiteral("__"); }},
        {"ed_sep_pe", [&] { Tippen("ed_sep_pe", "+"); },
         [](const auto& x) { return x.ed_sep_pe == QStringLiteral("+"); }},
        {"ed_sep_pa", [&] { Tippen("ed_sep_pa", "·"); },
         [](const auto& x) { return x.ed_sep_pa == QStringLiteral("·"); }},
        {"ed_ersteunit", [&] { Tippen("ed_ersteunit", " oder "); },
         [](const auto& x) { return x.ed_ersteunit == QStringLiteral(" oder "); }},
        {"rb_einh", [&] { Knopf("rb_einh")->click(); }, [](const auto& x) { return x.rb_einh && !x.rb_abk; }},
        {"rb_abk", [&] { Knopf("rb_abk")->click(); }, [](const auto& x) { return x.rb_abk && !x.rb_einh; }},
    };
    for (const auto& f : faelle) {
        // Each change must reach its field in the record without redrawing the main window.
        f.aendern();
        EXPECT_TRUE(f.feld(o())) << f.name;
        // No redraw: the main window still shows what was typed.
        EXPECT_EQ(Wert(1), QStringLiteral("5")) << f.name;
        EXPECT_EQ(Wert(2), QStringLiteral("196,85")) << f.name;
    }
    // The fields apply the next time the main window computes: no fraction,
    // and with automatic prefixes a milli-inch.
    Knopf("cb_autopref")->click();
    WertTippen("0,0254/3");
    EXPECT_EQ(Wert(2), QStringLiteral("0,333333"));
    Knopf("cb_autopref")->click();
    WertTippen("0,0254/3");
    // With automatic prefixes back on, 0.333333 in becomes 333.333 milli-inches. Only the start of
    // the prefix box's text is checked.
    EXPECT_EQ(Wert(2), QStringLiteral("333,333"));
    EXPECT_TRUE(prog->te_vorsatz2->currentText().startsWith(QStringLiteral("m Milli")))
        << prog->te_vorsatz2->currentText().toStdString();
}

TEST_F(Optionsfenster, ALanguageSwitchChangesEveryCaptionButNotTheExamplesAndOk) {
    // Captions per control in German and English. The example labels and OK are the same in both
    // languages.
    const struct {
        const char* name;
        const char* de;
        const char* en;
    } texte[] = {
        {"gb1", "Formatierung der Zahlenwerte", "Format of the Values"},
        {"rb_general", "Einfach", "General"},
        {"rb_fixed", "Feste Länge", "Fixed Length"},
        {"rb_exponent", "Wissenschaftlich", "Scientific"},
        {"Label10", "Exponent-Stellen:", "Exponent-Places:"},
        {"Label12", "Stellen vor Komma:", "Digits before Point:"},
        {"Label14", "Exponent-Stellen:", "Exponent-Places:"},
        {"Label2", "Jeweils verwendete Nachkommastellen:", "Each with this Number of Decimal Places:"},
        {"cb_autopref", "Automatisch Präfixe setzen (1000 m -> 1 km)",
         "Set Prefixes automatically (1000 m -> 1 km)"},
        {"cb_bruch", "Bruchschreibweise anwenden (0,3333.. -> 1/3)", "Use Fractions (0.3333.. -> 1/3)"},
        {"gb2", "Formatierung der Einheitenbezeichnungen", "Format of the Units"},
        {"Label1", "Zeichen zwischen Wert und Einheit:", "Character between Value and Unit:"},
        {"Label3", "Zeichen zwischen Präfix und Einheit:", "Character between Prefix and Unit:"},
        {"Label4", "Zeichen zwischen Präfix und Abkürzung:", "Character between Prefix and Shortcut:"},
        {"cb_ersteunit", "Einheit nach diesem Zeichen abschneiden:", "Cut Unit after this Character:"},
        {"rb_abk", "Abkürzung bevorzugen", "Prefer Shortcuts"},
        {"rb_einh", "Vollen Einheitennamen bevorzugen", "Prefer full Names of Units"},
        {"gb3", "Dezimal Trenner", "Decimal Separator"},
        {"rb_dcomma", "Komma (1,0)", "Comma (1,0)"},
        {"rb_dpunkt", "Punkt (1.0)", "Point (1.0)"},
        {"rb_dsys", "System", "System"},
        {"Label9", "Hilfe erhalten Sie auf:", "For help you can go to:"},
        {"Label11", "120", "120"},
        {"Label13", "120,00", "120,00"},
        {"Label15", "1,2E2", "1,2E2"},
        {"OK", "OK", "OK"},
    };
    // Checks the window title, every caption and the help link text, which is built from
    // ui::SeiteDe or ui::SeiteInt. The trace names the current spr.
    const auto pruefen = [&](bool de) {
        SCOPED_TRACE(p->spr.toStdString());
        EXPECT_EQ(fenster->windowTitle(), de ? QStringLiteral("Optionen") : QStringLiteral("Options"));
        for (const auto& t : texte) EXPECT_EQ(Text(t.name), QString::fromUtf8(de ? t.de : t.en)) << t.name;
        EXPECT_EQ(Text("laspenden"), de ? ui::SeiteDe() + QStringLiteral("/quarnelo-hilfe")
                                        : ui::SeiteInt() + QStringLiteral("/quarnelo-help"));
    };
    // Before any switch, the window shows German.
    pruefen(true);
    // Switching languages is also checked while the window is visible.
    fenster->show();
    for (const char* spr : {"en", "de", "fr"}) {
        p->spr = QString::fromLatin1(spr);
        prog->sprachealles();
        // Only "de" gives German captions; "fr" is expected to show the English ones, like "en".
        pruefen(p->spr == QLatin1String("de"));
    }
    // The switch keeps the options.
    Knopf("rb_dpunkt")->click();
    p->spr = QStringLiteral("de");
    prog->sprachealles();
    EXPECT_TRUE(Knopf("rb_dpunkt")->isChecked());
    EXPECT_EQ(o().Dezimaltrenner, QLatin1Char('.'));
}

TEST_F(Optionsfenster, EveryTextFitsItsControlInBothLanguages) {
    fenster->show();
    for (const char* spr : {"de", "en"}) {
        p->spr = QString::fromLatin1(spr);
        prog->sprachealles();
        // Pending layout and resize events are handled before sizes are read after the caption
        // change.
        QApplication::processEvents();
        const QRect innen = fenster->rect();
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            // Hidden, unnamed and parentless widgets are skipped.
            if (!w->isVisible() || w->objectName().isEmpty() || !w->parentWidget()) continue;
            const std::string name = w->objectName().toStdString() + " (" + spr + ")";
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
                // Labels and buttons must be at least as wide as their full size hint, so no
                // caption is cut.
                EXPECT_GE(w->width(), w->sizeHint().width()) << name;
                EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name;
            }
            if (auto* g = qobject_cast<QGroupBox*>(w)) {
                EXPECT_GE(g->width(), g->minimumSizeHint().width()) << name;
            }
            // Inside its parent and inside the window.
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
            // mapTo gives the widget's top-left corner in window coordinates, so nested widgets
            // are checked against the whole window and not only against their parent.
            const QRect imFenster(w->mapTo(fenster.get(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(innen.contains(imFenster)) << name;
        }
    }
}

TEST_F(Optionsfenster, AnzeigenShowsAReplacedRecordWithoutRunningAHandler) {
    WertTippen("5");
    // A record that differs from the defaults in nearly every field. cb_stellen holds "abc", which
    // is not a whole number.
    settings::Optionen neu = settings::Optionen::MitSystemtrenner(QLatin1Char(','));
    neu.rb_general = false;
    neu.rb_exponent = true;
    neu.cb_general = QStringLiteral("2");
    neu.cb_fixed = QStringLiteral("7");
    neu.cb_exponent = QStringLiteral("4");
    neu.cb_stellen = QStringLiteral("abc");
    neu.cb_autopref = true;
    neu.cb_bruch = false;
    neu.ed_sep = QString();
    neu.ed_sep_pe = QStringLiteral("~");
    neu.ed_sep_pa = QStringLiteral("'");
    neu.cb_ersteunit = false;
    neu.ed_ersteunit = QStringLiteral(";;");
    neu.rb_abk = false;
    neu.rb_einh = true;
    neu.rb_dsys = false;
    neu.rb_dpunkt = true;
    neu.Genauigkeit = 9;
    neu.Ziffern = 1;
    neu.Dezimaltrenner = QLatin1Char('.');
    // The record is replaced directly, so no control handler runs. Anzeigen only copies it into
    // the controls.
    o() = neu;
    fenster->Anzeigen();

    const std::pair<const char*, bool> knoepfe[] = {
        {"rb_general", false}, {"rb_fixed", false},     {"rb_exponent", true}, {"cb_autopref", true},
        {"cb_bruch", false},   {"cb_ersteunit", false}, {"rb_abk", false},     {"rb_einh", true},
        {"rb_dsys", false},    {"rb_dcomma", false},    {"rb_dpunkt", true}};
    for (const auto& [name, an] : knoepfe) EXPECT_EQ(Knopf(name)->isChecked(), an) << name;
    const std::pair<const char*, const char*> texte[] = {
        {"cb_general", "2"}, {"cb_fixed", "7"}, {"cb_exponent", "4"}, {"cb_stellen", "abc"}};
    for (const auto& [name, text] : texte)
        EXPECT_EQ(Box(name)->currentText(), QString::fromLatin1(text)) << name;
    // The text "7" matches item 7, since the items are the numbers 0 to 18.
    EXPECT_EQ(Box("cb_fixed")->currentIndex(), 7);
    EXPECT_EQ(F<QLineEdit>("ed_sep")->text(), QString());
    EXPECT_EQ(F<QLineEdit>("ed_sep_pe")->text(), QStringLiteral("~"));
    EXPECT_EQ(F<QLineEdit>("ed_sep_pa")->text(), QStringLiteral("'"));
    EXPECT_EQ(F<QLineEdit>("ed_ersteunit")->text(), QStringLiteral(";;"));

    // The record is untouched and the main window not redrawn.
    EXPECT_EQ(o().cb_stellen, QStringLiteral("abc"));
    EXPECT_EQ(o().cb_fixed, QStringLiteral("7"));
    EXPECT_TRUE(o().rb_exponent);
    EXPECT_FALSE(o().rb_general);
    EXPECT_TRUE(o().rb_einh);
    EXPECT_TRUE(o().rb_dpunkt);
    EXPECT_EQ(o().Genauigkeit, 9);
    EXPECT_EQ(o().Ziffern, 1);
    EXPECT_EQ(o().Dezimaltrenner, QLatin1Char('.'));
    // The main window still shows what was typed, so no redraw took place.
    EXPECT_EQ(Wert(1), QStringLiteral("5"));

    // The controls go on working from there, each group with one radio on.
    Knopf("rb_general")->click();
    EXPECT_FALSE(o().rb_exponent);
    EXPECT_FALSE(Knopf("rb_exponent")->isChecked());
    EXPECT_EQ(o().Genauigkeit, 9);  // "abc" leaves it
    EXPECT_EQ(o().Ziffern, 2);
    EXPECT_EQ(Wert(2), QStringLiteral("39.3700787"));
    // Back to the system separator: the same value is written with the comma.
    Knopf("rb_dsys")->click();
    EXPECT_FALSE(Knopf("rb_dpunkt")->isChecked());
    EXPECT_EQ(Wert(2), QStringLiteral("39,3700787"));
}

TEST_F(Optionsfenster, TheHelpLinkOpensTheHelpPageOfTheLanguage) {
    fenster->show();
    QLabel* link = F<QLabel>("laspenden");
    EXPECT_TRUE(link->font().bold());
    EXPECT_TRUE(link->font().underline());
    // The link's dark red on the light default palette.
    EXPECT_EQ(link->palette().color(link->foregroundRole()), QColor(98, 39, 80));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // The first click happens under German, the second after switching to English. The collected
    // addresses must follow that order.
    QTest::mouseClick(link, Qt::LeftButton);
    p->spr = QStringLiteral("en");
    prog->sprachealles();
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(
        adressen,
        QStringList({QStringLiteral("https://") + ui::SeiteDe() + QStringLiteral("/quarnelo-hilfe&rf=qns"),
                     QStringLiteral("https://") + ui::SeiteInt() + QStringLiteral("/quarnelo-help&rf=qns")}));
    // Another button opens nothing.
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_EQ(adressen.size(), 2);
    // The link is reached by Tab and opened by the keyboard.
    EXPECT_EQ(link->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    // Return and Space each open the link once, raising the count from 2 to 4.
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    EXPECT_EQ(adressen.size(), 4);
}

TEST_F(Optionsfenster, AFixedWindowOnTopThatOkCloseBoxAndEscapeHideWithItsValues) {
    // The window has a title and a close button, but no minimize or maximize button, and it stays
    // on top.
    const Qt::WindowFlags flags = fenster->windowFlags();
    for (const Qt::WindowType f : {Qt::Window, Qt::CustomizeWindowHint, Qt::WindowTitleHint,
                                   Qt::WindowCloseButtonHint, Qt::WindowStaysOnTopHint})
        EXPECT_TRUE(flags.testFlag(f)) << f;
    for (const Qt::WindowType f : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(flags.testFlag(f)) << f;
    // Equal minimum and maximum sizes fix the window's size, which must be at least 356 by 440.
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize());
    EXPECT_GE(fenster->width(), 356);
    EXPECT_GE(fenster->height(), 440);
    EXPECT_EQ(fenster->windowModality(), Qt::NonModal);
    EXPECT_TRUE(F<QPushButton>("OK")->isDefault());
    EXPECT_TRUE(fenster->isHidden());

    // Shown from the main menu, centred on the screen and not modal.
    prog->m_einstoptClick();
    ASSERT_TRUE(fenster->isVisible());
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred up to the width of the frame.
    EXPECT_LE((fenster->frameGeometry().center() - schirm.center()).manhattanLength(), 6);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Typed once, before all the ways of closing, so each pass checks that closing keeps the
    // value.
    Tippen("cb_stellen", "9");
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"OK", [&] { Knopf("OK")->click(); }},
        {"close box", [&] { fenster->close(); }},
        {"Escape", [&] { QTest::keyClick(Box("cb_stellen")->lineEdit(), Qt::Key_Escape); }},
        {"Enter in an edit", [&] { QTest::keyClick(F<QLineEdit>("ed_sep"), Qt::Key_Return); }},
        {"Enter in a number box", [&] { QTest::keyClick(Box("cb_fixed")->lineEdit(), Qt::Key_Enter); }},
    };
    // Each way of closing starts from the window reopened through the menu. The box text, the
    // record and Genauigkeit must all still hold 9; under General, Genauigkeit comes from
    // cb_stellen.
    for (const auto& [weg, ausfuehren] : wege) {
        prog->m_einstoptClick();
        ASSERT_TRUE(fenster->isVisible()) << weg;
        ausfuehren();
        EXPECT_TRUE(fenster->isHidden()) << weg;
        EXPECT_EQ(Box("cb_stellen")->currentText(), QStringLiteral("9")) << weg;
        EXPECT_EQ(o().cb_stellen, QStringLiteral("9")) << weg;
        EXPECT_EQ(o().Genauigkeit, 9) << weg;
    }
    // Hiding the options window leaves the main window's value field visible.
    EXPECT_TRUE(prog->te_wert1->isVisibleTo(prog.get()));
}

}  // namespace
