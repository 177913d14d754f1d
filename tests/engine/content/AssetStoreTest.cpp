/*
 * Checks how the asset store turns a content path into a shared asset: when a file is read, what
 * is kept, and how errors are stored and logged. The fixture puts a read counter around in-memory
 * files and registers the test types before anything is loaded. Load gives a typed reference or
 * none, while LoadAny gives the untyped asset together with its error list.
 */
#include "engine/content/AssetStore.h"

#include <map>

#include <gtest/gtest.h>

#include "tests/engine/content/TestTypes.h"
#include "engine/content/Content.h"

namespace contenttest {
namespace {

// Counts how often each file is read.
class CountingFiles final : public FileSource {
public:
    // Counts before the lookup, so an attempt to read a file that does not exist counts as well.
    std::optional<std::string> Read(std::string_view path) const override {
        ++reads[std::string(path)];
        return files.Read(path);
    }
    std::vector<std::string> List() const override { return files.List(); }

    MemoryFiles files;
    mutable std::map<std::string, int> reads;
};

class AssetStoreTest : public ::testing::Test {
protected:
    // The ring names the blade three times, once as a field and twice as an instance, so loading
    // the ring alone shows whether the blade is shared.
    AssetStoreTest() {
        RegisterTestTypes(content.types);
        content.assets.SetLogErrors(false);
        files->files.Add("saws/blade.json", R"({"name": "Blade", "components": [{"type": "test.Blade"}]})");
        files->files.Add("saws/ring.json", R"({"name": "Ring",
            "components": [{"type": "test.Ring", "fields": {"spawn": "saws/blade.json"}}],
            "children": [{"instance": "saws/blade.json", "name": "A"}, {"instance": "saws/blade.json", "name": "B"}]})");
    }

    // Must stay above content, whose initializer takes this pointer.
    std::shared_ptr<CountingFiles> files = std::make_shared<CountingFiles>();
    Content content{files};
};

TEST_F(AssetStoreTest, AssetsLoadOnFirstUseAreSharedAndEachFileIsReadOnce) {
    EXPECT_TRUE(files->reads.empty());
    AssetRef<Template> ring = content.assets.Load<Template>("saws/ring.json");
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->Path(), "saws/ring.json");
    // Loading the ring has already brought in the blade, so this comes from the store and must be
    // the very asset that spawn holds.
    AssetRef<Template> blade = content.assets.Load<Template>("saws/blade.json");
    EXPECT_EQ(ring->Root().Find<Ring>()->spawn, blade);
    EXPECT_EQ(content.assets.Load<Template>("saws/ring.json"), ring);
    // Comparing the whole map also shows that no other path was read.
    EXPECT_EQ(files->reads, (std::map<std::string, int>{{"saws/blade.json", 1}, {"saws/ring.json", 1}}));
}

TEST_F(AssetStoreTest, AFailedFileKeepsItsErrorsAndIsNotReadAgain) {
    files->files.Add("bad.json", R"({"name": 5})");
    content.assets.SetLogErrors(true);
    LogCapture log;
    // The echo switch belongs to Log and not to the capture, so it has to be turned back on by
    // hand after the loads.
    Log::SetEcho(false);
    EXPECT_FALSE(content.assets.Load<Template>("bad.json"));
    EXPECT_FALSE(content.assets.Load<Template>("bad.json"));
    Log::SetEcho(true);
    EXPECT_EQ(files->reads["bad.json"], 1);
    EXPECT_EQ(content.assets.LoadAny("bad.json").errors->size(), 1u);
    // The name is a number and cannot be used, so the message calls the object 'bad' after the
    // file's stem. It is logged once although the file was asked for three times.
    EXPECT_EQ(log.Count("bad.json: object 'bad', field 'name': expected a string, got a number 5"), 1);
}

TEST_F(AssetStoreTest, DataAssetsReferToOtherAssetsOfTheirFieldsTypesOrDerivedOnes) {
    files->files.Add("icons/speed.icon", "S");
    files->files.Add("palette.json",
                     R"({"asset": "test.Palette", "fields": {"colors": ["#000000", [1, 1, 1, 0.5]]}})");
    files->files.Add("speed.json", R"({"asset": "test.ItemAsset",
        "fields": {"item": {"id": "speedUp", "icon": "icons/speed.icon", "price": 25}}})");
    files->files.Add("crate.json", R"({"asset": "test.Crate", "fields": {"count": 3}})");
    files->files.Add("shop.json", R"({"asset": "test.Shop",
        "fields": {"goods": ["speed.json", "crate.json"], "palette": "palette.json"}})");
    AssetRef<Shop> shop = content.assets.Load<Shop>("shop.json");
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->goods.size(), 2u);
    EXPECT_EQ(shop->goods[0]->Count(), 1);
    EXPECT_EQ(shop->goods[1]->Count(), 3);
    // The cast is to a reference, so goods of another type would throw and fail the test.
    const auto& item = dynamic_cast<const ItemAsset&>(*shop->goods[0]).item;
    EXPECT_EQ(item.id, "speedUp");
    EXPECT_EQ(item.price, 25);
    EXPECT_EQ(item.icon->text, "S");
    EXPECT_EQ(shop->palette->title, "plain");  // left out: the default
    // A colour written as "#000000" gets alpha 1, while a list of four numbers gives its own
    // alpha.
    EXPECT_EQ(shop->palette->colors, (std::vector<Color>{Color(0, 0, 0, 1), Color(1, 1, 1, 0.5f)}));
}

// The fixture turned off the logging of load errors, yet this one is logged: the blade itself
// loads without errors, and it is the typed Load that reports the mismatch.
TEST_F(AssetStoreTest, LoadingAsTheWrongTypeLogsAndGivesNone) {
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_FALSE(content.assets.Load<Palette>("saws/blade.json"));
    Log::SetEcho(true);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "saws/blade.json: the asset is a Template, not a test.Palette"));
}

TEST_F(AssetStoreTest, PathsThatLeaveContentAndFilesOfNoKnownKindAreRefused) {
    files->files.Add("notes.txt", "not content");
    struct Case {
        const char* path;
        const char* message;
    };
    // The form of the path decides, not where it leads: "./saws/blade.json" names a file that
    // exists and "saws/../x.json" stays inside the folder, yet both are refused.
    const Case cases[] = {
        {"../secret.json", "must be relative to content/"},
        {"/etc/a.json", "must be relative to content/"},
        {"saws\\blade.json", "must be relative to content/"},
        {"./saws/blade.json", "must be relative to content/"},
        {"saws/../x.json", "must be relative to content/"},
        {"", "must be relative to content/"},
        {"notes.txt", "no loader reads '.txt' files"},
        {"missing.json", "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const AssetStore::Result result = content.assets.LoadAny(c.path);
        EXPECT_FALSE(result.asset);
        ASSERT_EQ(result.errors->size(), 1u);
        EXPECT_NE(result.errors->front().message.find(c.message), std::string::npos)
            << result.errors->front().ToString();
    }
}

}  // namespace
}  // namespace contenttest
