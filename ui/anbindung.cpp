#include "ui/anbindung.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "textfiles/benutzereinheiten.h"
#include "textfiles/datenordner.h"
#include "ui/fensterplatz.h"
#include "ui/programm.h"
#include "ui/tabellenmodell.h"
#include "ui/u_optionen.h"
#include "ui/u_prog.h"

namespace quarnelo::ui {

settings::TKonfiguration KonfigurationErfassen(const Tprog& w, const settings::Optionen& o) {
    settings::TKonfiguration z;
    z.cb_insmemo = w.cb_insmemo->isChecked();
    z.einheit_festhalten = w.einheit_festhalten->isChecked();
    for (int c = 0; c < z.spalten.size(); ++c) z.spalten[c] = w.list->Spaltenbreite(c);
    z.optionen = o;
    z.PF = w.isMaximized();
    const int menue = w.menu->height();
    z.PB = w.width();
    z.PH = w.height() - menue;
    // The outer edges, as move() places them again.
    z.PT = w.frameGeometry().top();
    z.PL = w.frameGeometry().left();
    z.PR = w.Panel3->width();
    z.PO = w.Panel4->height();
    z.Tag = w.Tag;
    z.autosaveNie = w.m_konfig_autosave_nie->isChecked();
    z.autosaveImmer = w.m_konfig_autosave_alles->isChecked();
    return z;
}

void KonfigurationUebernehmen(Tprog& w, settings::Optionen& o, const settings::TKonfiguration& z) {
    w.cb_insmemo->setChecked(z.cb_insmemo);
    w.einheit_festhalten->setChecked(z.einheit_festhalten);
    for (int c = 0; c < z.spalten.size() && c < 5; ++c) w.list->SpaltenbreiteSetzen(c, z.spalten[c]);
    o = z.optionen;
    if (z.Tag == 0) {
        w.Tag = 0;  // maximised at the first activation
    } else if (z.PF) {
        w.showMaximized();
    } else {
        if (w.isMaximized()) w.showNormal();
        w.resize(z.PB, z.PH + w.menu->sizeHint().height());
        w.move(z.PL, z.PT);
        // Whatever the file says, the whole window stays on a screen.
        AufSchirm(&w);
    }
    // PO is the height of the second unit row. PR, the width of the first,
    // is moot: the rows always span the page, whose width follows the
    // window's (PB).
    w.Panel4->setFixedHeight(std::max(z.PO, w.Panel4->minimumSizeHint().height()));
    w.m_konfig_autosave_nie->setChecked(z.autosaveNie);
    w.m_konfig_autosave_alles->setChecked(z.autosaveImmer);
}

QString UebersprungenText(const QStringList& namen, const QString& ordner, bool deutsch) {
    const QString liste = namen.join(QStringLiteral("\n"));
    return deutsch ? QStringLiteral(
                         "Diese Dateien im Ordner %1 werden nicht verwendet, weil ihre Namen kein "
                         "gültiges UTF-8 sind; benennen Sie sie um:\n%2")
                         .arg(QDir::toNativeSeparators(ordner), liste)
                   : QStringLiteral(
                         "These files in the folder %1 are not used because their names are not "
                         "valid UTF-8; rename them:\n%2")
                         .arg(QDir::toNativeSeparators(ordner), liste);
}

void Verdrahten(Programm& p) {
    if (p.programmOrdner.isEmpty()) p.programmOrdner = textfiles::ProgrammOrdner();
    // One listing of the Units folder for the run; it is read again only when
    // the folder changes.
    const textfiles::EinheitenVerzeichnis verzeichnis(p.programmOrdner);
    auto gemeldet = std::make_shared<QStringList>();
    p.benutzerKategorien = [&p, verzeichnis, gemeldet] {
        // Files that can be no category are named once, when they first show up.
        const QStringList uebersprungen = verzeichnis.Uebersprungen();
        if (uebersprungen != *gemeldet) {
            *gemeldet = uebersprungen;
            if (!uebersprungen.isEmpty() && p.meldungen)
                p.meldungen->Hinweis(UebersprungenText(uebersprungen, verzeichnis.Pfad(), p.spr == "de"));
        }
        return verzeichnis.Kategorien();
    };
    p.benutzerEinheiten = textfiles::BenutzerQuelle(verzeichnis);
    p.konfigurationLaden = [&p](const QString& datei, bool start) {
        if (!p.prog) return;
        settings::Bildschirm b;
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            b.breite = s->geometry().width();
            b.hoehe = s->geometry().height();
        }
        b.rahmenBreite = p.prog->frameGeometry().width() - p.prog->width();
        b.rahmenHoehe = p.prog->frameGeometry().height() - p.prog->height() + p.prog->menu->height();
        settings::TKonfiguration z = KonfigurationErfassen(*p.prog, p.optionen);
        settings::KonfigurationLaden(datei, z, b, start);
        KonfigurationUebernehmen(*p.prog, p.optionen, z);
        if (p.optionenFenster) p.optionenFenster->Anzeigen();
        p.prog->sprachealles();
    };
    p.konfigurationSpeichern = [&p](const QString& datei) {
        if (!p.prog) return;
        // The per-user data folder comes into being with the first file saved there.
        textfiles::OrdnerAnlegen(QFileInfo(datei).absolutePath());
        settings::KonfigurationSpeichern(datei, KonfigurationErfassen(*p.prog, p.optionen));
    };
    // The shell's result is ignored: without a browser nothing happens.
    p.adresseOeffnen = [](const QString& adresse) { QDesktopServices::openUrl(QUrl(adresse)); };
}

}  // namespace quarnelo::ui
