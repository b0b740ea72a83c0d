/*
 * Exercises the parts of rendering that work without a window: camera arithmetic, skinning,
 * materials, image data, particles and trails. The tests set up objects on a shared stage, step
 * the world and read results from the components on the CPU. Render targets exist here too, with
 * their proper sizes, so code that takes pictures can run unchanged.
 */
#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace velmora {
namespace {

MATCHER_P(IsAt, point, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, point) < 0.01f;
}

class WithoutWindow : public WorldTest {
protected:
    Object& stage = Object::Create("Stage");
};

TEST_F(WithoutWindow, ScreenPointsAndRaysAgreeWithTheWorld) {
    auto& camera = stage.AddChild("Camera", {1, 2, 3}, Euler(20, 90, 0)).Add<Camera>();
    const Object& eye = camera.GetObject();
    // One to the right, half up and four ahead in the camera's own space, so its screen point must
    // lie right of and above the centre (640, 360).
    const Vec3 point = eye.ToWorld({1, 0.5f, 4});

    // No size means perspective, a size of 3 orthographic. The same expectations hold for both,
    // with z as the depth along the view, negative behind the camera.
    for (const std::optional<float> size : {std::optional<float>(), std::optional(3.f)}) {
        camera.orthographicSize = size;
        EXPECT_THAT(camera.WorldToScreenPoint(eye.ToWorld({0, 0, 4})), IsAt(Vec3(640, 360, 4)));
        EXPECT_LT(camera.WorldToScreenPoint(eye.ToWorld({0, 0, -1})).z, 0);

        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_GT(onScreen.x, 640);
        EXPECT_GT(onScreen.y, 360);
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsAt(point));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Measured from the ray's own origin, since an orthographic ray need not start at the
        // camera.
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsAt(point));
    }
}

TEST_F(WithoutWindow, SwappedMeshesFindTheirBonesByNameAndKeepTheirShapeWeights) {
    Object& arm = stage.AddChild("Hips").AddChild("Arm", {0, 1, 0});
    const MeshBone hipsBone{"Hips"}, armBone{"Arm", Compose({0, -1, 0}, {})};
    const BlendShape longer{"Long", {{.vertex = 0, .position = {1, 0, 0}}}};
    auto& skin = stage.AddChild("Arm").Add<SkinnedMeshRenderer>();
    // The renderer's object is called Arm as well and now comes first among the stage's children,
    // yet the bone has to be the Arm below the hips.
    skin.GetObject().SetSiblingIndex(0);
    // Set before there is a mesh, so the weight has to be kept by name until one with that shape
    // arrives.
    skin.SetBlendShapeWeight("Long", 50);
    arm.Rotate({0, 90, 0});

    skin.SetMesh(std::make_shared<Mesh>(
        MeshData{.vertices = {{.position = {1, 1, 0}}}, .bones = {armBone}, .blendShapes = {longer}}));
    // The bind pose takes (1, 1, 0) to (1, 0, 0), half the shape makes it (1.5, 0, 0), the arm's
    // quarter turn (0, 0, -1.5), and the arm's place adds 1 to y.
    EXPECT_THAT(skin.PosedPoints()[0].position, IsAt(Vec3(0, 1, -1.5f)));

    skin.SetMesh(
        std::make_shared<Mesh>(MeshData{.vertices = {{.position = {1, 1, 0}, .bones = {0, 1}, .secondBoneWeight = 128}},
                                        .bones = {hipsBone, armBone}}));
    stage.SetPosition({10, 0, 0});
    // A weight of 128 is about half. The hips leave the vertex at (1, 1, 0), the arm takes it to
    // (0, 1, -1); the mean is (0.5, 1, -0.5), and the stage adds 10 to x.
    EXPECT_THAT(skin.PosedPoints()[0].position, IsAt(Vec3(10.5f, 1, -0.5f)));
    EXPECT_TRUE(skin.WorldBounds().Contains(skin.PosedPoints()[0].position));
}

TEST_F(WithoutWindow, AnOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = std::make_shared<Material>();
    auto& renderer = stage.Add<MeshRenderer>(Mesh::Quad(), shared);
    const auto own = renderer.OwnMaterial();
    own->SetFloat("_RimPower", 1.5f);

    // A second call returns the same material and makes no further copy, so values set earlier are
    // kept.
    EXPECT_EQ(renderer.OwnMaterial(), own);
    EXPECT_EQ(own->GetFloat("_RimPower"), 1.5f);
    EXPECT_EQ(*shared, Material());
    EXPECT_FALSE(own->GetColor("_Unknown"));
}

TEST_F(WithoutWindow, PicturesAreBlankButHaveTheirSize) {
    auto& camera = stage.Add<Camera>();
    camera.target = std::make_shared<RenderTexture>(32, 16);
    camera.Render();
    EXPECT_EQ(camera.target->ReadPixels().Height(), 16);
    EXPECT_EQ(RenderPicture(*Mesh::Quad(), {.width = 48})->Width(), 48);
}

TEST_F(WithoutWindow, FaultyMeshesAndPicturesAreRefused) {
    // There is one vertex, so index 1 is out of range. The next mesh refers to bones but lists
    // none.
    EXPECT_THROW(Mesh({.vertices = {{}}, .indices = {0, 0, 1}}), ArgumentException);
    EXPECT_THROW(Mesh({.vertices = {{.bones = {0, 3}}}}), ArgumentException);
    EXPECT_FALSE(Image::Decode("<html>"));
    // Forty bytes hold the PNG signature and header, 8 + 25, so the size can be read but the
    // pixels are missing. The picture after it is complete and refused for its width.
    EXPECT_FALSE(Image::Decode(Image(8, 8).EncodePng().substr(0, 40)));
    EXPECT_FALSE(Image::Decode(Image(5000, 1).EncodePng()));
}

TEST_F(WithoutWindow, AMeshSharesTheTrianglesOfItsModelAndSortsOnlyACopy) {
    for (const auto& key : ModelKeys()) {
        // Compares addresses: the mesh has to use the library's data itself, not an equal copy.
        ASSERT_EQ(&LoadModelMesh(key)->Data(), &LoadModel(key)->mesh) << key;
    }

    const Vertex clear{.color = {255, 255, 255, 128}}, solid{};
    const auto glassFirst = std::make_shared<const MeshData>(
        MeshData{.vertices = {clear, clear, clear, solid, solid, solid}, .indices = {0, 1, 2, 3, 4, 5}});
    const Mesh sorted(glassFirst);
    // Opaque triangles come first, so one count splits the mesh in two. Sorting changes the
    // indices and leaves the vertices in place; the shared source must keep its order.
    EXPECT_EQ(sorted.OpaqueTriangleCount(), 1);
    EXPECT_THAT(sorted.Data().indices, testing::ElementsAre(3, 4, 5, 0, 1, 2));
    EXPECT_THAT(glassFirst->indices, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(WithoutWindow, ALargePictureKeepsOutOfTheHeapAndAllOfItIsThere) {
    // Counts the bytes handed out from the heap proper; blocks that the allocator maps separately
    // are not included.
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    // Once a block of a megabyte or two has been given back, the allocator serves blocks of that size from the heap.
    void* volatile block = std::malloc(2 << 20);
    // The volatile pointer keeps the compiler from removing the pair of calls as useless.
    std::free(block);
    [[maybe_unused]] const std::size_t before = heapInUse();
    // 512 * 512 pixels of four bytes are one megabyte, a size that the heap would serve after the
    // lines above.
    Image photo(512, 512, Color::Hex(0x336699));
#if !__has_feature(address_sanitizer)
    // Under the address sanitizer every picture stays on the heap, where it is watched.
    EXPECT_LT(heapInUse() - before, 4096u);
#endif

    const Image copy = photo;
    // The last pixel shows that the memory reaches to the end, and that the copy has pixels of its
    // own.
    photo.At(511, 511) = Pixel(0);
    EXPECT_EQ(copy.At(511, 511), ToPixel(Color::Hex(0x336699)));
    EXPECT_EQ(copy.Halved().At(255, 255), copy.At(0, 0));
}

TEST_F(WithoutWindow, ParticlesInTheAirOutliveTheirEmission) {
    auto& spray = stage.Add<ParticleSystem>(ParticleSettings{.rate = 100, .loops = true, .lifetime = 1});
    Advance(500ms);
    EXPECT_NEAR(spray.ParticleCount(), 50, 2);

    spray.emissionEnabled = false;
    // The oldest particles are now 0.8 s old and live for 1 s, so none may be missing yet.
    Advance(300ms);
    EXPECT_NEAR(spray.ParticleCount(), 50, 2);

    Time::SetScale(0);
    // With time standing still nothing ages. The same number of steps on the real clock then
    // outlasts the 0.7 s that the youngest have left.
    Step(60);
    EXPECT_GT(spray.ParticleCount(), 0);
    spray.clock = Clock::Real;
    Step(60);
    EXPECT_EQ(spray.ParticleCount(), 0);
}

TEST_F(WithoutWindow, PlayBurstsOnceAndReachesChildren) {
    const ParticleSettings puff{.burst = 12, .duration = 100ms, .playsWhenEnabled = false, .lifetime = 0.5f};
    auto& smoke = stage.Add<ParticleSystem>(puff);
    auto& sparks = stage.AddChild("Sparks").Add<ParticleSystem>(puff);
    Step();
    EXPECT_FALSE(smoke.IsAlive());

    smoke.Play();
    Advance(300ms);
    // The 100 ms of emission are long over, so a burst that repeated would show as more than 12.
    // Play was called on the parent alone. At 600 ms all have outlived their half second.
    EXPECT_EQ(smoke.ParticleCount(), 12);
    EXPECT_EQ(sparks.ParticleCount(), 12);
    Advance(300ms);
    EXPECT_FALSE(smoke.IsAlive());
}

TEST_F(WithoutWindow, ATrailFadesAndDoesNotJoinTwoFlights) {
    auto& trail = stage.Add<TrailRenderer>();
    const auto fly = [&] {
        for (int i = 0; i < 5; ++i) {
            stage.SetPosition(stage.Position() + axis::Forward);
            Step();
        }
    };
    fly();
    // Switched off and on with no step in between, the trail must still forget the first flight: 5
    // points remain, not 10.
    stage.SetActive(false).SetActive(true);
    fly();
    EXPECT_EQ(trail.PointCount(), 5);
    Advance(1s);
    EXPECT_LT(trail.PointCount(), 2);
}

}  // namespace
}  // namespace velmora
