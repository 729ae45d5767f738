// Loading the largest category into a table sink, and recomputing every row.
#include <benchmark/benchmark.h>

#include "catalog/katalog.h"
#include "conversion/umrechnung.h"
#include "numeric/format.h"

using namespace quarnelo;

namespace {

// Collects the rows that a table-mode load hands over.
struct Sink : catalog::ZeilenSink {
    QVector<catalog::Tabellenzeile> zeilen;
    void ZeileAnhaengen(catalog::Tabellenzeile&& z) override { zeilen.append(std::move(z)); }
};

void BM_KategorieLadenTabelle(benchmark::State& s) {
    catalog::Katalog k;
    Sink sink;
    k.setSink(&sink);
    for (auto _ : s) {
        // Cleared each iteration so the rows do not pile up across loads.
        sink.zeilen.clear();
        k.KategorieLaden(QStringLiteral("length"), catalog::Katalog::Tabelle, QStringLiteral("en"));
    }
    // Counted after the loop, so this is the unit count of the last load.
    s.counters["units"] = k.Einheitenliste.size();
    // An iteration-invariant rate, inverted, reports the time per unit rather than units per
    // second.
    s.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(k.Einheitenliste.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KategorieLadenTabelle)->Unit(benchmark::kMicrosecond);

// A base value carried into the unit of every row and formatted.
void BM_TabelleNeuBerechnen(benchmark::State& s) {
    catalog::Katalog k;
    Sink sink;
    k.setSink(&sink);
    // Loaded once outside the timed loop, so only the recomputation is measured.
    k.KategorieLaden(QStringLiteral("length"), catalog::Katalog::Tabelle, QStringLiteral("en"));
    numeric::Zahlformat f;
    for (auto _ : s) {
        for (catalog::Tabellenzeile& z : sink.zeilen) {
            // Each row's factor cell carries 1234.5 from the base (direction 0), using a comma
            // separator and no Melder.
            long double u =
                conversion::FaktorAnwenden(z.zelle[catalog::Tabellenzeile::Faktor], 0, 1234.5L, ',', nullptr);
            // Overwrites the value cell of the same rows on every iteration.
            z.zelle[catalog::Tabellenzeile::Wert] = QString::fromStdString(numeric::ZahlFormatieren(u, f));
        }
    }
    s.counters["units"] = sink.zeilen.size();
    s.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(sink.zeilen.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TabelleNeuBerechnen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
