/*
 * Sets up a booth in which tests can run the passenger line from spawn to verdict. Content,
 * physics layers and item pointers are registered first, then one object receives a floor, a
 * camera and the passenger fittings. Tests send a wave in through Board or Receive, wait with
 * AwaitArrival or Reaches, act through Judge or Ask, and read the outcome from the recorded event
 * lists. The waits report whether their condition came true, so the caller has to assert on the
 * result.
 */
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "foundation/runtime/runtime.h"
#include "items/api/passenger_item.h"
#include "items/api/passenger_items.h"
#include "passengers/api/line.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "passengers/behaviour/passenger_presenter.h"
#include "passengers/body/passenger_body.h"
#include "passengers/line/line_view.h"
#include "scenes/game.h"
#include "scenes/passengers/passengers.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"
#include "waves/looks/passenger_template_factory.h"

namespace velmora::passengers {

using waves::WavesProvider;

/// The real passengers of one booth, on a bare floor, with waves put together by hand.
class BoothTest : public GameTest {
protected:
    using Person = std::shared_ptr<waves::PassengerData>;

    BoothTest() {
        scenes::RegisterContent();
        foundation::ConfigurePhysicsLayers();
        items::PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        Object::Create("Booth", [this](Object& root) {
            // The box is 1 high and centred at y = -0.5, so its upper face lies at y = 0, the
            // height passengers walk on.
            root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
            root.AddChild("Eye", {0, 1.6f, 0}).Add<Camera>();
            booth = scenes::AddPassengers(root);
        });
        Step();
    }

    // Makes a new object on each call. Tests compare passengers by pointer, so two travellers
    // differ even if their looks happen to match.
    static Person Traveller() {
        const waves::PassengerTemplateFactory looks(waves::CharacterProvider::CharacterThemeRepository(),
                                                    WavesProvider::GameModeRepository());
        return std::make_shared<waves::PassengerData>(looks.GeneratePassengerTemplate());
    }
    static std::vector<PassengerPtr> Travellers(int count) {
        std::vector<PassengerPtr> travellers(count);
        std::ranges::generate(travellers, Traveller);
        return travellers;
    }

    items::ItemPtr Item(std::string name) {
        const auto repository = items::PassengerItemsProvider::PassengerItemsRepository();
        const auto& loaded = Record(repository->GetPassengerItemByItemName(std::move(name)).ToObservable());
        // The item may arrive later than the request, and the recorded list fills when it does.
        EXPECT_TRUE(AdvanceUntil([&] { return !loaded.empty(); }));
        return loaded.at(0);
    }

    static void Board(waves::WaveData wave) {
        // The service holds the wave before the event goes out, so a listener that asks for the
        // current wave finds this one.
        WavesProvider::GetWaveService()->SetCurrentWave(wave);
        WavesProvider::OnSpawnNewWaveEvent().OnNext({wave});
    }
    /// A wave of one, who stands idle at the desk and can be knocked down.
    void Receive(const PassengerPtr& passenger) {
        Board({.passengersData = {passenger}});
        ASSERT_TRUE(Reaches("PassengerIdleState"));
        Advance(2.1s);
    }
    // The number is a total since the fixture was built, not since the last wave. A test that
    // boards a second wave must add the arrivals it already had.
    [[nodiscard]] bool AwaitArrival(std::size_t number) {
        return AdvanceUntil([&] { return arrivals.size() >= number; });
    }

    // Needs somebody at the desk, as the pointer is dereferenced unchecked. IsIn tests for that
    // first.
    PassengerView& Front() const { return *booth.line->GetPassengerBeingInspected(); }
    PassengerViewGeneration& FrontBody() const { return *Front().passengerViewGeneration; }
    bool IsIn(std::string_view state) const {
        return booth.line->GetPassengerBeingInspected() && Front().Presenter().StateMachine().IsInState(state);
    }
    [[nodiscard]] bool Reaches(std::string_view state, Seconds limit = 30s) {
        return AdvanceUntil([&] { return IsIn(state); }, limit);
    }

    static void Judge(bool approved) { PassportProvider::Stamp()->Execute(approved, IStamp::MobileUI); }
    static void Ask(std::string state) { items::PassengerItemsProvider::ItemPassengerStateRequest().OnNext({state}); }

    AnalyticsRecorder analytics;
    scenes::PassengerFittings booth;
    // Member initialisers run before the constructor body, so these three recordings begin before
    // the booth exists.
    const std::vector<OnPassengerReachInspectionEvent>& arrivals =
        Record(PassengerProvider::OnPassengerReachInspectionEvent());
    const std::vector<OnFinishPassengerEvaluationEvent>& verdicts =
        Record(PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent());
    const std::vector<waves::OnFinishWaveEvent>& waveEnds = Record(WavesProvider::OnFinishWaveEvent());
};

}  // namespace velmora::passengers
