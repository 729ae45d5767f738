#include "textfiles/datenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

#include "textfiles/benutzereinheiten.h"
#include "textfiles/textdatei.h"

#ifndef QUARNELO_INSTALL_BINDIR
#define QUARNELO_INSTALL_BINDIR ""
#endif

namespace quarnelo::textfiles {
namespace {

// A Units folder or a start configuration, however their names are cased: a
// user's data that a read-only copy must go on showing.
bool HaeltBenutzerdaten(const QString& ordner) {
    return QFileInfo(EinheitenOrdner(ordner)).isDir() ||
           !DateiFinden(ordner, QStringLiteral("Auto.qcf")).isEmpty();
}

}  // namespace

QString AusfuehrungsOrdner() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    if (exe.exists()) return QFileInfo(exe.canonicalFilePath()).absolutePath();
    return QDir::currentPath();
}

QString BenutzerDatenOrdner() {
    // AppDataLocation follows the names the process has set, and the window
    // program and the command line set different ones (or none): look it up
    // under the one application name, without organisation, and restore them.
    const QString name = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("quarnelo"));
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(organisation);
    return ordner;
}

bool IstInstallationsOrdner(const QString& ordner) {
    const QString installiert = QFileInfo(QStringLiteral(QUARNELO_INSTALL_BINDIR)).canonicalFilePath();
    return !installiert.isEmpty() && QFileInfo(ordner).canonicalFilePath() == installiert;
}

QString DatenOrdnerWaehlen(const QString& vorgabe, const QString& ausfuehrungsOrdner) {
    if (!vorgabe.isEmpty()) return QFileInfo(vorgabe).absoluteFilePath();
    const QString env = qEnvironmentVariable("QUARNELO_PROGRAM_DIR");
    if (!env.isEmpty()) return QFileInfo(env).absoluteFilePath();
    if (!IstInstallationsOrdner(ausfuehrungsOrdner) &&
        (QFileInfo(ausfuehrungsOrdner).isWritable() || HaeltBenutzerdaten(ausfuehrungsOrdner)))
        return ausfuehrungsOrdner;
    // Without a home the per-user folder has no name; the executable's folder
    // then stays the choice, and a save there reports that it cannot write.
    const QString benutzer = BenutzerDatenOrdner();
    return benutzer.isEmpty() ? ausfuehrungsOrdner : benutzer;
}

void OrdnerAnlegen(const QString& ordner) {
    std::error_code fehler;
    std::filesystem::create_directories(QFile::encodeName(ordner).toStdString(), fehler);
    if (fehler)
        throw DateiFehler(
            QStringLiteral("Cannot create folder \"%1\". %2")
                .arg(QDir::toNativeSeparators(ordner), QString::fromLocal8Bit(fehler.message())));
}

}  // namespace quarnelo::textfiles
