// What the tests of the user-unit editor share: a recorder in the place of the
// message boxes and a temporary program folder with its units folder.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "ui/programm.h"

namespace quarnelo::test {

/// The UTF-8 mark every saved unit file starts with.
inline const QByteArray kMarke("\xEF\xBB\xBF");

/// Records the texts of the message boxes; questions get `antwort`.
struct Aufzeichnung : ui::Meldungen {
    QStringList fehler, hinweise, fragen;
    bool antwort = false;
    void Fehler(const QString& t) override { fehler.append(t); }
    void Hinweis(const QString& t) override { hinweise.append(t); }
    bool Frage(const QString& t) override {
        fragen.append(t);
        return antwort;
    }
};

/// A temporary program folder and the files of its units folder.
class Programmordner {
  public:
    QString Pfad() const { return ordner_.path(); }
    QString Units(const QString& name) const { return ordner_.path() + QStringLiteral("/Units/") + name; }
    void Schreiben(const QString& name, const QByteArray& inhalt) const {
        QDir().mkpath(Units(QString()));
        QFile f(Units(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray Lesen(const QString& name) const {
        QFile f(Units(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    /// Puts a file named Units where the folder has to go, so no save succeeds.
    void Sperren() const {
        QFile sperre(ordner_.path() + QStringLiteral("/Units"));
        ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    }

  private:
    QTemporaryDir ordner_;
};

}  // namespace quarnelo::test
