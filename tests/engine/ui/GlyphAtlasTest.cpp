/*
 * Checks which part of a glyph atlas reaches the texture store on each sync. Blocks of ink are
 * allocated and written while the fixture keeps its own bounding box of them; a sync should then
 * send that box in one update and leave the store's texels equal to the atlas. The fixture syncs
 * once on construction, so the tests start with a complete texture and count only the updates
 * after it.
 */
#include "engine/ui/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// An atlas whose texture the fake store holds, with glyph-sized blocks of ink to write into it.
class GlyphAtlasUpload : public ::testing::Test {
protected:
    // Creates the texture at once; Texture() reads entry 0 of the store and would throw before
    // this sync.
    GlyphAtlasUpload() { atlas.Sync(&store); }

    const FakeTextureStore::Texture& Texture() const { return store.textures.at(0); }

    // A block whose neighbouring texels differ, so a copy shifted by a row or a column shows; its
    // rectangle joins Written().
    void WriteBlock(int width, int height) {
        glm::ivec2 at;
        ASSERT_TRUE(atlas.Allocate(width, height, at));
        std::vector<uint8_t> ink(static_cast<std::size_t>(width) * height);
        // Values run from 1 to 254, so ink is never 0. The first block starts 1, 8, 15; the second
        // starts at 32, so equal-sized blocks differ too.
        for (std::size_t i = 0; i < ink.size(); ++i)
            ink[i] = static_cast<uint8_t>(1 + (i * 7 + blocks * 31) % 254);
        atlas.Write(at, width, height, ink.data());
        ++blocks;
        writtenMin = glm::min(writtenMin, at);
        writtenMax = glm::max(writtenMax, at + glm::ivec2(width, height));
    }
    TextureRegion Written() const {
        return {writtenMin.x, writtenMin.y, writtenMax.x - writtenMin.x, writtenMax.y - writtenMin.y};
    }
    // An inside-out box stands for "nothing written": with the minimum at the atlas size and the
    // maximum at 0, the next block sets both corners by itself.
    void ForgetWritten() {
        writtenMin = glm::ivec2(GlyphAtlas::Size);
        writtenMax = glm::ivec2(0);
    }

    void ExpectStoreHoldsTheAtlas() const { EXPECT_EQ(StaleAtlasTexels(Texture(), atlas), 0); }

    FakeTextureStore store;
    GlyphAtlas atlas;
    int blocks = 0;
    glm::ivec2 writtenMin{GlyphAtlas::Size}, writtenMax{0};
};

void ExpectRegion(const TextureRegion& actual, const TextureRegion& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

TEST_F(GlyphAtlasUpload, TheFirstSyncMakesTheWholeTextureAndANewSyncWithoutGlyphsSendsNothing) {
    ASSERT_EQ(store.textures.size(), 1u);
    // The fake store's ids start at 1, so the texture at index 0 has id 1.
    EXPECT_EQ(atlas.Texture(), 1u);
    EXPECT_EQ(Texture().width, GlyphAtlas::Size);
    EXPECT_EQ(Texture().channels, 1);
    EXPECT_FALSE(atlas.Dirty());
    for (int frame = 0; frame < 3; ++frame) atlas.Sync(&store);
    EXPECT_EQ(Texture().updates, 0);
    ExpectStoreHoldsTheAtlas();
}

struct BlockCase {
    const char* what;
    std::vector<glm::ivec2> sizes;  // written between two syncs
};
// Found by googletest through the argument's namespace, so a failure prints the case's name and
// not its raw bytes.
void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.what;
}

class GlyphAtlasBlocks : public GlyphAtlasUpload, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(GlyphAtlasBlocks, OneSyncSendsOnlyTheRectangleAroundWhatWasWrittenInOneUpdate) {
    for (const glm::ivec2 size : GetParam().sizes) WriteBlock(size.x, size.y);
    EXPECT_TRUE(atlas.Dirty());
    atlas.Sync(&store);
    ASSERT_EQ(Texture().updates, 1) << "one update however many glyphs";
    // The box may include texels nobody wrote: with two shelves it spans the full first one, 28 *
    // 70 = 1960 texels wide, and so also the unused space beside the 12 blocks of the second.
    ExpectRegion(Texture().regions[0], Written());
    const TextureRegion& sent = Texture().regions[0];
    EXPECT_LT(static_cast<long>(sent.width) * sent.height,
              static_cast<long>(GlyphAtlas::Size) * GlyphAtlas::Size / 8)
        << "far less than the whole texture";
    ExpectStoreHoldsTheAtlas();
    atlas.Sync(&store);
    EXPECT_EQ(Texture().updates, 1) << "nothing new, nothing sent";
}

// The last argument turns each case's text into part of the test's name, so these texts must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Blocks, GlyphAtlasBlocks,
    ::testing::Values(BlockCase{"OneGlyph", {{12, 17}}}, BlockCase{"ASingleTexel", {{1, 1}}},
                      BlockCase{"UnevenHeightsOnOneShelf", {{30, 40}, {25, 12}, {40, 55}}},
                      // 28 blocks 70 wide fill a shelf; the other 12 start the next one.
                      BlockCase{"AcrossTwoShelves", std::vector<glm::ivec2>(40, glm::ivec2(70, 48))},
                      BlockCase{"AsFarRightAsAShelfGoes", {{2000, 10}, {46, 20}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GlyphAtlasUpload, EachSyncSendsOnlyWhatWasWrittenSinceThePreviousOne) {
    WriteBlock(20, 30);
    WriteBlock(20, 30);
    atlas.Sync(&store);
    const TextureRegion first = Written();
    // From here the box covers only the third block, matching what the second sync should send;
    // the box of the first two is kept in first.
    ForgetWritten();
    WriteBlock(16, 10);
    atlas.Sync(&store);
    ASSERT_EQ(Texture().updates, 2);
    ExpectRegion(Texture().regions[0], first);
    ExpectRegion(Texture().regions[1], Written());
    EXPECT_GE(Texture().regions[1].x, first.x + first.width) << "the earlier glyphs are not sent again";
    ExpectStoreHoldsTheAtlas();
}

TEST_F(GlyphAtlasUpload, WithoutAStoreWritesWaitForTheNextSyncThatHasOne) {
    WriteBlock(10, 10);
    // A sync without a store must keep the pending area. The box is not reset between the two
    // writes, so the region sent later has to cover both blocks, not just the second.
    atlas.Sync(nullptr);
    WriteBlock(10, 10);
    EXPECT_EQ(Texture().updates, 0);
    atlas.Sync(&store);
    ASSERT_EQ(Texture().updates, 1);
    ExpectRegion(Texture().regions[0], Written());
    ExpectStoreHoldsTheAtlas();
}

TEST_F(GlyphAtlasUpload, AnEmptyWriteChangesNothing) {
    // The width of 0 makes the block empty although its height is 5, so the null pixels must not
    // be read. The constructor's sync left the atlas clean, so a dirty flag here could come only
    // from this write.
    atlas.Write({0, 200}, 0, 5, nullptr);
    EXPECT_FALSE(atlas.Dirty());
    atlas.Sync(&store);
    EXPECT_EQ(Texture().updates, 0);
}

}  // namespace
}  // namespace engine::testing
