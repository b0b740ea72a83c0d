/*
 * Turns game events and the dog's own encounters into reactions of the view. The constructor sets
 * up three groups of subscriptions, for passengers, offerings and bombs, and after that everything
 * is driven by events. All of them live in one disposable, and the view alone holds the dog's
 * state. Inspections by the dog are also reported to analytics.
 */
#include "passengers/dog/dog_presenter.h"

#include "app_services/api/analytics.h"
#include "foundation/random/random_service.h"
#include "items/api/passenger_item.h"
#include "multiplayer/api/execute_on_multiplayer.h"
#include "multiplayer/api/match_provider.h"
#include "passengers/api/passenger_events.h"
#include "passengers/body/consumables.h"
#include "round/api/bomb.h"
#include "round/api/environment.h"
#include "waves/api/waves_provider.h"

namespace velmora::passengers {
namespace {

using items::PassengerItemCategory;

constexpr auto PetThrottle = 5s;

bool IsWorthBarkingAt(const OnPassengerReachInspectionEvent& arrival) {
    const waves::PassengerData& passenger = *arrival.generatedPassenger;
    // A bomb settles the matter without a roll, so a passenger with both bomb and food is barked
    // at every time.
    if (passenger.HasItemCategory(PassengerItemCategory::Bomb)) return true;
    // With a chance of 50, a roll of 49 barks and a roll of 50 does not. Passengers without food
    // are never rolled for.
    return passenger.HasItemCategory(PassengerItemCategory::Food) &&
           foundation::RandomProvider::GetRandomService()->Range(0, 100) < DogPresenter::DogBarkForFoodChance;
}

void TagDogCheck(std::string_view type, bool hasBomb = false) {
    app_services::TagEvent(app_services::EventCategories::Gameplay, "dog_check",
                           {{"type", type}, {"has_bomb", hasBomb}});
}

}  // namespace

DogPresenter::DogPresenter(IDogView& view) : view_(view) {
    WatchPassengers();
    WatchOfferings();
    WatchBombs();
}

void DogPresenter::WatchPassengers() {
    PassengerProvider::OnPassengerReachInspectionEvent().Where(IsWorthBarkingAt).Subscribe(subscriptions_, [this] {
        // Each alert brings its own single-use reset, set up before the barking, so departures of
        // passengers he ignored do not reset him.
        PassengerProvider::OnPassengerLeaves().Take(1).Subscribe(subscriptions_, [this] { view_.Reset(); });
        view_.StanUpAlerted();
        view_.BarkAlerted();
    });
}

void DogPresenter::WatchOfferings() {
    // The first pet opens a window of five seconds: with pets at 0, 3 and 6 seconds, the one at 3
    // is dropped.
    view_.OnDogPet().ThrottleFirst(PetThrottle).Subscribe(subscriptions_, [this] { view_.ExpressHappiness(); });

    view_.OnConsumeTriggerOffered().Subscribe(subscriptions_, [](const Ref<IConsumeTrigger>& food) {
        // Refused food is neither consumed nor reported, though the view has already played its
        // eating animation.
        if (!food->CanConsume(PassengerItemCategory::Food, false)) return;
        food->Consume();
        TagDogCheck("food");
    });
    view_.OnHiddenItemContainerApproached().Subscribe(subscriptions_, [this](const auto& container) {
        // Read once, before the grab area is shown, so that the feedback and the report agree.
        const bool hasBomb = container->HasHiddenItemCategory(PassengerItemCategory::Bomb);
        if (hasBomb) {
            container->ShowHiddenGrabArea();
            view_.PlayDiscoverBombFeedback();
        } else {
            view_.PlayRejectFeedback();
        }
        TagDogCheck("hidden", hasBomb);
    });
    view_.OnOtherItemApproached().Subscribe(subscriptions_, [] { TagDogCheck("other"); });
}

void DogPresenter::WatchBombs() {
    using round::SentrovaEventsProvider;
    const auto explosions = SentrovaEventsProvider::OnBombExplodedEvent();

    SentrovaEventsProvider::OnBombStartedEvent().Subscribe(subscriptions_, [this] { view_.BarkAlerted(); });
    // An explosion kills him only outside a match, hence the empty first action. The training
    // check is made at each explosion, not when this is set up.
    const auto beMortal = [this, explosions] {
        explosions.Where(std::not_fn(waves::WavesProvider::IsBombTraining)).Subscribe(subscriptions_, [this] {
            view_.Die();
        });
    };
    multiplayer::MultiplayerMatchProvider::GetExecuteOnMultiplayer()->Execute(subscriptions_, [] {}, beMortal);
    // In training an explosion counts like a defusal: he growls and lives. An explosion outside
    // training brings no growl.
    rx::AnyOf(SentrovaEventsProvider::OnBombDefusedEvent(), explosions.Where(waves::WavesProvider::IsBombTraining))
        .Subscribe(subscriptions_, [this] { view_.Growl(); });

    round::EnvironmentProvider::EnvironmentEventSubject().Subscribe(subscriptions_,
                                                                    [this](round::EnvironmentEvent event) {
                                                                        if (event == round::EnvironmentEvent::Explode)
                                                                            view_.BeScared();
                                                                    });
}

}  // namespace velmora::passengers
