/*
 * Checks the trigonometric tables by working out their entries anew in long double, then pins the
 * sizes and a few rows as literal numbers. The rest covers the step from an angle to a table
 * index, the integer square root, the packing of two fields into an int, and the cache of number
 * texts. Index and root are tried with chosen edge cases first and then with seeded random input.
 */
#include "fixedmath/lookup_tables.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "fixedmath/bit_utils.h"
#include "fixedmath/int_math.h"
#include "fixedmath/numeric_string.h"

namespace plume::GameLogic {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Entries count ten-thousandths. Step 1 of the sine table is sin(0.001534) * 10000 = 15.34, so 15;
// step 2 is 30.68, so 31.
int Scaled(long double value) {
    return static_cast<int>(std::llround(value * 10000));
}

TEST(LookupTables, EveryEntryFollowsItsRule) {
    for (int i = 0; i < SinCosLookupTable::COUNT; ++i) {
        const long double angle = static_cast<long double>(kTurn) * i / 4096;
        ASSERT_EQ(SinCosLookupTable::sin_table[i], Scaled(std::sin(angle))) << i;
        ASSERT_EQ(SinCosLookupTable::cos_table[i], Scaled(std::cos(angle))) << i;
    }
    // The bound is inclusive because both ends of the range -1 to 1 have an entry: index 0 stands
    // for -1 and gives 31416, index 1024 stands for 1 and gives 0.
    for (int i = 0; i <= AcosLookupTable::COUNT; ++i) {
        ASSERT_EQ(AcosLookupTable::table[i], Scaled(std::acos((i - 512) / 512.0L))) << i;
    }
    // Rows are y and columns x, neither below zero, so the table covers a quarter turn, 0 to
    // 15708.
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            ASSERT_EQ(Atan2LookupTable::table[y * 128 + x],
                      Scaled(std::atan2(static_cast<long double>(y), static_cast<long double>(x))))
                << x << ", " << y;
        }
    }
}

TEST(LookupTables, HaveTheirSizesAndKnownRows) {
    static_assert(SinCosLookupTable::MASK == 4095 && SinCosLookupTable::COUNT == 4096);
    static_assert(SinCosLookupTable::NOM_MUL == 40960000);
    static_assert(AcosLookupTable::HALF_COUNT == 512);
    static_assert(Atan2LookupTable::BITS2 == 14 && Atan2LookupTable::MASK == 16383);
    static_assert(Atan2LookupTable::COUNT == 16384 && Atan2LookupTable::DIM == 128);

    const auto& sine = SinCosLookupTable::sin_table;
    const auto& cosine = SinCosLookupTable::cos_table;
    EXPECT_EQ((std::vector<int>{sine[0], sine[1], sine[2], sine[3]}),
              (std::vector<int>{0, 15, 31, 46}));
    EXPECT_EQ(sine[512], 7071);
    EXPECT_EQ(sine[1024], 10000);
    EXPECT_EQ(sine[2048], 0);
    EXPECT_EQ(sine[3072], -10000);
    EXPECT_EQ(sine[4095], -15);
    // The cosine leaves 10000 late: step 6 is 9999.58 and still rounds up, step 7 is 9999.42 and
    // rounds down.
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(cosine[i], 10000) << i;
    EXPECT_EQ(cosine[7], 9999);
    EXPECT_EQ(cosine[1024], 0);
    EXPECT_EQ(cosine[2048], -10000);

    const auto& acos = AcosLookupTable::table;
    EXPECT_EQ((std::vector<int>{acos[0], acos[1], acos[256], acos[512], acos[768], acos[1023],
                                acos[1024]}),
              (std::vector<int>{31416, 30791, 20944, 15708, 10472, 625, 0}));

    const auto atan = [](int x, int y) { return Atan2LookupTable::table[y * 128 + x]; };
    for (int x = 0; x < 128; ++x) EXPECT_EQ(atan(x, 0), 0) << x;
    EXPECT_EQ(atan(0, 1), 15708);
    EXPECT_EQ(atan(1, 1), 7854);
    EXPECT_EQ(atan(2, 1), 4636);
    EXPECT_EQ(atan(127, 1), 79);
    EXPECT_EQ(atan(127, 127), 7854);
    EXPECT_EQ(atan(64, 64), 7854);
}

TEST(LookupTables, IndexAnglesByTheirShareOfATurn) {
    struct Case {
        std::int64_t nom;
        std::int64_t den;
        int index;
    };
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // Angles are fractions in radians, cut toward zero to 4096 steps a turn: 1/4 is 162.97 steps,
    // so 162, and -1/4 becomes -162, which wraps to 4096 - 162 = 3934. Plus and minus half a turn
    // meet at 2048, and a den of zero gives 0.
    for (const Case& c : std::vector<Case>{{1, 4, 162},
                                           {-1, 4, 3934},
                                           {1, 0, 0},
                                           {31416, 10000, 2048},
                                           {-31416, 10000, 2048},
                                           {62832, 10000, 0},
                                           {0, 5, 0},
                                           // A den whose product wraps to zero, and wrapping noms.
                                           {1, std::int64_t{1} << 60, 0},
                                           {kMin, 1, 0},
                                           {kMin, -1, 0}}) {
        EXPECT_EQ(SinCosLookupTable::getIndex(c.nom, c.den), c.index) << c.nom << " / " << c.den;
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < 10000; ++i) {
        // The two random() calls may run in either order, so a range is asserted and no single
        // value. The shift keeps the sign of den.
        const int index = SinCosLookupTable::getIndex(static_cast<std::int64_t>(random()),
                                                      static_cast<std::int64_t>(random()) >> 20);
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 4095);
    }
}

TEST(IntMath, TakesIntegerSquareRoots) {
    struct Case {
        std::int64_t a;
        int root;
    };
    // Roots are rounded down, and negative input gives 0. 2^32 - 1 lies just under 65536 squared,
    // hence 65535.
    for (const Case& c : std::vector<Case>{{0, 0},
                                           {-1, 0},
                                           {std::numeric_limits<std::int64_t>::min(), 0},
                                           {1, 1},
                                           {3, 1},
                                           {4, 2},
                                           {16384, 128},
                                           {(std::int64_t{1} << 32) - 1, 65535},
                                           {std::int64_t{1} << 32, 65536},
                                           {(std::int64_t{1} << 62) - 1, 2147483647},
                                           // Past 2^62 the root no longer fits and wraps.
                                           {std::int64_t{1} << 62, -2147483647 - 1}}) {
        EXPECT_EQ(IntMath::Sqrt(c.a), c.root) << c.a;
    }
    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i) {
        // Shifting by 2 to 63 spreads the values over many magnitudes and keeps them below 2^62,
        // where the root still fits an int and (r + 1) squared stays within 64 bits.
        const auto a = static_cast<std::int64_t>(random() >> (2 + random() % 62));
        const auto r = static_cast<std::int64_t>(IntMath::Sqrt(a));
        ASSERT_LE(r * r, a) << a;
        ASSERT_GT((r + 1) * (r + 1), a) << a;
    }
}

TEST(BitUtils, PacksTwoFieldsIntoAnInt) {
    struct Case {
        int x;
        int y;
        int packed;
    };
    // x sits above the low 15 bits that hold y: 3 * 32768 + 5 = 98309, and -1 * 32768 + 5 =
    // -32763. That leaves x 17 signed bits, -65536 to 65535.
    for (const Case& c : std::vector<Case>{{3, 5, 98309},
                                           {-1, 5, -32763},
                                           {0, 32767, 32767},
                                           {65535, 0, 65535 << 15},
                                           {-65536, 0, -65536 * 32768}}) {
        EXPECT_EQ(BitUtils::GetInt32Mask(c.x, c.y), c.packed);
        EXPECT_EQ(BitUtils::PaseBit32Mask(c.packed), (BitUtils::Int32Fields{c.x, c.y}));
    }
    // A y beyond 15 bits spills into x.
    EXPECT_EQ(BitUtils::PaseBit32Mask(BitUtils::GetInt32Mask(2, 32768)),
              (BitUtils::Int32Fields{3, 0}));
}

TEST(SimpleNumericString, CachesTheSmallNumbers) {
    // The flag is static, so this needs the test to be the cache's first user in the process.
    EXPECT_FALSE(SimpleNumericString::bIsInitialized);
    EXPECT_EQ(SimpleNumericString::GetNumeric(0), "0");
    EXPECT_TRUE(SimpleNumericString::bIsInitialized);
    EXPECT_EQ(SimpleNumericString::RawString[239], "239");
    EXPECT_EQ(SimpleNumericString::GetNumeric(239), "239");
    EXPECT_EQ(SimpleNumericString::GetNumeric(240), "240");
    EXPECT_EQ(SimpleNumericString::GetNumeric(-1), "-1");
    // Written as a subtraction because 2147483648 alone does not fit an int.
    EXPECT_EQ(SimpleNumericString::GetNumeric(-2147483647 - 1), "-2147483648");
    SimpleNumericString::Init();
    EXPECT_EQ(SimpleNumericString::RawString[17], "17");
}

}  // namespace
}  // namespace plume::GameLogic
