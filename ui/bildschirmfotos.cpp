/*
 * Saves PNG pictures of the program's windows into a folder, once for each language. For each
 * language it sets the program's language, then shows, grabs and hides each window in turn. The
 * main window is taken a second time after its display box changes. The result is 0 when every
 * picture was written and 1 otherwise; a failed write is reported and the remaining pictures are
 * still taken.
 */
#include "ui/bildschirmfotos.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "ui/programm.h"
#include "ui/u_bugreport_de.h"
#include "ui/u_bugreport_en.h"
#include "ui/u_hilfe.h"
#include "ui/u_hilfe_en.h"
#include "ui/u_optionen.h"
#include "ui/u_prog.h"
#include "ui/u_start.h"
#include "ui/u_userunits.h"

namespace quarnelo::ui {

namespace {

bool Foto(QWidget* w, const QString& datei) {
    w->show();
    // Two passes of the event loop handle the pending show, layout and paint events before the
    // grab.
    QApplication::processEvents();
    QApplication::processEvents();
    const bool ok = w->grab().save(datei, "PNG");
    if (!ok) std::fprintf(stderr, "quarnelo: cannot write %s\n", qPrintable(datei));
    return ok;
}

}  // namespace

int Bildschirmfotos(Programm& p, const QString& ordner) {
    QDir dir(ordner);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "quarnelo: cannot create the folder %s\n", qPrintable(ordner));
        return 1;
    }
    // The start window's timer would show and hide windows while they are taken.
    p.start->Timer1->stop();
    bool ok = true;
    for (const char* sprache : {"de", "en"}) {
        p.spr = QString::fromLatin1(sprache);
        p.prog->sprachealles();
        const QString endung = QStringLiteral("-") + p.spr + QStringLiteral(".png");
        QWidget* fenster[] = {p.start,    p.optionenFenster, p.prog,         p.hilfe,
                              p.hilfe_en, p.bugreport_de,    p.bugreport_en, p.userunits};
        for (QWidget* w : fenster) {
            // Foto comes first in the && so that every window is taken even after an earlier
            // failure; file names are the object name plus "-de.png" or "-en.png".
            ok = Foto(w, dir.filePath(w->objectName() + endung)) && ok;
            // The main window stays shown because it is taken again below.
            if (w != p.prog) w->hide();
        }
        // The second picture of the main window is saved as Tprog-table, taken with its display
        // box at index 2.
        p.prog->cb_anzeige->setCurrentIndex(2);
        ok = Foto(p.prog, dir.filePath(QStringLiteral("Tprog-table") + endung)) && ok;
        p.prog->hide();
    }
    return ok ? 0 : 1;
}

}  // namespace quarnelo::ui
