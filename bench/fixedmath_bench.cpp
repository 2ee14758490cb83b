// What the fixed-point number costs over the integer arithmetic that it stands for. Each pair runs
// the same loop over the same operands, once on bare 64-bit integers and once on `FixedNumber`, and
// the program ends with the ratio of each pair.
//
//   build/bin/fixedmath_bench [--benchmark_repetitions=5 ...]

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "fixedmath/fixed_number.h"

namespace plume::GameLogic {
namespace {

/// Enough to keep the loop busy, few enough to stay in the first-level cache.
constexpr std::size_t kOperands = 1000;

/// Operands and results of one kind, laid out alike for both kinds: where the arrays lie relative
/// to each other changes the time more than anything else here (loads that seem to alias a store
/// 4096 bytes away must wait for it), so that part must not differ between a pair.
template <class Number>
struct Buffers {
    alignas(64) std::array<Number, kOperands> a;
    std::array<Number, kOperands> b;
    std::array<Number, kOperands> out;
};

/// Raw values below 2^30 in magnitude, none of them 0 or -1, so that no bare operation overflows
/// or traps, and the fixed one takes its ordinary path.
template <class Number>
Buffers<Number>& Shared() {
    static Buffers<Number> buffers = [] {
        std::mt19937_64 random(42);
        std::uniform_int_distribution<std::int64_t> raw(-(std::int64_t{1} << 30),
                                                        std::int64_t{1} << 30);
        const auto make = [](std::int64_t bits) {
            if constexpr (std::is_same_v<Number, FixedNumber>) {
                return FixedNumber::FromBits(bits);
            } else {
                return bits;
            }
        };
        Buffers<Number> made{};
        for (std::size_t i = 0; i < kOperands; ++i) {
            made.a[i] = make(raw(random));
            const std::int64_t divisor = raw(random) | 1;
            made.b[i] = make(divisor == -1 ? 3 : divisor);
        }
        return made;
    }();
    return buffers;
}

/// One loop for both kinds, so that they differ in the operation alone.
template <class Number, class Operation>
void Run(benchmark::State& state, Operation operation) {
    Buffers<Number>& buffers = Shared<Number>();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kOperands; ++i) {
            buffers.out[i] = operation(buffers.a[i], buffers.b[i]);
        }
        benchmark::DoNotOptimize(buffers.out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOperands));
}

template <class Operation>
void RunBare(benchmark::State& state, Operation operation) {
    Run<std::int64_t>(state, operation);
}

template <class Operation>
void RunFixed(benchmark::State& state, Operation operation) {
    Run<FixedNumber>(state, operation);
}

// The bare forms of the raw rules: a sum, a product shifted back by the fraction bits, and a
// dividend shifted up by them. The plain product and quotient are there for comparison too.
void BareAdd(benchmark::State& state) {
    RunBare(state, [](std::int64_t a, std::int64_t b) { return a + b; });
}
void BareMultiplyShift(benchmark::State& state) {
    RunBare(state, [](std::int64_t a, std::int64_t b) { return (a * b) >> 16; });
}
void BareMultiply(benchmark::State& state) {
    RunBare(state, [](std::int64_t a, std::int64_t b) { return a * b; });
}
void BareShiftDivide(benchmark::State& state) {
    RunBare(state, [](std::int64_t a, std::int64_t b) { return (a * 65536) / b; });
}
void BareDivide(benchmark::State& state) {
    RunBare(state, [](std::int64_t a, std::int64_t b) { return a / b; });
}

void FixedAdd(benchmark::State& state) {
    RunFixed(state, [](FixedNumber a, FixedNumber b) { return a + b; });
}
void FixedMultiply(benchmark::State& state) {
    RunFixed(state, [](FixedNumber a, FixedNumber b) { return a * b; });
}
void FixedDivide(benchmark::State& state) {
    RunFixed(state, [](FixedNumber a, FixedNumber b) { return a / b; });
}

BENCHMARK(BareAdd);
BENCHMARK(FixedAdd);
BENCHMARK(BareMultiplyShift);
BENCHMARK(BareMultiply);
BENCHMARK(FixedMultiply);
BENCHMARK(BareShiftDivide);
BENCHMARK(BareDivide);
BENCHMARK(FixedDivide);

/// Shows the runs as usual and keeps each one's time per operation, the fastest of repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const double perOperation = run.GetAdjustedCPUTime();
            const std::string name = run.run_name.function_name;
            const auto [kept, added] = m_times.try_emplace(name, perOperation);
            if (!added && perOperation < kept->second) kept->second = perOperation;
        }
    }

    void PrintRatio(const std::string& fixed, const std::string& bare) const {
        const auto f = m_times.find(fixed);
        const auto b = m_times.find(bare);
        if (f == m_times.end() || b == m_times.end()) return;
        fmt::print("{:>14} / {:<18} {:.3f}\n", fixed, bare, f->second / b->second);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace
}  // namespace plume::GameLogic

int main(int argc, char** argv) {
    using plume::GameLogic::RatioReporter;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    fmt::print("\nTime of the fixed operation over its bare form (1.2 at most is the aim):\n");
    reporter.PrintRatio("FixedAdd", "BareAdd");
    reporter.PrintRatio("FixedMultiply", "BareMultiplyShift");
    reporter.PrintRatio("FixedMultiply", "BareMultiply");
    reporter.PrintRatio("FixedDivide", "BareShiftDivide");
    reporter.PrintRatio("FixedDivide", "BareDivide");
    return 0;
}
