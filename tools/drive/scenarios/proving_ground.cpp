/*
 * Loads a stage built in code, knocks its guard down with a thrown apple, waits for him to get up
 * and knocks him down again. BuildStage hands the Thrower its puppet, button, sign and stars,
 * which must be set before its Start subscribes to them. From there a click leads to Throw, the
 * apple's contact with the chest leads to Fall, and a timer brings the guard back to life. The
 * scenario follows this from outside through IsAlive and the count of falls.
 */
#include "drive/steps.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/puppet.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "foundation/layers.h"
#include "scenes/items/effects.h"
#include "scenes/kit/kit.h"
#include "scenes/people/figure.h"

// The engine on one small stage: a shadowed, animated and skinned guard, a button that throws an apple at him, the
// ragdoll that takes the blow, the stars that mark it and a sign in the world that counts his falls.
namespace velmora::drive {
namespace {

namespace kit = scenes::kit;

constexpr std::string_view Stage = "ProvingGround";
constexpr Vec3 ThrowFrom{0.9f, 1.5f, -2.6f};
constexpr Vec3 Aim{0, 1.3f, 0};
// The way from ThrowFrom to Aim is about 2.76 units, so the apple needs some 0.3 seconds, well
// within the 3 that the scenario waits.
constexpr float ThrowSpeed = 9;
/// Anything slower only nudges him.
constexpr float KnockingSpeed = 2.5f;
// Must outlast the scenario's "down" picture, taken a little over 1.5 seconds after the fall, and
// end before its 5 second wait for him to get up runs out.
constexpr auto TimeOnTheFloor = 2500ms;

/// Throws at the guard at each click of its button, and lets him get up again after a while.
class Thrower final : public Component {
public:
    Ref<Puppet> puppet;
    Ref<ui::Button> button;
    Ref<ui::Text> sign;
    Ref<ParticleSystem> stars;

    int Falls() const { return falls_; }

private:
    void Start() override {
        button->OnClick().Subscribe(*this, [this] { Throw(); });
        // Only the chest is listened to. While he is down further contacts are ignored, so one
        // blow counts once and starts one timer. The other side may have no body, which is tested
        // before its speed is asked.
        Contacts::Of(*puppet->MuscleOf("Chest").object).collisionBegan.Subscribe(*this, [this](const Contact& hit) {
            if (puppet->IsAlive() && hit.OtherBody() && hit.OtherBody()->Speed() > KnockingSpeed) Fall(hit.point);
        });
    }

    // Each click adds another apple, and the earlier ones stay on the stage.
    void Throw() {
        auto& apple = GetObject().AddChild("Apple", ThrowFrom).SetLocalScale(2.f);
        apple.With(Model("items/apple"));
        // The centre is raised by the radius, so the sphere's lowest point is at the apple's
        // origin.
        apple.Add<SphereCollider>(0.045f, Vec3(0, 0.045f, 0));
        auto& body = apple.Add<RigidBody>(0.6f);
        // At speed 9 and, say, 50 physics steps a second the apple covers 0.18 units a step,
        // enough for a small collider to pass a thin one between two steps.
        body.continuous = true;
        body.SetVelocity(glm::normalize(Aim - ThrowFrom) * ThrowSpeed);
        body.SetAngularVelocity({4, 9, 0});
    }

    // Killing the puppet comes first, since that is what shuts out further contacts. The scenario
    // looks for the sign's exact words: "Down 1 time!" after the first fall, "Down 2 times!" after
    // the next.
    void Fall(Vec3 where) {
        puppet->Kill();
        stars->GetObject().SetPosition(where);
        stars->Play();
        ++falls_;
        sign->SetText(fmt::format("Down {} {}!", falls_, falls_ == 1 ? "time" : "times"));
        rx::Timer(TimeOnTheFloor).Subscribe(*this, [this] { puppet->Resurrect(); });
    }

    int falls_ = 0;
};

void BuildStage(Object& scene) {
    scene.Add<Daylight>(Lighting{.shadowRadius = 5, .shadowCenter = Vec3(0, 0, 0.5f)});
    auto& camera = scene.AddChild("Camera", {0.6f, 1.7f, -3.6f}, Euler(12, -8, 0)).Add<Camera>();
    camera.fieldOfView = 50;

    auto& floor = scene.AddChild("Floor", {}, Euler(90, 0, 0)).Add<MeshRenderer>(Mesh::Quad({30, 30}));
    floor.OwnMaterial()->color = palette::Floor;
    // The drawn floor is given no collider, so this box carries what falls. Its centre lies half
    // its height down, which puts its top at y = 0, level with the floor.
    scene.AddChild("Ground").Add<BoxCollider>(Vec3(30, 1, 30), Vec3(0, -0.5f, 0));
    auto& wall = scene.AddChild("Wall", {0, 2, 3}).Add<MeshRenderer>(Mesh::Quad({30, 4}));
    wall.OwnMaterial()->color = palette::Wall;

    // He faces the camera, so his +Z looks back along the throw.
    auto& stand = scene.AddChild("Guard", {}, Euler(0, 180, 0));
    const auto figure = scenes::AddCharacter(stand, "characters/guard", scenes::figure_controllers::Guard);
    auto& thrower = scene.Add<Thrower>();
    thrower.puppet = Puppet::AddToHumanoid(*figure.root, foundation::LayerConstants::Passenger);
    thrower.stars = scenes::AddParticles(scene, scenes::Sparkles(palette::Yellow, 24));

    auto& board = kit::Board(scene, "Sign", {-1.3f, 2.1f, 1.2f}, {1.4f, 0.5f}, 120);
    thrower.sign = kit::Text(board, "Throw at the guard", kit::Heading);

    auto& screen = kit::Screen(scene, "Controls");
    auto& button = kit::BlankButton(screen, "Throw", kit::Main).At(ui::Bottom, 0, 2 * kit::Margin);
    kit::ButtonText(button, "Throw an apple", kit::Main);
    thrower.button = button;
}

const Scenario ProvingGround("proving_ground", [](Driver& driver) {
    ReachLobby(driver);
    // A name registered by an earlier run is kept and not registered twice.
    if (!Scenes::IsRegistered(Stage)) Scenes::Register(std::string(Stage), BuildStage);
    bool loaded = false;
    CompositeDisposable load;
    Scenes::Load(std::string(Stage)).Subscribe(load, [&] { loaded = true; });
    driver.WaitFor("the stage", [&] { return loaded; });
    const auto thrower = Scenes::FindComponent<Thrower>();
    driver.Wait(1s);
    driver.Shot("standing");

    driver.Tap("Throw");
    driver.WaitFor("the apple to knock him down", [&] { return !thrower->puppet->IsAlive(); }, 3s);
    driver.Step(4);
    driver.Shot("hit");
    driver.Wait(1500ms);
    driver.Shot("down");
    driver.Expect(driver.Shows("Down 1 time!"), "the sign to count the fall");

    driver.WaitFor("him to get up", [&] { return thrower->puppet->IsAlive(); }, 5s);
    driver.Wait(1s);
    driver.Tap("Throw");
    // The count is awaited here, which shows that the chest takes blows again after he has been
    // revived.
    driver.WaitFor("a second fall", [&] { return thrower->Falls() == 2; }, 3s);
});

}  // namespace
}  // namespace velmora::drive
