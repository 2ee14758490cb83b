/*
 * Covers how the container helpers behave at their edges: absent and repeated keys, null values,
 * views with nothing behind them, and counts at or beyond the end. Errors show as exceptions of a
 * named type, while TryGetValue and Remove answer with a bool instead.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/containers/dictionary_view.h"
#include "framework/containers/linq.h"
#include "framework/containers/readonly_context.h"

namespace plume {
namespace {

TEST(DictionaryView, MissingAndDoubledKeysAreErrorsAndNoneIsAValue) {
    DictionaryView<int, const char*> texts(8);
    texts.Add(1, "one");
    texts.Add(2, nullptr);
    EXPECT_THROW(texts.Add(1, "again"), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(texts[3]), std::out_of_range);

    // Starts as rubbish so that the reset is visible. A miss and a stored null both leave nullptr,
    // and the return value alone tells them apart.
    const char* value = "stale";
    EXPECT_FALSE(texts.TryGetValue(3, value));
    EXPECT_EQ(value, nullptr);
    value = "stale";
    EXPECT_TRUE(texts.TryGetValue(2, value));
    EXPECT_EQ(value, nullptr);

    texts.Set(1, "uno");
    EXPECT_STREQ(texts[1], "uno");
    EXPECT_TRUE(texts.Remove(1));
    EXPECT_FALSE(texts.Remove(1));
    // Key 2 is what remains; the refused Add and the lookups of 3 put nothing in.
    EXPECT_EQ(texts.Count(), 1);
}

TEST(ReadonlyContext, ViewsAListWithoutOwningIt) {
    std::vector<int> numbers{1, 2};
    const ReadonlyContext<int> view(numbers);
    EXPECT_TRUE(view.isValidReference());
    EXPECT_FALSE(ReadonlyContext<int>().isValidReference());
    EXPECT_THROW(static_cast<void>(view[2]), std::out_of_range);
    std::vector<int> target{0};
    AddRange(target, view);
    EXPECT_EQ(target, (std::vector<int>{0, 1, 2}));
}

TEST(LinqS, TakesAndSkipsWithTheirEdges) {
    const std::vector<std::string> three{"a", "b", "c"};
    // Asking for more than there is pads the result: 5 from 3 gives two empty entries at the end.
    const std::vector<std::optional<std::string>> five = LinqS::Take(three, 5);
    ASSERT_EQ(five.size(), 5U);
    EXPECT_EQ(five[2], "c");
    EXPECT_EQ(five[3], std::nullopt);
    EXPECT_EQ(LinqS::Take(three, 2).size(), 2U);
    EXPECT_EQ(LinqS::Skip(three, 0), three);
    // Skipping exactly the whole length is allowed; one more throws.
    EXPECT_TRUE(LinqS::Skip(three, 3).empty());
    EXPECT_THROW(LinqS::Skip(three, 4), std::out_of_range);
    EXPECT_THROW(LinqS::Take(three, -1), std::out_of_range);
    const std::string b = std::string("b");
    EXPECT_TRUE(LinqS::Contains(std::span<const std::string>(three), b));
    EXPECT_EQ(LinqS::Where(three, [](const std::string& s) { return s != "b"; }),
              (std::vector<std::string>{"a", "c"}));
}

}  // namespace
}  // namespace plume
