/*
 * Registers the figures and their floors, runs them and prints the ratios. Ratio objects at
 * namespace scope register themselves before main starts; main then runs the benchmarks with a
 * reporter that keeps the medians, and divides those of figure and floor.
 */
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ratio.h"

namespace {

// The name of each figure's floor, by the figure's name.
std::map<std::string, std::string>& figures() {
    // Built on first use, because Ratio constructors in other files may run before this file's own
    // globals exist.
    static std::map<std::string, std::string> all;
    return all;
}

std::string register_floor(ScreenSize size) {
    const std::string name = "floor_" + std::to_string(size.width);
    // Figures with the same screen width share one floor, which is registered only once.
    for (const auto& [figure, floor] : figures())
        if (floor == name)
            return name;
    benchmark::RegisterBenchmark(name.c_str(), measure_floor, size)->Unit(benchmark::kMicrosecond);
    return name;
}

// Prints the usual table, and keeps the medians.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    // Medians exist only as aggregates over repetitions; single runs are passed on to the table
    // and otherwise ignored.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    std::map<std::string, double> medians;
};

}  // namespace

Ratio::Ratio(const char* name, ScreenSize floor, void (*measure)(benchmark::State&)) {
    // Comes before the figure is entered, or the search would find the figure's own entry and skip
    // the registration.
    const std::string floor_name = register_floor(floor);
    figures()[name] = floor_name;
    benchmark::RegisterBenchmark(name, measure)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv) {
    // The command line comes after these, and so overrides them.
    std::string defaults[] = {"--benchmark_repetitions=61", "--benchmark_min_time=0.025",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_display_aggregates_only=true"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    int count = static_cast<int>(arguments.size());
    // Takes the options it knows out of the list and lowers count, so what remains is
    // unrecognized.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& medians = reporter.medians;
    // A filter on the command line may leave out either half, and then no ratio is printed.
    // Medians of 300 and 100 print 3.00.
    for (const auto& [figure, floor] : figures())
        if (medians.contains(figure) && medians.contains(floor))
            std::printf("ratio %s %.2f\n", figure.c_str(), medians.at(figure) / medians.at(floor));
}
