// Where the user's data lives: user units (Units/) and the start configuration
// (Auto.qcf). A portable copy keeps them beside the executable; an installed
// program, whose folder the user cannot write, keeps them in the per-user
// application data folder.
#pragma once

#include <QString>

namespace quarnelo::textfiles {

/// The folder of the running executable.
QString AusfuehrungsOrdner();

/// The per-user application data folder of the program
/// (QStandardPaths::AppDataLocation of the application "quarnelo", for example
/// ~/.local/share/quarnelo), the same for the window program and the command
/// line. It is not created here; empty when the system names none.
QString BenutzerDatenOrdner();

/// True when `ordner` is the folder this build installs its programs into
/// (for example /usr/bin): data is never written there, even with root rights.
bool IstInstallationsOrdner(const QString& ordner);

/// The folder for user units and the start configuration, in this order:
/// `vorgabe` when not empty (the option --program-dir); the environment variable
/// QUARNELO_PROGRAM_DIR when set and not empty; `ausfuehrungsOrdner` when it is
/// writable or already holds user data (a Units folder or Auto.qcf) and is not
/// the installation folder; else BenutzerDatenOrdner(). A chosen folder that
/// cannot be written makes the save fail with an error naming it; nothing is
/// redirected elsewhere.
QString DatenOrdnerWaehlen(const QString& vorgabe, const QString& ausfuehrungsOrdner);

/// Creates `ordner` with every missing folder above it. Throws DateiFehler
/// ("Cannot create folder") naming the folder when that fails.
void OrdnerAnlegen(const QString& ordner);

}  // namespace quarnelo::textfiles
