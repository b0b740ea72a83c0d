/*
 * Builds what moves beyond the glass: the plane with its smoke and explosion, the jetway, the
 * panes that shatter, and the squad that arrives afterwards. Effects are prepared in advance under
 * inactive objects, so that switching on one parent sets off its particles and sounds together.
 * The functions only assemble objects and attach animators and views; the motion comes from the
 * controllers named here.
 */
#include "scenes/places/apron.h"

#include "engine/render/particles.h"
#include "foundation/audio/sounds.h"
#include "round/environment/scenery_views.h"
#include "scenes/people/figure.h"
#include "scenes/places/props.h"

namespace velmora::scenes {
namespace {

constexpr Vec3 FuselageMiddle{0, 3, 0};
constexpr Vec3 BridgeCorner{6.6f, 0, 11.6f};

// The palette is looked up by name, and the order of the names is kept.
std::vector<Color> Colors(std::initializer_list<std::string_view> names) {
    std::vector<Color> colors;
    for (const auto name : names) colors.push_back(PaletteColor(name));
    return colors;
}

// Gives the emitter an object of its own, so that several can hang below one parent and be
// switched with it.
void AddEmitter(Object& parent, std::string name, ParticleSettings settings) {
    parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(settings));
}

// Three single bursts that go off together once "Blast" is active: a slow cloud that lingers for 4
// to 7 seconds, a fireball gone within 2.8, and square bits of luggage. As a child of the plane,
// the blast goes wherever the plane is.
void AddBlast(Object& plane) {
    auto& blast = plane.AddChild("Blast", FuselageMiddle).SetActive(false);
    AddEmitter(blast, "Cloud",
               {.burst = 22,
                .radius = 5,
                .speed = {4, 12},
                .lifetime = {4, 7},
                .gravity = -1,
                .drag = 1.2f,
                .size = {6, 10},
                .endSize = 0.5f,
                .colors = Colors({"slate", "grey"}),
                .fade = 0.3f});
    AddEmitter(blast, "Fireball",
               {.burst = 34,
                .radius = 3,
                .speed = {8, 26},
                .lifetime = {1.4f, 2.8f},
                .drag = 2.2f,
                .size = {8, 14},
                .colors = Colors({"lemon", "yellow", "orange"}),
                .endColor = PaletteColor("red")});
    AddEmitter(blast, "Luggage",
               {.burst = 50,
                .speed = {12, 28},
                .lifetime = {2, 3.5f},
                .gravity = 12,
                .drag = 0.5f,
                .spin = {-400, 400},
                .shape = SpriteShape::Square,
                .size = {0.7f, 1.5f},
                .endSize = 1,
                .colors = Colors({"white", "coral", "blue", "yellow", "teal"})});
}

}  // namespace

// The stand holds the place and the plane is a child of it, so the plane can move while the stand
// stays put. The animator returned belongs to the stand, and AddPlaneAtGate relies on that to find
// it.
Animator& AddPlane(Object& parent, Vec3 stand, std::string_view controller) {
    auto& root = parent.AddChild("Plane stand", stand);
    auto& plane = root.AddChild("Plane");
    plane.AddChild("Airframe").With(Model("apron/plane"));
    AddEmitter(plane.AddChild("Smoke", FuselageMiddle).SetActive(false), "Puffs",
               {.rate = 16,
                .loops = true,
                .radius = 1,
                .lifetime = 1.4f,
                .size = {2, 3.5f},
                .colors = Colors({"slate", "charcoal", "orange"})});
    AddBlast(plane);
    return root.Add<Animator>(controller);
}

Animator& AddPlaneAtGate(Object& hall) {
    auto& animator = AddPlane(hall, layout::PlaneStand);
    // The corner is given in the hall's space but the jetway hangs on the stand, so the stand's
    // position is taken off; with a stand at x 2, it would lie at 6.6 - 2 = 4.6. It is a sibling
    // of "Plane", and so isn't carried along when that moves. This holds only while the stand is
    // not turned.
    animator.GetObject().AddChild("Jetway", BridgeCorner - layout::PlaneStand).With(Model("apron/jetway"));
    AddProp(hall, "apron/vehicles");
    return animator;
}

round::ExplodingWindowsView& AddWindows(Object& hall) {
    auto& windows = hall.AddChild("Windows", {0, 0, layout::GlassWallZ});
    AddBackdrop(windows, "terminal/glass").SetName("Panes");

    // Broken glass, its sound and the splinters wait under one inactive object. The sound plays on
    // awake, so activating "Shards" starts it along with the sprays.
    auto& shards = windows.AddChild("Shards").SetActive(false);
    AddBackdrop(shards, "terminal/broken_glass");
    foundation::AddSound(shards, "fx/glass_shatter", {.playOnAwake = true, .positional = false});
    // Three sprays side by side, 3.5 apart and 2.4 up, cover the width of the panes and face the
    // officer's side.
    for (const float x : {-3.5f, 0.0f, 3.5f}) {
        AddEmitter(AddAt(shards, "Spray", {{x, 2.4f, 0}, layout::FacingOfficer}), "Splinters",
                   {.burst = 60,
                    .radius = 1.5f,
                    .spread = 50,
                    .speed = {2, 6},
                    .lifetime = {0.8f, 1.4f},
                    .gravity = 7,
                    .spin = {-500, 500},
                    .shape = SpriteShape::Square,
                    .size = {0.05f, 0.16f},
                    .endSize = 0.6f,
                    .colors = Colors({"ice", "sky", "white"})});
    }

    auto& view = windows.Add<round::ExplodingWindowsView>();
    view.animator = windows.Add<Animator>("terminal/windows");
    return view;
}

void AddSquad(Object& hall) {
    auto& post = hall.AddChild("Special forces", {-13, 0, 12.6f});
    auto& view = post.Add<round::EnvironmentView>();
    view.environmentAnimator = post.Add<Animator>("apron/squad");

    auto& squad = post.AddChild("Squad");
    // Places are relative to the post: the second officer stands at (-14.2, 0, 13.6) in the hall,
    // behind and beside the first. The post's animator is one for the squad, while each officer
    // also has his own, which the view collects.
    for (const Vec3& place : {Vec3(0, 0, 0), Vec3(-1.2f, 0, 1)}) {
        auto& officer = AddAt(squad, "Officer", {place, 90});
        view.swatAnimators.push_back(
            AddCharacter(officer, "characters/special_forces", "apron/squad_officer").animator);
    }
}

}  // namespace velmora::scenes
