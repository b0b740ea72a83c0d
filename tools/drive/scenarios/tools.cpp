#include "drive/officer.h"
#include "drive/steps.h"
#include "foundation/locator/provider.h"
#include "items/api/luggage.h"
#include "items/api/passenger_item.h"
#include "items/api/passenger_items.h"
#include "items/behaviours/explosives.h"
#include "items/behaviours/guns.h"
#include "items/behaviours/sprays.h"
#include "items/behaviours/toys.h"
#include "items/luggage/luggage_belt.h"
#include "items/taser/taser.h"
#include "mobile/api/mobile_state.h"
#include "mobile/hands/secondary_interactor.h"
#include "passengers/api/voice.h"
#include "passengers/behaviour/passenger_presenter.h"
#include "passengers/line/line_view.h"
#include "passengers/passport/passport_view.h"
#include "scenes/booth/layout.h"
#include "waves/api/waves_provider.h"
#include "waves/builder/create_new_wave.h"

// Every thing the officer can get hold of, taken and used by touch on the passenger at the desk.
namespace velmora::drive {
namespace {

using items::Cell;
using mobile::CameraNodes;
using passengers::PassengerView;
namespace layout = scenes::layout;

constexpr auto BetweenTouches = 560ms;
/// The longest reaction, with a fall and the getting up after it.
constexpr auto LongestReaction = 20s;
constexpr auto FoodCooldown = 2s;

struct Packed {
    std::string item;
    Cell cell;
    int rotation = 0;
};

/// What one passenger of the staged wave brings.
struct Belongings {
    bool isCriminal = false;
    bool hasLuggage = true;
    std::vector<Packed> suitcase;
    std::vector<std::string> pockets;
};

// Each suitcase is full: its items cover the twelve cells between them.
const std::vector<Belongings> Staged{
    {.suitcase = {{"radio", {0, 0}},
                  {"horn", {0, 2}},
                  {"crucifix", {1, 2}},
                  {"maraca", {2, 0}},
                  {"camera", {2, 2}},
                  {"phone", {2, 3}}},
     .pockets = {"apple"}},
    {.suitcase = {{"frisbee", {0, 0}}, {"pinata", {0, 2}}, {"garland", {2, 0}}, {"cactus", {2, 3}}},
     .pockets = {"boomerang"}},
    {.isCriminal = true,
     .suitcase = {{"water_pistol", {0, 0}},
                  {"gas_torch", {1, 1}},
                  {"spray_paint", {2, 0}},
                  {"firework", {0, 3}, 1},
                  {"burger", {2, 2}}}},
    {.isCriminal = true,
     .suitcase = {{"blaster", {0, 0}}, {"drill", {1, 1}}, {"glue_gun", {2, 3}, 2}, {"donut", {0, 3}}},
     .pockets = {"flashlight"}},
    // He meets the premium tools, and has nothing to search.
    {.isCriminal = true, .hasLuggage = false},
    // He only lengthens the flight's clock.
    {.hasLuggage = false},
};

/// Builds the real wave, and then gives its first passengers the belongings above.
class StagedWaveBuilder final : public waves::IWaveBuilderService {
public:
    StagedWaveBuilder(std::shared_ptr<IWaveBuilderService> real, std::map<std::string, items::ItemPtr> records)
        : real_(std::move(real)), records_(std::move(records)) {}

    Observable<waves::WaveData> BuildWave(waves::WaveType waveType) override {
        return real_->BuildWave(waveType).Select([this](waves::WaveData wave) { return Stage(std::move(wave)); });
    }

private:
    waves::WaveData Stage(waves::WaveData wave) const {
        if (wave.IsFTUE()) return wave;
        // A first wave has four passengers or five: those that are missing are the last one's twins.
        while (wave.passengersData.size() < Staged.size()) {
            auto twin = std::make_shared<waves::PassengerData>(*wave.passengersData.back());
            twin->id = 1 + std::ranges::max(wave.passengersData, {}, &waves::PassengerData::id)->id;
            wave.passengersData.push_back(std::move(twin));
        }
        wave.passengersData.resize(Staged.size());
        for (std::size_t i = 0; i < wave.passengersData.size(); ++i) {
            auto passenger = std::make_shared<waves::PassengerData>(*wave.passengersData[i]);
            const Belongings& staged = Staged[i];
            passenger->isCriminal = passenger->hasIllegalLuggage = staged.isCriminal;
            passenger->hasIllegalFace = passenger->hasIllegalItem = passenger->isStubborn = false;
            passenger->hasLuggage = staged.hasLuggage;
            passenger->carryItem = nullptr;
            passenger->luggageItems.clear();
            for (const Packed& packed : staged.suitcase) {
                passenger->luggageItems.push_back({records_.at(packed.item), packed.cell, packed.rotation});
            }
            passenger->wearItems.clear();
            for (const auto& name : staged.pockets) passenger->wearItems.push_back(records_.at(name));
            wave.passengersData[i] = std::move(passenger);
        }
        return wave;
    }

    std::shared_ptr<IWaveBuilderService> real_;
    std::map<std::string, items::ItemPtr> records_;
};

/// Loads every staged item, and has the next waves built with them.
void StageWaves(Driver& driver) {
    std::map<std::string, items::ItemPtr> records;
    CompositeDisposable loading;
    const auto repository = items::PassengerItemsProvider::PassengerItemsRepository();
    std::size_t wanted = 0;
    for (const Belongings& staged : Staged) {
        std::vector<std::string> names = staged.pockets;
        for (const Packed& packed : staged.suitcase) names.push_back(packed.item);
        for (const auto& name : names) {
            ++wanted;
            repository->GetPassengerItemByItemName(name).ToObservable().Subscribe(
                loading, [&records, name](const items::ItemPtr& record) { records[name] = record; });
        }
    }
    driver.WaitFor("the staged items to load", [&] { return records.size() == wanted; }, 10s);

    using waves::WavesProvider;
    const auto builder = std::make_shared<StagedWaveBuilder>(WavesProvider::WaveBuilderService(), std::move(records));
    // In place of the round's own, under the key by which the waves provider hands it out.
    Provider::Set<waves::ICreateNewWave>(std::make_shared<waves::CreateNewWave>(
                                             builder, WavesProvider::GetWaveService(),
                                             WavesProvider::GameModeRepository(), WavesProvider::OnSpawnNewWaveEvent()),
                                         "WaveProvider.CreateNewWave");
}

PassengerView& Front() {
    return *Scenes::FindComponent<passengers::PassengersLineView>()->GetPassengerBeingInspected();
}

mobile::MobileInteractor& Hand() { return *Scenes::FindComponent<mobile::MobileSecondaryInteractor>(); }

/// Plays the checkpoint and keeps count of what is asked of the passenger.
class Tester {
public:
    explicit Tester(Driver& driver) : driver_(driver), officer_(driver) {
        officer_.shotName = "officer";
        passengers::PassengerVoiceProvider::OnGenericAudioRequest().Subscribe(
            listening_,
            [this](const passengers::GenericAudioRequest& request) { said_.push_back(request.audioMoment); });
        items::PassengerItemsProvider::ItemPassengerRequestReject().Subscribe(
            listening_,
            [this](const items::ItemPassengerRequestRejectEvent& refusal) { said_.push_back(refusal.audioMoment); });
    }

    Driver& driver_;
    Officer officer_;

    /// Until he has reached the desk and stands waiting.
    void AwaitPassenger() {
        driver_.Expect(officer_.AwaitPassenger() != nullptr, "another staged passenger");
        ++passengers_;
        AwaitCalm();
    }

    /// The reaction he was in is over, and he listens again.
    void AwaitCalm() {
        driver_.WaitFor(
            "the passenger to stand calm again",
            [] { return Front().IsReady() && Front().Presenter().StateMachine().IsInState("PassengerIdleState"); },
            LongestReaction);
    }

    void AwaitState(std::string_view item, std::string_view state) {
        driver_.WaitFor(
            fmt::format("the {} to put him in {}", item, state),
            [state] { return Front().Presenter().StateMachine().IsInState(state); }, 6s);
        driver_.Wait(400ms);
        driver_.Shot(item);
    }

    void AwaitSaid(std::string_view item, std::string_view moment) {
        driver_.WaitFor(
            fmt::format("the {} to have him say {}", item, moment),
            [this, moment] { return std::ranges::count(said_, moment) > 0; }, 4s);
        said_.clear();
    }

    /// Offers him what is held. He may refuse food, which is his answer too.
    void Feed(std::string_view food) {
        // Food that has just been taken out is not yet to be eaten.
        driver_.Wait(FoodCooldown);
        said_.clear();
        Click("player.feed");
        driver_.WaitFor(
            fmt::format("him to eat or refuse the {}", food),
            [this] {
                return Front().Presenter().StateMachine().IsInState("PassengerEatState") ||
                       std::ranges::count(said_, "not_hungry") > 0;
            },
            4s);
        driver_.Wait(400ms);
        driver_.Shot(food);
        AwaitCalm();
    }

    /// Opens the suitcase and waits until all its items lie on the table.
    void OpenSuitcase() {
        bool isOpen = false;
        CompositeDisposable watching;
        items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().Subscribe(watching, [&] { isOpen = true; });
        officer_.PutDown();
        const auto belt = Scenes::FindComponent<items::LuggageScannerView>();
        driver_.WaitFor("a suitcase to wait in the tunnel", [&] {
            return belt->LastLuggage() &&
                   glm::distance(belt->LastLuggage()->GetObject().Position(), layout::LuggageInTunnel) < 0.001f;
        });
        // The luggage button is also the scan button, and the camera arrives as the suitcase comes out.
        driver_.Wait(BetweenTouches);
        officer_.LookAt(CameraNodes::Luggage);
        driver_.Expect(belt->LastLuggage()->GetObject().Position().z < layout::LuggageInTunnel.z - 0.5f,
                       "the suitcase to ride out of the tunnel");
        driver_.Shot("belt");
        driver_.WaitFor("the suitcase to open", [&] { return isOpen; }, 10s);
        driver_.Wait(800ms);
        driver_.Shot("open");

        const auto suitcase = belt->LastLuggage();
        const auto& staged = Staged.at(std::size_t(passengers_ - 1));
        driver_.Expect(suitcase->Items().size() == staged.suitcase.size(), "every packed item in the suitcase");
        for (const Packed& packed : staged.suitcase) {
            const auto item = ItemNamed(packed.item);
            const Vec3 cell = suitcase->itemsInitialSpot->ToWorld(packed.cell.Position());
            driver_.Expect(glm::distance(item->GetObject().Position(), cell) < 0.1f,
                           fmt::format("the {} to lie in its cell", packed.item));
        }
    }

    /// Taps it where it lies. It is then shown before the camera, with its buttons.
    void Take(std::string_view name) { Take(name, ItemNamed(name)->GetObject()); }

    /// That very thing, where another passenger in the line may have its twin.
    void Take(std::string_view name, const Ref<Object>& item) {
        officer_.PutDown();
        driver_.Wait(BetweenTouches);
        driver_.WaitFor(fmt::format("the {} to come within reach", name), [&] { return Where(*item).has_value(); }, 5s);
        driver_.Tap(*Where(*item));
        driver_.WaitFor(fmt::format("the hand to hold the {}", name), [&] { return Holds(*item); }, 2s);
    }

    /// Takes a tool that is not a passenger's, by the name of its object.
    void TakeTool(std::string_view name) {
        driver_.Wait(BetweenTouches);
        driver_.WaitFor(fmt::format("the {} to come within reach", name), [&] { return driver_.CanTap(name); }, 5s);
        const Ref<Object> tool = driver_.FindTarget(name)->object;
        driver_.Tap(driver_.FindTarget(name)->position);
        driver_.WaitFor(fmt::format("the hand to hold the {}", name), [&] { return Holds(*tool); }, 2s);
    }

    void Click(std::string_view button) {
        driver_.Wait(BetweenTouches);
        driver_.Tap(button);
    }

    /// Holds the "use" button down for a moment.
    void Use() {
        driver_.Wait(BetweenTouches);
        driver_.WaitFor("the use button", [this] { return driver_.CanTap("common.use"); }, 2s);
        driver_.Press(driver_.FindTarget("common.use")->position);
        driver_.Wait(300ms);
        driver_.Release();
    }

    /// Swings what is held to and fro across the passenger.
    void Swing(int strokes) {
        const Ref<Object> held = Hand().GrabbedObject()->GetObject();
        Click("player.swing");
        driver_.Wait(BetweenTouches);
        const Vec3 chest = layout::PassengerChest;
        driver_.Press(driver_.OnScreen(*held));
        for (int stroke = 0; stroke < strokes; ++stroke) {
            driver_.MoveTo(driver_.OnScreen(chest + axis::Right * (stroke % 2 ? 0.35f : -0.35f)), 150ms);
        }
        driver_.Release();
    }

    /// A dart, a flame, a thrown thing or glue stops at what he has before his face and chest, a beard or the balloon
    /// that a clown holds up: it is taken off first.
    void PullOffWhatHangsBeforeHim() {
        using items::WearableType;
        officer_.LookAt(CameraNodes::Passenger);
        for (const auto& worn : Front().GetObject().GetAllInChildren<items::PassengerWearableItem>()) {
            const WearableType type = worn->wearableType;
            if (type != WearableType::Beard && type != WearableType::Face && type != WearableType::Chin) continue;
            Take(worn->GetItemName(), worn->GetObject());
            if (type == WearableType::Beard) AwaitSaid("beard", "grab_fake_hair");
            driver_.Shot(worn->GetItemName());
        }
    }

    /// Turns the camera as far to the left as it goes, to the tool rack.
    void TurnToRack() {
        officer_.PutDown();
        officer_.LookAt(CameraNodes::Passenger);
        driver_.Wait(BetweenTouches);
        driver_.Drag({1100, 200}, {100, 200}, 400ms);
        driver_.Wait(300ms);
    }

    /// The passenger's item of that name, wherever it is.
    static Ref<items::BasePassengerItem> ItemNamed(std::string_view name) {
        for (const auto& item : Scenes::FindComponents<items::BasePassengerItem>()) {
            if (item->GetItemName() == name) return item;
        }
        throw ScenarioFailure(fmt::format("There is no {}", name));
    }

private:
    std::optional<Vec2> Where(Object& object) {
        for (const auto& target : driver_.Targets()) {
            if (target.object == Ref(object)) return target.position;
        }
        return {};
    }
    static bool Holds(Object& object) {
        return !Hand().HandIsEmpty() && Ref(Hand().GrabbedObject()->GetObject()) == Ref(object);
    }

    int passengers_ = 0;
    std::vector<std::string> said_;
    CompositeDisposable listening_;
};

/// Whether the passport on the desk shows that verdict's mark.
bool PassportShows(bool approved) {
    const auto passport = Scenes::FindComponent<passengers::PassportView>();
    return std::ranges::any_of(std::array{passport->leftStampDecal, passport->rightStampDecal}, [&](const auto& decal) {
        return (approved ? decal.approved : decal.rejected)->IsActiveSelf();
    });
}

/// Things that please him: the approve stamp sends him off.
void FirstPassenger(Tester& t) {
    t.AwaitPassenger();
    t.driver_.Shot("desk");
    t.OpenSuitcase();

    t.Take("camera");
    t.Use();
    t.AwaitState("camera", "PassengerFlashedState");
    t.AwaitCalm();

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("horn");
    t.Use();
    t.AwaitState("horn", "PassengerHornState");
    t.AwaitCalm();

    for (const auto& [item, state] : {std::pair{"phone", "PassengerSelfieState"},
                                      {"radio", "PassengerDanceState"},
                                      {"crucifix", "PassengerCrucifixState"}}) {
        t.officer_.LookAt(CameraNodes::Luggage);
        t.Take(item);
        t.AwaitState(item, state);
        t.officer_.PutDown();
        t.AwaitCalm();
    }

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("maraca");
    t.Swing(6);
    t.AwaitState("maraca", "PassengerMarakaState");
    t.AwaitCalm();

    // The wand finds the apple in his pocket, and he eats it.
    t.driver_.Expect(t.officer_.SweepPockets() == 1, "the wand to find his pocket");
    t.Feed("apple");

    t.officer_.Stamp(true);
    t.driver_.Expect(PassportShows(true), "the approve stamp's mark on the passport");
    t.officer_.SeeOff();
}

/// Toys.
void SecondPassenger(Tester& t) {
    t.AwaitPassenger();
    t.OpenSuitcase();

    t.Take("garland");
    const auto garland = Tester::ItemNamed("garland")->GetObject().Get<items::Garland>();
    t.driver_.WaitFor(
        "the garland to light up while held",
        [&] { return garland->renderer->OwnMaterial()->emission == Color(1, 1, 1, 1); }, 3s);
    t.driver_.Shot("garland");

    t.Take("frisbee");
    t.Click("player.throw");
    t.AwaitSaid("frisbee", "lets_play");
    t.driver_.Shot("frisbee");

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("pinata");
    const auto pinata = Tester::ItemNamed("pinata")->GetObject().Get<items::ExplodeOnCollision>();
    t.Click("player.throw");
    t.driver_.WaitFor("the pinata to burst", [&] { return !pinata->visual->IsActiveSelf(); }, 3s);
    t.driver_.Shot("pinata");
    t.AwaitCalm();

    // A beard or a balloon before his chest would catch the cactus before it pricks him.
    t.PullOffWhatHangsBeforeHim();
    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("cactus");
    t.Click("player.throw");
    t.AwaitState("cactus", "PassengerPainState");
    t.AwaitCalm();

    t.driver_.Expect(t.officer_.SweepPockets() == 1, "the wand to find his pocket");
    t.Click("player.throw");
    t.AwaitState("boomerang", "PassengerBoomerangState");
    t.AwaitCalm();

    t.officer_.PressVerdict(true);
    t.officer_.SeeOff();
}

/// Sprays, and a firework: the deny stamp sends him to detention.
void ThirdPassenger(Tester& t) {
    t.AwaitPassenger();
    t.OpenSuitcase();

    t.Take("water_pistol");
    t.officer_.LookAt(CameraNodes::Passenger);
    t.Click("player.spray");
    t.AwaitSaid("water pistol", "thats_cold");
    t.driver_.Shot("water-pistol");

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("spray_paint");
    const auto can = Tester::ItemNamed("spray_paint")->GetObject().Get<items::SprayPaint>();
    t.officer_.LookAt(CameraNodes::Passenger);
    t.Click("player.spray");
    t.driver_.WaitFor("the can to spray", [&] { return can->IsSpraying().Value(); }, 2s);
    t.driver_.Shot("spray-paint");

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("gas_torch");
    t.officer_.LookAt(CameraNodes::Passenger);
    t.Click("player.spray");
    t.AwaitState("gas torch", "PassengerPainState");
    t.AwaitCalm();

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("firework");
    t.AwaitState("firework", "PassengerFireworksState");
    const auto firework = Tester::ItemNamed("firework")->GetObject().Get<items::ExplodeOnTouch>();
    int explosions = 0;
    CompositeDisposable watching;
    firework->Code().Subscribe(watching, [&] { ++explosions; });
    t.Click("player.throw");
    t.driver_.WaitFor("the firework to go off", [&] { return explosions > 0; }, 3s);
    t.driver_.Shot("firework-explodes");
    t.AwaitCalm();

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("burger");
    t.Feed("burger");

    t.officer_.Stamp(false);
    t.driver_.Expect(PassportShows(false), "the deny stamp's mark on the passport");
    t.officer_.SeeOff();
}

/// Guns, glue, a drill and the taser.
void FourthPassenger(Tester& t) {
    t.AwaitPassenger();
    t.OpenSuitcase();

    t.Take("blaster");
    const auto blaster = Tester::ItemNamed("blaster")->GetObject().Get<items::Blaster>();
    int shots = 0;
    CompositeDisposable watching;
    blaster->OnShot().Subscribe(watching, [&] { ++shots; });
    t.officer_.LookAt(CameraNodes::Passenger);
    t.Click("player.shoot");
    t.AwaitSaid("blaster", "thats_funny");
    t.driver_.Expect(shots > 0, "the blaster to fire");
    t.driver_.Shot("blaster");

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("drill");
    t.Swing(2);
    t.AwaitState("drill", "PassengerPainState");
    t.AwaitCalm();

    t.PullOffWhatHangsBeforeHim();
    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("glue_gun");
    t.officer_.LookAt(CameraNodes::Passenger);
    t.Use();
    t.AwaitState("glue gun", "PassengerStickyState");
    t.AwaitCalm();

    t.officer_.LookAt(CameraNodes::Luggage);
    t.Take("donut");
    t.Feed("donut");

    t.driver_.Expect(t.officer_.SweepPockets() == 1, "the wand to find his pocket");
    const auto flashlight = Tester::ItemNamed("flashlight")->GetObject().Get<items::Flashlight>();
    t.Use();
    t.driver_.WaitFor("the flashlight to shine", [&] { return flashlight->lightReference->IsActiveSelf(); }, 2s);
    t.driver_.Shot("flashlight");

    t.officer_.PutDown();
    // Whatever is held goes back where it belongs as the taser is taken, which keeps the beard off the desk.
    t.PullOffWhatHangsBeforeHim();
    t.TakeTool("taser");
    // His hat does not stop the dart.
    t.Click("player.shoot");
    t.AwaitState("taser", "PassengerTaserState");
    t.AwaitCalm();

    t.officer_.PressVerdict(false);
    t.officer_.SeeOff();
}

/// What hangs on the rack.
void FifthPassenger(Tester& t) {
    t.AwaitPassenger();
    t.PullOffWhatHangsBeforeHim();
    for (const auto& [tool, state] : {std::pair{"pepper_spray", "PassengerPepperState"},
                                      {"voodoo_spray", "PassengerWoodooState"},
                                      {"flamethrower", "PassengerBurntState"}}) {
        t.TurnToRack();
        t.officer_.PutDown();
        t.TakeTool(tool);
        t.Click("player.spray");
        t.AwaitState(tool, state);
        t.AwaitCalm();
    }
    t.officer_.PressVerdict(false);
    t.officer_.SeeOff();
}

const Scenario Tools("tools", [](Driver& driver) {
    ReachLobby(driver);
    StageWaves(driver);
    Tester tester(driver);
    StartClassicGame(driver);
    FirstPassenger(tester);
    SecondPassenger(tester);
    ThirdPassenger(tester);
    FourthPassenger(tester);
    FifthPassenger(tester);
    tester.AwaitPassenger();
    tester.officer_.PressVerdict(true);
    tester.officer_.SeeOff();
});

}  // namespace
}  // namespace velmora::drive
