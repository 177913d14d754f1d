/*
 * Builds images on a test canvas, runs frames and checks the quads the UI hands to the renderer:
 * corner positions, texture coordinates, and the texture of each draw command. A test sets
 * properties, runs at least one frame so that they are painted, and then reads ui.Quads(); the
 * helpers below reduce that vertex list to an area and a bounding box. Sizes are given in canvas
 * units but checked in screen pixels, which are half as many. Icons and textures are checked too,
 * including which one wins when both are set.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

class ImageDrawing : public UiFixture {
protected:
    // An image at the screen's top-left corner, `size` in canvas units (half that in pixels).
    Image& MakeImage(glm::vec2 size) {
        SceneObject& object = MakeBox(canvas, "Image", {0, 0}, size);
        return object.Add<Image>();
    }

    // Four vertices in a row make one quad, with corners 0 and 2 opposite each other. The bound i
    // + 3 keeps the loop from reading past the end if the list is not a multiple of four.
    std::vector<std::array<glm::vec2, 4>> Quads() const {
        std::vector<std::array<glm::vec2, 4>> quads;
        const auto& v = ui.Quads().vertices;
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            quads.push_back({v[i].position, v[i + 1].position, v[i + 2].position, v[i + 3].position});
        return quads;
    }
    // Adds up the area of each quad on its own, so overlapping quads would count twice and show up
    // as too large a total. The absolute value makes the winding direction irrelevant.
    float Area() const {
        float total = 0.0f;
        for (const auto& q : Quads()) {
            float twice = 0.0f;  // shoelace; a triangle repeats its last corner
            // For corners (0,0), (100,0), (100,50), (0,50) the terms are 0, 5000, 5000 and 0, so
            // twice the area is 10000 and the quad counts 5000. A repeated corner adds x*y - x*y =
            // 0, which is why triangles need no special case.
            for (int i = 0; i < 4; ++i) twice += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
            total += std::abs(twice) * 0.5f;
        }
        return total;
    }
    Rect2D Bounds() const {
        // Starts inside out so that the first corner replaces both ends. With no quads it stays
        // that way and cannot equal a real rectangle.
        Rect2D box{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const auto& q : Quads())
            for (glm::vec2 p : q) {
                box.min = glm::min(box.min, p);
                box.max = glm::max(box.max, p);
            }
        return box;
    }

    // Made while the fixture is constructed, after the UiFixture base it depends on, so it exists
    // before a test calls MakeImage.
    SceneObject& canvas = MakeCanvas();
};

TEST_F(ImageDrawing, LinearFillsCutTheRectangleFromTheirStart) {
    Image& image = MakeImage({200, 100});  // 100 × 50 pixels
    struct Case {
        FillMethod method;
        bool reverse;
        Rect2D expected;
    };
    // A quarter of the 100-pixel width is 25, and a quarter of the 50-pixel height is 12.5. Screen
    // y grows downwards, so a fill from the bottom covers 50 - 12.5 = 37.5 to 50.
    const Case cases[] = {
        {FillMethod::Horizontal, false, {{0, 0}, {25, 50}}},
        {FillMethod::Horizontal, true, {{75, 0}, {100, 50}}},
        {FillMethod::Vertical, false, {{0, 37.5f}, {100, 50}}},  // from the bottom
        {FillMethod::Vertical, true, {{0, 0}, {100, 12.5f}}},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetReverseFill(c.reverse);
        image.SetFillAmount(0.25f);
        runner.RunFrames(1);
        ASSERT_EQ(Quads().size(), 1u);
        ExpectRectNear(Bounds(), c.expected);
    }
    // An empty fill gives no quad at all, not one of zero width.
    image.SetFillAmount(0.0f);
    runner.RunFrames(1);
    EXPECT_TRUE(Quads().empty());
    // The setter itself limits the amount to 1, so the value can be read back without running a
    // frame.
    image.SetFillAmount(7.0f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
}

TEST_F(ImageDrawing, RadialFillsTurnClockwiseFromTheTop) {
    Image& image = MakeImage({200, 200});  // 100 × 100 pixels, centre (50, 50)
    image.SetFillMethod(FillMethod::Radial);
    struct Case {
        float amount;
        bool reverse;
        float area;
        Rect2D bounds;
    };
    // An eighth of a turn reaches the corner (100, 0), leaving the triangle (50,50), (50,0),
    // (100,0) of area 50 * 50 / 2 = 1250. At 0.875 only the matching triangle at the top left is
    // missing: 10000 - 1250 = 8750, while the bounds still span the whole image.
    const Case cases[] = {
        {0.125f, false, 1250, {{50, 0}, {100, 50}}},
        {0.25f, false, 2500, {{50, 0}, {100, 50}}},  // the top-right quarter
        {0.25f, true, 2500, {{0, 0}, {50, 50}}},     // anticlockwise: the top-left quarter
        {0.5f, false, 5000, {{50, 0}, {100, 100}}},
        {0.875f, false, 8750, {{0, 0}, {100, 100}}},
        {1.0f, false, 10000, {{0, 0}, {100, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << (c.reverse ? " reversed" : ""));
        image.SetFillAmount(c.amount);
        image.SetReverseFill(c.reverse);
        runner.RunFrames(1);
        // Both checks are needed: the bounds are the same for an eighth and a quarter, and the
        // area is the same for a quarter on either side.
        EXPECT_NEAR(Area(), c.area, 0.5f);
        ExpectRectNear(Bounds(), c.bounds, 1e-2f);
    }
}

TEST_F(ImageDrawing, RoundedPlatesAreNinePiecesOfTheDisc) {
    Image& image = MakeImage({400, 200});
    // 40 canvas units are 20 pixels, so the top-left piece ends at (20, 20). Three columns by
    // three rows give the nine quads.
    image.SetCornerRadius(40);
    runner.RunFrames(1);
    ASSERT_EQ(Quads().size(), 9u);
    ExpectRectNear(Bounds(), {{0, 0}, {200, 100}});
    // The top-left piece shows the disc's top-left quarter.
    const Sprite disc = ui.Disc();
    const auto& v = ui.Quads().vertices;
    EXPECT_EQ(v[0].uv, disc.uvMin);
    EXPECT_EQ(v[2].uv, (disc.uvMin + disc.uvMax) * 0.5f);
    EXPECT_EQ(v[2].position, glm::vec2(20, 20));
    EXPECT_EQ(ui.Quads().commands[0].texture, disc.texture);

    // A radius past half the short side gives round ends: no middle row.
    image.SetCornerRadius(1000);
    runner.RunFrames(1);
    EXPECT_EQ(Quads().size(), 6u);
    ExpectRectNear(Bounds(), {{0, 0}, {200, 100}});
}

TEST_F(ImageDrawing, ASpriteShowsItsPartOfTheTexture) {
    Image& icon = MakeImage({100, 100});
    // Texture 42, the two corners of its part in texture coordinates, and false for a texture that
    // is not alpha only. The first corner must land on vertex 0 and the second on vertex 2.
    icon.SetSprite({42, {0.5f, 0.0f}, {1.0f, 0.5f}, false});
    runner.RunFrames(1);
    const auto& q = ui.Quads();
    ASSERT_EQ(q.commands.size(), 1u);
    EXPECT_EQ(q.commands[0].texture, 42u);
    EXPECT_FALSE(q.commands[0].alphaTexture);
    EXPECT_EQ(q.vertices[0].uv, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(q.vertices[2].uv, glm::vec2(1.0f, 0.5f));
}

TEST_F(ImageDrawing, AnIconFromContentShowsWhenCodeSetNoSprite) {
    Image& image = MakeImage({100, 100});
    image.SetIcon(AssetRef<Icon>(std::make_shared<Icon>(1, 1, std::vector<uint8_t>{255, 255, 255, 255})));
    runner.RunFrames(1);
    // The count doubles as the id of the newest texture, since the test store's ids start at 1.
    // The ASSERT guards the back() call that follows.
    const std::size_t made = textures.textures.size();
    ASSERT_GE(made, 1u);
    EXPECT_EQ(textures.textures.back().channels, 4) << "the icon's pixels went to the store";
    ASSERT_EQ(ui.Quads().commands.size(), 1u);
    EXPECT_EQ(ui.Quads().commands[0].texture, static_cast<TextureId>(made));
    runner.RunFrames(2);
    EXPECT_EQ(textures.textures.size(), made) << "made once";

    image.SetSprite({42, {0.0f, 0.0f}, {1.0f, 1.0f}, false});
    runner.RunFrames(1);
    EXPECT_EQ(ui.Quads().commands[0].texture, 42u) << "a sprite set by code comes first";
}

TEST_F(ImageDrawing, ATextureRectanglePastTheEdgeRepeatsTheTexture) {
    SceneObject& scroller = MakeBox(canvas, "Scroll", {0, 0}, {100, 200});  // 50 × 100 pixels
    TextureImage& raw = scroller.Add<TextureImage>();
    raw.SetTexture(7);
    // Position first, then size. The whole repeats drop out, so v runs from 0.75 to 1 over the
    // first 25 of the 100 pixels, then from 0 to 0.75 over the remaining 75.
    raw.SetUvRect({0.0f, 2.75f, 1.0f, 1.0f});  // scrolled on by two and three quarter repeats
    runner.RunFrames(1);
    // A reference to the UI's own list, so after a later frame it shows the new quads without
    // being fetched again.
    const auto& q = ui.Quads();
    ASSERT_EQ(q.vertices.size(), 8u);
    EXPECT_EQ(q.commands[0].texture, 7u);
    // The last quarter of the texture on top, then its first three quarters.
    EXPECT_EQ(q.vertices[0].uv, glm::vec2(0.0f, 0.75f));
    EXPECT_EQ(q.vertices[2].uv, glm::vec2(1.0f, 1.0f));
    EXPECT_NEAR(q.vertices[2].position.y, 25.0f, 1e-4f);
    EXPECT_EQ(q.vertices[4].uv, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(q.vertices[6].uv, glm::vec2(1.0f, 0.75f));
    EXPECT_NEAR(q.vertices[6].position.y, 100.0f, 1e-4f);

    raw.SetUvRect({0.25f, 0.25f, 0.5f, 0.5f});  // inside one repeat: one quad
    runner.RunFrames(1);
    ASSERT_EQ(q.vertices.size(), 4u);
    EXPECT_EQ(q.vertices[0].uv, glm::vec2(0.25f));
    EXPECT_EQ(q.vertices[2].uv, glm::vec2(0.75f));
}

TEST_F(ImageDrawing, ATextureImageShowsItsIconFromContentUntilCodeSetsATexture) {
    SceneObject& scroller = MakeBox(canvas, "Scroll", {0, 0}, {100, 200});
    TextureImage& raw = scroller.Add<TextureImage>();
    raw.SetIcon(AssetRef<Icon>(std::make_shared<Icon>(1, 1, std::vector<uint8_t>{255, 255, 255, 255})));
    // Starting halfway down with a full repeat of height crosses the edge at 1, so the image is
    // split into two quads of four vertices.
    raw.SetUvRect({0.0f, 0.5f, 1.0f, 1.0f});
    runner.RunFrames(1);
    const std::size_t made = textures.textures.size();
    ASSERT_GE(made, 1u);
    const auto& q = ui.Quads();
    ASSERT_EQ(q.commands.size(), 1u);
    EXPECT_EQ(q.commands[0].texture, static_cast<TextureId>(made)) << "the icon's texture";
    EXPECT_EQ(q.vertices.size(), 8u) << "past the edge it repeats like any texture";
    // The icon stays set; a texture given by code simply takes its place from the next frame.
    raw.SetTexture(9);
    runner.RunFrames(1);
    EXPECT_EQ(q.commands[0].texture, 9u);
}

}  // namespace
}  // namespace engine::testing
