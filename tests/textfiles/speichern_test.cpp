// Every path that saves a file (user unit file, configuration file, start
// configuration, HTML export): a failed write, sync, close or rename and a full
// disk are reported with the file writer's message, and the file that was
// there stays byte for byte.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "catalog/katalog.h"
#include "export/hpexport.h"
#include "settings/konfiguration.h"
#include "systemaufrufe.h"
#include "textfiles/benutzereinheiten.h"
#include "textfiles/textdatei.h"

using namespace quarnelo;

namespace {

struct Speicherpfad {
    const char* name;
    const char* datei;  // in the program folder
    QByteArray alt;     // the file before the save; empty: there is none
    // The message for the cause: "%1" the file's path, "%2" the system's text.
    const char* meldung;
    std::function<void(const QString& programm, const QString& datei)> speichern;
};

const char kNichtErstellt[] = "Cannot create file \"%1\". %2";

const Speicherpfad kPfade[] = {
    {"user unit file", "Units/length.txt",
     QByteArray("\xEF\xBB\xBF"
                "Elle\t\tEigene\t0,6\r\n"),
     kNichtErstellt,
     [](const QString& programm, const QString&) {
         textfiles::BenutzerEinheitenSpeichern(
             programm, QStringLiteral("length"),
             {{QStringLiteral("Neu"), QString(), QStringLiteral("Eigene"), QStringLiteral("1,5")}});
     }},
    {"configuration file", "eigene.qcf", QByteArray("; von Hand\r\n[Extra]\r\nfoo=bar\r\n"),
     "Unable to write to %1",
     [](const QString&, const QString& datei) { settings::KonfigurationSpeichern(datei, {}); }},
    {"start configuration", "Auto.qcf",
     textfiles::Kodieren(QStringLiteral("[AS]\r\nN=0\r\nA=1\r\n"), textfiles::kUtf16LE),
     "Unable to write to %1",
     [](const QString&, const QString& datei) { settings::KonfigurationSpeichern(datei, {}); }},
    {"new configuration", "neu.qcf", QByteArray(), kNichtErstellt,
     [](const QString&, const QString& datei) { settings::KonfigurationSpeichern(datei, {}); }},
    {"HTML export", "quarnelo-units.php", QByteArray("\xEF\xBB\xBF<title>alt</title>"), kNichtErstellt,
     [](const QString& programm, const QString&) {
         catalog::Katalog k;
         exporting::HPExport(k, QStringLiteral("en"), programm);
     }},
};

QByteArray Bytes(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below `ordner`, with its folder.
QStringList Dateien(const QString& ordner) {
    QStringList namen;
    for (const QString& n : QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        namen << n;
        if (QFileInfo(ordner + QLatin1Char('/') + n).isDir()) {
            for (const QString& u : Dateien(ordner + QLatin1Char('/') + n)) namen << n + QLatin1Char('/') + u;
        }
    }
    return namen;
}

// Puts the path's old file into the program folder.
void Vorbereiten(const Speicherpfad& p, const QString& programm) {
    ASSERT_TRUE(QDir().mkpath(programm + QStringLiteral("/Units")));
    if (p.alt.isEmpty()) return;
    QFile f(programm + QLatin1Char('/') + QLatin1String(p.datei));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(p.alt) == p.alt.size() && f.flush());
}

// Saves through `p`, which must fail with the system's text for `fehler`, and
// checks that the folder holds what it held before.
void ScheitertUndBehaelt(const Speicherpfad& p, const QString& programm, int fehler) {
    const QString datei = programm + QLatin1Char('/') + QLatin1String(p.datei);
    const QStringList vorher = Dateien(programm);
    try {
        p.speichern(programm, datei);
        ADD_FAILURE() << "no error";
    } catch (const textfiles::DateiFehler& e) {
        EXPECT_EQ(e.Meldung(), QString::fromLatin1(p.meldung)
                                   .replace(QStringLiteral("%1"), datei)
                                   .replace(QStringLiteral("%2"), qt_error_string(fehler)));
    }
    EXPECT_EQ(Bytes(datei), p.alt.isEmpty() ? QByteArray("<missing>") : p.alt);
    EXPECT_EQ(Dateien(programm), vorher);
}

TEST(Speichern, EveryPathReportsAnInjectedFailureAndKeepsTheOldFile) {
    using systemaufrufe::Aufruf;
    const std::pair<Aufruf, int> stoerungen[] = {
        {Aufruf::Write, ENOSPC},       {Aufruf::HalbesWrite, ENOSPC}, {Aufruf::Fdatasync, EIO},
        {Aufruf::CloseNachWrite, EIO}, {Aufruf::Rename, EIO},
    };
    for (const Speicherpfad& p : kPfade) {
        for (const auto& [aufruf, fehler] : stoerungen) {
            SCOPED_TRACE(testing::Message()
                         << p.name << ", call " << int(aufruf) << ": " << std::strerror(fehler));
            QTemporaryDir dir;
            Vorbereiten(p, dir.path());
            systemaufrufe::Stoeren(aufruf, fehler);
            ScheitertUndBehaelt(p, dir.path(), fehler);
            EXPECT_TRUE(systemaufrufe::Ausgeloest());
        }
    }
}

TEST(Speichern, EveryPathReportsAFullDiskAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString programm = dir.filePath(QStringLiteral("voll"));
    ASSERT_TRUE(QDir().mkpath(programm));
    const QByteArray ziel = QFile::encodeName(programm);
    if (::mount("tmpfs", ziel.constData(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no small tmpfs can be mounted here (" << std::strerror(errno)
                     << "); the injected failures stand in for a full disk";
    }
    const auto aushaengen = qScopeGuard([&] { ::umount2(ziel.constData(), MNT_DETACH); });
    for (const Speicherpfad& p : kPfade) {
        SCOPED_TRACE(p.name);
        Vorbereiten(p, programm);
        // The rest of the 64 KiB goes to one file.
        QFile fuellung(programm + QStringLiteral("/fuellung"));
        ASSERT_TRUE(fuellung.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (fuellung.write(QByteArray(4096, 'x')) == 4096) {
        }
        fuellung.close();
        ScheitertUndBehaelt(p, programm, ENOSPC);
        for (const QString& n : Dateien(programm)) QFile::remove(programm + QLatin1Char('/') + n);
    }
}

}  // namespace
