// Evaluation of typical catalog factors and formatting of typical results.
#include <benchmark/benchmark.h>

#include <string>

#include "numeric/checks.h"
#include "numeric/format.h"
#include "numeric/term.h"

using namespace quarnelo::numeric;

namespace {

// Factors written as in the catalog rows, with commas as decimal marks, from a plain number to
// terms with a variable and a power.
const char* const kFaktoren[] = {"1609,344", "INCH*7/8", "CUINCH*277,41945*5/(160*12)", "(X+459,67)*5/9",
                                 "8*2^80"};

void BM_TermBerechnen(benchmark::State& s) {
    // The DenseRange argument picks the factor, and the label prints it beside the timing.
    const char* f = kFaktoren[s.range(0)];
    s.SetLabel(f);
    for (auto _ : s) benchmark::DoNotOptimize(TermBerechnen(f, 20.0L, ','));
}
// Indices 0 to 4 cover all five factors.
BENCHMARK(BM_TermBerechnen)->DenseRange(0, 4);

// What a factor costs on the conversion path: classify, then evaluate.
void BM_FaktorPfad(benchmark::State& s) {
    const char* f = kFaktoren[s.range(0)];
    s.SetLabel(f);
    for (auto _ : s) {
        long double v;
        // A plain number is read directly; only text that fails as a number and passes validation
        // is evaluated as a term.
        if (!ZahlLesen(f, ',', v) && TermGueltig(f)) v = TermBerechnen(f, 0, ',');
        benchmark::DoNotOptimize(v);
    }
}
// Indices 0 to 3 leave out the last factor.
BENCHMARK(BM_FaktorPfad)->DenseRange(0, 3);

// The deepest terms the validator accepts: function chains and nested parentheses.
void BM_TiefeTerme(benchmark::State& s) {
    const char* auf[] = {"SQRT", "(", "-"};
    std::string t;
    // Index 1 builds 2400 opening parentheses, then 4, then 2400 closing ones, 4801 characters;
    // index 0 builds 9601 characters and index 2 builds 2401.
    for (int i = 0; i < 2400; ++i) t += auf[s.range(0)];
    t += "4";
    if (s.range(0) == 1) t += std::string(2400, ')');
    s.SetLabel(std::string(auf[s.range(0)]) + " x2400");
    for (auto _ : s) benchmark::DoNotOptimize(TermBerechnen(t, 0, ','));
}
BENCHMARK(BM_TiefeTerme)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_ZahlFormatieren(benchmark::State& s) {
    const long double werte[] = {68.0L, 293.15L, 16404.199475065616798L, 1.0L / 3, 0.000123L, 1e30L};
    const long double w = werte[s.range(0)];
    Zahlformat f;
    for (auto _ : s) benchmark::DoNotOptimize(ZahlFormatieren(w, f));
}
BENCHMARK(BM_ZahlFormatieren)->DenseRange(0, 5);

void BM_WertFinden(benchmark::State& s) {
    const char* t[] = {"5", "1,5E3", "2*(3+PI)"};
    for (auto _ : s) {
        long double v;
        benchmark::DoNotOptimize(WertFinden(t[s.range(0)], v, ','));
    }
}
BENCHMARK(BM_WertFinden)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
