/*
 * Runs IsBrowsableLink over a table of texts: those that start with http or https, in either case,
 * and go on without blanks or line breaks pass.
 */
#include "host/browser.h"

#include <gtest/gtest.h>

namespace plume {
namespace {

TEST(Browser, TakesOnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool browsable;
    };
    constexpr Case kCases[] = {
        {"https://example.com/privacy.html", true},
        {"http://example.com/terms?lang=de&v=2", true},
        {"HTTPS://example.com", true},
        {"https://", false},
        {"--help", false},
        {"-e https://example.com", false},
        {"file:///etc/passwd", false},
        {"/home/player/notes.txt", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& entry : kCases) {
        EXPECT_EQ(IsBrowsableLink(entry.url), entry.browsable) << entry.url;
    }
}

}  // namespace
}  // namespace plume
