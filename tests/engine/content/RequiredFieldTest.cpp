/*
 * Checks when an unset required field is an error and when it is merely noted. A lamp template
 * leaves its bulb open, and other files then place, complete or spawn that lamp. The first test
 * reads the open field from the loaded template. The table-driven test loads one file per case and
 * expects either a clean load or exactly one error with a given place and message.
 */
#include <gtest/gtest.h>

#include "tests/engine/content/ContentFixture.h"

namespace contenttest {
namespace {

// A lamp template that leaves its required bulb for the file that places it.
const char* const kOpenLamp = R"({"name": "Lamp", "components": [{"type": "test.Lamp"}],
                                  "children": [{"name": "Bulb"}]})";

// Googletest builds a new fixture object for each test, so lamp.json is there before the test body
// adds its own files.
class RequiredField : public ContentFixture {
protected:
    RequiredField() { Add("lamp.json", kOpenLamp); }
};

TEST_F(RequiredField, ATemplateMayLeaveItOpenAndSaysWhere) {
    AssetStore::Result result = content.assets.LoadAny("lamp.json");
    ASSERT_TRUE(result.asset) << (result.errors->empty() ? "" : result.errors->front().ToString());
    // The cast to a reference throws if the asset is not a Template. The list belongs to the
    // asset, so result has to stay alive while it is read.
    const auto& open = dynamic_cast<Template&>(*result.asset).OpenFields();
    EXPECT_EQ(open, std::vector<std::string>{"Lamp: test.Lamp.bulb"});
}

// A null object marks a case that must load; its field and message are then not read.
struct Case {
    const char* name;
    const char* file;  // the file that is loaded, beside lamp.json
    const char* text;
    // The one error expected, or none when object is null.
    const char* object;
    const char* field;
    // Matched as a part of the reported message, not as the whole.
    const char* message;
};

// Paths in a scene start with the root's name, as in "Hall/L/Bulb", while a template's paths start
// below its root, as in "Bulb". For a spawn field the error is reported on the file that holds the
// field, not on the lamp.
const Case kCases[] = {
    {"SceneThatLeavesItUnsetFails", "scene.json",
     R"({"scene": "S", "buildIndex": 0, "roots": [{"name": "Hall", "children": [
         {"instance": "lamp.json", "name": "L"}]}]})",
     "Hall/L", "test.Lamp.bulb", "required, but not set"},
    {"SceneThatSetsItThroughAnOverrideLoads", "scene.json",
     R"({"scene": "S", "buildIndex": 0, "roots": [{"name": "Hall", "children": [
         {"instance": "lamp.json", "name": "L", "overrides": {".": {"test.Lamp": {"bulb": "Hall/L/Bulb"}}}}]}]})",
     nullptr, nullptr, nullptr},
    {"SceneWithTheComponentWrittenOutFails", "scene.json",
     R"({"scene": "S", "buildIndex": 0, "roots": [{"name": "Hall", "components": [{"type": "test.Lamp"}]}]})",
     "Hall", "test.Lamp.bulb", "required, but not set"},
    {"FieldThatCodeCopiesNeedsACompleteTemplate", "ring.json",
     R"({"name": "Ring", "components": [{"type": "test.Ring", "fields": {"spawn": "lamp.json"}}]})", "Ring",
     "test.Ring.spawn", "the template leaves required fields unset: Lamp: test.Lamp.bulb"},
    {"TemplateThatClosesItCanBeCopiedByCode", "ring.json",
     R"({"name": "Ring", "components": [{"type": "test.Ring", "fields": {"spawn": "full-lamp.json"}}]})",
     nullptr, nullptr, nullptr},
};

class RequiredFieldCases : public RequiredField, public ::testing::WithParamInterface<Case> {};

TEST_P(RequiredFieldCases, AreCheckedWhereTheHierarchyIsComplete) {
    const Case& c = GetParam();
    // Added for every case, though just the last one refers to it.
    Add("full-lamp.json", R"({"instance": "lamp.json", "overrides": {".": {"test.Lamp": {"bulb": "Bulb"}}}})");
    Add(c.file, c.text);
    const AssetStore::Result result = content.assets.LoadAny(c.file);
    if (!c.object) {
        EXPECT_TRUE(result.asset);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(result.errors->empty()) << result.errors->front().ToString();
        return;
    }
    EXPECT_FALSE(result.asset);
    const std::vector<ContentError>& errors = *result.errors;
    // ASSERT stops the test here on a wrong count, which keeps the errors[0] reads below in range.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no errors" : errors.back().ToString());
    EXPECT_EQ(errors[0].file, c.file);
    EXPECT_EQ(errors[0].object, c.object);
    EXPECT_EQ(errors[0].field, c.field);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, RequiredFieldCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contenttest
