#include "engine/render/sprites/Atlas.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Atlas, ALargePictureKeepsAPageToItselfSoThatSmallOnesStayTogether) {
    Atlas atlas;
    auto add = [&atlas, item = 0u](int size) mutable {
        return atlas.Add({.source = 1, .item = item++}, Bitmap(Vec2i(size))).page;
    };
    const std::uint32_t first = add(100);
    const std::uint32_t large = add(Atlas::PageSize * 3 / 4);
    EXPECT_NE(large, first);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(add(100), first) << "picture " << i << " joined the large one";
    EXPECT_EQ(atlas.GetPageCount(), 2u);
}

} // namespace
} // namespace Engine
