/*
 * Checks the conversion between C++ records and JSON text, in both directions and through files. A
 * record lists its members once in a fields template, and that one list drives writing, reading
 * and the paths in error messages. Reading merges into an existing record: absent keys keep their
 * values, unknown keys are skipped, and a failure leaves the record as it was. Text that is not
 * valid JSON fails with a line and column, while a value of the wrong type fails with a path from
 * the root, $.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <limits>

#include "platform/store/StoreTempDir.h"

namespace pl {
namespace {

// Written as its underlying number, so the order matters: Fast appears as 2 in the expected text.
enum class Mode { Off, Slow, Fast };

struct Inner {
    int count = 5;
    std::string label = "x";
    template <class V>
    void fields(V& v) {
        v("count", count);
        v("label", label);
    }
    bool operator==(const Inner&) const = default;
};

// Declared out of alphabetical order, so written order can only come from the declaration.
struct SampleSettings {
    bool UseLogs = false;
    int count = 1;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    float ratio = 0.5f;
    double precise = 0.25;
    std::string name = "default";
    Mode mode = Mode::Slow;
    std::vector<std::string> names;
    std::vector<bool> flags;
    std::vector<Inner> items;
    Inner inner;
    std::map<std::string, int> limits;
    // The order of these calls is the key order of the output, and each string is the key looked
    // up when reading. A member left out here would be neither written nor read.
    template <class V>
    void fields(V& v) {
        v("UseLogs", UseLogs);
        v("count", count);
        v("big", big);
        v("small", small);
        v("ratio", ratio);
        v("precise", precise);
        v("name", name);
        v("mode", mode);
        v("names", names);
        v("flags", flags);
        v("items", items);
        v("inner", inner);
        v("limits", limits);
    }
    bool operator==(const SampleSettings&) const = default;
};

// Apart from inner, each member differs from its default, so a field lost in a round trip shows up
// as a difference. The bad-input test also uses this as the state that must survive a failed read.
SampleSettings filled() {
    SampleSettings s;
    s.UseLogs = true;
    s.count = -3;
    s.big = 9007199254740993;  // 2^53 + 1: lost if it ever passes through a double
    s.small = 255;
    s.ratio = 0.1f;
    s.precise = 0.1;
    s.name = "Ann";
    s.mode = Mode::Fast;
    s.names = {"a", "b"};
    s.flags = {true, false};
    s.items = {{1, "one"}};
    s.limits = {{"soft", 3}, {"hard", 9}};
    return s;
}

struct Text {
    std::string text;
    template <class V>
    void fields(V& v) {
        v("text", text);
    }
};

struct Numbers {
    float f = 0;
    double d = 0;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    template <class V>
    void fields(V& v) {
        v("f", f);
        v("d", d);
        v("i", i);
        v("u", u);
    }
};

// Floats are compared as bytes because == treats 0.0 and -0.0 as equal, which would hide a lost
// sign.
bool sameBits(const Numbers& a, const Numbers& b) {
    return std::memcmp(&a.f, &b.f, sizeof a.f) == 0 && std::memcmp(&a.d, &b.d, sizeof a.d) == 0 && a.i == b.i &&
           a.u == b.u;
}

TEST(StoreJson, WritesCompactFieldsInDeclarationOrder) {
    const SampleSettings settings = filled();
    // Record members follow the declaration, but the map comes out as hard before soft because
    // std::map iterates in key order.
    EXPECT_EQ(Json::write(settings),
              R"({"UseLogs":true,"count":-3,"big":9007199254740993,"small":255,"ratio":0.1,"precise":0.1,)"
              R"("name":"Ann","mode":2,"names":["a","b"],"flags":[true,false],"items":[{"count":1,"label":"one"}],)"
              R"("inner":{"count":5,"label":"x"},"limits":{"hard":9,"soft":3}})");
}

TEST(StoreJson, WrittenRecordReadsBackEqual) {
    const SampleSettings original = filled();
    SampleSettings back;
    ASSERT_TRUE(Json::read(Json::write(original), back));
    EXPECT_EQ(back, original);
}

TEST(StoreJson, EscapesStringsAndPassesUtf8Through) {
    struct Case {
        const char* name;
        std::string text;
        std::string json;
    };
    // The control case gives its length, 3, because a string built from the literal alone would
    // stop at the NUL. Slash, delete and multi-byte UTF-8 must come out unescaped.
    const Case cases[] = {
        {"quote", "say \"hi\"", R"("say \"hi\"")"},
        {"backslash", "a\\b", R"("a\\b")"},
        {"newline and tab", "a\nb\tc\r", R"("a\nb\tc\r")"},
        {"control", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
        {"slash and delete", "a/b\x7f", "\"a/b\x7f\""},
        {"utf8", "h\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80", "\"h\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = Json::write(Text{c.text});
        EXPECT_EQ(json, R"({"text":)" + c.json + "}");
        Text back;
        ASSERT_TRUE(Json::read(json, back));
        EXPECT_EQ(back.text, c.text);
    }
}

// Writing never fails on the bad byte: 0xFF becomes U+FFFD, the bytes EF BF BD. Reading is
// stricter and rejects the same byte as a parse error.
TEST(StoreJson, InvalidUtf8IsWrittenAsReplacementCharacter) {
    EXPECT_EQ(Json::write(Text{"a\xFFz"}), "{\"text\":\"a\xEF\xBF\xBDz\"}");
}

TEST(StoreJson, NumbersRoundTripBitForBitInShortForm) {
    struct Case {
        Numbers value;
        const char* json;  // null: only the round trip is checked
    };
    // Each float is written with the fewest digits that restore it, so 0.1f gives 0.1 and not the
    // longer expansion of its double value. A whole value keeps a fraction, as in 3.0, and the
    // 64-bit limits must come out exactly.
    const Case cases[] = {
        {{0.1f, 0.1, 0, 0}, R"({"f":0.1,"d":0.1,"i":0,"u":0})"},
        {{3.f, 1e300, -1, 1}, R"({"f":3.0,"d":1e+300,"i":-1,"u":1})"},
        {{-0.f, -0.0, 0, 0}, R"({"f":-0.0,"d":-0.0,"i":0,"u":0})"},
        {{std::numeric_limits<float>::denorm_min(), std::numeric_limits<double>::denorm_min(),
          std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()},
         R"({"f":1e-45,"d":5e-324,"i":-9223372036854775808,"u":18446744073709551615})"},
        {{std::numeric_limits<float>::max(), 1.0 / 3, std::numeric_limits<std::int64_t>::max(), 0},
         R"({"f":3.4028235e+38,"d":0.3333333333333333,"i":9223372036854775807,"u":0})"},
        // Its shortest decimal, read as a double, rounds to a neighbouring float.
        {{7.038531e-26f, 0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        const std::string json = Json::write(c.value);
        SCOPED_TRACE(json);
        if (c.json) {
            EXPECT_EQ(json, c.json);
        }
        // Starting from ones means a field that the read skipped cannot pass by already being 0.
        Numbers back{1, 1, 1, 1};
        ASSERT_TRUE(Json::read(json, back));
        EXPECT_TRUE(sameBits(back, c.value));
    }
}

TEST(StoreJson, MissingKeysKeepValuesAndUnknownKeysAreIgnored) {
    SampleSettings settings;
    settings.names = {"old", "older"};
    // The nested record is merged like the outer one: inner.label changes to y while inner.count
    // stays 5.
    ASSERT_TRUE(
        Json::read(R"({"count":4,"unknown":{"deep":[1,{"x":null}]},"inner":{"label":"y"},"names":["n"]})", settings));
    SampleSettings expected;
    expected.count = 4;
    expected.inner.label = "y";
    expected.names = {"n"};  // a vector is replaced, not appended to
    EXPECT_EQ(settings, expected);
}

TEST(StoreJson, AcceptsWholeNumbersWrittenWithAFractionAndIntegersForFloats) {
    SampleSettings settings;
    // What counts is the value, not the spelling: 2.0 and -1e3 are whole and fit integer fields,
    // while 1.5 is refused in the bad-input test.
    ASSERT_TRUE(Json::read(R"({"count":2.0,"big":-1e3,"ratio":1,"precise":-7})", settings));
    EXPECT_EQ(settings.count, 2);
    EXPECT_EQ(settings.big, -1000);
    EXPECT_EQ(settings.ratio, 1.f);
    EXPECT_EQ(settings.precise, -7.0);
}

TEST(StoreJson, BadInputIsAnErrorNamingThePathAndLeavesTheRecordAsItWas) {
    struct Case {
        std::string text;
        std::string message;  // a message ending in "..." is matched as a prefix
    };
    // The first five cases fail while parsing and the rest while filling fields. Numbers are
    // quoted by value in the message, as in "got 1.5", but strings, booleans, null and containers
    // only by type. 3000000000 is a valid JSON number that fails because it is above the int limit
    // of 2147483647.
    const Case cases[] = {
        {"", "parse error at line 1, column 1..."},
        {"{\"count\":1,\n", "parse error at line 2, column 1..."},
        {R"({"count":1} trailing)", "parse error at line 1..."},
        {"{\"name\":\"a\xFF\"}", "parse error at line 1..."},
        {R"({"count":1e999})", "number overflow..."},
        {"[1]", "$: expected object, got array"},
        {R"({"count":"3"})", "$.count: expected integer, got string"},
        {R"({"count":1.5})", "$.count: expected integer, got 1.5"},
        {R"({"count":3000000000})", "$.count: expected integer from -2147483648 to 2147483647, got 3000000000"},
        {R"({"small":-1})", "$.small: expected integer from 0 to 255, got -1"},
        {R"({"big":1e300})", "$.big: expected integer, got 1e+300"},
        {R"({"mode":null})", "$.mode: expected integer, got null"},
        {R"({"UseLogs":1})", "$.UseLogs: expected boolean, got 1"},
        {R"({"ratio":"x"})", "$.ratio: expected number, got string"},
        {R"({"ratio":3.5e38})", "$.ratio: expected number in float range, got 3.5e+38"},
        {R"({"name":{}})", "$.name: expected string, got object"},
        {R"({"names":["a",2]})", "$.names[1]: expected string, got 2"},
        {R"({"flags":true})", "$.flags: expected array, got boolean"},
        {R"({"inner":{"count":true}})", "$.inner.count: expected integer, got boolean"},
        {R"({"items":[{"count":1},{"label":7}]})", "$.items[1].label: expected string, got 7"},
        {R"({"limits":{"soft":"x"}})", "$.limits.soft: expected integer, got string"},
        // Fields read before the bad one must not leak into the record either.
        {R"({"UseLogs":false,"count":9,"name":"Bo","names":[],"inner":{"count":"bad"}})",
         "$.inner.count: expected integer, got string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh record for each case, so one case cannot hide a change made by another.
        SampleSettings settings = filled();
        const JsonResult result = Json::read(c.text, settings);
        EXPECT_FALSE(result);
        if (c.message.ends_with("...")) {
            // Drops the three dots, leaving the prefix to compare.
            EXPECT_TRUE(result.message.starts_with(c.message.substr(0, c.message.size() - 3))) << result.message;
        } else {
            EXPECT_EQ(result.message, c.message);
        }
        // Holds even when earlier fields were valid: in the last case UseLogs, count, name and
        // names all read well before inner.count fails.
        EXPECT_EQ(settings, filled());
    }
}

TEST(StoreJson, ParseKeepsKeyOrderAndHelpersNameTheFile) {
    Json::Value value;
    ASSERT_TRUE(Json::parse(R"({ "z": 1, "a": [true, null] })", value));
    // z stays ahead of a, so a parsed document keeps its written order instead of being sorted.
    EXPECT_EQ(value.dump(), R"({"z":1,"a":[true,null]})");
    EXPECT_EQ(Json::mismatch("$.speed", "number", value["a"]).message, "$.speed: expected number, got array");

    test::StoreTempDir dir;
    const auto file = dir.path() / "level.json";
    const auto missing = dir.path() / "missing.json";

    Json::Value untouched = 5;
    const JsonResult notThere = Json::parseFile(missing, untouched);
    EXPECT_FALSE(notThere);
    EXPECT_EQ(notThere.message, missing.string() + ": cannot read: No such file or directory");
    EXPECT_EQ(untouched, 5);

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << "{\"count\": 2,\n \"inner\": {\"count\": \"x\"}}";
    SampleSettings settings;
    JsonResult result = Json::readFile(file, settings);
    EXPECT_EQ(result.message, file.string() + ": $.inner.count: expected integer, got string");

    std::ofstream(file) << "{\"count\": 2,\n oops}";
    result = Json::readFile(file, settings);
    EXPECT_TRUE(result.message.starts_with(file.string() + ": parse error at line 2, column 2")) << result.message;

    std::ofstream(file) << R"({"count": 2})";
    ASSERT_TRUE(Json::readFile(file, settings));
    EXPECT_EQ(settings.count, 2);
}

TEST(StoreJson, NestingDeeperThanTheLimitFailsBeforeAnyValueIsBuilt) {
    // Builds depth opening brackets followed by as many closing ones; a depth of 2 gives [[]].
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    Json::Value value = 5;
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth), value));
    value = 5;
    JsonResult deep = Json::parse(nested(Json::kMaxDepth + 1), value);
    // The limit is 64, so the 65th opening bracket, at column 65, is the one reported.
    EXPECT_EQ(deep.message, "parse error at line 1, column 65: nested deeper than 64 levels");
    EXPECT_EQ(value, 5);
    // Brackets inside strings, escaped quotes included, are text.
    EXPECT_TRUE(Json::parse("[\"\\\"" + std::string(200, '{') + "\"]", value));
    // 200 braces plus the unescaped quote make 201 characters.
    EXPECT_EQ(value[0].get<std::string>().size(), 201u);

    test::StoreTempDir dir;
    const auto file = dir.path() / "level.json";
    std::ofstream(file) << "{\"count\":\n" << nested(150'000) << "}";
    SampleSettings settings;
    EXPECT_EQ(Json::readFile(file, settings).message,
              file.string() + ": parse error at line 2, column 64: nested deeper than 64 levels");
}

TEST(StoreJson, ReadsPartOfADocumentIntoARecordUnderItsPath) {
    Json::Value doc;
    ASSERT_TRUE(Json::parse(R"({"levels":[{"count":4,"label":"first"},{"count":"five"}]})", doc));
    Inner first;
    // The last argument is the path of this part within the whole document. It is put before the
    // field name, so an error reads as if the full document had been read.
    ASSERT_TRUE(Json::fromValue(doc["levels"][0], first, "$.levels[0]"));
    EXPECT_EQ(first, (Inner{4, "first"}));
    Inner second;
    EXPECT_EQ(Json::fromValue(doc["levels"][1], second, "$.levels[1]").message,
              "$.levels[1].count: expected integer, got string");
    EXPECT_EQ(Json::toValue(first).dump(), R"({"count":4,"label":"first"})");
}

}  // namespace
}  // namespace pl
