/*
 * Draws small scenes into an offscreen window and reads back single pixels to see what the
 * renderer did. The fixture sets up a stage, a camera and unlit coloured cards; a test arranges
 * them, and PixelAt turns a world point into the pixel that shows it. Every such reading captures
 * the screen again, so changes to materials or objects show without a step in between. Some tests
 * also read the counters of the last frame, which belong to the capture just before them.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mirror.h"
#include "engine/render/picture.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/vignette.h"
#include "support/offscreen_window.h"
#include "support/world_test.h"

namespace velmora {
namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black{0, 0, 0, 1};

MATCHER_P(Shows, color, "") {
    // Compared as signed integers, since differences of bytes could not go below zero. Each
    // channel may be off by 24 of 255, which leaves room for rounding and filtering.
    const glm::ivec4 gap = glm::abs(glm::ivec4(arg) - glm::ivec4(ToPixel(color)));
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return std::max({gap.r, gap.g, gap.b, gap.a}) <= 24;
}

/// A camera five metres before the origin, against black.
class Drawing : public WorldTest {
protected:
    Drawing() {
        camera.background = Background::Color;
        camera.backgroundColor = Black;
    }
    // The quality level is static and would carry over into the next test.
    ~Drawing() override { Screen::SetQualityLevel(Screen::HighestQuality); }

    /// A square that shows its colour unlit.
    MeshRenderer& AddCard(Vec3 position, Color color, MeshPtr mesh = Mesh::Quad()) {
        auto& card = stage.AddChild("Card", position).Add<MeshRenderer>(std::move(mesh));
        *card.OwnMaterial() = {.color = color, .glow = 1};
        return card;
    }

    Pixel PixelAt(Vec3 point) {
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        // Screen points count y from the bottom and image rows from the top. In the 180-pixel
        // window a y of 121 is row 180 - 1 - 121 = 58.
        return RenderSystem::Get().CaptureScreen().At(int(onScreen.x), Screen::Height() - 1 - int(onScreen.y));
    }

    OffscreenWindow window{320, 180};
    Object& stage = Object::Create("Stage");
    // Built from the stage, so it has to be declared after it.
    Camera& camera = stage.AddChild("Camera", {0, 0, -5}).Add<Camera>();
};

TEST_F(Drawing, RightIsRightUpIsUpAndOnlyFrontsShow) {
    AddCard({2, 1, 0}, Red);
    // A negative scale turns the winding of the triangles around, yet the card must still count as
    // seen from the front.
    AddCard({-2, 1, 0}, Green).GetObject().SetLocalScale({-1, 1, 1});
    AddCard({0, -1, 0}, Blue).GetObject().Rotate({0, 180, 0});

    const Image picture = window.Shoot("cards");
    // At five metres a metre is about 31 pixels here, so a card 2 right and 1 up is 62 columns and
    // 31 rows from the centre (160, 90).
    EXPECT_THAT(picture.At(222, 59), Shows(Red));
    EXPECT_THAT(picture.At(98, 59), Shows(Green));
    EXPECT_THAT(PixelAt({0, -1, 0}), Shows(Black));
}

TEST_F(Drawing, TexturesStandUprightAndFollowTheirOffset) {
    Image image(16, 16, Blue);
    // Red fills the top left quarter of the image, which tells upside down and mirrored apart.
    image.Draw(Image(8, 8, Red), 0, 0);
    Material& material = *AddCard({}, {}, Mesh::Quad({4, 4})).OwnMaterial();
    material.texture = Texture::Decode(image.EncodePng());
    EXPECT_THAT(PixelAt({-1, 1, 0}), Shows(Red));

    // The point at x = -1 lies a quarter across the card. The offset moves its lookup from 0.25 to
    // 0.75, into blue, and that of x = 1 from 0.75 to 1.25, which wraps round to 0.25 and red.
    material.textureOffset = {0.5f, 0};
    EXPECT_THAT(PixelAt({-1, 1, 0}), Shows(Blue));
    EXPECT_THAT(PixelAt({1, 1, 0}), Shows(Red));

    material.progressColor = Green;
    material.SetFloat("_ConfirmationProgress", 0.5f);
    EXPECT_THAT(PixelAt({-1, 1, 0}), Shows(Green));
    EXPECT_THAT(PixelAt({1, 1, 0}), Shows(Red));
}

TEST_F(Drawing, LikeMeshesShareACallAndThoseOutOfViewCostNone) {
    const MeshPtr mesh = Mesh::Quad();
    for (const float x : {-2.f, 0.f, 2.f, 50.f}) AddCard({x, 0, 0}, Red, mesh);
    AddCard({0, 2, 0}, Green, mesh);

    EXPECT_THAT(PixelAt({2, 0, 0}), Shows(Red));
    EXPECT_THAT(PixelAt({0, 2, 0}), Shows(Green));
    // The card at x = 50 is out of view. The four others have two triangles each, which makes the
    // 8 below, and share two calls.
    EXPECT_EQ(RenderSystem::Get().LastFrame().drawCalls, 2);
    EXPECT_EQ(RenderSystem::Get().LastFrame().triangles, 8);
}

TEST_F(Drawing, ALaterCameraDrawsItsLayersOverEverything) {
    AddCard({0, 0, -1}, Red, Mesh::Quad({3, 3}));
    AddCard({}, Green).GetObject().SetLayer(5);
    auto& overlay = camera.GetObject().Add<Camera>();
    overlay.depth = 1;
    overlay.layers = MaskOf(5);
    // Without a background of its own the second camera keeps what the first has drawn. The green
    // card lies behind the red one and shows because its camera comes later.
    overlay.background = Background::None;

    EXPECT_THAT(PixelAt({}), Shows(Green));
    EXPECT_THAT(PixelAt({1, 0, 0}), Shows(Red));
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(Drawing, GlassAndEffectsBlendFromFarToNear) {
    // The glass is added before the line behind it, so blending in the order of creation would
    // give a different colour.
    AddCard({0, 0, -1}, Red.WithAlpha(0.5f));
    auto& line = stage.Add<LineRenderer>();
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    line.SetWidth(0.5f);
    line.SetColor(Green);
    EXPECT_THAT(PixelAt({}), Shows(Color{0.5f, 0.5f, 0, 1}));

    // An opaque card between the two hides the line, so the glass now blends with blue.
    AddCard({0, 0, -0.5f}, Blue);
    EXPECT_THAT(PixelAt({}), Shows(Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(Drawing, AShadowIsKeptWhileItsCasterRestsAndLeavesWithIt) {
    stage.Add<Daylight>(Lighting{.sunDirection = {1, 0, 1}});
    // Without glow the wall takes its colour from the light, so a shadow can show on it.
    AddCard({}, {0.7f, 0.7f, 0.7f, 1}, Mesh::Quad({8, 8})).OwnMaterial()->glow = 0;
    Object& caster = AddCard({-1.5f, 0, -1.5f}, Red).GetObject();
    // The point at x = 3 stays lit throughout and serves as the measure. The sun travels equally
    // along x and z, so the caster at (-1.5, 0, -1.5) darkens the origin.
    const auto inShadow = [&](Vec3 point) { return PixelAt(point).r < PixelAt({3, 0, 0}).r - 20; };
    EXPECT_TRUE(inShadow({}));

    Step(70);
    EXPECT_TRUE(inShadow({}));
    // After 70 steps at rest the caster is no longer drawn into the shadow map, but its shadow has
    // to remain.
    EXPECT_EQ(RenderSystem::Get().LastFrame().shadowTriangles, 0);

    caster.SetPosition({-1.5f, 1.5f, -1.5f});
    EXPECT_FALSE(inShadow({}));
    EXPECT_TRUE(inShadow({0, 1.5f, 0}));

    Step(70);
    caster.SetActive(false);
    EXPECT_FALSE(inShadow({0, 1.5f, 0}));

    caster.SetActive(true);
    Screen::SetQualityLevel(0);
    EXPECT_FALSE(inShadow({0, 1.5f, 0}));
}

TEST_F(Drawing, OnlyTheHighestQualitySmoothsEdges) {
    // Tilted by 8 degrees, the edges cut across pixel rows and columns. The outline is about 4 * 3
    // * 31 = 370 pixels long, so more than 200 mixed ones is a low bar for smoothing.
    AddCard({}, Green, Mesh::Quad({3, 3})).GetObject().Rotate({0, 0, 8});
    const auto halfTones = [&] {
        const Image picture = RenderSystem::Get().CaptureScreen();
        int count = 0;
        for (int x = 0; x < picture.Width(); ++x) {
            for (int y = 0; y < picture.Height(); ++y) count += picture.At(x, y).g > 30 && picture.At(x, y).g < 225;
        }
        return count;
    };
    EXPECT_GT(halfTones(), 200);
    Screen::SetQualityLevel(1);
    EXPECT_EQ(halfTones(), 0);
}

TEST_F(Drawing, ASpotLightsOnlyItsCone) {
    stage.Add<Daylight>(Lighting{.sunIntensity = 0, .ambientAbove = Black, .ambientBelow = Black});
    AddCard({}, {}, Mesh::Quad({8, 8})).OwnMaterial()->glow = 0;
    // The angle spans the whole cone. Two metres away 20 degrees to each side reach 2 * tan(20) =
    // 0.73, so the point at 1.5 stays dark.
    stage.AddChild("Torch", {0, 0, -2}).Add<Light>(Red, 20).spotAngle = 40;

    EXPECT_GT(PixelAt({}).r, 200);
    EXPECT_THAT(PixelAt({1.5f, 0, 0}), Shows(Black));
}

TEST_F(Drawing, APhotographIsTakenOnceAndKept) {
    auto& card = AddCard({0, 2, 0}, Red, Mesh::Quad({2, 2}));
    // A disabled camera draws when Render is called and not during steps, so the later change to
    // green must not reach the photo.
    camera.SetEnabled(false);
    camera.target = std::make_shared<RenderTexture>(64, 64);
    camera.Render();
    card.OwnMaterial()->color = Green;
    Step();

    const Image photo = camera.target->ReadPixels();
    EXPECT_THAT(photo.At(32, 10), Shows(Red));
    EXPECT_THAT(photo.At(32, 54), Shows(Black));
}

TEST_F(Drawing, APictureFitsItsSubjectAloneOnATransparentGround) {
    AddCard({30, 0, -1}, Green, Mesh::Quad({9, 9}));
    // The subject is inactive, turned, far out of the camera's view and behind a large green card;
    // none of this may show in the picture.
    Object& subject = AddCard({30, 0, 0}, Red, Mesh::Quad({0.2f, 0.1f})).GetObject().SetActive(false);
    subject.Rotate({10, 70, 30});

    const Image picture = RenderPicture(subject, {.width = 100, .height = 100, .viewer = {}})->ReadPixels();
    // The card is twice as wide as high, so it fills about 100 by 50 pixels less a margin. Red
    // near two opposite corners proves that it is seen straight on, and column 3 and row 25 lie
    // just outside it.
    EXPECT_THAT(picture.At(8, 30), Shows(Red));
    EXPECT_THAT(picture.At(91, 69), Shows(Red));
    EXPECT_EQ(picture.At(3, 50).a, 0);
    EXPECT_EQ(picture.At(50, 25).a, 0);
}

TEST_F(Drawing, AMirrorShowsWhatIsBehindTheViewerWhereItsImageWouldStand) {
    camera.GetObject().SetPosition({-1, 0.5f, -5});
    // The camera leaves out layer 3, so the card can reach the screen through the mirror alone.
    camera.layers = MaskOf(0);
    stage.AddChild("Mirror").Add<Mirror>(Vec2(4, 3));
    AddCard({2, 1, -6}, Red).GetObject().SetLayer(3).Rotate({0, 180, 0});
    Step();

    // The mirror stands at z = 0, so the image of a card at z = -6 belongs at z = 6. The second
    // point also looks through the mirror and would be red if the image were swapped left to
    // right.
    EXPECT_THAT(PixelAt({2, 1, 6}), Shows(Red));
    EXPECT_THAT(PixelAt({-2, 1, 6}), testing::Not(Shows(Red)));
}

TEST_F(Drawing, TheVignetteNarrowsBlacksOutAndOpensAgain) {
    AddCard({}, Red, Mesh::Quad({20, 20}));
    auto& vignette = stage.Add<Vignette>();

    vignette.Begin({.apertureSize = 0.5f});
    Advance(400ms);
    EXPECT_THAT(PixelAt({}), Shows(Red));
    // The view is about 5.1 metres wide to each side at this distance, so 4.9 is close to its
    // edge.
    EXPECT_THAT(PixelAt({4.9f, 0, 0}), Shows(Black));

    vignette.Begin({.apertureSize = 0});
    Advance(400ms);
    EXPECT_THAT(PixelAt({}), Shows(Black));

    vignette.End();
    Advance(400ms);
    EXPECT_THAT(PixelAt({4.9f, 0, 0}), Shows(Red));
}

}  // namespace
}  // namespace velmora
