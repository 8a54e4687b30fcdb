/*
 * Draws small scenes headlessly and reads pixels back to check what sprites, interface elements
 * and text put on the screen. The fixture sets a camera at z -10 over a 450 by 800 screen, so the
 * world origin is at pixel (225, 400), one unit is 80 pixels and y counts upwards. Tests build
 * objects, call draw and only then read pixels; after a change they draw again. The last test
 * works on a TextRaster directly and needs no scene.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>

#include "../support/HeadlessFixture.h"
#include "Solid.h"
#include "runtime/core/GameObject.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Canvas.h"
#include "runtime/gfx/FontLibrary.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/RectTransform.h"
#include "runtime/gfx/SpriteRenderer.h"
#include "runtime/gfx/Text.h"
#include "runtime/gfx/TextMesh.h"

namespace {

// Pixels read back are 0xRRGGBBAA; the alpha of the surface is not looked at.
std::uint32_t rgb(std::uint32_t pixel) { return pixel & 0xffffff00u; }

class DrawingTest : public HeadlessFixture {
protected:
    DrawingTest() {
        auto& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<rt::Camera>();
        // With black behind everything, an uncovered pixel reads as 0 through rgb().
        camera->backgroundColor = rt::Color::black();
    }
    // Places a sprite one unit wide in a single colour. The scene owns the object, and the
    // returned reference lets a test adjust the renderer.
    rt::SpriteRenderer& sprite(const char* name, std::uint32_t color, rt::Vec3 at, int order = 0) {
        auto& o = scene().createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<rt::SpriteRenderer>();
        r.sprite = solidSprite(color);
        r.sortingOrder = order;
        return r;
    }
    rt::Camera* camera = nullptr;
};

TEST_F(DrawingTest, ASpriteCoversItsWorldSizeAroundItsPosition) {
    sprite("Red", kRed, {0, 0, 0});
    backend.draw();
    EXPECT_EQ(rgb(backend.pixelAt(225, 400)), rgb(kRed));
    // The sprite reaches 40 pixels to each side of the centre, so 38 lies just inside and 42 just
    // outside.
    EXPECT_EQ(rgb(backend.pixelAt(225 + 38, 400 + 38)), rgb(kRed)) << "one unit is 80 pixels wide";
    EXPECT_EQ(rgb(backend.pixelAt(225 + 42, 400)), 0u);
}

TEST_F(DrawingTest, SortingOrderThenDepthDecideWhatIsInFront) {
    sprite("Back", kRed, {0, 0, 0}, 1);
    // Farther from the camera than Back but higher in order, so the order must win over depth.
    sprite("Front", kGreen, {0, 0, 5}, 2);
    backend.draw();
    EXPECT_EQ(rgb(backend.pixelAt(225, 400)), rgb(kGreen));
    // Same order as Front, and z 1 is closer than z 5 to the camera at -10, so depth decides.
    sprite("Near", kBlue, {0, 0, 1}, 2);
    backend.draw();
    EXPECT_EQ(rgb(backend.pixelAt(225, 400)), rgb(kBlue)) << "same order: the nearer one covers";
}

TEST_F(DrawingTest, TintFlipAndBoundsFollowTheRenderer) {
    auto& r = sprite("Tinted", kWhite, {1, 0, 0});
    r.color = {0, 0, 1, 1};
    r.gameObject().transform().setLocalScale({2, 1, 1});
    backend.draw();
    // The centre is at 225 + 80 and the doubled width reaches 80 pixels from there, so 70 is
    // inside only if the scale is applied. White times the blue tint gives pure blue.
    EXPECT_EQ(rgb(backend.pixelAt(225 + 80 + 70, 400)), rgb(kBlue));
    rt::Bounds b = r.bounds();
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-5);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5);
    EXPECT_NEAR(b.center.x, 1.0f, 1e-5);
}

// Squares of a board scaled to the screen have edges between pixels; drawn edge by edge
// they must still meet, upright and turned half a turn (a flipped board).
TEST_F(DrawingTest, NeighbouringSpritesMeetWithoutSeamOrOverlapAtFractionalPixels) {
    const float side = 0.3137f;  // 25.1 pixels
    const float first = -1.2345f;
    for (float turn : {0.0f, 180.0f}) {
        auto& row = scene().createObject("Row");
        row.transform().setLocalEulerAngles({0, 0, turn});
        for (int i = 0; i < 8; ++i) {
            auto& o = scene().createObject("Cell", &row.transform());
            // The half shifts from a cell's left edge to its centre, so cell i spans first + side
            // * i to one side further.
            o.transform().setLocalPosition({first + side * (static_cast<float>(i) + 0.5f), 0, 0});
            o.transform().setLocalScale({side, side, 1});
            o.addComponent<rt::SpriteRenderer>().sprite = solidSprite(i % 2 ? kGreen : kRed);
        }
        backend.draw();
        // Every cell covers the pixels between its rounded edges, and only those.
        for (int i = 0; i < 8; ++i) {
            const float a = first + side * static_cast<float>(i), b = a + side;
            // Half a turn about z maps x to -x, so the span a to b shows up as -b to -a, with the
            // ends swapped.
            const float from = turn == 0 ? a : -b, to = turn == 0 ? b : -a;
            // Rounds the edge to the nearest pixel. Unturned cell 0 runs from 126.24 to 151.34 and
            // so covers pixels 126 to 150; cell 1 computes the same shared edge and starts at 151.
            const int left = static_cast<int>(std::floor(225 + from * 80 + 0.5f));
            const int right = static_cast<int>(std::floor(225 + to * 80 + 0.5f));
            const std::uint32_t colour = rgb(i % 2 ? kGreen : kRed);
            // right is excluded, as it is the first pixel of the neighbour.
            for (int x = left; x < right; ++x) {
                ASSERT_EQ(rgb(backend.pixelAt(x, 400)), colour) << "turn " << turn << " cell " << i << " x " << x;
            }
        }
        // Removed at once, so the row does not remain in the picture drawn for the next turn.
        row.destroyImmediate();
    }
}

// Art is drawn larger than it is shown; picking the nearest texel would leave stair steps
// along every outline, so texels are blended.
TEST_F(DrawingTest, ASpriteDrawnSmallerThanItsTextureIsFiltered) {
    std::vector<std::uint32_t> stripes(100 * 100);
    // The width of 100 is even, so each row starts with the same colour and the texels form
    // vertical stripes.
    for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = i % 2 ? kWhite : 0x000000ffu;
    auto& o = scene().createObject("Stripes");
    o.transform().setLocalScale({0.3f, 0.3f, 1});  // 100 texels on 24 pixels
    o.addComponent<rt::SpriteRenderer>().sprite = rt::Sprite::of(rt::Texture::fromPixels(100, 100, stripes), 100);
    backend.draw();
    int blended = 0;
    // Stays within the 24 pixels the sprite covers, about 213 to 237.
    for (int x = 215; x < 235; ++x) {
        // Red is the top byte. The texels are only black or white, so red alone tells the
        // brightness, and nearest picking would give just 0 or 255.
        const std::uint32_t red = backend.pixelAt(x, 400) >> 24;
        blended += red > 40 && red < 215 ? 1 : 0;
    }
    EXPECT_GT(blended, 8) << "grey where black and white texels meet";
}

TEST_F(DrawingTest, HalfAndHalfTextureIsMirroredByFlipX) {
    std::vector<std::uint32_t> px(4 * 2);
    for (int y = 0; y < 2; ++y) {
        px[y * 4 + 0] = px[y * 4 + 1] = kRed;
        px[y * 4 + 2] = px[y * 4 + 3] = kGreen;
    }
    auto& o = scene().createObject("Halves");
    auto& r = o.addComponent<rt::SpriteRenderer>();
    // 4 texels at 2 per unit make 2 units, or 160 pixels, so 40 pixels left of the centre is the
    // middle of the left half.
    r.sprite = rt::Sprite::of(rt::Texture::fromPixels(4, 2, px), 2);
    backend.draw();
    EXPECT_EQ(rgb(backend.pixelAt(225 - 40, 400)), rgb(kRed));
    r.flipX = true;
    backend.draw();
    EXPECT_EQ(rgb(backend.pixelAt(225 - 40, 400)), rgb(kGreen));
}

TEST_F(DrawingTest, TheInterfaceLayerIsDrawnAboveTheWorld) {
    // The high sorting order shows that no order among world sprites lifts them above the
    // interface.
    sprite("World", kRed, {0, 0, 0}, 100);
    auto& canvas = scene().createObject("Canvas");
    canvas.addComponent<rt::Canvas>();
    auto& panel = scene().createObject("Panel", &canvas.transform());
    panel.addComponent<rt::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {20, 20});
    panel.addComponent<rt::Image>().color = {0, 1, 0, 1};
    backend.draw();
    EXPECT_EQ(rgb(backend.pixelAt(225, 400)), rgb(kGreen));
    // 30 pixels from the centre is outside the small panel but within the sprite's 40, so the
    // world still shows around the interface.
    EXPECT_EQ(rgb(backend.pixelAt(225 + 30, 400)), rgb(kRed));
}

TEST_F(DrawingTest, TextIsDrawnWithTheSystemFont) {
    ASSERT_FALSE(rt::FontLibrary::findFontFile("DejaVuSans.ttf").empty()) << "fonts-dejavu-core is needed";
    auto& canvas = scene().createObject("Canvas");
    canvas.addComponent<rt::Canvas>();
    auto& label = scene().createObject("Label", &canvas.transform());
    label.addComponent<rt::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {300, 100});
    auto& text = label.addComponent<rt::Text>();
    text.text = "WWWW";
    text.fontSize = 60;
    backend.draw();
    int lit = 0;
    // Scans the middle row across the rectangle's 300 pixels, 225 - 150 to 225 + 150. Only fully
    // white pixels count, so blended glyph edges are left out and the limit is low.
    for (int x = 75; x < 375; ++x) lit += rgb(backend.pixelAt(x, 400)) == rgb(kWhite) ? 1 : 0;
    EXPECT_GT(lit, 20);
    EXPECT_EQ(rgb(backend.pixelAt(80, 400)), 0u) << "centred, the left end of the rectangle stays empty";
}

TEST_F(DrawingTest, WorldTextIsDrawnAtItsObject) {
    auto& o = scene().createObject("Label");
    o.transform().setPosition({0, 2, 0});
    auto& t = o.addComponent<rt::TextMesh>();
    t.text = "MMM";
    t.size = 1;
    backend.draw();
    int lit = 0;
    // Two units up are 160 pixels above the centre row.
    for (int x = 150; x < 300; ++x) lit += rgb(backend.pixelAt(x, 400 + 160)) == rgb(kWhite) ? 1 : 0;
    EXPECT_GT(lit, 10);
}

TEST_F(DrawingTest, AScreenshotIsAPngOfTheScreen) {
    sprite("Red", kRed, {0, 0, 0});
    std::string path = (scratchFolder() / "shot.png").string();
    ASSERT_TRUE(backend.saveScreenshot(path));
    // Decoding the file again proves that it is a readable image; the surface returned belongs to
    // the caller and is freed below.
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 450);
    EXPECT_EQ(s->h, 800);
    SDL_FreeSurface(s);
}

TEST_F(DrawingTest, ATextIsRasterisedAgainOnlyWhenItChanges) {
    rt::TextRaster raster;
    rt::Texture* a = raster.update("Your Turn", rt::FontStyle::Regular, 20, 0, rt::TextAlign::Left);
    ASSERT_NE(a, nullptr);
    // Read now, because a later update may replace the texture that a points to.
    int smallHeight = a->height();
    // The same pointer for the same arguments means the earlier raster was reused.
    EXPECT_EQ(raster.update("Your Turn", rt::FontStyle::Regular, 20, 0, rt::TextAlign::Left), a);
    rt::Texture* b = raster.update("Your Turn", rt::FontStyle::Regular, 40, 0, rt::TextAlign::Left);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->height(), smallHeight);
    // Empty text has no texture, so a caller has to expect null.
    EXPECT_EQ(raster.update("", rt::FontStyle::Regular, 40, 0, rt::TextAlign::Left), nullptr);
}

}  // namespace
