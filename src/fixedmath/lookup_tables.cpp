/*
 * Computes the integer trigonometry tables at compile time: a rule yields a double for each index,
 * and Tabulate scales and rounds it into the entry.
 */
#include "fixedmath/lookup_tables.h"

#include "fixedmath/table_math.h"

namespace plume::GameLogic {

namespace {

constexpr int Scaled(double value) {
    // The cast alone would truncate: pi gives 31415.9, which has to become 31416.
    return static_cast<int>(detail::Round(value * 10000));
}

template <std::size_t Count, class Rule>
constexpr std::array<int, Count> Tabulate(Rule rule) {
    std::array<int, Count> table{};
    for (std::size_t i = 0; i < Count; ++i) table[i] = Scaled(rule(static_cast<int>(i)));
    return table;
}

}  // namespace

constexpr std::array<int, SinCosLookupTable::COUNT> SinCosLookupTable::sin_table =
    Tabulate<COUNT>([](int i) { return detail::SinOfTurn(i, COUNT); });

constexpr std::array<int, SinCosLookupTable::COUNT> SinCosLookupTable::cos_table =
    Tabulate<COUNT>([](int i) { return detail::CosOfTurn(i, COUNT); });

// acos(t) for t = (i - 512) / 512 is atan2(sqrt(1 - t^2), t), and 512^2 (1 - t^2) = i (1024 - i).
constexpr std::array<int, AcosLookupTable::COUNT + 1> AcosLookupTable::table =
    Tabulate<COUNT + 1>([](int i) {
        // Both arguments carry the same factor 512, which leaves the angle unchanged; i = 0 gives
        // atan2(0, -512) = pi.
        return detail::Atan2(detail::Sqrt(static_cast<double>(i) * (COUNT - i)), i - HALF_COUNT);
    });

constexpr std::array<int, Atan2LookupTable::COUNT> Atan2LookupTable::table =
    Tabulate<COUNT>([](int i) {
        // Undoes y × 128 + x: entry 129 is row 1, column 1, so pi / 4, stored as 7854.
        const int row = i / DIM;
        const int column = i % DIM;
        return detail::Atan2(row, column);
    });

}  // namespace plume::GameLogic
