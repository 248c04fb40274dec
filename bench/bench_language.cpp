// Installing a language at start: every layer's translation and Qt's own, in place of those
// before (what the program does once, before its first window).

#include "Language.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

static void BM_InstallLanguage(benchmark::State &state, const char *language)
{
    for (auto _ : state)
        installLanguage(QString::fromLatin1(language));
}
BENCHMARK_CAPTURE(BM_InstallLanguage, english, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InstallLanguage, chinese, "zh")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
