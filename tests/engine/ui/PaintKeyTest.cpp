/*
 * Checks a byte record that tells whether a series of values is the same as last time. Add appends
 * while a key is being written; after BeginCheck the same calls compare against the stored bytes
 * instead. SoFarSame answers during a check and Matches at its end, and Clear goes back to
 * writing.
 */
#include "engine/ui/PaintKey.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

namespace engine {
namespace {

// Used for writing and for checking alike, since both must add the same values in the same order.
void WriteThree(PaintKey& key, int a, float b, glm::vec2 c) {
    key.Add(a);
    key.Add(b);
    key.Add(c);
}

TEST(PaintKey, ACheckWithTheSameValuesMatchesAndLeavesTheKeyAsItWas) {
    PaintKey key;
    WriteThree(key, 3, 0.5f, {1, 2});
    PaintKey copy;
    WriteThree(copy, 3, 0.5f, {1, 2});
    for (int round = 0; round < 2; ++round) {  // a matched key can be checked again
        key.BeginCheck();
        WriteThree(key, 3, 0.5f, {1, 2});
        EXPECT_TRUE(key.SoFarSame());
        EXPECT_TRUE(key.Matches());
        EXPECT_TRUE(key == copy);
    }
}

// SoFarSame and Matches differ when a check stops early: what was added agrees, but stored bytes
// are left over. One extra byte past the end fails both.
TEST(PaintKey, ACheckFailsOnAnyDifferenceInValueOrLength) {
    struct Case {
        std::string name;
        std::function<void(PaintKey&)> write;
        bool soFarSame;
    };
    const std::vector<Case> cases = {
        {"first value",
         [](PaintKey& k) {
             WriteThree(k, 4, 0.5f, {1, 2});
         },
         false},
        {"last value",
         [](PaintKey& k) {
             WriteThree(k, 3, 0.5f, {1, 2.5f});
         },
         false},
        {"fewer values",
         [](PaintKey& k) {
             k.Add(3);
             k.Add(0.5f);
         },
         true},
        {"more values",
         [](PaintKey& k) {
             WriteThree(k, 3, 0.5f, {1, 2});
             k.Add(uint8_t{0});
         },
         false},
        {"another type of the same size",
         [](PaintKey& k) {
             // An unsigned 3 has the same bytes as the int 3.
             k.Add(3u);
             k.Add(0.5f);
             k.Add(glm::vec2(1, 2));
         },
         true},
    };
    for (const Case& c : cases) {
        PaintKey key;
        WriteThree(key, 3, 0.5f, {1, 2});
        key.BeginCheck();
        c.write(key);
        EXPECT_EQ(key.SoFarSame(), c.soFarSame) << c.name;
        // The same bytes from another type match: the key compares bytes, as a written one would.
        EXPECT_EQ(key.Matches(), c.name == "another type of the same size") << c.name;
    }
}

TEST(PaintKey, ClearAfterAFailedCheckWritesANewKey) {
    PaintKey key;
    WriteThree(key, 3, 0.5f, {1, 2});
    key.BeginCheck();
    key.Add(9);
    ASSERT_FALSE(key.SoFarSame());
    // Without this, the adds below would still be compared with the old values.
    key.Clear();
    WriteThree(key, 9, 0.25f, {0, 0});
    PaintKey expected;
    WriteThree(expected, 9, 0.25f, {0, 0});
    EXPECT_TRUE(key == expected);
    key.BeginCheck();
    WriteThree(key, 9, 0.25f, {0, 0});
    EXPECT_TRUE(key.Matches());
}

}  // namespace
}  // namespace engine
