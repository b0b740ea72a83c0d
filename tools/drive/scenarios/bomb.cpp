#include "round/api/bomb.h"
#include "drive/officer.h"
#include "drive/steps.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/render/vignette.h"
#include "engine/ui/text.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/hidden_item_area.h"
#include "items/api/item_types.h"
#include "items/api/luggage.h"
#include "items/api/passenger_item.h"
#include "mobile/api/mobile_state.h"
#include "passengers/api/line.h"
#include "round/api/tutorial.h"
#include "round/bomb/bomb_reactions.h"
#include "round/bomb/bomb_view.h"
#include "round/states/bomb_states.h"
#include "round/states/game_state_controller.h"

// The bomb mode by touch: its tutorial, a wave of terrorists, and a bomb that goes off.
namespace velmora::drive {
namespace {

using mobile::CameraNodes;
using round::BombView;
using round::SentrovaEventsProvider;
using waves::PassengerPtr;

constexpr auto BetweenKeys = 250ms;

/// What the bombs of a run have done.
struct BombWatch {
    BombWatch() {
        SentrovaEventsProvider::OnBombStartedEvent().Subscribe(listening, [this] { ++started; });
        SentrovaEventsProvider::OnBombDefusedEvent().Subscribe(listening, [this] { ++defused; });
        SentrovaEventsProvider::OnBombExplodedEvent().Subscribe(listening, [this] { ++exploded; });
        SentrovaEventsProvider::OnTryTakingBombEvent().Subscribe(listening, [this] { ++reachedFor; });
        items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().Subscribe(listening, [this] { ++opened; });
        passengers::PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent().Subscribe(listening,
                                                                                               [this] { ++evaluated; });
    }

    int started = 0, defused = 0, exploded = 0, opened = 0, evaluated = 0, reachedFor = 0;
    CompositeDisposable listening;
};

Ref<BombView> HeldBomb() {
    for (const auto& bomb : Scenes::FindComponents<BombView>()) {
        if (bomb->interactable->IsSelected()) return bomb;
    }
    return nullptr;
}

bool HoldsBomb() { return HeldBomb() != nullptr; }

/// How much of the view is left clear, from 0 when it is dark to 1.
float ViewOpening() { return Scenes::FindComponent<Vignette>()->Aperture(); }

/// The one whose colour is lit, or -1 while all are dark.
int LitButton(const BombView& bomb) {
    for (int i = 0; i < int(bomb.lightButtons.size()); ++i) {
        if (bomb.lightButtons[std::size_t(i)]->IsLit()) return i;
    }
    return -1;
}

/// Takes a bomb that can be seen: one on the desk, in the suitcase, or dropped.
void TakeBomb(Driver& driver) {
    std::optional<Vec2> position;
    driver.WaitFor(
        "a bomb to come within reach",
        [&] {
            for (const auto& target : driver.Targets()) {
                if (target.object->Get<BombView>()) position = target.position;
            }
            return position.has_value();
        },
        15s);
    driver.Wait(550ms);
    driver.Tap(*position);
    driver.WaitFor("the hand to take the bomb", HoldsBomb, 3s);
    driver.Wait(600ms);
}

/// Watches the pattern as it is shown, repeats it, and cuts the wire that the bomb names, or another.
void Defuse(Driver& driver, bool rightWire = true) {
    const Ref<BombView> bomb = HeldBomb();
    driver.Expect(bomb != nullptr, "a bomb in the hand");
    std::vector<int> pattern;
    int lit = -1;
    driver.WaitFor(
        "the bomb to show its pattern",
        [&] {
            const int now = LitButton(*bomb);
            if (now != lit && now >= 0) pattern.push_back(now);
            lit = now;
            return pattern.size() == std::size_t(round::BombDefusePatternGeneratorService::PatternLength) && lit < 0;
        },
        20s);
    driver.Expect(ViewOpening() < 1, "the view narrowed while the bomb is held");
    driver.Shot("pattern");

    for (const int colour : pattern) {
        driver.Tap(driver.OnScreen(bomb->lightButtons[std::size_t(colour)]->GetObject().Position()));
        driver.Wait(BetweenKeys);
    }
    driver.WaitFor("the bomb to name its wire", [&] { return bomb->IsPuzzleFinished(); }, 3s);
    driver.Wait(500ms);
    driver.Shot("wire-named");

    const int solution = bomb->Solution();
    const int wire = rightWire ? solution : (solution + 1) % int(bomb->cables.size());
    driver.Tap(driver.OnScreen(bomb->cables[std::size_t(wire)]->GetObject().Position()));
    driver.Wait(200ms);
    driver.Shot("cutter");
    driver.WaitFor("the wire to be cut", [&] { return !bomb || bomb->cables[std::size_t(wire)]->IsCut(); }, 3s);
    driver.Wait(1s);
    driver.Shot(rightWire ? "defused" : "failing");
}

/// Opens the suitcase. A bomb in plain sight starts as it opens.
void OpenLuggage(Driver& driver, Officer& officer, BombWatch& watch) {
    const int opened = watch.opened;
    officer.PutDown();
    officer.LookAt(CameraNodes::Luggage);
    driver.WaitFor("the suitcase to open", [&] { return watch.opened > opened; }, 20s);
    driver.Wait(1500ms);
}

/// Has the dog find the bomb in one of the suitcase's things, and takes it out. False when no thing hides one.
bool FindHiddenBomb(Driver& driver, Officer& officer) {
    for (const auto& target : driver.Targets()) {
        const auto item = target.object->Get<items::PassengerItem>();
        if (!item || !item->HasHiddenItemCategory(items::PassengerItemCategory::Bomb)) continue;
        driver.Tap(target.position);
        driver.Wait(700ms);
        driver.Tap("player.sniff");
        const auto area = item->hiddenPassengerItemArea;
        driver.WaitFor("the dog to find the bomb", [&] { return area->IsVisible(); }, 6s);
        driver.Wait(1s);
        driver.Shot("dog-found");
        driver.Tap(driver.OnScreen(area->GetObject().Position()));
        driver.WaitFor("the bomb in the hand", HoldsBomb, 3s);
        driver.Wait(700ms);
        officer.LookAt(CameraNodes::Passenger);
        return true;
    }
    return false;
}

enum class Disarm { ByFelling, ByTaser };

/// Denies a terrorist who holds his bomb, fells him or tases him so that he drops it, and picks it up.
void DisarmTerrorist(Driver& driver, Officer& officer, const BombWatch& watch, Disarm disarm = Disarm::ByFelling) {
    const int started = watch.started;
    officer.PressVerdict(false);
    driver.WaitFor("him to pull out his bomb", [&] { return watch.started > started; }, 6s);
    driver.Wait(1500ms);
    driver.Shot("terrorist");
    // A tap on the bomb in his hand: he will not give it up.
    const auto bombs = Scenes::FindComponents<round::BombInTerroristHandView>();
    const auto held = std::ranges::find_if(bombs, [](const auto& bomb) { return bomb->reach->GetObject().IsActive(); });
    driver.Expect(held != bombs.end(), "the bomb in his hand");
    const int reachedFor = watch.reachedFor;
    driver.Tap(driver.OnScreen((*held)->GetObject()));
    driver.WaitFor("him to keep it", [&] { return watch.reachedFor > reachedFor; }, 2s);
    if (disarm == Disarm::ByTaser) {
        // Whatever he wears, the first dart reaches him.
        driver.Wait(600ms);
        driver.Tap("taser");
        driver.Wait(700ms);
        driver.Tap("player.shoot", 3s);
        const Ref<Object> reach = (*held)->reach->GetObject();
        driver.WaitFor("him to drop the bomb at the first dart", [&] { return !reach->IsActive(); }, 3s);
        driver.Shot("tased");
        officer.PutDown();
    } else {
        officer.Strike();
    }
    // He drops it, and it comes back to the desk.
    driver.Wait(3s);
    officer.LookAt(CameraNodes::Passenger);
    TakeBomb(driver);
}

bool IsBomb(const items::ItemPtr& item) { return item && item->HasCategory(items::PassengerItemCategory::Bomb); }

bool BombInLuggage(const waves::PassengerData& passenger) {
    return std::ranges::any_of(passenger.luggageItems, [](const items::LuggageItem& packed) {
        return IsBomb(packed.itemData) || IsBomb(packed.itemData->GetHiddenItem());
    });
}

/// Whatever kind of bomb the one at the desk has, it ends in the hand. False for one who has none.
bool BringOutBomb(Driver& driver, Officer& officer, BombWatch& watch) {
    const PassengerPtr passenger = officer.AtDesk();
    if (passenger->IsCarryItemABomb()) {
        DisarmTerrorist(driver, officer, watch, Disarm::ByTaser);
        return true;
    }
    if (!BombInLuggage(*passenger)) {
        officer.SweepPockets();
        return HoldsBomb();
    }
    OpenLuggage(driver, officer, watch);
    if (passenger->HasVisibleBombInLuggage()) {
        driver.Shot("luggage-bomb");
        TakeBomb(driver);
        officer.LookAt(CameraNodes::Passenger);
        return true;
    }
    return FindHiddenBomb(driver, officer);
}

void AwaitArrest(Driver& driver, Officer& officer, const BombWatch& watch, int evaluatedBefore) {
    driver.WaitFor("the terrorist to be led away", [&] { return watch.evaluated > evaluatedBefore; }, 30s);
    officer.PutDown();
}

const Scenario Bomb("bomb", [](Driver& driver) {
    ReachLobby(driver);
    Officer officer(driver);
    BombWatch watch;
    driver.Tap("Modes");
    driver.Tap("Bomb mode");
    driver.WaitForScene(foundation::scene_names::GameplaySentrova);

    // The tutorial: a bomb hidden in a suitcase, a terrorist's bomb, and a traveller with nothing but food.
    driver.Expect(officer.AwaitPassenger() != nullptr, "the first training passenger");
    int evaluated = watch.evaluated;
    driver.Wait(2s);
    driver.Shot("tutorial-first");
    driver.Expect(BringOutBomb(driver, officer, watch), "a bomb on the first training passenger");
    Defuse(driver);
    AwaitArrest(driver, officer, watch, evaluated);

    driver.Expect(officer.AwaitPassenger() != nullptr, "the training terrorist");
    evaluated = watch.evaluated;
    driver.Wait(2s);
    driver.Shot("tutorial-second");
    DisarmTerrorist(driver, officer, watch);
    Defuse(driver);
    AwaitArrest(driver, officer, watch, evaluated);

    driver.Expect(officer.AwaitPassenger() != nullptr, "the honest traveller");
    driver.Wait(2s);
    OpenLuggage(driver, officer, watch);
    driver.Shot("tutorial-food");
    officer.PressVerdict(true);
    officer.SeeOff();
    driver.WaitFor(
        "the bomb tutorial to be done",
        [] { return round::FTUEProvider::GetCheckFTUECompleted()->Execute(round::FtueType::Sentrova); }, 10s);
    driver.Expect(watch.defused == 2, "both training bombs defused");

    // A wave with terrorists: a suitcase's bomb and a carried one are defused, and the next bomb goes off.
    bool luggageBomb = false, carriedBomb = false;
    const auto controller = Scenes::FindComponent<round::GameStateController>();
    for (int passengers = 0; watch.exploded == 0; ++passengers) {
        driver.Expect(passengers < 40, "a suitcase's bomb, a carried bomb and an explosion");
        const PassengerPtr passenger = officer.AwaitPassenger(240s);
        if (!passenger) continue;
        const int evaluatedBefore = watch.evaluated;
        const bool carried = passenger->IsCarryItemABomb();
        const bool last = luggageBomb && carriedBomb;
        // A carried bomb goes live at the verdict, so none is left alone.
        if (!carried && !(BombInLuggage(*passenger) && (!luggageBomb || last))) {
            officer.Judge(Officer::Care::Quick);
            continue;
        }
        officer.shotName = fmt::format("wave-{}", passengers);
        driver.Expect(BringOutBomb(driver, officer, watch), "the terrorist's bomb in the hand");
        officer.shotName.clear();
        driver.Expect(controller->IsIn<round::BombMiniGameState>(), "a live bomb to take the round over");
        Defuse(driver, !last);
        if (last) break;
        (carried ? carriedBomb : luggageBomb) = true;
        AwaitArrest(driver, officer, watch, evaluatedBefore);
    }
    officer.shotName.clear();

    // The blast, the blackout, the news, and the mode's scene afresh.
    driver.WaitFor("the bomb to go off", [&] { return watch.exploded > 0; }, 5s);
    driver.Wait(600ms);
    driver.Shot("explosion");
    driver.WaitFor("the view to go dark", [] { return ViewOpening() == 0; }, 5s);
    driver.Shot("blackout");
    const auto news = Scenes::FindComponent<round::GameOverSpaceView>();
    driver.WaitFor("the news", [&] { return news->container->IsActive(); }, 10s);
    driver.Wait(3s);
    driver.Shot("news");
    const Ref<Object> oldScene = Scenes::Find(foundation::scene_names::GameplaySentrova);
    driver.WaitFor("the reload", [&] { return !oldScene; }, 60s);
    driver.WaitForScene(foundation::scene_names::GameplaySentrova);
    driver.Expect(officer.AwaitPassenger() != nullptr, "a passenger in the new round");
    driver.Shot("reloaded");
});

}  // namespace
}  // namespace velmora::drive
