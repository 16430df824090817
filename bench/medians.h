// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Google Benchmark's console output, keeping each benchmark's median real time per iteration (in
// nanoseconds) for the comparison printed after the run.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime() * toNanoseconds(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double median(const std::string &name) const
    {
        const auto found = medians.find(name);
        return found == medians.end() ? -1 : found->second;
    }

private:
    static double toNanoseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }

    std::map<std::string, double> medians;
};

// Google Benchmark's flags, with the repetitions of all benchmarks interleaved at random: the
// game and its floor then share the machine's slow and fast moments instead of taking turns.
inline void initialize(int &argc, char **argv, std::vector<char *> &arguments)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.assign(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    argc = int(arguments.size());
    benchmark::Initialize(&argc, arguments.data());
}

// Each benchmark with fifteen repetitions, reported by their aggregates in the given unit, all run
// interleaved; their medians are kept in the reporter.
using Benchmark = void (*)(benchmark::State &);
inline void runRepeated(MedianReporter &reporter, std::initializer_list<std::pair<const char *, Benchmark>> benchmarks,
                        benchmark::TimeUnit unit)
{
    for (const auto &[name, function] : benchmarks)
        benchmark::RegisterBenchmark(name, function)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(unit);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

inline const char *verdict(bool met)
{
    return met ? "met" : "NOT MET";
}
