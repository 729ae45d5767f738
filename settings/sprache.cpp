/*
 * Checks all folders for the marker "de" before any folder for "en", so the German marker wins
 * whatever order the folders come in.
 */
#include "settings/sprache.h"

#include <QDir>
#include <QFileInfo>

namespace quarnelo::settings {

QString SpracheAusMarkern(const QStringList& ordner) {
    for (const char* marke : {"de", "en"}) {
        const QString name = QLatin1String(marke);
        for (const QString& o : ordner)
            if (QFileInfo::exists(QDir(o).filePath(name))) return name;
    }
    return QString();
}

}  // namespace quarnelo::settings
