/*
 * Takes a sabotage from the gun to the victim's eyes, in parts that are joined by the streams of
 * SabotagesProvider. A presenter turns grabs, pulls and changes of target into highlight events
 * and a launch request, here fed by a gun the test works by hand. The real gun's aim line is
 * checked against a collider. Then a networked launcher takes requests, waits out the flight and
 * reports the landing, which a view turns into an object before the head of the player at that
 * seat.
 */
#include <thread>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "foundation/palette.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/session.h"
#include "multiplayer/sabotage/sabotage_gun.h"
#include "server/server.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds nothing to its base; it exists so that the real gun has a concrete controller to refer to.
struct Trigger final : items::AbstractItemController {};

/// A gun that is held, aimed and pulled by the test.
class Gun final : public ISabotageGun {
public:
    Observable<Unit> OnGrab() const override { return grabs; }
    Observable<Unit> OnRelease() const override { return releases; }
    Observable<Unit> OnActivate() const override { return pulls; }
    // Returned by value, so the tests count on copies of a ReactiveProperty sharing their state:
    // gun.targeted.Set() must reach whoever holds the copy.
    ReactiveProperty<int> TargetedArea() const override { return targeted; }
    void ShowTrajectory() override { seen.push_back("line shown"); }
    void HideTrajectory() override { seen.push_back("line hidden"); }
    // Fills the result in either case; the return value alone says whether a seat is aimed at.
    bool IsAimingSlot(AreaAim& result) const override {
        result = aim;
        return aim.slot != NoSeat;
    }
    void LaunchProjectile() override { seen.push_back("shot"); }
    void PlayDepletedSound() override { seen.push_back("click"); }

    Subject<Unit> grabs, releases, pulls;
    ReactiveProperty<int> targeted{NoSeat};
    AreaAim aim;
    std::vector<std::string> seen;
};

// Lists all the "on" events and then all the "off" events, so the result does not show which came
// first between the two kinds. "on 2" before "off 1" says nothing about their order in time.
std::vector<std::string> Describe(const std::vector<OnHighlightedArea>& on,
                                  const std::vector<OnUnhighlightedArea>& off) {
    std::vector<std::string> events;
    for (const auto& each : on) events.push_back(fmt::format("on {}", each.slot));
    for (const auto& each : off) events.push_back(fmt::format("off {}", each.slot));
    return events;
}

class SabotageGunRules : public GameTest {
protected:
    AnalyticsRecorder analytics;
    Gun gun;
    // References to lists that go on growing. As members they start recording before a test makes
    // its presenter, so events from its construction are caught too.
    const std::vector<OnHighlightedArea>& highlights = Record(SabotagesProvider::OnHighlightedArea());
    const std::vector<OnUnhighlightedArea>& unhighlights = Record(SabotagesProvider::OnUnhighlightedArea());
    const std::vector<OnRequestLaunchSabotage>& requests = Record(SabotagesProvider::OnRequestLaunchSabotage());
};

TEST_F(SabotageGunRules, FiresOnceAtTheSeatAimedAtAndOnlyClicksAfterwards) {
    // Held in an optional so that the test can end the presenter's life midway and look at what
    // its destruction sends.
    std::optional<SabotageGunPresenter> presenter(std::in_place, gun, SabotageType::Blind);
    gun.grabs.OnNext({});
    gun.targeted.Set(1);
    gun.targeted.Set(2);
    EXPECT_THAT(Describe(highlights, unhighlights), ElementsAre("on 1", "on 2", "off 1"));
    EXPECT_EQ(analytics.Events("gpy_sabotage_grab").size(), 1u);

    // Separate from the targeted area: the highlight follows targeted, while the request takes its
    // seat and its delay from the aim read at the pull.
    gun.aim = {2, 0.4f};
    gun.pulls.OnNext({});
    gun.pulls.OnNext({});
    gun.grabs.OnNext({});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].targetSlot, 2);
    EXPECT_FLOAT_EQ(requests[0].delay, 0.4f);
    // The first "line hidden" comes from making the presenter, "line shown" from the grab, the
    // next two from the first pull and "click" from the second. The grab after the shot leaves no
    // trace.
    EXPECT_THAT(gun.seen, ElementsAre("line hidden", "line shown", "line hidden", "shot", "click"));
    EXPECT_THAT(Describe(highlights, unhighlights), ElementsAre("on 1", "on 2", "off 1", "off 2"));

    // The seat once aimed at is let go once more as the gun goes.
    presenter.reset();
    EXPECT_THAT(Describe(highlights, unhighlights), ElementsAre("on 1", "on 2", "off 1", "off 2", "off 2"));
}

TEST_F(SabotageGunRules, AShotAtNoSeatRequestsNothing) {
    const SabotageGunPresenter presenter(gun, SabotageType::Blind);
    // Pulled without a grab and with the aim left as it was made. The gun still shoots and the
    // shot is still counted in the analytics; just the launch request is left out.
    gun.pulls.OnNext({});
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(gun.seen, ElementsAre("line hidden", "line hidden", "shot"));
    ASSERT_EQ(analytics.Events("gpy_sabotage_shot").size(), 1u);
}

/// The real gun, aimed along +Z at a seat's area that stands a little way off.
TEST_F(SabotageGunRules, TheAimLineEndsInAnAreaAndGivesTheFlightTime) {
    auto& scene = Object::Create("Hall");
    auto& area = scene.AddChild("Area", {0, 0, 1.5f});
    area.Add<BoxCollider>(Vec3(2, 2, 0.4f));
    area.Add<SabotageArea>().slot = 1;
    auto& item = scene.AddChild("Gun");
    auto& controller = item.Add<Trigger>();
    auto& aimed = item.Add<SabotageGun>();
    aimed.itemController = controller;
    aimed.launchPoint = item;
    aimed.lineRenderer = item.AddChild("Line").Add<LineRenderer>();
    aimed.end = item.AddChild("End");
    // Indexed by seat, so an aim at slot 1 colours the line with the second entry, yellow.
    aimed.slotColors = {palette::Sky, palette::Yellow};
    Step(2);

    aimed.ShowTrajectory();
    Step(2);
    AreaAim aim;
    ASSERT_TRUE(aimed.IsAimingSlot(aim));
    EXPECT_EQ(aim.slot, 1);
    // The muzzle, a point short of the area, and the point beyond its near side.
    EXPECT_FLOAT_EQ(aim.timeToHit, 0.3f);
    EXPECT_EQ(aimed.lineRenderer->points.size(), 3u);
    EXPECT_EQ(aimed.lineRenderer->startColor, palette::Yellow);

    // The area component stays and just its collider goes, which is enough to lose the aim. With
    // nothing in the way the line runs to its full number of points.
    area.Get<BoxCollider>()->Remove();
    Step(2);
    EXPECT_FALSE(aimed.IsAimingSlot(aim));
    EXPECT_EQ(aimed.lineRenderer->points.size(), std::size_t(aimed.pointCount));
}

/// One player in a session on a real relay, with his launcher.
class SabotageLanding : public GameTest {
protected:
    SabotageLanding() {
        Assets::RegisterTemplate("replicas/launcher", [](Object& object) {
            object.Add<net::NetworkObject>();
            object.Add<PlayerSabotageLauncher>();
        });
        auto& scene = Object::Create("Hall");
        runner = scene.AddChild("Runner").Add<net::NetworkRunner>(server->Url());
        runner->StartGame({.playerCount = 3});
        EXPECT_TRUE(AdvanceUntil([&] {
            // AdvanceUntil moves the game's time, but the relay answers in real time, so each
            // check gives it two real milliseconds.
            std::this_thread::sleep_for(2ms);
            return runner->IsRunning();
        }));
        // Requests are handled by this spawned object, so it has to exist before a test sends one.
        runner->Spawn("replicas/launcher");
        Step();
    }

    std::optional<server::Server> server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    Ref<net::NetworkRunner> runner;
    const std::vector<OnApplySabotage>& landed = Record(SabotagesProvider::OnApplySabotage());
};

TEST_F(SabotageLanding, AShotLandsAfterItsFlightAndNonsenseIsIgnored) {
    // Of these three delays only 1.2 s is accepted. With the seat 3 and the unknown type below,
    // four requests are refused, which are the four warnings counted at the end.
    for (const float delay : {1.2f, -1.0f, 60.0f})
        SabotagesProvider::OnRequestLaunchSabotage().OnNext({SabotageType::Blind, 2, delay});
    SabotagesProvider::OnRequestLaunchSabotage().OnNext({SabotageType::Blind, 3, 0.5f});
    SabotagesProvider::OnRequestLaunchSabotage().OnNext({SabotageType(7), 0, 0.5f});
    // Longer than the 0.5 s of the two bad requests, so an empty list shows that they were
    // dropped. After 1.3 s in all, the good shot has landed.
    Advance(1s);
    EXPECT_THAT(landed, IsEmpty());
    Advance(300ms);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].slot, 2);
    EXPECT_EQ(Logged(LogType::Warning).size(), 4u);
}

}  // namespace
}  // namespace velmora::multiplayer

namespace velmora::multiplayer {
namespace {

TEST_F(SabotageLanding, ItCoversTheEyesOfWhoeverSitsAtTheSeatForAWhile) {
    auto& head = Object::Create("Officer").AddChild("Head");
    auto& view = head.Parent()->Add<PlayerAppliedSabotagesView>();
    // The single definition serves the Blind type. Its prefab builds an empty object, so the test
    // can count it and check its offset without any visuals.
    view.sabotages = std::make_shared<const SabotageDefinitions>(
        SabotageDefinitions{{{.prefab = {"Ink", [](Object&) {}}, .offset = {0, 0, 0.1f}, .duration = 2s}}});
    view.targets = {{SabotageTarget::Head, head}};
    Step();

    // He is seated only after the shot has left.
    SabotagesProvider::OnRequestLaunchSabotage().OnNext({SabotageType::Blind, 1, 0.5f});
    auto match = MultiplayerMatchProvider::GetMatchStateInformation().Value();
    // The index is the seat and the value the player's id, so the local player sits at seat 1,
    // where the first shot is already heading. The landing must look up the seat's holder on
    // arrival, not at launch.
    match.playerSlots = {7, runner->LocalPlayer(), -1};
    MultiplayerMatchProvider::GetMatchStateInformation().Set(match);
    // Aimed at another player's seat, so it must add nothing to this head: one child is expected,
    // not two.
    SabotagesProvider::OnRequestLaunchSabotage().OnNext({SabotageType::Blind, 0, 0.5f});
    Advance(600ms);
    ASSERT_EQ(head.Children().size(), 1u);
    EXPECT_EQ(head.Children()[0]->LocalPosition(), Vec3(0, 0, 0.1f));
    // By now 2.6 s have gone since the shots, past the 0.5 s of flight and the 2 s of effect.
    Advance(2s);
    EXPECT_THAT(head.Children(), IsEmpty());
}

}  // namespace
}  // namespace velmora::multiplayer
