// Frame times of the main window on the offscreen platform, each including
// the repaint: switching to the length table, typing one digit under it, and
// the same with a user file of many length units beside the program.
//
//   ui_bench                 the built-in lengths, then 20,000 user units
//   ui_bench N...            the built-in lengths, then N user units for each N
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "textfiles/benutzereinheiten.h"
#include "ui/anbindung.h"
#include "ui/programm.h"
#include "ui/tabellenmodell.h"
#include "ui/u_prog.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times `f` with the repaint after it; `vorher` runs untimed before each round.
template <class F, class V>
void Messen(const char* was, int runden, F f, V vorher) {
    std::vector<double> ms;
    for (int i = 0; i < runden; ++i) {
        vorher();
        QApplication::processEvents();
        QElapsedTimer uhr;
        uhr.start();
        f(i);
        QApplication::processEvents();  // the repaint
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("  %-44s median %8.2f ms  max %8.2f ms  (%d runs)\n", was, Median(ms),
                *std::max_element(ms.begin(), ms.end()), runden);
}

template <class F>
void Messen(const char* was, int runden, F f) {
    Messen(was, runden, f, [] {});
}

// `n` length units of a user file: plain factors, a few groups.
void Benutzerdatei(const QString& ordner, int n) {
    QVector<quarnelo::textfiles::TBenutzerEinheit> zeilen;
    zeilen.reserve(n);
    for (int i = 0; i < n; ++i)
        zeilen.append({QStringLiteral("Einheit %1").arg(i), QStringLiteral("e%1").arg(i),
                       QStringLiteral("Eigene %1").arg(i % 7),
                       QString::number(1 + i % 997) + QStringLiteral(",5")});
    quarnelo::textfiles::BenutzerEinheitenSpeichern(ordner, QStringLiteral("length"), zeilen);
}

void Lauf(int einheiten) {
    QTemporaryDir ordner;
    if (einheiten > 0) Benutzerdatei(ordner.path(), einheiten);
    quarnelo::ui::Programm p;
    p.programmOrdner = ordner.path();
    quarnelo::ui::Nachrichtenfenster m(p);
    p.meldungen = &m;
    quarnelo::ui::Verdrahten(p);

    QElapsedTimer uhr;
    uhr.start();
    quarnelo::ui::FensterErzeugen(p);
    p.prog->show();
    QApplication::processEvents();
    std::printf("%d user units of length\n", einheiten);
    std::printf("  %-44s %8.2f ms\n", "eight windows created, main shown", uhr.nsecsElapsed() / 1e6);

    QComboBox* anzeige = p.prog->cb_anzeige;
    const int runden = einheiten >= 100000 ? 3 : einheiten > 0 ? 5 : 30;
    Messen(
        "switch to the length table with compare unit", runden, [&](int) { anzeige->setCurrentIndex(3); },
        [&] { anzeige->setCurrentIndex(0); });
    std::printf("  table rows: %d\n", p.prog->list->model()->rowCount());
    QLineEdit* ed = p.prog->ed_list;
    Messen("type one digit into ed_list", runden * 3,
           [&](int i) { ed->setText(QString::number(i % 9 + 1)); });
    Messen("select the next row", runden * 3, [&](int i) { p.prog->list->selectRow(i + 1); });
    // The type-ahead of the compare-unit box: a letter typed refilters the
    // box and opens its list; the text is emptied untimed before each round.
    QComboBox* vgl = p.prog->vgl_einheit;
    Messen(
        "type one letter into the compare-unit box", runden,
        [&](int) { QTest::keyClick(vgl->lineEdit(), Qt::Key_E); },
        [&] {
            vgl->lineEdit()->clear();
            QTest::keyClick(vgl->lineEdit(), Qt::Key_Escape);
        });
    Messen(
        "switch to the three-unit comparison", runden, [&](int) { anzeige->setCurrentIndex(1); },
        [&] { anzeige->setCurrentIndex(3); });
    quarnelo::ui::FensterFreigeben(p);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> laeufe{0};
    for (int i = 1; i < argc; ++i) laeufe.push_back(std::atoi(argv[i]));
    if (argc == 1) laeufe.push_back(20000);
    for (int n : laeufe) Lauf(n);
    return 0;
}
