#include "drive/officer.h"
#include "drive/steps.h"
#include "items/api/passenger_item.h"
#include "mobile/api/mobile_state.h"
#include "passengers/behaviour/passenger_presenter.h"
#include "passengers/body/passenger_body.h"
#include "passengers/dog/dog_view.h"
#include "passengers/line/line_view.h"
#include "scenes/booth/layout.h"

// A passenger's way through the checkpoint, with the passport, the wanted board and the dog.
namespace velmora::drive {
namespace {

using mobile::CameraNodes;
using passengers::PassengerView;
namespace layout = scenes::layout;

PassengerView& Front() {
    return *Scenes::FindComponent<passengers::PassengersLineView>()->GetPassengerBeingInspected();
}

void AwaitState(Driver& driver, PassengerView& passenger, std::string_view state) {
    driver.WaitFor(state, [&] { return passenger.Presenter().StateMachine().IsInState(state); }, 20s);
}

void LookCloserAt(Driver& driver, std::string_view thing, std::string_view shot) {
    driver.Tap(thing);
    driver.Wait(700ms);
    driver.Shot(shot);
    driver.Tap(thing);
    driver.Wait(700ms);
}

/// Every trigger that the dog fires while it lives.
struct DogWatch {
    DogWatch() {
        Scenes::FindComponent<passengers::DogView>()->TriggerEvents().Subscribe(
            listening, [this](const std::string& trigger) { fired.insert(trigger); });
    }

    std::set<std::string> fired;
    CompositeDisposable listening;
};

void PetTheDog(Driver& driver, Officer& officer) {
    const DogWatch dog;
    officer.LookAt(CameraNodes::Dog);
    driver.Tap("Dog");
    driver.Wait(800ms);
    driver.Expect(dog.fired.contains("pet"), "a tap to pet the dog");
    driver.Shot("dog-petted");
    driver.Wait(5s);
}

/// Offers him something from the suitcase. False when there is nothing of the kind in it.
bool OfferToTheDog(Driver& driver, Officer& officer, bool food) {
    if (!officer.AtDesk()->hasLuggage) return false;
    officer.SearchLuggage();
    officer.PutDown();
    driver.Wait(700ms);

    for (const auto& target : driver.Targets()) {
        const auto item = target.object->Get<items::PassengerItem>();
        if (!item || item->GetPassengerItemType() != items::PassengerItemType::OnLuggage) continue;
        if (item->Is(items::PassengerItemCategory::Food) != food) continue;

        const DogWatch dog;
        driver.Tap(target.position);
        driver.Tap("player.sniff");
        driver.Wait(300ms);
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
    driver.Expect(!passenger.passengerViewGeneration->puppet->IsAlive(), "the wand to fell him");
    driver.Shot("falling");
    driver.Wait(3300ms);
    driver.Shot("getting-up");
}

/// Gives the verdict, and follows him to his door.
void WatchLeave(Driver& driver, Officer& officer, bool approve) {
    PassengerView& passenger = Front();
    officer.Stamp(approve);
    officer.LookAt(CameraNodes::Passenger);
    if (!approve && passenger.PassengerData()->isStubborn) Fell(driver, officer, passenger);

    AwaitState(driver, passenger, approve ? "PassengerLeaveToPlaneState" : "PassengerLeaveToDetentionState");
    driver.Wait(800ms);
    driver.Shot(approve ? "glad" : "protesting");
    driver.WaitFor("him to set off",
                   [&] { return glm::distance(passenger.GetPosition(), layout::InspectionSpot) > 2.7f; });
    driver.Shot(approve ? "to-the-plane" : "to-detention");

    driver.WaitFor("him to be gone", [&] { return !passenger.IsInUse(); });
    const Vec3 exit = approve ? layout::ApprovePath.back() : layout::DenyPath.back();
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
        driver.Expect(count < MostPassengers, "to meet an innocent, a stubborn criminal and some food");
        const auto passenger = officer.AwaitPassenger();
        if (!passenger) continue;

        if (!sawMeal && OfferToTheDog(driver, officer, true)) {
            sawMeal = true;
        } else if (!sawSniff) {
            sawSniff = OfferToTheDog(driver, officer, false);
        }

        bool& seen = passenger->isCriminal ? sawStubborn : sawApproved;
        if (seen || (passenger->isCriminal && !passenger->isStubborn)) {
            officer.Judge(Officer::Care::Quick);
        } else {
            WatchLeave(driver, officer, !passenger->isCriminal);
            seen = true;
        }
    }
});

}  // namespace
}  // namespace velmora::drive
