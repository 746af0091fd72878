// The benchmark program: every bench/*.cpp registers its cases here.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
