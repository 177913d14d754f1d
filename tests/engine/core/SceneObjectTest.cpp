/*
 * Checks the tag of a scene object: the last one set is the one read back, and an empty tag counts
 * as none. The parameterised test replays a sequence of SetTag calls on a detached object, with no
 * scene or engine; a second test shows that two objects do not share tags.
 */
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// A tag as set one after another, and what the object says after each.
struct TagCase {
    const char* label;
    std::vector<std::string> set;  // in order
    std::string expected;
};

class SceneObjectTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(SceneObjectTags, ReadsBackTheLastTagSet) {
    const TagCase& c = GetParam();
    auto o = SceneObject::CreateDetached("O");
    for (const std::string& tag : c.set) o->SetTag(tag);
    EXPECT_EQ(o->Tag(), c.expected);
    EXPECT_TRUE(o->HasTag(c.expected));
    // An empty query matches just the untagged object.
    EXPECT_EQ(o->HasTag(""), c.expected.empty());
    // One extra character catches a comparison that looks only at the common prefix.
    EXPECT_FALSE(o->HasTag(c.expected + "x"));
}

// The label becomes part of the test's name, so each must be unique and non-empty. "untagged" sets
// "Player" and then "", which must clear it.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SceneObjectTags,
    ::testing::Values(TagCase{"never", {}, ""}, TagCase{"once", {"Player"}, "Player"},
                      TagCase{"retagged", {"Player", "Saw"}, "Saw"}, TagCase{"untagged", {"Player", ""}, ""},
                      TagCase{"again", {"Player", "", "main-camera"}, "main-camera"},
                      TagCase{"long", {std::string(100, 't')}, std::string(100, 't')}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.label); });

TEST(SceneObject, ObjectsKeepTheirOwnTags) {
    auto a = SceneObject::CreateDetached("A");
    auto b = SceneObject::CreateDetached("B");
    a->SetTag("Player");
    EXPECT_TRUE(a->HasTag("Player"));
    EXPECT_TRUE(b->Tag().empty());
    b->SetTag("Saw");
    EXPECT_EQ(a->Tag(), "Player");
}

}  // namespace
}  // namespace engine
