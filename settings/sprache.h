// The language chosen by the marker files "de" and "en".
#pragma once

#include <QString>
#include <QStringList>

namespace quarnelo::settings {

/// "de" when a file named `de` exists in one of `ordner`, else "en" when a file
/// named `en` exists in one of them, else the empty text (no marker: the caller
/// decides). A German marker wins over an English one wherever they lie.
QString SpracheAusMarkern(const QStringList& ordner);

}  // namespace quarnelo::settings
