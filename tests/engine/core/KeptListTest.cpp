/*
 * Checks that KeptList lends out empty lists that reuse storage from earlier loans. A loan ends
 * with the scope of the object that Lend returned, and loans may nest.
 */
#include "engine/core/KeptList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeptList, TheNextLoanGetsTheStorageOfTheLastEmptied) {
    KeptList<int> kept;
    const int* storage = nullptr;
    {
        auto list = kept.Lend();
        for (int i = 0; i < 100; ++i) list->push_back(i);
        // Kept for comparison only; it is not followed after the loan ends.
        storage = list->data();
    }
    auto list = kept.Lend();
    EXPECT_TRUE(list->empty());
    EXPECT_GE(list->capacity(), 100u);
    EXPECT_EQ(list->data(), storage);
}

TEST(KeptList, ANestedLoanHasAListOfItsOwnAndTheBiggerStorageIsKept) {
    KeptList<int> kept;
    {
        auto outer = kept.Lend();
        outer->assign({1, 2, 3});
        {
            // Goes back before the outer list, whose smaller storage must not replace this one.
            auto inner = kept.Lend();
            EXPECT_TRUE(inner->empty());
            for (int i = 0; i < 50; ++i) inner->push_back(i);
        }
        // The nested call's items never show in the outer list.
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
    }
    auto again = kept.Lend();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 50u);
}

}  // namespace
}  // namespace engine
