// The file system as the file layer needs it: reading a whole regular file
// without ever blocking, replacing a file's content so that it is either
// complete and on disk or untouched, and listing a folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace quarnelo::textfiles {

/// The largest file the program reads as a unit or configuration file; no real
/// one comes near it.
inline constexpr qint64 kGroessteDatei = qint64(64) * 1024 * 1024;

enum class Gelesen {
    Ja,
    Fehlt,   // no such file (or a folder on its path is missing)
    Fehler,  // exists but cannot be read; the cause says why
};

/// Reads a whole file into `inhalt`. Only a regular file (also behind symbolic
/// links) is read: a folder, a FIFO or a device is refused without being read,
/// and a file larger than kGroessteDatei is refused. `ursache` gets the cause of
/// a failure in the system's words.
Gelesen DateiLesen(const QString& datei, QByteArray& inhalt, QString& ursache);

/// Replaces the content of `datei` by `bytes`: they go to a new file in the
/// same folder, which is synced to disk and then renamed over the old one, and
/// the folder is synced. Every write, the sync, the close and the rename are
/// checked; on any failure the old file stays as it was and `ursache` gets the
/// cause. A symbolic link keeps pointing to its target, which gets the content;
/// an existing file keeps its permissions; what exists but is no regular file
/// is not replaced.
bool DateiErsetzen(const QString& datei, const QByteArray& bytes, QString* ursache);

/// One entry of a folder.
struct Ordnereintrag {
    /// The name; when it is not valid UTF-8, every byte that does not belong to
    /// a valid sequence is written as \xNN.
    QString name;
    bool utf8 = true;     // the name is valid UTF-8 (and `name` is the real name)
    bool ordner = false;  // a folder, also behind a symbolic link
};

/// The entries of a folder in the order the file system lists them, hidden
/// ones included, without "." and ".."; empty when the folder cannot be read.
QVector<Ordnereintrag> OrdnerLesen(const QString& ordner);

}  // namespace quarnelo::textfiles
