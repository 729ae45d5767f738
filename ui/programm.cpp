#include "ui/programm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <cstdio>

#include "ui/fensterplatz.h"
#include "ui/u_bugreport_de.h"
#include "ui/u_bugreport_en.h"
#include "ui/u_hilfe.h"
#include "ui/u_hilfe_en.h"
#include "ui/u_optionen.h"
#include "ui/u_prog.h"
#include "ui/u_start.h"
#include "ui/u_userunits.h"

namespace quarnelo::ui {

Nachrichtenfenster::Nachrichtenfenster(const Programm& programm, bool mitBenutzer)
    : programm_(programm), mitBenutzer_(mitBenutzer) {}

bool Nachrichtenfenster::OhneBenutzer() {
    const QString plattform = QGuiApplication::platformName();
    return plattform == QLatin1String("offscreen") || plattform == QLatin1String("minimal");
}

void Nachrichtenfenster::Fehler(const QString& text) {
    Melden(QMessageBox::Critical, text, QMessageBox::Ok);
}

void Nachrichtenfenster::Hinweis(const QString& text) {
    // Every such message reports an entry the program cannot use.
    Melden(QMessageBox::Warning, text, QMessageBox::Ok);
}

bool Nachrichtenfenster::Frage(const QString& text) {
    return Melden(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int Nachrichtenfenster::Melden(int symbol, const QString& text, int knoepfe) {
    if (!mitBenutzer_) {
        // Nobody could answer the box: the run must go on, the text must not
        // get lost.
        std::fprintf(stderr, "quarnelo: %s\n", qPrintable(text));
        std::fflush(stderr);
        return QMessageBox::No;
    }
    QMessageBox box(static_cast<QMessageBox::Icon>(symbol), kProgrammTitel, text,
                    static_cast<QMessageBox::StandardButtons>(knoepfe), Besitzer(programm_));
    box.setObjectName(QStringLiteral("Meldung"));
    box.setTextFormat(Qt::PlainText);
    NachVorn(&box);
    return Zeigen(box);
}

int Nachrichtenfenster::Zeigen(QMessageBox& box) {
    return box.exec();
}

QWidget* Besitzer(const Programm& p) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The start window hides itself on its timer, so a box must not hang on it.
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv != p.start && aktiv->windowType() != Qt::Popup) return aktiv;
    // No window has the focus, as after a file dialog or while the program
    // starts: the box goes to the window in front.
    QWidget* oben[] = {p.userunits, p.optionenFenster, p.bugreport_de, p.bugreport_en};
    for (QWidget* w : oben)
        if (w && w->isVisible()) return w;
    if (p.prog && p.prog->isVisible()) return p.prog;
    return nullptr;
}

void NachVorn(QWidget* dialog) {
    bool obenAuf = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) obenAuf = true;
    if (obenAuf) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void QtTexteSetzen(bool deutsch) {
    static QPointer<QTranslator> qtTexte;
    if (!QCoreApplication::instance()) return;
    if (deutsch == (qtTexte != nullptr)) return;
    if (!deutsch) {
        QCoreApplication::removeTranslator(qtTexte);
        delete qtTexte;
        qtTexte = nullptr;
        return;
    }
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;  // without the translations package Qt's texts stay English
        return;
    }
    QCoreApplication::installTranslator(t);
    qtTexte = t;
}

void FensterErzeugen(Programm& p) {
    // The start window first: it chooses the language every other window reads
    // while it is made. The options exist before the main window, whose first
    // view already converts.
    p.start = new Tstart(p);
    p.optionenFenster = new Toptionen(p);
    p.prog = new Tprog(p);
    p.hilfe = new Thilfe(p);
    p.hilfe_en = new Thilfe_en(p);
    p.bugreport_de = new Tbugreport_de(p);
    p.bugreport_en = new Tbugreport_en(p);
    p.userunits = new Tuserunits(p);
    // The editor sizes itself by its content alone; a scaled display makes
    // the screen small, so it is fitted to it.
    Zentrieren(p.userunits);
}

void FensterFreigeben(Programm& p) {
    delete p.userunits;
    delete p.bugreport_en;
    delete p.bugreport_de;
    delete p.hilfe_en;
    delete p.hilfe;
    delete p.prog;
    delete p.optionenFenster;
    delete p.start;
    p.userunits = nullptr;
    p.bugreport_en = nullptr;
    p.bugreport_de = nullptr;
    p.hilfe_en = nullptr;
    p.hilfe = nullptr;
    p.prog = nullptr;
    p.optionenFenster = nullptr;
    p.start = nullptr;
}

}  // namespace quarnelo::ui
