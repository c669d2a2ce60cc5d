// Reading JSON text for the data files: file order, every repeat kept and placed, nesting
// bounded before anything deep is built.
#include "platform/storage/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::JsonText;

// Index steps print as [n] and key steps as /key, so the steps a, x, 1, k become "/a/x[1]/k" and
// one string comparison checks a whole path.
std::string PathString(const Path& path) {
    std::string text;
    for (const PathStep& step : path) text += step.isIndex ? "[" + std::to_string(step.index) + "]" : "/" + step.key;
    return text;
}

TEST(JsonText, KeepsFileOrderAndEveryRepeat) {
    const ParseResult r = Parse(R"({"b": 1, "a": {"x": [0, {"k": 1, "k": 2}]}, "b": 3, "c": null})", 8);
    ASSERT_TRUE(r.Ok()) << r.error;
    std::vector<std::string> keys;
    for (const auto& [key, value] : r.value.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "b", "c"}));
    // The first entry in file order is the first "b", so this must be 1 and not the later 3.
    const Json& inner = r.value.begin().value();
    EXPECT_EQ(inner, 1);
    // Repeats come in the order their second occurrence is met: the inner "k" is read before the
    // second "b".
    ASSERT_EQ(r.repeats.size(), 2u);
    EXPECT_EQ(PathString(r.repeats[0]), "/a/x[1]/k");
    EXPECT_EQ(PathString(r.repeats[1]), "/b");
}

struct DepthCase {
    const char* name;
    std::string text;
    Outcome outcome;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class JsonTextDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonTextDepth, IsBounded) {
    const ParseResult r = Parse(GetParam().text, 4);
    EXPECT_EQ(r.outcome, GetParam().outcome) << r.error;
    // A failed parse must hand back null, not the part read so far.
    if (!r.Ok()) {
        EXPECT_TRUE(r.value.is_null());
    }
}

// With a bound of 4, [ { [ { just fits and a fifth opening bracket is too deep. The million
// brackets are never closed, yet the answer is TooDeep and not NotJson, so the bound is hit before
// the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Nesting, JsonTextDepth,
    ::testing::Values(DepthCase{"at_the_bound", R"([{"a": [{}]}])", Outcome::Parsed},
                      DepthCase{"one_past", R"([{"a": [{"b": []}]}])", Outcome::TooDeep},
                      DepthCase{"a_million_brackets", std::string(1'000'000, '['), Outcome::TooDeep},
                      DepthCase{"shallow_but_broken", R"({"a": [1, 2,]})", Outcome::NotJson},
                      DepthCase{"two_documents", "{} {}", Outcome::NotJson},
                      DepthCase{"empty", "", Outcome::NotJson}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonText, SaysWhereTheTextStopsBeingJson) {
    const ParseResult r = Parse("{\n  \"a\": 1,\n  \"b\": tru }", 8);
    EXPECT_EQ(r.outcome, Outcome::NotJson);
    EXPECT_NE(r.error.find("line 3"), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
}

}  // namespace
