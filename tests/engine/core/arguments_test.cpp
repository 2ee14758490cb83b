/*
 * Checks the reader that walks command-line arguments one at a time. Next gives an option or a
 * plain word and nullopt at the end, while Value and Assignment consume the argument that follows
 * the option just read.
 */
#include "engine/core/arguments.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace plume {
namespace {

TEST(Arguments, TakesOptionsAndTheirValuesInOrder) {
    const std::vector<const char*> arguments{"--set", "a.b=c=d", "--seed", "7", "script.txt"};
    ArgumentReader reader(arguments);
    EXPECT_EQ(reader.Next(), "--set");
    // The split is at the first '=' only, so "a.b=c=d" gives the key "a.b" and the value "c=d".
    EXPECT_EQ(reader.Assignment(), (std::pair<std::string, std::string>{"a.b", "c=d"}));
    EXPECT_EQ(reader.Next(), "--seed");
    EXPECT_EQ(reader.Value(), "7");
    EXPECT_EQ(reader.Next(), "script.txt");
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(Arguments, AMissingValueOrKeyIsADataErrorThatNamesTheOption) {
    struct Case {
        std::vector<const char*> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--pref"}, "the option --pref needs a value"},
        {{"--pref", "lives"}, "--pref takes KEY=VALUE, not lives"},
        {{"--pref", "=3"}, "--pref takes KEY=VALUE, not =3"},
    };
    for (const Case& wrong : cases) {
        ArgumentReader reader(wrong.arguments);
        // Next has to come first: the error text names the option it returned.
        reader.Next();
        try {
            reader.Assignment();
            // Reached only if nothing was thrown, which must not pass silently.
            ADD_FAILURE() << wrong.message;
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), wrong.message);
        }
    }
}

}  // namespace
}  // namespace plume
