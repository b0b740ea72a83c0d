/*
 * Furnishes the hall around the booths and the land outside: light, sound, building, landscape,
 * traffic, floor, shops and bystanders. A Decor carries what differs between one look and another,
 * and the same functions build either from its folder names and theme. AddHall makes the empty
 * place, AddWaitingAreas fills it with people and returns the animators of those who wait, and
 * AddBystander is the one step through which people enter.
 */
#include "scenes/places/hall.h"

#include "engine/animation/clip_player.h"
#include "engine/render/light.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "round/environment/scenery_views.h"
#include "scenes/people/figure.h"
#include "scenes/places/props.h"

namespace velmora::scenes {
namespace {

using namespace layout;

constexpr float AmbienceVolume = 0.5f;
constexpr float ChimeVolume = 0.35f;

// The last value seeds the person's look, so each has another one; changing it changes who sits or
// stands there, but not where. The controller has to suit the place, as the seated one does a
// chair.
constexpr Bystander Travellers[]{
    {{{5.11f, 0, 4.87f}, -125}, figure_controllers::SeatedCivilian, 3},
    {{{9.6f, 0, 5.4f}, -140}, figure_controllers::Civilian, 8},
    {{{-6.19f, 0, 3.73f}, 125}, figure_controllers::SeatedCivilian, 12},
};

/// Outside, to both sides of the result board as its camera sees them.
constexpr Bystander Dancers[]{
    {{{2.1f, 0, 14.6f}, 200}, figure_controllers::Dancer, 21},
    {{{-6.3f, 0, 14.6f}, 150}, figure_controllers::Dancer, 26},
};

// The lettering is hung on the sign and set 0.07 in front of its middle, so it follows the sign's
// place and turn.
void AddHangingSign(Object& scene, const Spot& spot, std::string_view icon, std::string_view key) {
    AddLettering(AddBackdrop(scene, "furniture/hanging_sign", spot), {{{0, 0, -0.07f}}, {2.6f, 0.5f}}, icon, key);
}

}  // namespace

Decor Decor::Morning() {
    return {.lighting = {.sunDirection = {-0.42f, -0.76f, 0.5f},
                         .sunColor = Color::Hex(0xFFE9C4),
                         .sunIntensity = 0.54f,
                         .ambientAbove = Color::Hex(0xC4CCDC),
                         .ambientBelow = Color::Hex(0xCDBFB0),
                         .hazeDistance = 380},
            .building = "terminal",
            .outside = "apron",
            .ambience = "ambience/apron",
            .crowd = "traveller"};
}

// Keeps the sun where Morning has it and changes its colour. The sky's zenith and horizon are set
// here, whereas Morning leaves them at their defaults.
Decor Decor::Haunted() {
    return {.lighting = {.sunDirection = {-0.42f, -0.76f, 0.5f},
                         .sunColor = Color::Hex(0xEAFFDC),
                         .sunIntensity = 0.5f,
                         .ambientAbove = Color::Hex(0xAFA6D2),
                         .ambientBelow = Color::Hex(0x9CB8A0),
                         .zenith = Color::Hex(0x2B2266),
                         .horizon = Color::Hex(0xC56FA8),
                         .hazeDistance = 520},
            .building = "haunted",
            .outside = "haunted",
            .ambience = "ambience/zombie",
            .crowd = "zombie"};
}

void AddHall(Object& scene, const Decor& decor) {
    auto& hall = scene.AddChild("Hall");
    hall.Add<Daylight>(decor.lighting);
    foundation::AddSound(hall, decor.ambience, {.volume = AmbienceVolume, .playOnAwake = true});
    // Now and then the speakers chime, as if a flight somewhere were being called.
    auto& chime = foundation::AddIntervalSound(hall, "fx/chime", {.volume = ChimeVolume, .positional = false});
    chime.playProbability = 70;
    // The pauses are drawn from a range, not fixed, so that the chime doesn't fall into a rhythm.
    chime.minInterval = 30s;
    chime.maxInterval = 75s;

    // The folders are put before fixed names, so a new decor needs "hall" and "trimmings" in its
    // building's folder, and "ground", "landscape" and "clouds" in the outside one. The balloon
    // and the baggage train are the same for any decor.
    AddBackdrop(hall, decor.building + "/hall");
    AddBackdrop(hall, decor.building + "/trimmings");
    AddBackdrop(hall, decor.outside + "/ground");
    AddBackdrop(hall, decor.outside + "/landscape");
    AddBackdrop(hall, decor.outside + "/clouds").Add<ClipPlayer>("apron/drift");
    AddBackdrop(hall, "apron/balloon", {{-3, 24, 125}}).Add<ClipPlayer>("apron/balloon");

    // The road holds the distance of 42.5 and the clip plays on "Traffic" below it, so the clip
    // can work around its own origin without knowing where the road lies.
    auto& road = hall.AddChild("Service road", {0, 0, 42.5f});
    auto& traffic = road.AddChild("Traffic");
    AddBackdrop(traffic, "apron/baggage_train", {{}, 90});
    traffic.Add<ClipPlayer>("apron/service_road");
}

void AddFloorCollider(Object& scene) {
    constexpr float Thickness = 1, Reach = 4 * HallHalfWidth;
    // The block's centre lies half its thickness down, at y -0.5, which puts its top at exactly 0,
    // where the figures' feet are. It reaches 2 * HallHalfWidth to each side of the middle, twice
    // as far as the walls, so that things outside have ground too.
    AddSolid(scene, "Floor", {{0, -Thickness / 2, 0}, {Reach, Thickness, Reach}})
        .SetLayer(foundation::LayerConstants::Floor);
}

// The controller must not be empty: a figure gets an animator only when one is named, and this
// dereferences it.
Animator& AddBystander(Object& scene, const Decor& decor, const Bystander& who) {
    return *AddStranger(AddAt(scene, "Bystander", who.spot), decor.crowd, who.number, who.controller).animator;
}

std::vector<Ref<Animator>> AddWaitingAreas(Object& scene, const Decor& decor) {
    auto& areas = scene.AddChild("Waiting areas");
    AddBackdrop(areas, "terminal/rugs");
    AddProp(areas, "terminal/east_wing");
    AddProp(areas, "terminal/west_wing");
    AddLettering(areas, {{{10.5f, 3.05f, 5.2f}, 90}, {3.8f, 0.7f}}, "local_cafe", "places.cafe");
    AddLettering(areas, {{{-10.5f, 3.05f, 5.2f}, -90}, {3.8f, 0.7f}}, "card_giftcard", "places.gifts");
    AddHangingSign(areas, {{0, 4.1f, 5.6f}}, "security", "places.security");
    AddHangingSign(areas, {{6.2f, 4, 6}, 35}, "flight_takeoff", "places.departures");
    AddHangingSign(areas, {{-6.4f, 4, 5.4f}, -35}, "weekend", "places.lounge");

    // The dancers are not among the animators returned. Each gets a view on its own object
    // instead, which holds that dancer's animator.
    for (const auto& who : Dancers) {
        auto& dancer = AddBystander(areas, decor, who);
        dancer.GetObject().Add<round::ExtraWinAnimationView>().animator = dancer;
    }
    std::vector<Ref<Animator>> travellers;
    // The result follows the order of Travellers, and AddBombEnvironment puts its own bystander
    // after those it receives.
    for (const auto& who : Travellers) travellers.emplace_back(AddBystander(areas, decor, who));
    return travellers;
}

}  // namespace velmora::scenes
