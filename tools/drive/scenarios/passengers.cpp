/*
 * Plays a classic game to check how passengers and the dog behave, taking pictures on the way. The
 * first scenario meets one passenger after another, offers the dog things from their suitcases and
 * gives the right verdicts, until a meal, a sniff, an approval and a stubborn criminal have all
 * been seen. The second keeps one passenger at the desk and sends him the requests that items
 * send, judging clip, face and voice each time. Both steer by the names of the states in the
 * passenger's state machine, so renaming a state breaks them.
 */
#include "drive/officer.h"
#include "drive/steps.h"
#include "engine/animation/animator.h"
#include "items/api/item_events.h"
#include "items/api/passenger_item.h"
#include "items/api/passenger_items.h"
#include "mobile/api/mobile_state.h"
#include "passengers/api/line.h"
#include "passengers/behaviour/passenger_presenter.h"
#include "passengers/body/consumables.h"
#include "passengers/body/passenger_body.h"
#include "passengers/dog/dog_view.h"
#include "passengers/line/line_view.h"
#include "passengers/voice/voice_view.h"
#include "scenes/booth/layout.h"

// A passenger's way through the checkpoint, with the passport, the wanted board and the dog.
namespace velmora::drive {
namespace {

using mobile::CameraNodes;
using passengers::PassengerView;
namespace layout = scenes::layout;

// Dereferences without a check, so somebody must be under inspection: call it after the officer
// has awaited a passenger.
PassengerView& Front() {
    return *Scenes::FindComponent<passengers::PassengersLineView>()->GetPassengerBeingInspected();
}

// The state's name is also the label of the wait, so a timeout tells which state never came.
void AwaitState(Driver& driver, PassengerView& passenger, std::string_view state) {
    driver.WaitFor(state, [&] { return passenger.Presenter().StateMachine().IsInState(state); }, 20s);
}

// The same tap opens and ends the closer look, hence the two taps, each with time to settle before
// the next step.
void LookCloserAt(Driver& driver, std::string_view thing, std::string_view shot) {
    driver.Tap(thing);
    driver.Wait(700ms);
    driver.Shot(shot);
    driver.Tap(thing);
    driver.Wait(700ms);
}

/// Every trigger that the dog fires while it lives.
struct DogWatch {
    // The handler keeps `this`, so a watch must stay where it was made and not be copied or moved.
    DogWatch() {
        Scenes::FindComponent<passengers::DogView>()->TriggerEvents().Subscribe(
            listening, [this](const std::string& trigger) { fired.insert(trigger); });
    }

    std::set<std::string> fired;
    // Declared after the set, so it is destroyed first and no trigger can reach a set that is
    // already gone.
    CompositeDisposable listening;
};

void PetTheDog(Driver& driver, Officer& officer) {
    // Made before the tap, so that a trigger fired at once is not missed.
    const DogWatch dog;
    officer.LookAt(CameraNodes::Dog);
    driver.Tap("Dog");
    driver.Wait(800ms);
    driver.Expect(dog.fired.contains("pet"), "a tap to pet the dog");
    driver.Shot("dog-petted");
    driver.Wait(5s);
}

/// Offers him something from the open suitcase. False when there is nothing of the kind in it.
bool OfferToTheDog(Driver& driver, Officer& officer, bool food) {
    // Takes the first target that passes every test below and makes a single offer.
    for (const auto& target : driver.Targets()) {
        const auto item = target.object->Get<items::PassengerItem>();
        // Other things on the screen can be tapped too, and those have no PassengerItem.
        if (!item || item->GetPassengerItemType() != items::PassengerItemType::OnLuggage) continue;
        // One comparison serves both calls: with food true it skips what is not food, with food
        // false it skips what is.
        if (item->Is(items::PassengerItemCategory::Food) != food) continue;
        // He barks at a bomb inside rather than turning away.
        if (item->HasHiddenItemCategory(items::PassengerItemCategory::Bomb)) continue;
        // What could be eaten, such as a sock, he mouths and leaves rather than sniffs.
        if (!food && target.object->GetInParents<passengers::IConsumeTrigger>()) continue;

        // A new watch for each offer, so that an answer to an earlier one cannot satisfy this
        // wait.
        const DogWatch dog;
        driver.Tap(target.position);
        driver.Tap("player.sniff");
        officer.LookAt(CameraNodes::Dog);
        driver.Shot(food ? "dog-eats" : "dog-sniffs");
        driver.WaitFor("the dog's answer", [&] { return dog.fired.contains(food ? "sniffEat" : "sniffReject"); }, 4s);
        driver.Wait(1s);
        officer.PutDown();
        return true;
    }
    return false;
}

void Fell(Driver& driver, Officer& officer, PassengerView& passenger) {
    AwaitState(driver, passenger, "PassengerStubbornState");
    driver.Wait(1s);
    driver.Shot("stubborn");
    officer.Strike();
    // Not being alive is a passing condition of the puppet here: he is down now, and is pictured
    // getting up 3.3 s later.
    driver.Expect(!passenger.passengerViewGeneration->puppet->IsAlive(), "the wand to fell him");
    driver.Shot("falling");
    driver.Wait(3300ms);
    driver.Shot("getting-up");
}

/// Gives the verdict, and follows him to his door.
void WatchLeave(Driver& driver, Officer& officer, bool approve) {
    // Taken before the stamp, so that the reference stays with him once he is no longer the one
    // being inspected.
    PassengerView& passenger = Front();
    officer.Stamp(approve);
    officer.LookAt(CameraNodes::Passenger);
    // The fall comes between the verdict and the walk to detention, so it has to be played through
    // before the leaving state is awaited.
    if (!approve && passenger.PassengerData()->isStubborn) Fell(driver, officer, passenger);

    AwaitState(driver, passenger, approve ? "PassengerLeaveToPlaneState" : "PassengerLeaveToDetentionState");
    driver.Wait(800ms);
    driver.Shot(approve ? "glad" : "protesting");
    // The way to detention soon leaves the desk's view.
    const float seenOff = approve ? 2.7f : 1.6f;
    driver.WaitFor("him to set off",
                   [&] { return glm::distance(passenger.GetPosition(), layout::InspectionSpot) > seenOff; });
    driver.Shot(approve ? "to-the-plane" : "to-detention");

    driver.WaitFor("him to be gone", [&] { return !passenger.IsInUse(); });
    const Vec3 exit = approve ? layout::ApprovePath.back() : layout::DenyPath.back();
    // Read after the view has gone out of use, so this relies on its position staying where he
    // left the hall.
    driver.Expect(glm::distance(passenger.GetPosition(), exit) < 0.1f, "him to leave by the right door");
}

const Scenario Passengers("passengers", [](Driver& driver) {
    constexpr int MostPassengers = 30;
    ReachLobby(driver);
    Officer officer(driver);
    StartClassicGame(driver);

    officer.AwaitPassenger();
    driver.Wait(600ms);
    driver.Shot("greeting");
    LookCloserAt(driver, "Passport", "passport");
    LookCloserAt(driver, "Wanted board", "wanted-board");
    PetTheDog(driver, officer);

    bool sawSniff = false, sawMeal = false, sawApproved = false, sawStubborn = false;
    for (int count = 0; !(sawSniff && sawMeal && sawApproved && sawStubborn); ++count) {
        // Chance decides who comes, so the search is bounded: rounds 0 to 29 may run, and the
        // check fails at 30. A round in which no passenger came counts as well.
        driver.Expect(count < MostPassengers, "to meet an innocent, a stubborn criminal and some food");
        const auto passenger = officer.AwaitPassenger();
        if (!passenger) continue;

        // The suitcase opens once; what it holds decides what the dog is offered.
        if (!(sawMeal && sawSniff) && passenger->hasLuggage) {
            // The search is followed by putting down what is in hand, so that the hand is free to
            // pick an item for the dog.
            officer.SearchLuggage();
            officer.PutDown();
            driver.Wait(700ms);
            // Food goes first. A suitcase without any is tried for something to sniff instead; one
            // that gave the meal is not tried again, and the sniff waits for another passenger.
            if (!sawMeal && OfferToTheDog(driver, officer, true)) {
                sawMeal = true;
            } else if (!sawSniff) {
                sawSniff = OfferToTheDog(driver, officer, false);
            }
        }

        // The last of a wave is seen off by the end of the wave.
        const bool isLast =
            passengers::PassengersLineProvider::PassengersInLineRepository()->RemainingPassengers() == 0;
        // A reference, so that setting `seen` below marks the flag of this passenger's kind.
        bool& seen = passenger->isCriminal ? sawStubborn : sawApproved;
        // A criminal who is not stubborn is judged quickly as well: watching him leave would set
        // sawStubborn without anyone having been felled.
        if (seen || isLast || (passenger->isCriminal && !passenger->isStubborn)) {
            officer.Judge(Officer::Care::Quick);
        } else {
            WatchLeave(driver, officer, !passenger->isCriminal);
            seen = true;
        }
    }
});

// The defaults describe the usual reaction, with clip, face and voice, so an entry names only
// where it differs.
struct Reaction {
    std::string_view state;
    bool isVoiced = true;
    /// The shrunken head plays none.
    bool hasClip = true;
    /// The taser leaves the face alone.
    bool hasFace = true;
    /// What the officer lets go of to end it, if it is held.
    std::string_view release = {};
};

/// Each way the one at the desk takes what is used on him, asked for as the items ask, with its clip, face and voice.
const Scenario Reactions("reactions", [](Driver& driver) {
    using Releases = items::ItemPassengerInteractionRequestEvent;
    using items::PassengerItemsProvider;
    constexpr std::array<Reaction, 15> EveryReaction{{
        {.state = "PassengerPainState"},
        {.state = "PassengerStickyState"},
        {.state = "PassengerBoomerangState"},
        {.state = "PassengerMarakaState"},
        {.state = "PassengerEatState"},
        {.state = "PassengerPepperState"},
        {.state = "PassengerFlashedState", .isVoiced = false},
        {.state = "PassengerHornState", .isVoiced = false},
        {.state = "PassengerWoodooState", .hasClip = false},
        {.state = "PassengerTaserState", .hasFace = false},
        {.state = "PassengerBurntState"},
        {.state = "PassengerSelfieState", .isVoiced = false, .release = Releases::PhoneReleased},
        {.state = "PassengerDanceState", .isVoiced = false, .release = Releases::RadioReleased},
        {.state = "PassengerFireworksState", .isVoiced = false, .release = Releases::FireworkReleased},
        {.state = "PassengerCrucifixState", .isVoiced = false, .release = Releases::CrucifixReleased},
    }};
    ReachLobby(driver);
    Officer officer(driver);
    StartClassicGame(driver);
    officer.AwaitPassenger();
    officer.LookAt(CameraNodes::Passenger);
    PassengerView& passenger = Front();
    // The first reaction is measured against the idle clip, so he must have settled before it.
    AwaitState(driver, passenger, "PassengerIdleState");
    const Animator& animator = *passenger.passengerViewGeneration->animator;
    const auto clip = [&] { return animator.CurrentState().name; };
    // The face is read from the animator's last layer, where "Normal" stands for no expression; a
    // layer added after it would break this.
    const auto face = [&] { return animator.CurrentState(animator.LayerCount() - 1).name; };
    const auto isSpeaking = [&] {
        return passenger.passengerViewGeneration->passengerVoiceView->audioSource->IsPlaying();
    };

    const auto react = [&](const Reaction& reaction, const std::function<void()>& ask) {
        const std::string_view state = reaction.state;
        // A line still playing from before would otherwise be taken for the voice of this
        // reaction.
        driver.WaitFor("him to fall silent", [&] { return !isSpeaking(); }, 10s);
        // Read just before asking, as the clip check below compares against it.
        const std::string idleClip = clip();
        ask();
        AwaitState(driver, passenger, state);
        // A short line such as "Ouch!" may be over before the clip and the face are judged.
        bool spoke = isSpeaking();
        // The condition is always true, so this lasts the full 800 ms and listens throughout; the
        // result of the wait does not matter.
        driver.WaitWhile(
            [&] {
                spoke = spoke || isSpeaking();
                return true;
            },
            800ms);
        // Compared for equality, so a clip that plays where none is expected fails just as a
        // missing one does. The face and the voice are held to the same rule.
        driver.Expect((clip() != idleClip) == reaction.hasClip, fmt::format("{} to play its clip", state));
        driver.Expect((face() != "Normal") == reaction.hasFace, fmt::format("{} to show its face", state));
        driver.Expect(spoke == reaction.isVoiced,
                      fmt::format("{} to be {}", state, reaction.isVoiced ? "said" : "silent"));
        // Cuts both ends off the state's name: "PassengerPainState" becomes "PainState", then
        // "Pain", and the picture is "reaction-Pain". Every state tested must therefore begin with
        // "Passenger" and end with "State".
        std::string name(state.substr(std::string_view("Passenger").size()));
        name.resize(name.size() - std::string_view("State").size());
        driver.Shot(fmt::format("reaction-{}", name));
    };

    for (const Reaction& reaction : EveryReaction) {
        react(reaction,
              [&] { PassengerItemsProvider::ItemPassengerStateRequest().OnNext({std::string(reaction.state)}); });
        // These reactions last while the item is held, so the release must be sent before the idle
        // state is awaited.
        if (!reaction.release.empty()) {
            driver.Wait(1s);
            PassengerItemsProvider::ItemPassengerInteractionRequest().OnNext({std::string(reaction.release)});
        }
        // Back to idle before the next request, or the next comparison would start from this
        // reaction's clip.
        AwaitState(driver, passenger, "PassengerIdleState");
    }
    // Refusal has a request of its own that carries a reason instead of a state's name, so it
    // stands outside the table; the defaults expect a clip, a face and a voice.
    react({.state = "PassengerRejectState"},
          [] { PassengerItemsProvider::ItemPassengerRequestReject().OnNext({"not_food"}); });
    AwaitState(driver, passenger, "PassengerIdleState");
});

}  // namespace
}  // namespace velmora::drive
