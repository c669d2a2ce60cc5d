// Composite formatting as loggers and messages use it.
#include <gtest/gtest.h>

#include "framework/core/format.h"
#include "platform/scene/object.h"

namespace {

TEST(FormatTest, PlaceholdersEscapesAndMalformedText) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // The arguments are "a" and 2 throughout. Text that names no argument is copied through
    // unchanged instead of throwing, and format or width parts are dropped: {1,4} gives "2"
    // without padding.
    for (Case c : {Case{"{0} and {1}", "a and 2"}, Case{"{1}{0}{1}", "2a2"}, Case{"{{0}} is {0}", "{0} is a"},
                   Case{"{2} missing", "{2} missing"}, Case{"stray { and }", "stray { and }"},
                   Case{"{x}", "{x}"}, Case{"{0:N0} {1,4}", "a 2"}, Case{"unclosed {0", "unclosed {0"}}) {
        EXPECT_EQ(Pellmont::Format(c.format, {"a", 2}), c.expected) << c.format;
    }
}

TEST(FormatTest, ArgumentsAsText) {
    Platform::Object spark("Spark 0");
    EXPECT_EQ(Pellmont::Format("{0}|{1}|{2}|{3}", {0.5f, true, -7, &spark}), "0.5|True|-7|Spark 0 (Platform.Object)");
    EXPECT_EQ(Pellmont::Format("{0}", {0.1f}), "0.1");
    // Doubled braces are what Format turns back into single ones, so escaped text comes out as it
    // was written.
    EXPECT_EQ(Pellmont::EscapeBraces("a{b}"), "a{{b}}");
}

}  // namespace
