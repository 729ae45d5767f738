// Loading user units from a program folder whose Units folder holds many user
// category files (one unit each): what one command of the command line does.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "catalog/katalog.h"
#include "catalog/registry.h"
#include "textfiles/benutzereinheiten.h"

using namespace quarnelo;

namespace {

// One program folder per file count, made on first use and kept for the run.
QString Programmordner(int anzahl) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> ordner;
    auto& dir = ordner[anzahl];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString einheiten = dir->filePath(QStringLiteral("Units")) + QLatin1Char('/');
        QDir().mkpath(einheiten);
        for (int i = 0; i < anzahl; ++i) {
            QFile f(einheiten + QStringLiteral("kat%1.txt").arg(i));
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            f.write(QStringLiteral("Zqunit%1\tzq%1\tEigene\t%1\r\n").arg(i + 1).toUtf8());
        }
    }
    return dir->path();
}

// A convert whose units no category knows: it lists the user categories, then
// loads every built-in and every user category once through one user-unit source.
void BM_JedeKategorieLaden(benchmark::State& s) {
    const QString programm = Programmordner(static_cast<int>(s.range(0)));
    qsizetype einheiten = 0;
    for (auto _ : s) {
        QStringList keys;
        for (int i = 0; i < catalog::kKategorienAnzahl; ++i)
            keys << QString::fromLatin1(catalog::Kategorien()[i].key);
        for (const QString& name : textfiles::BenutzerKategorien(programm))
            keys << textfiles::KategorieKlein(name);
        catalog::Katalog k;
        k.setBenutzerQuelle(textfiles::BenutzerQuelle(programm));
        einheiten = 0;
        for (const QString& key : keys) {
            k.KategorieLaden(key, catalog::Katalog::Liste, QStringLiteral("en"));
            einheiten += k.Einheitenliste.size();
        }
    }
    s.counters["units"] = static_cast<double>(einheiten);
}
BENCHMARK(BM_JedeKategorieLaden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One user category loaded through a new source (the units command).
void BM_EineKategorieLaden(benchmark::State& s) {
    const QString programm = Programmordner(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        catalog::Katalog k;
        k.setBenutzerQuelle(textfiles::BenutzerQuelle(programm));
        k.KategorieLaden(QStringLiteral("kat7"), catalog::Katalog::Liste, QStringLiteral("en"));
        benchmark::DoNotOptimize(k.Einheitenliste.size());
    }
}
BENCHMARK(BM_EineKategorieLaden)->Arg(10000)->Unit(benchmark::kMillisecond);

// The names of the user categories (the categories command and the category boxes).
void BM_BenutzerKategorien(benchmark::State& s) {
    const QString programm = Programmordner(static_cast<int>(s.range(0)));
    for (auto _ : s) benchmark::DoNotOptimize(textfiles::BenutzerKategorien(programm).size());
}
BENCHMARK(BM_BenutzerKategorien)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
