/*
 * Checks the JSON that DumpObject and DumpAsset write for loaded content. The first test sends a
 * fixture template through a full round trip, using a second Content that reads from memory. The
 * other tests add short JSON files, load them and compare parts of the dump with expected values.
 * Together they cover defaults, references that leave the dumped object, and paths that need a
 * component type to be unambiguous.
 */
#include "engine/content/Dump.h"

#include <gtest/gtest.h>

#include "tests/engine/content/ContentFixture.h"
#include "engine/content/Copy.h"

namespace contenttest {
namespace {

// The round trip above uses plain TEST and therefore another suite name: googletest does not let
// TEST and TEST_F share one suite.
class Dump : public ContentFixture {};

// Load, dump, load the dump, dump again: the two dumps match, so every value survived the trip.
TEST(DumpFromFiles, ADumpReadsBackAsTheSameValues) {
    Content content(FixturesDir() + "/good");
    RegisterTestTypes(content.types);
    AssetRef<Template> room = content.assets.Load<Template>("rooms/room.json");
    ASSERT_TRUE(room);
    const Json first = DumpObject(content.types, room->Root());

    // The second Content sees just the files added here, so whatever the dump refers to has to be
    // copied in before the load.
    auto files = std::make_shared<MemoryFiles>();
    Content again(files);
    RegisterTestTypes(again.types);
    // The dump refers to the same assets by path.
    for (const char* path : {"saws/blade.json", "shop/palette.json", "icons/star.icon"})
        files->Add(path, *content.assets.Files().Read(path));
    files->Add("dump.json", first.dump(2));
    AssetRef<Template> reread = again.assets.Load<Template>("dump.json");
    ASSERT_TRUE(reread);
    EXPECT_EQ(DumpObject(again.types, reread->Root()), first);

    // Spot checks that the dump holds the values and not just its own shape.
    const Json& ring = first["children"][0];
    EXPECT_EQ(ring["name"], "Ring");
    // Paths lead from the dumped root, the room.
    EXPECT_EQ(ring["components"][0]["fields"]["bodies"], Json::parse(R"(["Ring/North", "Ring/South"])"));
    EXPECT_EQ(ring["components"][0]["fields"]["centre"], "Ring");
    EXPECT_EQ(ring["components"][0]["fields"]["spawn"], "saws/blade.json");
    EXPECT_EQ(first["components"][0]["fields"]["onPressed"][1]["action"], "test.Door.SetOpen(true)");
    // A float 0.8 widened to double is about 0.800000012, so this exact match holds only if the
    // dump writes the short decimal.
    EXPECT_EQ(ring["children"][1]["components"][0]["fields"]["radius"], 0.8);
}

TEST_F(Dump, EveryFieldIsWrittenAndReferencesOutsideAreMarked) {
    // The target "." leads to the file's root A, not to B, which holds the component.
    Add("a.json", R"({"name": "A", "rotation": [0, 90, 0], "children": [
        {"name": "B", "components": [{"type": "test.Spinner", "fields": {"target": ".", "speed": 0.1,
          "tint": "#336699", "tilt": [10, 20, 30], "radius": [[0, 1], [1, 2]]}}]}]})");
    const SceneObject& a = Root("a.json");
    const Json dump = DumpObject(content.types, At(a, "B"));
    const Json& fields = dump["components"][0]["fields"];
    // The file sets 5 of the 16 registered fields, so the other 11 must come from the component's
    // defaults.
    EXPECT_EQ(fields.size(), content.types.Find<Spinner>()->FieldNames().size());
    EXPECT_EQ(fields["target"], Json::parse(R"({"outside": "A"})"));  // the parent is outside the dumped B
    EXPECT_EQ(fields["speed"], 0.1);                                  // floats are written shortest
    EXPECT_EQ(fields["label"], "blade");                              // defaults are written too
    EXPECT_EQ(fields["mode"], "Spin");
    // Keys given as two numbers come back with four: [0, 1] is written as [0, 1, 0, 0].
    EXPECT_EQ(fields["radius"]["keys"], Json::parse("[[0, 1, 0, 0], [1, 2, 0, 0]]"));
    const Json tilt = fields["tilt"];
    // The member is a quaternion, so the three angles are converted on the way in and out and may
    // differ by rounding.
    EXPECT_NEAR(tilt[0].get<double>(), 10.0, 1e-3);
    EXPECT_NEAR(tilt[1].get<double>(), 20.0, 1e-3);
    EXPECT_NEAR(tilt[2].get<double>(), 30.0, 1e-3);
    EXPECT_EQ(DumpObject(content.types, a)["rotation"], Json::parse("[0, 90, 0]"));
}

TEST_F(Dump, AComponentReferenceNamesItsTypeWhenAnotherComesFirst) {
    // Both components on A fit a Door handle, since ExitDoor derives from Door. A bare "." takes
    // the first, so the second needs its type in the path.
    Add("a.json", R"({"name": "A", "components": [{"type": "test.Door"}, {"type": "test.ExitDoor"}],
        "children": [{"name": "R1", "components": [{"type": "test.Ring", "fields": {"gate": "."}}]},
                     {"name": "R2", "components": [{"type": "test.Ring", "fields": {"gate": ".:test.ExitDoor"}}]}]})");
    const Json dump = DumpObject(content.types, Root("a.json"));
    EXPECT_EQ(dump["children"][0]["components"][0]["fields"]["gate"], ".");
    EXPECT_EQ(dump["children"][1]["components"][0]["fields"]["gate"], ".:test.ExitDoor");
}

TEST_F(Dump, DataAssetsDumpTheirFieldsAndReferences) {
    // The content must not be empty, because the test icon loader rejects an empty file.
    Add("icons/i.icon", "i");
    Add("item.json",
        R"({"asset": "test.ItemAsset", "fields": {"item": {"id": "speed", "icon": "icons/i.icon"}}})");
    AssetRef<ItemAsset> item = content.assets.Load<ItemAsset>("item.json");
    ASSERT_TRUE(item);
    // The price is not in the file: 10 is the default of PricedItem, listed beside the fields of
    // its base Item.
    EXPECT_EQ(DumpAsset(content.types, *item), Json::parse(R"({"asset": "test.ItemAsset",
        "fields": {"item": {"id": "speed", "icon": "icons/i.icon", "price": 10}}})"));
}

}  // namespace
}  // namespace contenttest
