// Values no room needs and the game cannot live with are refused at load, naming file, object and
// field: out of a float's range, flat or huge scales, negative or huge sizes, particle counts and
// rates in the billions, repeated keys, numbers beyond the JSON library, nesting without end, and
// pictures cut short.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/types/TypesFixture.h"

namespace engine::typestest {
namespace {

// Empty because TEST_F takes the suite name from the fixture class: this gives the tests a name of
// their own while the folder and the error lookup come from the base.
class ContentLimits : public EngineContent {};

TEST_F(ContentLimits, NonsenseValuesAreContentErrorsNamingFileObjectAndField) {
    struct Case {
        std::string text;  // the file
        // Path of the object from the root's name down, such as "Bad/Box".
        const char* object;
        const char* field;
        // A part of the expected message; an empty one marks a file that must load without errors.
        const char* message;
    };
    // Puts the fields on a child's component, so the reported object path has two levels to get
    // right.
    auto box = [](const std::string& fields) {
        return R"({"name": "Bad", "children": [{"name": "Box", "components": [{"type": "BoxCollider", "fields": )" +
               fields + "}]}]}";
    };
    auto effect = [](const std::string& fields) {
        return R"({"name": "Bad", "children": [{"name": "Dust", "components": [{"type": "ParticleEffect", "fields": )" +
               fields + "}]}]}";
    };
    // Takes properties of the object itself, without braces, for values such as scale that belong
    // to no component.
    auto child = [](const std::string& properties) {
        return R"({"name": "Bad", "children": [{"name": "Wall", )" + properties + "}]}";
    };
    // The numbers probe different limits. 1e39 fits a double but not a float, whose largest value
    // is about 3.4e38; 1e38 does fit a float, so there it is the scale range that refuses it.
    // 1e400 is too big even for a double and fails while the text is parsed, so the field is named
    // by its place in the JSON, "components[0].fields.duration", and not by its component type.
    const Case cases[] = {
        {box(R"({"size": [1, 1e308, 1]})"), "Bad/Box", "BoxCollider.size", "expected numbers from 0 to 10000, got 1e+308"},
        {box(R"({"size": [1, -0.5, 1]})"), "Bad/Box", "BoxCollider.size", "expected numbers from 0 to 10000, got -0.5"},
        {box(R"({"center": [1e39, 0, 0]})"), "Bad/Box", "BoxCollider.center", "got 1e+39"},
        {R"({"name": "Bad", "components": [{"type": "SphereCollider", "fields": {"radius": -1}}]})", "Bad",
         "SphereCollider.radius", "expected a number from 0 to 10000, got -1"},
        {box(R"({"size": [1, 1, 1]})"), "", "", ""},  // a good one, for contrast
        {child(R"("scale": [1, 0, 1])"), "Bad/Wall", "scale", "expected each scale from 0.001 to 1000"},
        {child(R"("scale": [1e38, 1, 1])"), "Bad/Wall", "scale", "expected each scale from 0.001 to 1000"},
        {child(R"("position": [0, 1e39, 0])"), "Bad/Wall", "position", "expected numbers a float can hold"},
        {effect(R"({"bursts": [{"time": 0, "count": 2000000000}]})"), "Bad/Dust", "ParticleEffect.bursts[0].count",
         "expected a number from 0 to 10000, got 2e+09"},
        {effect(R"({"rate": 1e9})"), "Bad/Dust", "ParticleEffect.rate", "expected a number from 0 to 10000, got 1e+09"},
        {effect(R"({"maxParticles": 5000000})"), "Bad/Dust", "ParticleEffect.maxParticles", "got 5e+06"},
        {effect(R"({"size": {"min": 0.1, "max": 1e30}})"), "Bad/Dust", "ParticleEffect.size", "got 1e+30"},
        {effect(R"({"duration": 1e39})"), "Bad/Dust", "ParticleEffect.duration", "got 1e+39"},
        {effect(R"({"gravity": 1e39})"), "Bad/Dust", "ParticleEffect.gravity", "expected a number a float can hold"},
        // Refused while reading the text, still with the object and the field.
        {effect(R"({"duration": 1e400})"), "Bad/Dust", "components[0].fields.duration",
         "not valid JSON: number overflow parsing '1e400'"},
        {effect(R"({"rate": 3, "rate": 4})"), "Bad/Dust", "components[0].fields.rate",
         "not valid JSON: the key \"rate\" appears twice in one object"},
        {R"({"name": "Bad", "name": "Twice"})", "Bad", "name", "the key \"name\" appears twice in one object"},
        {R"({"name": "Bad", "children": )" + std::string(20000, '[') + std::string(20000, ']') + "}", "", "",
         "not valid JSON: nested deeper than 256 levels"},
    };
    // Numbers the files, so each case is loaded from a path of its own.
    int index = 0;
    for (const Case& c : cases) {
        // Cut short because the deeply nested case is more than 40000 characters long.
        SCOPED_TRACE(c.text.substr(0, 120));
        const std::string path = "limits" + std::to_string(index++) + ".json";
        folder.Write(path, c.text);
        const std::vector<ContentError>& errors = Errors(path);
        if (*c.message == '\0') {
            // The streamed text is evaluated on failure only, so front() is not called on an empty
            // list.
            EXPECT_TRUE(errors.empty()) << errors.front().ToString();
            continue;
        }
        // Must come before the indexing below. It also asks for a single error: one bad value must
        // not set off a string of others.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].file, path);
        EXPECT_EQ(errors[0].object, c.object);
        EXPECT_EQ(errors[0].field, c.field);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
    }
}

TEST_F(ContentLimits, APictureCutShortIsRefused) {
    const std::string whole = folder.Read("icons/coin.png");
    // Keeps the subtractions below from wrapping round, as sizes are unsigned.
    ASSERT_GT(whole.size(), 100u);
    // A PNG ends with a 12-byte end chunk, so the last cut removes just that and leaves the
    // picture data whole. The cut of 20 also takes 8 bytes of the chunk before it, and the first
    // two lose large parts of the file.
    for (const std::size_t kept : {whole.size() / 3, whole.size() / 2, whole.size() - 20, whole.size() - 12}) {
        SCOPED_TRACE(kept);
        const std::string path = "icons/cut" + std::to_string(kept) + ".png";
        folder.Write(path, whole.substr(0, kept));
        const std::vector<ContentError>& errors = Errors(path);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find("not a picture"), std::string::npos) << errors[0].message;
    }
    // Shows that the cutting is what gets the others refused, and not the picture itself.
    EXPECT_TRUE(Errors("icons/coin.png").empty()) << "the whole picture reads";
}

}  // namespace
}  // namespace engine::typestest
