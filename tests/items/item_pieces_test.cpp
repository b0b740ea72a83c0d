#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/hand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "foundation/headset/xr.h"
#include "items/api/passenger_items.h"
#include "items/behaviours/reactions.h"
#include "items/buttons/link_buttons.h"
#include "items/buttons/press_and_hold_button.h"
#include "items/grab/grab_components.h"
#include "items/stamps/stamp_presenter.h"
#include "passengers/api/passenger_events.h"
#include "passengers/body/passenger_view.h"
#include "scenes/items/effects.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"

namespace velmora::items {
namespace {

using passengers::StampEventsProvider;
using passengers::StampType;

class ItemPieces : public GameTest {
protected:
    /// Something a hand can take, with the usual controller.
    static Object& Holdable(const Builder& addMore = [](Object&) {}) {
        return Object::Create("Holdable", [&](Object& object) {
            auto& controller = object.Add<XRGrabInteractableItemController>();
            controller.grabInteractable = object.Add<GrabInteractable>();
            addMore(object);
        });
    }
    static GrabInteractable& Grip(Object& object) { return *object.Get<GrabInteractable>(); }

    Hand& hand = Object::Create("Hand").Add<Hand>();
};

/// Stands for a stamp's body, and writes down what it is asked to mark.
class StampBody final : public IStampView {
public:
    Observable<Ref<passengers::PassportView>> OnCollideWithPassport() const override { return passports; }
    Observable<Ref<passengers::PassengerStampAreaView>> OnCollideWithPassenger() const override { return passengers; }
    void StampPassport(passengers::PassportView&, bool approved) override { marks.push_back(approved); }
    void StampPassenger(passengers::PassengerStampAreaView&, bool approved) override { marks.push_back(approved); }

    Subject<Ref<passengers::PassportView>> passports;
    Subject<Ref<passengers::PassengerStampAreaView>> passengers;
    std::vector<bool> marks;
};

TEST_F(ItemPieces, AStampMarksOnlyAtItsFirstEnabledTouchAfterEachArrival) {
    StampBody approve, deny;
    const StampPresenter approving(approve, StampType::Approve), denying(deny, StampType::Deny);
    const Ref area = Object::Create("Passenger").Add<passengers::PassengerStampAreaView>();
    const auto arrive = [] { passengers::PassengerProvider::OnPassengerReachInspectionEvent().OnNext({}); };
    const auto touch = [&](StampBody& stamp) { stamp.passengers.OnNext(area); };

    touch(approve);
    EXPECT_TRUE(approve.marks.empty());

    arrive();
    StampEventsProvider::OnDisableStamp().OnNext({StampType::Deny});
    touch(deny);
    EXPECT_TRUE(deny.marks.empty());
    StampEventsProvider::OnEnableStamp().OnNext({StampType::Deny});
    touch(deny);
    touch(deny);
    EXPECT_EQ(deny.marks, std::vector{false});

    // A verdict from anywhere disarms both stamps.
    arrive();
    StampEventsProvider::OnStampEvent().OnNext({true});
    touch(approve);
    EXPECT_TRUE(approve.marks.empty());
    arrive();
    touch(approve);
    // As the use case announces it, with somebody at the desk.
    StampEventsProvider::OnStampEvent().OnNext({true});
    touch(deny);
    EXPECT_EQ(approve.marks, std::vector{true});
    EXPECT_EQ(deny.marks.size(), 1u);
}

TEST_F(ItemPieces, ReleaseAndGrabRequestsFollowTheirDelaysInOrderAndDieWithTheItem) {
    auto& item = Holdable([](Object& object) {
        const Ref controller = object.Get<XRGrabInteractableItemController>();
        auto& onGrab = object.Add<ItemRequestPassengerStateOnSelected>();
        onGrab.controller = controller;
        onGrab.delayInSeconds = 1s;
        onGrab.state = "PassengerSelfieState";
        auto& onRelease = object.Add<ItemRequestPassengerInteractionOnRelease>();
        onRelease.controller = controller;
        onRelease.delayInSeconds = 1s;
        onRelease.interaction = ItemPassengerInteractionRequestEvent::PhoneReleased;
    });
    std::vector<std::string> requests;
    PassengerItemsProvider::ItemPassengerStateRequest().Subscribe(
        subscriptions, [&](const ItemPassengerStateRequestEvent& request) { requests.push_back(request.type); });
    PassengerItemsProvider::ItemPassengerInteractionRequest().Subscribe(
        subscriptions, [&](const ItemPassengerInteractionRequestEvent& request) { requests.push_back(request.type); });

    // Not held at the start counts as a release.
    Advance(1100ms);
    EXPECT_EQ(requests, std::vector<std::string>{"PhoneReleased"});

    hand.Select(Grip(item));
    Advance(300ms);
    hand.Release(Grip(item));
    Advance(1s);
    EXPECT_EQ(requests, (std::vector<std::string>{"PhoneReleased", "PassengerSelfieState", "PhoneReleased"}));

    hand.Select(Grip(item));
    Advance(200ms);
    item.Destroy();
    Advance(2s);
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(ItemPieces, AHeldButtonCompletesAtItsThirtyFirstTickAndALetGoOneStartsAgain) {
    auto& object = Object::Create("Button");
    auto& button = object.Add<PressAndHoldButton>();
    button.button = object.Add<GrabInteractable>();
    const auto& progress = Record(button.OnHoldProgress());
    const auto& completions = Record(button.OnClickComplete());
    Step();

    hand.Select(*button.button);
    Advance(1s);
    hand.Release(*button.button);
    Step();
    EXPECT_EQ(progress.back(), 0);
    EXPECT_TRUE(completions.empty());

    const std::size_t before = progress.size();
    hand.Select(*button.button);
    Advance(1525ms);
    EXPECT_TRUE(completions.empty());
    Advance(50ms);
    ASSERT_EQ(completions.size(), 1u);
    // The start, thirty ticks short of a whole, the whole, and the reset.
    EXPECT_EQ(progress.size() - before, 33u);
    EXPECT_EQ(progress[progress.size() - 2], 1);
    EXPECT_EQ(progress.back(), 0);
}

TEST_F(ItemPieces, HeadsetLinkButtonsOpenTheirServedWebLinkOnceASecondAndTheStorePage) {
    RemoteValues remote;
    remote.Set("news_caption", "Terminal news");
    remote.Set("news_link", "https://vantrel.invalid/news");
    remote.Set("survey_link", "file:///etc/passwd");
    Ref<RemoteConfigLinkPokeButton> news;
    Ref<RemoteConfigLinkUIButton> survey;
    Ref<RateUsPokeButton> rate;
    Object::Create("Lounge", [&](Object& lounge) {
        Object& poster = lounge.AddChild("News");
        news = poster.Add<RemoteConfigLinkPokeButton>();
        news->buttonTextRemoteConfigId = "news_caption";
        news->buttonLinkRemoteConfigId = "news_link";
        news->buttonText = poster.Add<ui::Text>("News");
        news->buttonInteractable = poster.Add<GrabInteractable>();
        Object& sign = lounge.AddChild("Screen").Add<ui::Canvas>().GetObject().AddChild("Survey");
        ui::Rect::Of(sign);
        survey = sign.Add<RemoteConfigLinkUIButton>();
        survey->buttonTextRemoteConfigId = "survey_caption";
        survey->buttonLinkRemoteConfigId = "survey_link";
        survey->buttonText = sign.Add<ui::Text>("Survey");
        survey->button = sign.Add<ui::Button>().Sized(100, 100);
        Object& stars = lounge.AddChild("Rate");
        rate = stars.Add<RateUsPokeButton>();
        rate->buttonText = stars.Add<ui::Text>();
        rate->buttonInteractable = stars.Add<GrabInteractable>();
    });
    const auto& intents = Record(foundation::Xr::Get().activityStarted);
    Step();
    EXPECT_EQ(news->buttonText->GetText(), "Terminal news");
    EXPECT_EQ(survey->buttonText->GetText(), "Survey");
    EXPECT_EQ(rate->buttonText->GetText(), "Rate us");

    const auto poke = [&](Interactable& button) {
        hand.Select(button);
        Step();
        hand.Release(button);
        Advance(400ms);
    };
    for (int i = 0; i < 4; ++i) poke(*news->buttonInteractable);
    EXPECT_EQ(std::ranges::count(Logged(LogType::Log), "Opening https://vantrel.invalid/news"), 2);
    ui::Interface::Get().Press(0, Vec2(640, 360));
    ui::Interface::Get().Release(0, Vec2(640, 360));
    EXPECT_THAT(Logged(LogType::Warning),
                testing::ElementsAre("A remote link that is not a web address was not opened"));
    poke(*rate->buttonInteractable);
    EXPECT_THAT(intents, testing::SizeIs(1));
}

TEST_F(ItemPieces, ARespawnCutShortLeavesTheObjectWholeAndAbleToRespawnAgain) {
    Ref<Respawnable> respawnable;
    auto& object = Object::Create("Thing", [&](Object& thing) {
        thing.SetPosition({1, 0, 0});
        respawnable = thing.Add<Respawnable>();
        respawnable->saveInitialPosition = true;
        respawnable->poofable = scenes::AddPoof(thing);
    });
    Step();
    object.SetPosition({5, 0, 0});

    respawnable->RespawnImmediately();
    Advance(50ms);
    EXPECT_FALSE(respawnable->isRespawnEnable);
    respawnable->RespawnImmediately();
    respawnable->CancelRespawn();
    Step();
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_TRUE(respawnable->isRespawnEnable);
    EXPECT_EQ(object.Position(), Vec3(5, 0, 0));

    respawnable->RespawnImmediately();
    Advance(2s);
    EXPECT_EQ(object.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_TRUE(respawnable->isRespawnEnable);

    respawnable->DisableRespawn();
    object.SetPosition({5, 0, 0});
    respawnable->RespawnImmediately();
    Advance(2s);
    EXPECT_EQ(object.Position(), Vec3(5, 0, 0));
}

TEST_F(ItemPieces, AControllerFollowsItsGrabOnlyWhileEnabled) {
    auto& item = Holdable();
    auto& controller = *item.Get<XRGrabInteractableItemController>();
    hand.Select(Grip(item));
    EXPECT_TRUE(controller.Selected().Value());
    hand.Activate();
    EXPECT_TRUE(controller.Activated().Value());
    hand.Deactivate();

    controller.SetEnabled(false);
    hand.Release(Grip(item));
    EXPECT_TRUE(controller.Selected().Value());
    controller.SetEnabled(true);
    hand.Select(Grip(item));
    hand.Release(Grip(item));
    EXPECT_FALSE(controller.Selected().Value());
}

}  // namespace
}  // namespace velmora::items
