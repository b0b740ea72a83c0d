/*
 * Builds the suitcases, their networked copies and the booth belt that carries them. A look's id
 * is its place in `Looks`, and that one number picks the models, the template key and the copy's
 * parts, so the real suitcase and its copy stay alike. A suitcase does not build its copy: its
 * spawner holds only a key, under which the registration below files the builder. The belt is
 * assembled apart from the suitcases, from marker objects placed by the booth's layout.
 */
#include "scenes/items/luggage.h"

#include "engine/net/network_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "items/behaviours/sprays.h"
#include "scenes/booth/layout.h"
#include "scenes/items/effects.h"

namespace velmora::scenes {
namespace {

using namespace items;

/// In the order of their ids.
constexpr std::array<std::string_view, 6> Looks{"classic", "coral", "denim", "amber", "guard", "zombie"};

// Both the spawner on a real suitcase and the registration of the copy's builder use this key, so
// the two can't drift apart.
constexpr auto LuggageReplicaKey = "replicas/luggage";

// Besides the walls, this sets the height of the flames and of the latch.
constexpr float WallHeight = 0.12f;
constexpr float WallThickness = 0.03f;
constexpr float OpenAngle = 105;

// One solid box would leave no room for items, so the shell is a floor and four walls, open at the
// top. The floor slab reaches from 0 up to the grid's origin, which puts its top level with the
// cells.
void AddShell(Object& suitcase) {
    constexpr Vec3 Size = layout::SuitcaseSize;
    constexpr float Floor = layout::GridOrigin.y;
    suitcase.Add<BoxCollider>(Vec3(Size.x, Floor, Size.z), Vec3(0, Floor / 2, 0));
    // A wall is centred half its thickness inside the edge, so its outer face is flush with the
    // suitcase. For a width of 0.6 the centre is at 0.5 * (0.6 - 0.03) = 0.285, and the face at
    // 0.285 + 0.015 = 0.3.
    for (const float side : {-0.5f, 0.5f}) {
        suitcase.Add<BoxCollider>(Vec3(WallThickness, WallHeight, Size.z),
                                  Vec3(side * (Size.x - WallThickness), WallHeight / 2, 0));
        suitcase.Add<BoxCollider>(Vec3(Size.x, WallHeight, WallThickness),
                                  Vec3(0, WallHeight / 2, side * (Size.z - WallThickness)));
    }
}

// The particles, the burning logic and the loop all sit on one child that starts inactive.
// `Flammable` gets that child, so a single object stands for the whole fire.
void AddFire(Object& suitcase, LuggageView& view) {
    auto& flames = suitcase.AddChild("Flames", {0, WallHeight, 0}).SetActive(false);
    flames.Add<ParticleSystem>(Flames(0.28f));
    flames.Add<LuggageBurnt>().luggageView = view;
    foundation::AddSound(flames, "fx/fire_loop", {.playOnAwake = true});
    suitcase.Add<Flammable>().flames = flames;
}

/// Where each cell of the grid lies, for whoever lays something out by hand.
void AddCellSpots(Object& grid) {
    for (int row = 0; row < ShapeConstants::Rows; ++row) {
        for (int col = 0; col < ShapeConstants::Columns; ++col) {
            const Cell cell{row, col};
            grid.AddChild(fmt::format("Cell {} {}", row, col), cell.Position()).Add<LuggageItemSpot>().cell = cell;
        }
    }
}

// The look comes first, because the poses and the renderers below are read from the cover and the
// base model that it adds.
void BuildSuitcase(Object& suitcase, int luggageId) {
    auto& view = suitcase.Add<LuggageView>();
    view.luggageId = luggageId;
    Object& cover = AddSuitcaseLook(suitcase, luggageId);
    view.coverTransform = cover;
    view.closePose = {cover.LocalPosition()};
    // Both poses share the cover's position and differ only in the turn about X. That works
    // because the cover's origin is on the hinge; 105 degrees leaves the lid 15 past upright.
    view.openPose = {cover.LocalPosition(), Euler(OpenAngle, 0, 0)};
    view.luggageRenderers = {suitcase.Get<Renderer>(), cover.Get<Renderer>()};
    view.itemsInitialSpot = suitcase.AddChild("Items", layout::GridOrigin);
    AddCellSpots(*view.itemsInitialSpot);
    view.luggageOpenAudioResource = foundation::AddSound(suitcase, "fx/luggage_open");
    view.luggageCloseAudioResource = foundation::AddSound(suitcase, "fx/luggage_close");

    AddShell(suitcase);
    view.rigidBody = suitcase.Add<RigidBody>(4);
    view.grabInteractable = suitcase.Add<GrabInteractable>();
    // The latch has its own collider and press on a child, apart from the grab on the suitcase
    // itself. It sits at the rim in the middle of the -Z side and starts inactive.
    auto& latch = suitcase.AddChild("Latch", {0, WallHeight, -layout::SuitcaseSize.z / 2}).SetActive(false);
    latch.Add<SphereCollider>(0.05f).AsTrigger();
    view.button = latch.Add<PressInteractable>();

    auto& poof = AddPoof(suitcase, 3);
    poof.delayAfterPoof = 80ms;
    view.respawnable = suitcase.Add<Respawnable>();
    view.respawnable->poofable = poof;
    AddFire(suitcase, view);
    view.replicaSpawner = suitcase.Add<LuggageReplicaSpawner>();
    view.replicaSpawner->replica = LuggageReplicaKey;
}

// For example, id 2 gives "things/suitcase/denim", to which callers add "/base" or "/lid". An id
// outside 0 to 5 makes `at` throw.
std::string LookModel(int luggageId) { return fmt::format("things/suitcase/{}", Looks.at(luggageId)); }

/// A model of a suitcase's copy, ready to be tinted.
ObjectTemplate ReplicaPart(std::string name, std::string model) {
    // The model's name is captured by value, since the builder runs after this function has
    // returned.
    return {std::move(name), [model](Object& part) {
                part.With(Model(model));
                part.Add<LuggageReplicaPart>().luggageRenderers = {part.Get<Renderer>()};
            }};
}

std::shared_ptr<const LuggageReplicaConfiguration> ReplicaLooks() {
    // Made on the first call and then shared by all the copies. It is handed out as const, so no
    // copy can change the looks of the others.
    static const auto looks = [] {
        auto configuration = std::make_shared<LuggageReplicaConfiguration>();
        for (int id = 0; id < SuitcaseLookCount(); ++id) {
            configuration->LuggageVisualByIds.push_back(
                {id, ReplicaPart("Base", LookModel(id) + "/base"), ReplicaPart("Lid", LookModel(id) + "/lid")});
        }
        return configuration;
    }();
    return looks;
}

/// A suitcase as the other players see it. The lid's copy turns on its hinge as the real one does.
void BuildLuggageReplica(Object& replica) {
    // The root and the cover each have a network transform, so the lid's turn travels separately
    // from the suitcase's own movement. No model is added here: the view gets the table of looks
    // instead, and the cover's follower starts disabled.
    replica.Add<net::NetworkObject>();
    replica.Add<net::NetworkTransform>();
    auto& cover = replica.AddChild("Cover");
    cover.Add<net::NetworkTransform>();
    auto& follower = cover.Add<multiplayer::ReplicaTransform>();
    follower.SetEnabled(false);
    auto& view = replica.Add<LuggageReplica>();
    view.configurations = ReplicaLooks();
    view.coverTransform = follower;
}

}  // namespace

// The id is captured by value because the loop is long over when a template builds its object. Id
// 0 is filed as "luggage/classic".
void RegisterLuggageTemplates() {
    for (int id = 0; id < SuitcaseLookCount(); ++id) {
        Assets::RegisterTemplate(fmt::format("luggage/{}", Looks[id]),
                                 [id](Object& object) { BuildSuitcase(object, id); });
    }
    Assets::RegisterTemplate(LuggageReplicaKey, BuildLuggageReplica);
}

int SuitcaseLookCount() { return int(Looks.size()); }

// The base model goes on the suitcase itself, which is why its renderer is found there. The lid is
// a child placed at the base's "Hinge" anchor, so turning that child about its own origin swings
// the lid.
Object& AddSuitcaseLook(Object& suitcase, int luggageId) {
    const std::string model = LookModel(luggageId);
    suitcase.With(Model(model + "/base"));
    return suitcase.AddChild("Cover", LoadModel(model + "/base")->Anchor("Hinge").pose.position)
        .With(Model(model + "/lid"));
}

LuggageScannerView& AddLuggageBelt(Object& booth, int slot) {
    auto& belt = booth.AddChild("Luggage belt");
    auto& view = belt.Add<LuggageScannerView>();
    view.slot = slot;
    view.luggageStartPoint = belt.AddChild("Start", layout::LuggageStart);
    view.route.insideScanner = belt.AddChild("In the tunnel", layout::LuggageInTunnel);
    view.route.outsideScanner = belt.AddChild("On the table", layout::LuggageOnTable);
    view.route.towardsPlane = belt.AddChild("Towards the plane", layout::LuggageLeaving);
    view.route.beltAudioResource = foundation::AddSound(*view.route.insideScanner, "fx/belt");
    for (const Vec3& place : layout::LuggageItemRespawns) {
        // Along the table's edge, where there is room for long things.
        view.route.itemRespawnPositions.emplace_back(belt.AddChild("Item respawn", place, Euler(0, 90, 0)));
    }
    // Each model has its own colours: these only weather it.
    view.luggageColors = {Color(), Color::Hex(0xFFEBD9), Color::Hex(0xDFEBFF)};

    // Touch play presses the scan on the screen, so nothing attaches this one and it stays hidden.
    auto& scanButton = belt.AddChild("Scan button", layout::LuggageInTunnel);
    scanButton.Add<SphereCollider>(0.05f).AsTrigger();
    scanButton.Add<LuggageScanButtonView>().button = scanButton.Add<PressInteractable>();

    // The trigger is as large as a suitcase and raised by half its height, so that it stands on
    // the table point instead of being centred on it.
    auto& reserved = belt.AddChild("Reserved space", layout::LuggageOnTable);
    reserved.Add<BoxCollider>(layout::SuitcaseSize, Vec3(0, layout::SuitcaseSize.y / 2, 0)).AsTrigger();
    reserved.Add<LuggageReservedSpaceView>();
    return view;
}

}  // namespace velmora::scenes
