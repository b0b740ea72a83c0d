/*
 * Plays the officer's part by touches sent through the Driver, and learns from the game's events
 * what came of them. The subscriptions made in the constructor keep three pieces of state: who is
 * at the desk, whether a judged passenger is still leaving, and how many waves have ended. The
 * steps touch something and then wait for that state or the scene to change, so a touch without
 * effect fails the run. PlayWave awaits passengers and hands each to Judge, which searches if
 * asked, gives the verdict and ends with SeeOff.
 */
#include "drive/officer.h"

#include "drive/steps.h"
#include "foundation/layers.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/hidden_item_area.h"
#include "items/api/luggage.h"
#include "items/api/passenger_item.h"
#include "mobile/api/mobile_state.h"
#include "mobile/hands/secondary_interactor.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "passengers/behaviour/line_states.h"
#include "passengers/behaviour/passenger_presenter.h"
#include "passengers/line/line_view.h"
#include "round/api/tutorial.h"
#include "scenes/booth/layout.h"
#include "waves/api/waves_provider.h"

namespace velmora::drive {
namespace {

using mobile::CameraNodes;
namespace layout = scenes::layout;
namespace tags = foundation::tags;

// LookAt indexes this by camera node, so the order must match the values of CameraNodes.
constexpr const char* CameraButtons[] = {"player.passenger", "player.luggage", "player.face", "player.stamps",
                                         "player.dog"};
constexpr auto CameraTravelTime = 1200ms;
/// The hands ignore a touch that follows another more closely.
constexpr auto BetweenTouches = 550ms;
// How long SeeOff gives a struck passenger to leave his refusal before it looks at him again.
constexpr auto GettingUpTime = 6s;

/// From the booth's floor plan to the world, wherever the player is seated.
Vec3 InBooth(Vec3 point) { return Scenes::FindObject(foundation::PlayerRigName)->ToWorld(point); }

/// A match has a line at every gate, and only the player's own moves.
Ref<passengers::PassengerView> FrontOfLine() {
    for (const auto& line : Scenes::FindComponents<passengers::PassengersLineView>()) {
        if (auto passenger = line->GetPassengerBeingInspected()) return passenger;
    }
    return nullptr;
}

mobile::MobileInteractor& SecondaryHand() { return *Scenes::FindComponent<mobile::MobileSecondaryInteractor>(); }
bool HandIsEmpty() { return SecondaryHand().HandIsEmpty(); }

}  // namespace

// An arrival fills atDesk_, and a verdict empties it and sets isLeaving_. The end of an evaluation
// or a wave, or a loading screen, clears both, so nobody is carried over into the next scene.
Officer::Officer(Driver& driver) : driver_(driver) {
    using namespace passengers;
    PassengerProvider::OnPassengerReachInspectionEvent().Subscribe(
        subscriptions_, [this](const auto& event) { atDesk_ = event.generatedPassenger; });
    StampEventsProvider::OnStampEvent().Subscribe(subscriptions_, [this] {
        atDesk_ = nullptr;
        isLeaving_ = true;
    });
    // Do only counts as the event passes through; it runs because the merged stream below is
    // subscribed to.
    const auto waveFinished = waves::WavesProvider::OnFinishWaveEvent().Do([this] { ++wavesFinished_; });
    rx::AnyOf(PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent(), waveFinished,
              foundation::NimbelSceneManagerProvider::GetOnStartLoadingScreen())
        .Subscribe(subscriptions_, [this] {
            atDesk_ = nullptr;
            isLeaving_ = false;
        });
}

void Officer::Shot(std::string_view step) {
    if (!shotName.empty()) driver_.Shot(fmt::format("{}-{}", shotName, step));
}

waves::PassengerPtr Officer::AwaitPassenger(Seconds limit) {
    // The count is captured at the call, so a wave that ends during the wait is noticed. That
    // event also empties atDesk_, which makes the result null.
    driver_.WaitFor("a passenger", [this, wave = wavesFinished_] { return atDesk_ || wavesFinished_ != wave; }, limit);
    return atDesk_;
}

// Returns the screen position of the first target that matches, looking again until one appears.
// It waits first so that the hands do not ignore the touch that follows, and throws after 10 s.
Vec2 Officer::Reach(std::string_view what, const std::function<bool(Object&)>& matches) {
    driver_.Wait(BetweenTouches);
    std::optional<Vec2> position;
    driver_.WaitFor(
        fmt::format("{} to come within reach", what),
        [&] {
            for (const auto& target : driver_.Targets()) {
                if (!position && matches(*target.object)) position = target.position;
            }
            return position.has_value();
        },
        10s);
    return *position;
}

void Officer::LookAt(int node) {
    // The luggage button is also what brings the suitcase out.
    if (mobile::MobileProvider::GetCurrentCameraNode().Value() == node && node != CameraNodes::Luggage) return;
    driver_.Tap(CameraButtons[node]);
    driver_.Wait(CameraTravelTime);
}

// Returns with the finger still down. The caller moves the wand by moving the finger, and must
// call Release.
void Officer::TakeWand() {
    PutDown();
    LookAt(CameraNodes::Passenger);
    driver_.Press(Reach("the wand", [](Object& object) { return object.HasTag(tags::Scanner); }));
}

// Works in two passes: the wand has to make each filled pocket visible, and after it is released
// each one is tapped empty. Needs a passenger at the front of the line.
int Officer::SweepPockets() {
    using Pocket = items::HiddenPassengerItemScannerArea;
    auto pockets = FrontOfLine()->GetObject().GetAllInChildren<Pocket>();
    // Each item taken out lands in the hand, which puts back the one it held. A sabotage gun is wanted in the hand, so
    // its pocket comes last.
    std::ranges::stable_partition(pockets, [](const auto& pocket) {
        return !pocket->HasItemWithCategory(items::PassengerItemCategory::Sabotage);
    });
    TakeWand();
    driver_.MoveTo(driver_.OnScreen(InBooth(layout::PassengerChest)), 800ms);
    for (const auto& pocket : pockets) {
        if (!pocket->HasItem()) continue;
        driver_.MoveTo(driver_.OnScreen(pocket->GetObject().Position()), 600ms);
        driver_.WaitFor("the wand to find a pocket", [&] { return pocket->IsVisible(); }, 5s);
    }
    Shot("wand");
    driver_.Release();

    int found = 0;
    for (const auto& pocket : pockets) {
        if (!pocket->HasItem()) continue;
        driver_.Wait(BetweenTouches);
        driver_.Tap(driver_.OnScreen(pocket->GetObject().Position()));
        driver_.WaitFor("a pocket to give up its item", [&] { return !pocket->HasItem(); }, 3s);
        driver_.Wait(700ms);
        Shot("pocket");
        ++found;
    }
    return found;
}

// Needs a passenger at the desk. A forbidden item stays in the hand on return, and the next step
// that calls PutDown lets go of it.
bool Officer::SearchLuggage() {
    if (!atDesk_->hasLuggage) return false;
    bool isOpen = false;
    // Subscribed before the camera button is tapped, so that the opening is not missed. Being
    // declared after isOpen, it is destroyed before the flag its handler writes to.
    CompositeDisposable watching;
    items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().Subscribe(watching, [&] { isOpen = true; });
    PutDown();
    LookAt(CameraNodes::Luggage);
    driver_.WaitFor("the suitcase to open", [&] { return isOpen; }, 20s);
    driver_.Wait(1500ms);
    Shot("luggage");

    for (const auto& target : driver_.Targets()) {
        const auto item = target.object->Get<items::IPassengerItem>();
        if (!item || item->IsLegal() || item->GetPassengerItemType() != items::PassengerItemType::OnLuggage) continue;
        driver_.Tap(target.position);
        driver_.Wait(700ms);
        driver_.Expect(!HandIsEmpty(), fmt::format("a tap to pick up the {}", item->GetItemName()));
        Shot("forbidden");
        return true;
    }
    return false;
}

// Only opens the view and selects a picture for the shot; the verdict does not depend on it.
void Officer::CompareFace() {
    PutDown();
    LookAt(CameraNodes::Face);
    driver_.Tap("Wanted 2");
    driver_.Wait(300ms);
    Shot("face");
}

// Tapping the held item itself is what releases it. Does nothing with an empty hand, so steps can
// call it freely.
void Officer::PutDown() {
    if (HandIsEmpty()) return;
    const Ref<Object> held = SecondaryHand().GrabbedObject()->GetObject();
    driver_.Tap(Reach("the held item", [&](Object& object) { return Ref(object) == held; }));
    driver_.WaitFor("the hand to let go", HandIsEmpty, 2s);
}

void Officer::Stamp(bool approve) {
    PutDown();
    LookAt(CameraNodes::Stamps);
    const Vec3 passport = InBooth(layout::Passport.position);
    driver_.Press(Reach("a stamp", [&](Object& object) {
        // Both stamps carry the same tag and are told apart by their side: the one right of the
        // passport approves, the other denies.
        return object.HasTag(tags::Stamp) && (object.Position().x > passport.x) == approve;
    }));
    driver_.MoveTo(driver_.OnScreen(passport), 500ms);
    // The stamp event empties atDesk_. The finger stays down until then, since letting go earlier
    // could end the drag before the mark is made.
    driver_.WaitFor("the stamp to mark the passport", [this] { return !atDesk_; }, 2s);
    driver_.Release();
    driver_.Wait(400ms);
    Shot("stamp");
}

void Officer::PressVerdict(bool approve) {
    driver_.Tap(approve ? "common.approve" : "common.deny");
    driver_.WaitFor("the verdict to be taken", [this] { return !atDesk_; }, 2s);
}

// Takes the wand to 0.9 right of the chest, then sweeps it to 0.7 left: 1.6 units in 200 ms, far
// quicker than the moves of a search.
void Officer::Strike() {
    const Vec3 chest = InBooth(layout::PassengerChest);
    TakeWand();
    driver_.MoveTo(driver_.OnScreen(chest + 0.9f * axis::Right), 500ms);
    driver_.MoveTo(driver_.OnScreen(chest - 0.7f * axis::Right), 200ms);
    driver_.Release();
    driver_.Wait(400ms);
    Shot("strike");
}

bool Officer::IsRefusingToLeave() const {
    const auto passenger = FrontOfLine();
    return passenger && passenger->IsReady() && passenger->Presenter().StateMachine().IsInState("Stubborn");
}

bool Officer::IsAtEase() const {
    const auto passenger = FrontOfLine();
    return passenger && passenger->IsReady() &&
           passenger->Presenter().StateMachine().IsInState(passengers::PassengerIdleState::Name);
}

// Returns once the evaluation has ended. Each refusal is answered with one strike, up to four; a
// fifth refusal fails the run, as 4 < 4 does not hold.
void Officer::SeeOff() {
    constexpr int MostStrikes = 4;
    for (int strikes = 0;; ++strikes) {
        driver_.WaitFor("the passenger to go", [this] { return !isLeaving_ || IsRefusingToLeave(); });
        if (!isLeaving_) return;
        driver_.Expect(strikes < MostStrikes, "a swing of the wand to fell a stubborn passenger");
        Shot("stubborn");
        Strike();
        // Gives the strike time to work. Without this, the state it has not yet left would count
        // at once as a new refusal.
        driver_.WaitWhile([this] { return isLeaving_ && IsRefusingToLeave(); }, GettingUpTime);
    }
}

void Officer::Judge(Care care) {
    // Read first, because the verdict empties atDesk_. The searches do not change it.
    const bool approve = !atDesk_->isCriminal;
    if (care == Care::Thorough) {
        Shot("desk");
        SweepPockets();
        SearchLuggage();
        CompareFace();
        Stamp(approve);
    } else {
        PressVerdict(approve);
    }
    SeeOff();
}

void Officer::PlayWave(Care care) {
    // Ends when the count moves on, either while a passenger is seen off or while the next is
    // awaited, which then gives null.
    for (const int wave = wavesFinished_; wavesFinished_ == wave && AwaitPassenger();) {
        Judge(care);
        // So only the first passenger judged after a name is set has his shots saved.
        shotName.clear();
    }
}

void StartClassicGame(Driver& driver) {
    DeclineOffer(driver);
    driver.Tap("Play");
    driver.WaitForScene(foundation::scene_names::MainSkineable);
    if (round::FTUEProvider::GetCheckFTUECompleted()->Execute(round::FtueType::BasicMechanics)) return;
    driver.Tap("hud.skip");
    driver.Tap("Skip yes");
    // Skipping the tutorial loads the scene anew, so it is awaited a second time.
    driver.WaitForScene(foundation::scene_names::MainSkineable);
}

}  // namespace velmora::drive
