// The language chosen by the marker files: German wins over English in every
// folder; without a marker the caller decides.
#include "settings/sprache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void Marke(const QTemporaryDir& d, const char* name) {
    QFile f(QDir(d.path()).filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(Sprache, GermanMarkerWinsInAnyFolderThenEnglishElseNone) {
    QTemporaryDir a, b;
    const QStringList beide{a.path(), b.path()};
    using quarnelo::settings::SpracheAusMarkern;
    EXPECT_EQ(SpracheAusMarkern(beide), QString());
    EXPECT_EQ(SpracheAusMarkern({}), QString());
    Marke(a, "en");
    EXPECT_EQ(SpracheAusMarkern(beide), QStringLiteral("en"));
    Marke(b, "de");
    EXPECT_EQ(SpracheAusMarkern(beide), QStringLiteral("de"));
    EXPECT_EQ(SpracheAusMarkern({a.path()}), QStringLiteral("en"));
}

}  // namespace
