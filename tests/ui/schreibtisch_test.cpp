// The windows as a user meets them on a desktop: the row that becomes
// current, the place of the main window over many starts, the boxes in front
// of every window, the hand-over at start, the keyboard, the category box and
// the geometry of a configuration. Offscreen, driven by component name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "textfiles/textdatei.h"
#include "ui/anbindung.h"
#include "ui/programm.h"
#include "ui/tabellenmodell.h"
#include "ui/u_hilfe.h"
#include "ui/u_hilfe_en.h"
#include "ui/u_optionen.h"
#include "ui/u_prog.h"
#include "ui/u_start.h"
#include "ui/u_userunits.h"

using namespace quarnelo;

namespace {

// The real message boxes, with the showing replaced: each box is recorded as
// it would open (its owner, whether it stays on top, its text) and answered No.
struct Boxen : ui::Nachrichtenfenster {
    struct Box {
        QWidget* besitzer;
        bool obenAuf;
        QString text;
    };
    explicit Boxen(const ui::Programm& p) : ui::Nachrichtenfenster(p, true) {}
    QList<Box> gezeigt;
    std::function<void()> waehrendDesZeigens;

  protected:
    int Zeigen(QMessageBox& box) override {
        gezeigt.append({box.parentWidget(), (box.windowFlags() & Qt::WindowStaysOnTopHint) != 0, box.text()});
        if (waehrendDesZeigens) waehrendDesZeigens();
        return QMessageBox::No;
    }
};

// Every window of the program over a program folder (a temporary one unless
// given), wired to the real files; the start window's timer stays still.
struct Lauf {
    QTemporaryDir eigener;
    QString ordner;
    ui::Programm p;
    Boxen boxen{p};
    explicit Lauf(const QString& programmOrdner = {})
        : ordner(programmOrdner.isEmpty() ? eigener.path() : programmOrdner) {
        p.meldungen = &boxen;
        p.programmOrdner = ordner;
        p.optionen = settings::Optionen::MitSystemtrenner(QLatin1Char(','));
        ui::Verdrahten(p);
        ui::FensterErzeugen(p);
        p.start->Timer1->stop();
    }
    ~Lauf() { ui::FensterFreigeben(p); }

    template <class T>
    T* F(const char* name) {
        T* c = p.prog->findChild<T*>(QString::fromLatin1(name));
        if (!c) ADD_FAILURE() << "no control " << name;
        return c;
    }
    QAbstractItemModel* Tabelle() { return p.prog->list->model(); }
    QString Zelle(int zeile, int spalte) { return Tabelle()->index(zeile, spalte).data().toString(); }
    void Zeigen() {
        p.prog->show();
        QApplication::setActiveWindow(p.prog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(p.prog));
    }
    // A click on a row of the table as the mouse gives it.
    void Klick(int zeile, Qt::KeyboardModifiers tasten = {}) {
        QTableView* t = p.prog->list;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, tasten,
                          t->visualRect(Tabelle()->index(zeile, 2)).center());
    }
    void Schreiben(const char* datei, const QByteArray& inhalt) {
        QDir(ordner).mkpath(QFileInfo(QDir(ordner).filePath(QString::fromLatin1(datei))).path());
        QFile f(QDir(ordner).filePath(QString::fromLatin1(datei)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

TEST(Schreibtisch, TheRowClickedBecomesTheCurrentRowWhateverTheSelection) {
    Lauf l;
    l.Zeigen();
    l.p.prog->cb_anzeige->setCurrentIndex(2);
    QTableView* list = l.p.prog->list;
    // Each click in turn, on the selection the clicks before it left.
    struct Schritt {
        const char* was;
        int zeile;
        Qt::KeyboardModifiers tasten;
        bool alleMarkieren;  // Ctrl+A before the click
    };
    const Schritt schritte[] = {
        {"a click inside the whole table selected by Ctrl+A", 3, {}, true},
        {"a click", 1, {}, false},
        {"a Shift+click: rows 1 to 5", 5, Qt::ShiftModifier, false},
        {"a click inside that range", 2, {}, false},
        {"a Shift+click: rows 2 to 6", 6, Qt::ShiftModifier, false},
        {"a Shift+click that shrinks the range", 4, Qt::ShiftModifier, false},
        {"a Ctrl+click that adds a row", 7, Qt::ControlModifier, false},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        if (s.alleMarkieren) QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        l.Klick(s.zeile, s.tasten);
        EXPECT_TRUE(l.p.prog->aktuell_beschreibung->text().startsWith(l.Zelle(s.zeile, 2) + QLatin1Char(' ')))
            << l.p.prog->aktuell_beschreibung->text().toStdString();
        EXPECT_EQ(l.p.prog->ed_list->text(), l.Zelle(s.zeile, 0));
    }
    // A value typed now goes into the unit of the row clicked last.
    QLineEdit* ed = l.p.prog->ed_list;
    ed->selectAll();
    QTest::keyClicks(ed, QStringLiteral("2"));
    EXPECT_EQ(l.Zelle(7, 0), QStringLiteral("2"));
    EXPECT_TRUE(l.boxen.gezeigt.isEmpty());
}

TEST(Schreibtisch, TheMainWindowStartsWhereItWasClosedTenTimesOver) {
    QTemporaryDir ordner;
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint ort = frei.topLeft() + QPoint(37, 29);
    for (int start = 0; start < 10; ++start) {
        SCOPED_TRACE(start);
        Lauf l(ordner.path());
        // The place is set before the platform window exists: set later, but
        // before the window manager has framed the window, it would place the
        // inside of the window, not its frame, and on X11 the window crept up
        // by its title bar at every start.
        bool vorDemFenster = false;
        const auto laden = l.p.konfigurationLaden;
        l.p.konfigurationLaden = [&](const QString& datei, bool beimStart) {
            vorDemFenster = l.p.prog->windowHandle() == nullptr;
            laden(datei, beimStart);
        };
        l.p.prog->show();
        EXPECT_EQ(vorDemFenster, start > 0);
        if (start == 0) {
            l.p.prog->move(ort);
            l.p.prog->m_konfig_autosave_allesClick();
        }
        EXPECT_EQ(l.p.prog->pos(), ort);
        EXPECT_EQ(l.p.prog->frameGeometry().topLeft(), ort);
        EXPECT_EQ(l.p.prog->width(), 517);
        l.p.prog->close();  // "Immer": the start configuration is written
        ASSERT_TRUE(l.boxen.gezeigt.isEmpty()) << l.boxen.gezeigt[0].text.toStdString();
    }
}

TEST(Schreibtisch, AStoredPlaceOffTheScreenBringsTheWholeWindowOntoIt) {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    struct Fall {
        int PL, PT;
    };
    // Negative edges are applied, edges within the screen too; either would
    // leave the window partly beyond the screen.
    for (const Fall& f : {Fall{-300, -200}, Fall{frei.right() - 40, frei.bottom() - 30}}) {
        SCOPED_TRACE(testing::Message() << f.PL << "," << f.PT);
        Lauf l;
        l.Schreiben("Auto.qcf",
                    QStringLiteral("[SP]\r\nPF=0\r\nPL=%1\r\nPT=%2\r\n").arg(f.PL).arg(f.PT).toUtf8());
        l.p.prog->show();
        EXPECT_TRUE(frei.contains(l.p.prog->frameGeometry()))
            << l.p.prog->frameGeometry().x() << "," << l.p.prog->frameGeometry().y();
    }
}

TEST(Schreibtisch, TheQuestionOfTheEditorOpensOverItAndInFrontOfEveryWindow) {
    Lauf l;
    ui::Programm& p = l.p;
    p.prog->show();
    p.userunits->show();
    auto ungespeichert = [&] {
        p.userunits->findChild<QLineEdit*>(QStringLiteral("ed_einheit"))->setText(QStringLiteral("Spanne"));
        p.userunits->findChild<QLineEdit*>(QStringLiteral("ed_faktor"))->setText(QStringLiteral("0,2"));
        p.userunits->AddClick();
    };
    const QString frage = QStringLiteral(
        "Die Einheiten der gewählten Kategorie wurde nicht gespeichert. Soll sie nun gespeichert werden?");

    // A configuration loaded after its file dialog: no window has the focus.
    ungespeichert();
    QApplication::setActiveWindow(nullptr);
    p.konfigurationLaden(QDir(l.ordner).filePath(QStringLiteral("fehlt.qcf")), false);
    ASSERT_EQ(l.boxen.gezeigt.size(), 1);
    EXPECT_EQ(l.boxen.gezeigt[0].text, frage);
    EXPECT_EQ(l.boxen.gezeigt[0].besitzer, p.userunits);
    EXPECT_TRUE(l.boxen.gezeigt[0].obenAuf);

    // The language switched from the menu of the main window: the box belongs
    // to it, and still comes before the editor that stays on top.
    ungespeichert();
    QApplication::setActiveWindow(p.prog);
    p.prog->Englisch1->trigger();
    ASSERT_EQ(l.boxen.gezeigt.size(), 2);
    EXPECT_EQ(l.boxen.gezeigt[1].besitzer, p.prog);
    EXPECT_TRUE(l.boxen.gezeigt[1].obenAuf);

    // Without a window on top a box is an ordinary one.
    p.userunits->hide();
    p.optionenFenster->hide();
    p.meldungen->Fehler(QStringLiteral("x"));
    ASSERT_EQ(l.boxen.gezeigt.size(), 3);
    EXPECT_FALSE(l.boxen.gezeigt[2].obenAuf);
}

TEST(Schreibtisch, TheMainWindowAppearsAfterBoxesShownWhileTheWindowsAreMade) {
    QTemporaryDir ordner;
    ui::Programm p;
    p.programmOrdner = ordner.path();
    Boxen boxen(p);
    p.meldungen = &boxen;
    // Every category load fails as an unreadable user file does; while each
    // box is up, the start window's timer runs on through all its ticks.
    p.benutzerEinheiten = [](catalog::Katalog&, const QString&) {
        throw textfiles::DateiFehler(QStringLiteral("Units/length.txt cannot be read"));
    };
    boxen.waehrendDesZeigens = [&p] {
        for (int tick = 0; tick < 8; ++tick) p.start->Timer1Timer();
    };
    ui::FensterErzeugen(p);
    EXPECT_GE(boxen.gezeigt.size(), 1);
    p.start->Timer1->setInterval(5);
    p.start->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.prog->isVisible(); }, 3000));
    ui::FensterFreigeben(p);
}

// The name of the control that has the focus: an editable box by itself,
// not by its edit.
QString Name(QWidget* w) {
    if (!w) return {};
    if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

TEST(Schreibtisch, TabAndShiftTabWalkEveryPageInReadingOrder) {
    Lauf l;
    l.Zeigen();
    const QStringList oben = {"cb_kategorie", "cb_anzeige", "ed_filter"};
    auto zeile = [](int n) {
        return QStringList{QStringLiteral("te_einheit%1").arg(n), QStringLiteral("te_vorsatz%1").arg(n),
                           QStringLiteral("te_wert%1").arg(n), QStringLiteral("te_copyallein%1").arg(n),
                           QStringLiteral("te_copyeinheit%1").arg(n)};
    };
    const QStringList unter = {"ed_vorsatz", "ed_list", "einheit_festhalten", "tab_copyallein",
                               "tab_copyeinheit"};
    const QStringList vergleich = {"vgl_einheit", "vgl_vorsatz", "vgl_wert", "vgl_copyallein",
                                   "vgl_copyeinheit"};
    const QStringList memo = {"memo_einzel", "cb_insmemo"};
    struct Seite {
        int modus;
        QStringList reihe;
    };
    const Seite seiten[] = {
        {0, oben + zeile(1) + zeile(2) + memo + QStringList{"laspenden"}},
        {1, oben + zeile(1) + zeile(2) + zeile(3) + memo + QStringList{"laspenden"}},
        {2, oben + QStringList{"list"} + unter + QStringList{"laspenden"}},
        {3, oben + QStringList{"list"} + unter + vergleich + QStringList{"laspenden"}},
    };
    for (const Seite& s : seiten) {
        SCOPED_TRACE(s.modus);
        l.p.prog->cb_anzeige->setCurrentIndex(s.modus);
        QStringList vor, zurueck;
        l.p.prog->cb_kategorie->setFocus();
        for (int i = 0; i < s.reihe.size(); ++i) {
            QWidget* f = QApplication::focusWidget();
            vor.append(Name(f));
            // Whatever has the focus is named for assistive tools.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << vor.last().toStdString();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        EXPECT_EQ(Name(QApplication::focusWidget()), QStringLiteral("cb_kategorie"));
        for (int i = 0; i < s.reihe.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            zurueck.prepend(Name(QApplication::focusWidget()));
        }
        EXPECT_EQ(vor, s.reihe);
        EXPECT_EQ(zurueck, s.reihe);
    }
}

TEST(Schreibtisch, EveryMenuHasDistinctAccessKeysInBothLanguagesAndTheStandardShortcuts) {
    Lauf l;
    ui::Tprog* w = l.p.prog;
    // The access letter of every visible item of a menu bar or menu; the web
    // links after the separators are reached by the arrow keys.
    std::function<void(const QList<QAction*>&, const QString&)> pruefen = [&](const QList<QAction*>& aktionen,
                                                                              const QString& wo) {
        QStringList buchstaben;
        for (QAction* a : aktionen) {
            if (!a->isVisible() || a->isSeparator() || a->text().startsWith(QLatin1String("www."))) continue;
            const int i = a->text().indexOf(QLatin1Char('&'));
            EXPECT_GE(i, 0) << (wo + a->text()).toStdString();
            if (i < 0) continue;
            const QString b = a->text().mid(i + 1, 1).toLower();
            EXPECT_FALSE(buchstaben.contains(b)) << (wo + a->text()).toStdString();
            buchstaben.append(b);
            if (a->menu()) pruefen(a->menu()->actions(), wo + a->text() + QStringLiteral(" > "));
        }
    };
    auto buchstabe = [](const QString& text) {
        return text.mid(text.indexOf(QLatin1Char('&')) + 1, 1).toLower();
    };
    for (QAction* sprache : {w->Deutsch1, w->Englisch1}) {
        sprache->trigger();
        pruefen(w->menu->actions(), QString());
        // The labels of the top strip take the focus to their boxes with keys
        // of their own, none of them a key of the menu bar.
        QStringList oben;
        for (QAction* a : w->menu->actions())
            if (a->isVisible()) oben.append(buchstabe(a->text()));
        for (QLabel* label : {w->Label5, w->Label6, w->Label24}) {
            EXPECT_FALSE(oben.contains(buchstabe(label->text()))) << label->text().toStdString();
            oben.append(buchstabe(label->text()));
        }
    }
    EXPECT_EQ(w->m_close->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(w->m_konfig_save->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(w->m_konfig_open->shortcut(), QKeySequence(QKeySequence::Open));

    // F1 opens the help of the language in the window that has the focus.
    l.Zeigen();
    for (QAction* sprache : {w->Englisch1, w->Deutsch1}) {
        l.p.hilfe->hide();
        l.p.hilfe_en->hide();
        sprache->trigger();
        QTest::keyClick(w->cb_kategorie, Qt::Key_F1);
        EXPECT_EQ(l.p.hilfe->isVisible(), sprache == w->Deutsch1);
        EXPECT_EQ(l.p.hilfe_en->isVisible(), sprache == w->Englisch1);
    }
    // Ctrl+C in the table copies the values of the selected rows.
    w->cb_anzeige->setCurrentIndex(2);
    w->list->selectRow(3);
    QTest::keyClick(w->list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), l.Zelle(3, 0) + QStringLiteral("\r\n"));
}

TEST(Schreibtisch, TheCategoryBoxListsWhileTypingKeepsTheTextAndShowsFreshValues) {
    Lauf l;
    ui::Tprog* w = l.p.prog;
    l.Zeigen();
    w->cb_anzeige->setCurrentIndex(1);
    // After a rebuild no row shows a value converted from another row's
    // rounded value: 1 m is 0,000621371 mi (0,000621372 comes from 39,3701 in).
    EXPECT_EQ(w->te_wert3->text(), QStringLiteral("0,000621371"));

    QComboBox* box = w->cb_kategorie;
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("Le"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Le"));
    ASSERT_NE(box->completer(), nullptr);
    QAbstractItemView* liste = box->completer()->popup();
    EXPECT_TRUE(liste->isVisible());
    QStringList gezeigt;
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        gezeigt.append(liste->model()->index(i, 0).data().toString());
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Leistung (Watt, W)")))
        << gezeigt.join(QLatin1Char('|')).toStdString();
    for (const QString& g : gezeigt)
        EXPECT_TRUE(g.contains(QStringLiteral("le"), Qt::CaseInsensitive)) << g.toStdString();
    // The text typed so far names no category: nothing is listed in the rows.
    QTest::keyClick(box->lineEdit(), Qt::Key_N);
    EXPECT_EQ(box->currentText(), QStringLiteral("Len"));
    EXPECT_EQ(w->te_einheit1->count(), 0);

    box->setCurrentText(QStringLiteral("Länge (Meter, m)"));
    EXPECT_EQ(w->te_wert1->text(), QStringLiteral("1"));
    EXPECT_EQ(w->te_wert2->text(), QStringLiteral("39,3701"));
    EXPECT_EQ(w->te_wert3->text(), QStringLiteral("0,000621371"));
}

TEST(Schreibtisch, LongTextsStayReadableWithinTheDesignedWidths) {
    Lauf l;
    ui::Tprog* w = l.p.prog;
    l.Zeigen();
    // A prefix box keeps its 111 pixels; its hint holds the whole entry.
    w->te_vorsatz1->setCurrentText(QStringLiteral("m Milli (*0,001)"));
    EXPECT_EQ(w->te_vorsatz1->width(), 111);
    EXPECT_EQ(w->te_vorsatz1->toolTip(), QStringLiteral("m Milli (*0,001)"));
    // A unit box shows the start of a long name.
    w->cb_anzeige->setCurrentIndex(1);
    EXPECT_EQ(w->te_einheit3->lineEdit()->cursorPosition(), 0);

    // The unit column takes the room a wide window offers; the width a
    // configuration stores stays the designed one.
    w->cb_anzeige->setCurrentIndex(2);
    w->resize(1000, w->height());
    QApplication::processEvents();
    EXPECT_GT(w->list->columnWidth(2), 300);
    EXPECT_EQ(w->list->Spaltenbreite(2), 100);
    const settings::TKonfiguration z = ui::KonfigurationErfassen(*w, l.p.optionen);
    EXPECT_EQ(z.spalten, (QVector<int>{130, 50, 100, 60, 120}));

    // A cell too narrow for its text shows the whole text as its hint; a
    // cell that shows all of it has none.
    l.p.optionen.cb_autopref = true;
    w->cb_anzeige->setCurrentIndex(3);
    const int mm = 3;
    ASSERT_EQ(l.Zelle(mm, 2), QStringLiteral("Millimeter"));
    auto hinweis = [&](int spalte) {
        const QRect zelle = w->list->visualRect(l.Tabelle()->index(mm, spalte));
        QHelpEvent e(QEvent::ToolTip, zelle.center(), w->list->viewport()->mapToGlobal(zelle.center()));
        QApplication::sendEvent(w->list->viewport(), &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(hinweis(2), QString());
    EXPECT_EQ(hinweis(1), QStringLiteral("k Kilo (*1000)"));
}

TEST(Schreibtisch, TheSecondRowTakesItsStoredHeightAndTheFirstRowSpansThePage) {
    Lauf l;
    ui::Tprog* w = l.p.prog;
    l.Schreiben("eigen.qcf", "[SP]\r\nPR=120\r\nPO=90\r\n");
    w->show();
    EXPECT_EQ(w->Panel4->height(), 68);  // the designed height
    l.p.konfigurationLaden(QDir(l.ordner).filePath(QStringLiteral("eigen.qcf")), false);
    QApplication::processEvents();
    EXPECT_EQ(w->Panel4->height(), 90);
    // The rows fill the width of the page: a narrower first row is moot.
    EXPECT_EQ(w->Panel3->width(), w->Panel3->parentWidget()->width());
    const settings::TKonfiguration z = ui::KonfigurationErfassen(*w, l.p.optionen);
    EXPECT_EQ(z.PO, 90);
    // A height too small for the controls gives them their room.
    l.Schreiben("eigen.qcf", "[SP]\r\nPO=5\r\n");
    l.p.konfigurationLaden(QDir(l.ordner).filePath(QStringLiteral("eigen.qcf")), false);
    EXPECT_GE(w->Panel4->height(), w->Panel4->minimumSizeHint().height());
}

TEST(Schreibtisch, GermanGivesQtsOwnButtonsGermanTexts) {
    Lauf l;
    auto ja = [] {
        QMessageBox b;
        b.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return b.button(QMessageBox::Yes)->text();
    };
    EXPECT_EQ(ja(), QStringLiteral("&Ja"));
    l.p.prog->Englisch1->trigger();
    EXPECT_EQ(ja(), QStringLiteral("&Yes"));
    l.p.prog->Deutsch1->trigger();
    EXPECT_EQ(ja(), QStringLiteral("&Ja"));
}

TEST(Schreibtisch, AScreenshotRunWritesItsMessagesToStderrInsteadOfWaiting) {
    // A user unit whose factor cannot be applied brings up "ERROR:" in every
    // table of lengths.
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Units"));
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("Units/length.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Null\tn\tEigene\t0\r\n");
    datei.close();
    QProcess lauf;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUARNELO_PROGRAM_DIR"), ordner.path());
    lauf.setProcessEnvironment(env);
    lauf.setWorkingDirectory(ordner.path());
    lauf.start(QStringLiteral(QUARNELO_GUI),
               {QStringLiteral("--screenshot"), ordner.filePath(QStringLiteral("fotos"))});
    ASSERT_TRUE(lauf.waitForFinished(60000)) << "the screenshot run waits";
    EXPECT_EQ(lauf.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(lauf.readAllStandardError()).contains(QStringLiteral("ERROR:\r\n0")));
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath(QStringLiteral("fotos/Tprog-table-de.png"))));
}

}  // namespace
