/*
 * Checks the toolbox's random picks, list edits and pooled containers. Several picks accept a
 * random source, so a fixed draw lets the expected result be worked out by hand. Within a test the
 * same list or buffer is carried from check to check, so the order of the checks matters.
 */
#include "../CoreTest.h"
#include "core/toolbox/collections/ListExtensions.h"

namespace {

/// Always draws the same.
struct FixedDraw {
    double draw;
    double NextDouble() const { return draw; }
    int Next(int max) const { return static_cast<int>(draw * max); }
};

TEST(RandomChoiceTest, WeightedPicksGiveTiesToTheEarlier) {
    struct Case {
        std::vector<float> weights;
        double draw;
        std::size_t picked;
    };
    // The draw is scaled by the sum of the weights, and the first index whose running sum reaches
    // it wins: 0.25 of 4 is 1, a tie that goes to index 0, while 0.3 gives 1.2 and so index 1. The
    // last row draws so close to 1 that rounding must not push the pick past the end.
    for (const auto& [weights, draw, picked] : std::vector<Case>{{{1, 3}, 0.25, 0},
                                                                 {{1, 3}, 0.3, 1},
                                                                 {{0, 0, 0}, 0.7, 0},
                                                                 {{2, 0}, 0.9999, 0},
                                                                 {{0, 5}, 0, 0},
                                                                 {{0.1f, 0.2f}, 0.99999999999, 1}}) {
        FixedDraw random{draw};
        EXPECT_EQ(ListExtensions::GetWeightedRandomIndex(weights, std::identity{}, random), picked) << draw;

        OrderedMap<std::size_t, float> byIndex;
        for (const float weight : weights)
            byIndex.Set(byIndex.size(), weight);
        EXPECT_EQ(DictionaryExtensions::GetWeightedRandomKey(byIndex, random), picked) << draw;
    }
}

TEST(RandomChoiceTest, PopsRemoveAndEmptyOrOverflowingPicksThrow) {
    FixedDraw random{0.5};
    std::vector list{10, 20, 30};
    EXPECT_EQ(ListExtensions::PopRandomElement(list, random), 20);
    // Of 10 and 30, weighted by their own values, half the sum is 20, which lies past the first
    // 10.
    EXPECT_EQ(ListExtensions::PopWeightedRandomElement(list, std::identity{}, random), 30);
    EXPECT_THAT(list, ElementsAre(10));

    list.clear();
    EXPECT_THROW(ListExtensions::GetRandomElement(list), std::out_of_range);
    EXPECT_THROW(ListExtensions::GetWeightedRandomElement(list, std::identity{}), std::out_of_range);
    EXPECT_THROW(DictionaryExtensions::GetRandomValue(std::map<int, int>{}), std::out_of_range);
    // INT_MAX + 1 does not fit an int sum, which must throw rather than wrap.
    EXPECT_THROW(DictionaryExtensions::GetWeightedRandomKey(std::map<int, int>{{1, INT_MAX}, {2, 1}}),
                 std::overflow_error);
}

TEST(ListExtensionsTest, AddsAndSwapsOnlyWhatItMay) {
    // Equal values at distinct addresses: the list compares the pointers, not what they point to.
    const int a = 0, b = 0, c = 0;
    std::vector<const int*> list{&a};
    EXPECT_FALSE(ListExtensions::AddUniqueIfNotNull(list, &a));
    EXPECT_FALSE(ListExtensions::AddIfNotNull(list, nullptr));
    EXPECT_TRUE(ListExtensions::AddUniqueIfNotNull(list, &b));

    EXPECT_THAT([&] { ListExtensions::SwapElements(list, &a, &c); },
                ThrowsMessage<std::out_of_range>("toElement is not in the list"));
    EXPECT_THROW(ListExtensions::SwapElementsAt(list, 0, -1), std::out_of_range);
    ListExtensions::SwapElements(list, &b, &a);
    EXPECT_THAT(list, ElementsAre(&b, &a));
}

TEST(CollectionPoolsTest, MemoryIsReusedButNeverShared) {
    const short* memory = nullptr;
    {
        const auto first = ListPool::Get(std::array<short, 3>{3, 1, 2});
        const auto second = ListPool::Get(std::array<short, 1>{4});
        EXPECT_THAT(first, ElementsAre(3, 1, 2));
        // Locals die in reverse order, so this buffer goes back last and is the next one handed
        // out.
        memory = first.data();
        StackPool::Get<int>().push(1);
    }
    const auto again = ListPool::Get<short>();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), memory);
    // The buffer is still held by `again`, so a further request must get another one.
    EXPECT_NE(ListPool::Get<short>().data(), memory);
    EXPECT_TRUE(StackPool::Get<int>().empty());

    EXPECT_EQ(HashSetPool::Get(std::array{1, 1, 2}).size(), 2U);
    EXPECT_THROW(std::ignore = DictionaryPool::Get(std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}),
                 std::invalid_argument);
}

} // namespace
