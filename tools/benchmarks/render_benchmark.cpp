// Times frames of 80,000 shadowed triangles in 300 objects at 1280x720, and prints one line for each case.
// Usage: render-benchmark [PICTURE.png]

#include <algorithm>
#include <ctime>

#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace velmora {
namespace {

constexpr int Columns = 20;
constexpr int Rows = 15;
constexpr int WarmUpFrames = 65;
constexpr int TimedFrames = 100;

struct Case {
    const char* name;
    int quality;
    /// One object in this many turns.
    int movingEvery;
};

constexpr Case Cases[] = {
    {"quality 2, all moving", 2, 1},
    {"quality 2, a tenth moving", 2, 10},
    {"quality 1, a tenth moving", 1, 10},
    {"quality 0, a tenth moving", 0, 10},
};

/// 270 triangles.
MeshPtr Ball(float radius, Color color) {
    constexpr std::uint32_t Around = 15;
    constexpr std::uint32_t Down = 9;
    MeshData data;
    // The loop includes Down itself, giving 10 rings of 15 vertices, 20 degrees apart from pole to
    // pole.
    for (std::uint32_t ring = 0; ring <= Down; ++ring) {
        for (std::uint32_t step = 0; step < Around; ++step) {
            const Vec3 normal = Euler(180.f * ring / Down, 360.f * step / Around, 0) * axis::Up;
            data.vertices.push_back({.position = normal * radius, .normal = normal, .color = ToPixel(color)});
            const std::uint32_t a = ring * Around + step, b = ring * Around + (step + 1) % Around;
            // Two triangles join each step to the ring below, so the last ring adds none. The
            // remainder in b closes the ring: at ring 0, step 14, a is 14 and b is 0, which gives
            // (14, 29, 0) and (0, 29, 15).
            if (ring < Down) data.indices.insert(data.indices.end(), {a, a + Around, b, b, a + Around, b + Around});
        }
    }
    return std::make_shared<Mesh>(std::move(data));
}

/// Every ball has a mesh of its own, so that none is batched.
std::vector<Ref<Object>> BuildScene() {
    Object& scene = Object::Create("Benchmark");
    scene.AddChild("Camera", {0, 4.5f, -10}, Euler(27, 0, 0)).Add<Camera>();
    auto& floor = scene.AddChild("Floor", {}, Euler(90, 0, 0)).Add<MeshRenderer>(Mesh::Quad({200, 200}));
    floor.OwnMaterial()->color = Color::Hex(0xC9D3DC);

    constexpr std::uint32_t Colors[] = {0xFFC43D, 0x7CC6F2, 0x2FBF71, 0xE5484D, 0x1F2F4A, 0xEEF1F4, 0xF2B48C};
    std::vector<Ref<Object>> balls;
    for (int i = 0; i < Columns * Rows; ++i) {
        // For i = 0 this is (-9.5, 0.4, -7.5) * 0.62, or (-5.89, 0.248, -4.65). The height doubles
        // as the radius below, so each ball rests on the floor, and a spacing of 0.62 leaves a gap
        // between balls 0.496 wide.
        const Vec3 place = Vec3(i % Columns - (Columns - 1) / 2.f, 0.4f, i / Columns - Rows / 2.f) * 0.62f;
        balls.emplace_back(scene.AddChild("Ball", place));
        balls.back()->Add<MeshRenderer>(Ball(place.y, Color::Hex(Colors[i % std::size(Colors)])));
    }
    return balls;
}

void Measure(const Case& test, World& world, Window& window, const std::vector<Ref<Object>>& balls) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        // A stride of 1 turns all 300 balls and a stride of 10 turns 30. It must be above zero, or
        // the loop would never end.
        for (std::size_t i = 0; i < balls.size(); i += test.movingEvery) balls[i]->Rotate({0, 3, 0});
        world.Step(16ms);
        window.Present();
        return Milliseconds(std::chrono::steady_clock::now() - start).count();
    };

    Screen::SetQualityLevel(test.quality);
    // Frames right after the change of quality are run but their times are dropped.
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    // The processor clock adds up the time of all threads of the process, so the figure for a
    // frame can exceed its wall time when work is spread over cores.
    const std::clock_t processorStart = std::clock();
    std::vector<double> times(TimedFrames);
    std::ranges::generate(times, frame);
    const double processorTime = 1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC / TimedFrames;
    std::ranges::sort(times);

    // These counts belong to the last timed frame alone.
    const auto& drawn = RenderSystem::Get().LastFrame();
    fmt::print("{}: median {:.1f} ms, best {:.1f}, worst {:.1f}, on all cores {:.1f}; {} calls, {} + {} triangles\n",
               test.name, times[TimedFrames / 2], times.front(), times.back(), processorTime, drawn.drawCalls,
               drawn.triangles, drawn.shadowTriangles);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    // Declared before the world, so it is destroyed after it.
    Window window({.offscreen = true});
    World world;
    const auto balls = BuildScene();
    if (argc > 1) RenderSystem::Get().CaptureScreen().SavePng(argv[1]);
    // The cases share one scene, and the balls keep the turn that the case before gave them.
    for (const Case& test : Cases) Measure(test, world, window, balls);
}
