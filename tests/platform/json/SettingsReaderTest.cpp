/*
 * Checks the stricter reader for settings, where a field can carry a constraint such as a range, a
 * list of names or its own reading function. The constraint is given beside the member in the
 * fields template and supplies both the check and the "expected" half of the error message. A
 * strict read refuses unknown keys and leaves the struct alone on failure, whereas a lenient read
 * fills what it can and returns a list of problems. The same fields template also serves writing,
 * so a struct can be turned into JSON and read back.
 */
#include "platform/json/SettingsReader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/json/Json.h"
#include "platform/store/StoreTempDir.h"

namespace pl {
namespace {

enum class Shape { Box, Sphere, Capsule };
// Used in both directions: reading looks a string up here and writing emits it. Error messages
// list the names in this order.
const Settings::Names<Shape> kShapeNames{{{Shape::Box, "box"}, {Shape::Sphere, "sphere"}, {Shape::Capsule, "capsule"}}};

struct PartDesc {
    std::string name = "part";
    float mass = 1;  ///< kg
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("mass", mass, Settings::Range{0, 100});
    }
    bool operator==(const PartDesc&) const = default;
};

struct CameraDesc {
    float fieldOfView = 60;  ///< degrees
    int layer = 0;
    double delay = 0.5;  ///< seconds
    bool enabled = true;
    Shape shape = Shape::Box;
    glm::vec2 size{1};
    glm::vec3 position{0};
    glm::vec4 tint{1};
    std::vector<PartDesc> parts;
    std::vector<Shape> shapes;
    std::map<std::string, int> counts;
    // Unknown-key messages list the keys in the order of these calls, so moving a line changes the
    // expected texts below.
    template <class V>
    void fields(V& v) {
        v("fieldOfView", fieldOfView, Settings::Range{1, 179});
        v("layer", layer, Settings::Range{0, 31});
        v("delay", delay, Settings::Range{0, 10});
        v("enabled", enabled);
        v("shape", shape, kShapeNames);
        v("size", size);
        v("position", position);
        // For a vector the range applies to each component: [0, 0.5, 1, 1] passes, so both ends
        // are included, and [0, 0, 2, 1] fails because of the 2.
        v("tint", tint, Settings::Range{0, 1});
        v("parts", parts);
        // The names apply to each element of the list, and a bad one is reported with its index,
        // as in $.shapes[1].
        v("shapes", shapes, kShapeNames);
        v("counts", counts);
    }
    bool operator==(const CameraDesc&) const = default;
};

Json::Value parsed(std::string_view text) {
    Json::Value value;
    // ASSERT_TRUE cannot be used here because it returns without a value, which only a void
    // function allows. On bad text the test is marked failed but carries on.
    EXPECT_TRUE(Json::parse(text, value)) << text;
    return value;
}

TEST(SettingsReaderTest, ReadsEveryFieldKindAndKeepsDefaultsForMissingKeys) {
    CameraDesc desc;
    ASSERT_TRUE(Settings::read(parsed(R"({"fieldOfView": 90, "shape": "sphere", "position": [1, 2, 3],
        "size": [4, 5], "tint": [0, 0.5, 1, 1], "parts": [{"name": "arm", "mass": 2.5}, {}],
        "shapes": ["capsule", "box"], "counts": {"a": 1}})"),
                               desc));
    EXPECT_EQ(desc.fieldOfView, 90);
    EXPECT_EQ(desc.shape, Shape::Sphere);
    EXPECT_EQ(desc.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(desc.size, glm::vec2(4, 5));
    EXPECT_EQ(desc.tint, glm::vec4(0, 0.5f, 1, 1));
    // The second part is an empty object and takes the struct's own defaults, the name part and
    // mass 1.
    EXPECT_EQ(desc.parts, (std::vector<PartDesc>{{"arm", 2.5f}, {}}));
    EXPECT_EQ(desc.shapes, (std::vector<Shape>{Shape::Capsule, Shape::Box}));
    EXPECT_EQ(desc.counts.at("a"), 1);
    EXPECT_EQ(desc.layer, 0);
    EXPECT_EQ(desc.delay, 0.5);
    EXPECT_TRUE(desc.enabled);
}

TEST(SettingsReaderTest, ErrorsNameThePathAndWhatWasExpectedAndLeaveTheStructUntouched) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A vector of the wrong length or with one bad component is reported as a whole, without an
    // index, whereas lists and maps name the element or key. Unlike a plain Json read, a misspelt
    // key is an error, so fieldOfVeiw cannot silently leave the default in place.
    const Case cases[] = {
        {"[]", "$: expected object, got array"},
        {R"({"enabled": 1})", "$.enabled: expected boolean, got 1"},
        {R"({"fieldOfView": 180})", "$.fieldOfView: expected number 1 to 179, got 180"},
        {R"({"fieldOfView": "wide"})", "$.fieldOfView: expected number 1 to 179, got string"},
        {R"({"layer": 32})", "$.layer: expected integer 0 to 31, got 32"},
        {R"({"layer": 1.5})", "$.layer: expected integer 0 to 31, got 1.5"},
        {R"({"layer": 5000000000})", "$.layer: expected integer 0 to 31, got 5000000000"},
        {R"({"delay": -0.25})", "$.delay: expected number 0 to 10, got -0.25"},
        {R"({"shape": "cube"})", R"($.shape: expected one of "box", "sphere", "capsule", got string)"},
        {R"({"shape": 1})", R"($.shape: expected one of "box", "sphere", "capsule", got 1)"},
        {R"({"position": [1, 2]})", "$.position: expected [x, y, z] numbers, got array"},
        {R"({"position": [1, "2", 3]})", "$.position: expected [x, y, z] numbers, got array"},
        {R"({"size": 2})", "$.size: expected [x, y] numbers, got 2"},
        {R"({"tint": [0, 0, 2, 1]})", "$.tint: expected [x, y, z, w] numbers 0 to 1, got array"},
        {R"({"parts": [{}, {"mass": 101}]})", "$.parts[1].mass: expected number 0 to 100, got 101"},
        {R"({"shapes": ["box", "cone"]})", R"($.shapes[1]: expected one of "box", "sphere", "capsule", got string)"},
        {R"({"counts": {"a": "1"}})", "$.counts.a: expected integer, got string"},
        {R"({"fieldOfVeiw": 90})",
         "$.fieldOfVeiw: unknown key, expected one of fieldOfView, layer, delay, enabled, "
         "shape, size, position, tint, parts, shapes, counts"},
        {R"({"parts": [{"name": "a", "colour": 1}]})", "$.parts[0].colour: unknown key, expected one of name, mass"},
    };
    for (const auto& c : cases) {
        CameraDesc desc;
        // 45 differs from the default of 60, so a failed read that reset the struct would be
        // noticed as well as one that half filled it.
        desc.fieldOfView = 45;
        const JsonResult result = Settings::read(parsed(c.text), desc, "$");
        EXPECT_FALSE(result) << c.text;
        EXPECT_EQ(result.message, c.message) << c.text;
        EXPECT_EQ(desc, [] {
            CameraDesc untouched;
            untouched.fieldOfView = 45;
            return untouched;
        }()) << c.text;
    }
}

TEST(SettingsReaderTest, PathOfAPartNamesItInMessages) {
    const Json::Value doc = parsed(R"({"levels": [{"layer": 3}, {"layer": -1}]})");
    CameraDesc first;
    // The path passed in is the start of each message about this part, so the error below points
    // into the whole document.
    ASSERT_TRUE(Settings::read(doc["levels"][0], first, "$.levels[0]"));
    EXPECT_EQ(first.layer, 3);
    CameraDesc second;
    EXPECT_EQ(Settings::read(doc["levels"][1], second, "$.levels[1]").message,
              "$.levels[1].layer: expected integer 0 to 31, got -1");
}

TEST(SettingsReaderTest, FileErrorsBeginWithTheFile) {
    test::StoreTempDir dir;
    const auto file = dir.path() / "camera.json";
    std::ofstream(file) << R"({"camera": 1})";
    CameraDesc desc;
    // The file name comes first, then a colon and the same message that a read from memory gives.
    EXPECT_EQ(Settings::readFile(file, desc).message, file.string() +
                                                          ": $.camera: unknown key, expected one of "
                                                          "fieldOfView, layer, delay, enabled, shape, "
                                                          "size, position, tint, parts, shapes, counts");
    std::ofstream(file) << R"({"layer": 7})";
    ASSERT_TRUE(Settings::readFile(file, desc));
    EXPECT_EQ(desc.layer, 7);
    EXPECT_NE(Settings::readFile(dir.path() / "none.json", desc).message.find("none.json: cannot read"),
              std::string::npos);
}

TEST(SettingsReaderTest, LenientReadKeepsTheDefaultOfEachFieldItCannotReadAndReadsTheRest) {
    CameraDesc desc;
    // Each bad field is skipped on its own, even inside a list: the part keeps the name arm and
    // only its mass falls back to 1. The unknown key served is not reported here, though a strict
    // read would refuse it.
    const auto problems = Settings::readLenient(
        parsed(R"({"fieldOfView": 500, "layer": 4, "shape": "cone", "enabled": false, "served": "extra",
                   "parts": [{"name": "arm", "mass": "heavy"}], "position": [1, 2, 3]})"),
        desc);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "$.fieldOfView: expected number 1 to 179, got 500",
                            R"($.shape: expected one of "box", "sphere", "capsule", got string)",
                            "$.parts[0].mass: expected number 0 to 100, got string",
                        }));
    EXPECT_EQ(desc.fieldOfView, 60);
    EXPECT_EQ(desc.shape, Shape::Box);
    EXPECT_EQ(desc.layer, 4);
    EXPECT_FALSE(desc.enabled);
    EXPECT_EQ(desc.parts, (std::vector<PartDesc>{{"arm", 1}}));
    EXPECT_EQ(desc.position, glm::vec3(1, 2, 3));

    CameraDesc untouched;
    // With no object at the root there are no fields to try, so the result is one problem and an
    // unchanged struct.
    EXPECT_EQ(Settings::readLenient(parsed("[1]"), untouched),
              (std::vector<std::string>{"$: expected object, got array"}));
    EXPECT_EQ(untouched, CameraDesc{});
}

// A reader supplied by a field: it gets the JSON value, the member to fill and the path for
// messages. An empty result means success.
JsonResult readEven(const Json::Value& j, int& out, const std::string& path) {
    // The type is tested first, so get runs only on integers. Comparing with 0 also refuses
    // negative odd numbers, since -3 % 2 is -1 in C++.
    if (!j.is_number_integer() || j.get<int>() % 2 != 0) return Json::mismatch(path, "an even integer", j);
    out = j.get<int>();
    return {};
}

struct LookDesc {
    std::string rig = "humanoid";
    glm::vec4 color{0.5f};
    int pairs = 0;
    Json::Value extra;
    // Shows four ways to read a field: a fixed choice of strings, a colour, a function of the
    // caller's own, and a raw JSON value that is kept as it stands.
    template <class V>
    void fields(V& v) {
        v("rig", rig, Settings::OneOf{{"humanoid", "quadruped"}});
        v("color", color, Settings::Rgba{});
        v("pairs", pairs, readEven);
        v("extra", extra);
    }
};

TEST(SettingsReaderTest, StringChoicesColoursOwnReadersAndRawValues) {
    LookDesc look;
    ASSERT_TRUE(Settings::read(parsed(R"({"rig": "quadruped", "color": [1, 0, 0.5], "pairs": 4,
                                          "extra": {"any": [1, "thing"]}})"),
                               look));
    EXPECT_EQ(look.rig, "quadruped");
    EXPECT_EQ(look.color, glm::vec4(1, 0, 0.5f, 1)) << "three components take alpha 1";
    EXPECT_EQ(look.pairs, 4);
    EXPECT_EQ(look.extra["any"][1], "thing");

    // A colour needs three or four components, each from 0 to 1; two components and a value of 2
    // give the same message.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rig": "robot"})", R"($.rig: expected one of "humanoid", "quadruped", got string)"},
        {R"({"color": [1, 0]})", "$.color: expected [r, g, b] or [r, g, b, a] numbers 0 to 1, got array"},
        {R"({"color": [1, 0, 0, 2]})", "$.color: expected [r, g, b] or [r, g, b, a] numbers 0 to 1, got array"},
        {R"({"pairs": 3})", "$.pairs: expected an even integer, got 3"},
    };
    for (const auto& [text, message] : cases) {
        LookDesc untouched;
        EXPECT_EQ(Settings::read(parsed(text), untouched).message, message) << text;
    }
}

TEST(SettingsReaderTest, WritesEnumsByNameAndReadsBackWhatItWrote) {
    CameraDesc desc;
    desc.shape = Shape::Capsule;
    desc.shapes = {Shape::Sphere};
    desc.position = {1, 0.1f, -3};
    desc.parts = {{"leg", 3}};
    // The generic writer follows the names given in fields, so shape becomes "capsule" here, while
    // an enum listed without names is written as a number.
    const Json::Value written = Json::toValue(desc);
    EXPECT_EQ(written["shape"], "capsule");
    EXPECT_EQ(written["shapes"], Json::Value::array({"sphere"}));
    // The float 0.1f is written as 0.1, without the extra digits it would show as a double, and
    // whole values keep their .0.
    EXPECT_EQ(written["position"].dump(), "[1.0,0.1,-3.0]");
    CameraDesc back;
    ASSERT_TRUE(Settings::read(written, back));
    // Compares the whole struct, so members left at their defaults must survive the round trip
    // too.
    EXPECT_EQ(back, desc);
}

}  // namespace
}  // namespace pl
