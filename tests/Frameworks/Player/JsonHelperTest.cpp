/*
 * Checks how single values are read out of a save document held as Json and how keys are added to
 * it. Reading does not fail outright in these tests: a missing, null or unsuitable value gives the
 * caller's fallback, and the log captured by engine::LogCapture separates the unsuitable values,
 * which bring a warning. Integers, strings, string lists and flags are tried against values of
 * other JSON types. The tests build their own documents and share only the fallback constant.
 */
#include "Frameworks/Player/JsonHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using Quarnel::Player::Json;
using Quarnel::Player::JsonHelper;

namespace {

// Differs from every value the tables expect on success, so a result of -7 can only mean that the
// fallback was taken.
constexpr int fallback = -7;

TEST(JsonHelper, TryParseOfATokenFallsBackOnlyForNoneAndNull) {
    EXPECT_EQ(JsonHelper::TryParse<int>(nullptr, fallback), fallback);
    EXPECT_EQ(JsonHelper::TryParse(Json(nullptr), fallback), fallback);
    EXPECT_EQ(JsonHelper::TryParse(Json(0), fallback), 0);
    EXPECT_EQ(JsonHelper::TryParse(Json(12), fallback), 12);
}

TEST(JsonHelper, TryParseByNameTellsAPresentNullFromAMissingValue) {
    struct Case {
        const char* root;  // none when null
        int expected;
        bool found;
    };
    const Case cases[] = {
        {nullptr, fallback, false},
        {"{}", fallback, false},
        {"5", fallback, false},       // a plain value has no children
        {"[1, 2]", fallback, false},  // nor has an array any named ones
        {"{\"other\": 1}", fallback, false},
        {"{\"v\": null}", fallback, true},  // present, so true, but null gives the fallback
        {"{\"v\": 3}", 3, true},
        {"{\"v\": {\"v\": 4}}", fallback, true},  // only the top level is looked at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root ? c.root : "none");
        // The optional owns the parsed root for the whole pass, so token can point into it. A case
        // without text gives a null pointer, which is not the same as a JSON null.
        const std::optional<Json> root = c.root ? std::optional<Json>(Json::parse(c.root)) : std::nullopt;
        const Json* token = root ? &*root : nullptr;
        // Starts at a value that no case expects, so the comparison below also shows that the
        // result is written when TryParse returns false.
        int result = 12345;
        EXPECT_EQ(JsonHelper::TryParse(token, "v", fallback, result), c.found);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(JsonHelper::TryParse(token, "v", fallback), c.expected);
    }
}

TEST(JsonHelper, TryGetChildFindsOnlyNamedChildrenOfAnObject) {
    const Json document = Json::parse(R"({"a": [1], "b": null})");
    EXPECT_EQ(JsonHelper::TryGetChild(nullptr, "a"), nullptr);
    EXPECT_EQ(JsonHelper::TryGetChild(Json::object(), "a"), nullptr);
    // The "a" sits inside an array element, so a search that went below the top level would find
    // it.
    EXPECT_EQ(JsonHelper::TryGetChild(Json::parse("[{\"a\": 1}]"), "a"), nullptr);
    EXPECT_EQ(JsonHelper::TryGetChild(document, "c"), nullptr);
    ASSERT_NE(JsonHelper::TryGetChild(document, "a"), nullptr);
    EXPECT_EQ(*JsonHelper::TryGetChild(document, "a"), Json::array({1}));
    ASSERT_NE(JsonHelper::TryGetChild(document, "b"), nullptr);
    EXPECT_TRUE(JsonHelper::TryGetChild(document, "b")->is_null());
}

TEST(JsonHelper, IntegersOutsideTheWantedTypeOrNotWholeGiveTheFallbackWithAWarning) {
    struct Case {
        const char* value;
        std::optional<int> expected;  // none: the fallback, with a warning
    };
    // What counts is the value, not the spelling: 2.0 gives 2 and -0.0 gives 0, while 2.5 is
    // refused. 2147483648 is one past INT_MAX and takes the fallback with or without ".0".
    const Case cases[] = {
        {"2147483647", INT_MAX},       {"-2147483648", INT_MIN}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"2.5", std::nullopt},    {"2.0", 2},
        {"137.0", 137},                {"-0.0", 0},              {"137.9", std::nullopt},
        {"2147483647.0", INT_MAX},     {"-2147483648.0", INT_MIN}, {"2147483648.0", std::nullopt},
        {"1e300", std::nullopt},       {"-1e300", std::nullopt},
        {"true", std::nullopt},        {"\"12\"", std::nullopt}, {"[12]", std::nullopt},
        {"{\"n\": 12}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::LogCapture log;
        const Json document = {{"n", Json::parse(c.value)}};
        EXPECT_EQ(JsonHelper::TryParse(document, "n", fallback), c.expected.value_or(fallback));
        // Compared in both directions: a good value that logs a warning fails just as a bad one
        // that logs none.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "Save data \"n\": expected an integer, found "),
                  !c.expected.has_value());
    }
    // The range follows the requested type: this number is too big for int but fits int64_t.
    EXPECT_EQ(JsonHelper::TryParse<int64_t>(Json::parse("3000000000"), 0), 3000000000);
}

TEST(JsonHelper, TextsListsAndFlagsConvertOnlyFromTheirOwnJsonType) {
    using Strings = std::vector<std::string>;
    const Json document = Json::parse(R"({"text": "saw", "list": ["a", "b"], "mixed": ["a", 1],
                                          "flag": true, "number": 1})");
    EXPECT_EQ(JsonHelper::TryParse<std::string>(document, "text", "none"), "saw");
    EXPECT_EQ(JsonHelper::TryParse<std::string>(document, "number", "none"), "none");
    EXPECT_EQ(JsonHelper::TryParse(document, "list", Strings{}), (Strings{"a", "b"}));
    {
        engine::LogCapture log;
        // Lists convert element by element, so "a" stays and the number at index 1 is dropped. The
        // fallback {"x"} is used only when the value is no list at all, as for "text" below.
        EXPECT_EQ(JsonHelper::TryParse(document, "mixed", Strings{"x"}), Strings{"a"});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Save data \"mixed[1]\": expected a string, found number 1"));
    }
    EXPECT_EQ(JsonHelper::TryParse(document, "text", Strings{"x"}), Strings{"x"});
    EXPECT_TRUE(JsonHelper::TryParse(document, "flag", false));
    EXPECT_FALSE(JsonHelper::TryParse(document, "number", false));
}

TEST(JsonHelper, AWarningWithoutANameStillShowsTheValue) {
    engine::LogCapture log;
    EXPECT_EQ(JsonHelper::TryParse(Json("abc"), fallback), fallback);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Save data: expected an integer, found string \"abc\""));
}

TEST(JsonHelper, AddKeepsOrderAndRefusesAKeyAlreadyPresent) {
    Json document = Json::object();
    JsonHelper::Add(document, "z", 1);
    JsonHelper::Add(document, "a", 2);
    // The refused 3 must not replace the 1, which the dump below confirms.
    EXPECT_THROW(JsonHelper::Add(document, "z", 3), std::logic_error);
    EXPECT_EQ(document.dump(), R"({"z":1,"a":2})");
}

}  // namespace
