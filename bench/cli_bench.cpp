// One `quarnelo convert` in the process, without --category, for units of the
// first and of the last category, and with --category for comparison: the
// resolver reads the row tables and loads only the category it chose.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/cli.h"

namespace {

void Umrechnen(benchmark::State& s, std::vector<std::string> args) {
    std::FILE* leer = std::fopen("/dev/null", "w");
    for (auto _ : s) benchmark::DoNotOptimize(quarnelo::app::Befehl(args, stdin, leer, leer));
    std::fclose(leer);
}

void BM_ErsteKategorie(benchmark::State& s) {
    Umrechnen(s, {"convert", "--lang", "en", "5", "m", "ft"});
}
void BM_LetzteKategorie(benchmark::State& s) {
    Umrechnen(s, {"convert", "--lang", "en", "5", "mol", "mmol"});
}
void BM_LetzteKategorieMitCategory(benchmark::State& s) {
    Umrechnen(s, {"convert", "--lang", "en", "--category", "amountofsubstance", "5", "mol", "mmol"});
}
void BM_Batch(benchmark::State& s) {
    std::FILE* leer = std::fopen("/dev/null", "w");
    for (auto _ : s) {
        std::FILE* in = std::tmpfile();
        for (int i = 0; i < 100; ++i) std::fputs("\t5\tmile\tkm\nlength\t1\tft\tin\n", in);
        std::rewind(in);
        benchmark::DoNotOptimize(
            quarnelo::app::Befehl({"convert", "--batch", "--lang", "en"}, in, leer, leer));
        std::fclose(in);
    }
    std::fclose(leer);
}

}  // namespace

BENCHMARK(BM_ErsteKategorie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetzteKategorie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetzteKategorieMitCategory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Batch)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
