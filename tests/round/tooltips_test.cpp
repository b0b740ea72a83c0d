/*
 * Sends the events of a passenger's inspection to the tutorial's tooltips and checks which labels
 * show after each. The fixture puts the views in a booth, shares one tool between them and offers
 * a short helper for each event. The kind of wave decides whether a view speaks at all, so Spawn
 * comes first in the tests that depend on it. Labels are told apart by the type of their view and
 * not by their text.
 */
#include "round/tutorial/tooltips.h"

#include "engine/interaction/hand.h"
#include "engine/interaction/interactable.h"
#include "items/api/luggage.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "round/api/bomb.h"
#include "round_test.h"
#include "scenes/round/tooltips.h"

namespace velmora::round {
namespace {

using waves::WaveType;

class Tooltips : public RulesTest {
protected:
    Tooltips() {
        booth.With([this](Object& object) { scenes::AddTutorialTooltips(object, {.wand = tool}); });
    }

    template <class View>
    void Add(const std::function<void(View&)>& setUp = [](View&) {}) {
        booth.With([&](Object& object) {
            // Views of different types get the same text key here, which makes no difference to
            // Shown. `setUp` runs last, so it can replace the tool as well.
            auto& view = scenes::AddTooltip<View>(object, "round.tip.bomb", {});
            view.grabInteractable = tool;
            setUp(view);
        });
    }

    /// The names of the views whose label shows.
    std::string Shown() const {
        std::string names;
        for (const auto& view : booth.GetAllInChildren<BaseFTUETooltipView>()) {
            const auto& shown = *view;
            // typeid on a reference gives the type of the actual view.
            // velmora::round::BombFTUETooltipView loses its namespace here and its ending below,
            // which leaves Bomb.
            const auto name = TypeName(typeid(shown)).substr(std::string_view("velmora::round::").size());
            if (view->tooltip->IsActive())
                names += name.substr(0, name.size() - std::string_view("FTUETooltipView").size());
        }
        return names;
    }

    static void Spawn(WaveType type) {
        // The current wave is set before the event goes out, so a listener that asks the service
        // finds the new one.
        WavesProvider::GetWaveService()->SetCurrentWave({.waveType = type});
        WavesProvider::OnSpawnNewWaveEvent().OnNext({{.waveType = type}});
    }
    static void Arrive() { passengers::PassengerProvider::OnPassengerReachInspectionEvent().OnNext({}); }
    static void Find() { items::PassengerItemsProvider::OnIllegalItemGrabbed().OnNext(); }
    static void CallLuggage() { items::LuggageInspectionProvider::OnPressLuggageScanButtonEvent().OnNext(); }
    static void OpenLuggage() { items::LuggageInspectionEventsProvider::OnLuggageOpenedEvent().OnNext(); }
    static void Stamp() { passengers::StampEventsProvider::OnStampEvent().OnNext({}); }
    static void Leave() { passengers::PassengersLineEventsProvider::OnFinishPassengerEvaluationEvent().OnNext({}); }
    void Grab() {
        hand.Select(tool);
        hand.Release(tool);
    }

    Object& booth = Object::Create("Booth");
    PressInteractable& tool = Object::Create("Tool").Add<PressInteractable>();
    Hand& hand = Object::Create("Hand").Add<Hand>();
};

TEST_F(Tooltips, LeadThroughTheBasicTutorialOneAtATime) {
    // Each step acts and names what must show straight after, with no time passing. Events out of
    // turn change nothing: a luggage call and a find leave WantedPictures up, and ApproveStamp
    // outlasts the stamp and goes when the passenger leaves.
    const std::pair<std::function<void()>, std::string> script[]{
        {[] { Spawn(WaveType::BaseMechanicsFTUE); }, "Scanner"},
        {Arrive, "Scanner"},
        {[this] { Grab(); }, ""},
        {Find, "DenyStamp"},
        {Stamp, ""},
        {Leave, ""},
        {Arrive, "XRayMachine"},
        {CallLuggage, "Luggage"},
        {OpenLuggage, ""},
        {Find, "DenyStamp"},
        {Stamp, ""},
        {Leave, "WantedPictures"},
        {Arrive, "WantedPictures"},
        {CallLuggage, "WantedPictures"},
        {Find, "WantedPictures"},
        {Stamp, "IntimidationToolWantedPictures"},
        {Leave, "ApproveStamp"},
        {Arrive, "ApproveStamp"},
        {Stamp, "ApproveStamp"},
        {Leave, ""},
    };
    for (const auto& step : script) {
        step.first();
        // The difference of the two pointers is the index of the step, counted from zero.
        EXPECT_EQ(Shown(), step.second) << "step " << &step - script;
    }

    // The views that gave the lessons are still in the booth and must now keep quiet for four
    // passengers.
    Spawn(WaveType::BaseGameplay);
    for (int passenger = 0; passenger < 4; ++passenger) {
        for (const auto step : {Arrive, CallLuggage, Find, Stamp, Leave}) {
            step();
            EXPECT_EQ(Shown(), "");
        }
    }
}

TEST_F(Tooltips, OnlyATrainingBombIsExplained) {
    for (const bool training : {false, true}) {
        // The test does not remove the views of the first pass, so the single names expected in
        // the second also show that the earlier ones add no label.
        Spawn(training ? WaveType::SentrovaFTUE : WaveType::SentrovaGameplay);
        Add<BombFTUETooltipView>();
        Add<BombHiddenItemFTUETooltipView>([](auto& view) { view.hasBomb = [] { return true; }; });
        Advance(1s);
        OpenLuggage();
        EXPECT_EQ(Shown(), training ? "BombHiddenItem" : "");
        // Taking hold of the tool hands over from the hint about the hidden item to the one about
        // the bomb.
        Grab();
        EXPECT_EQ(Shown(), training ? "Bomb" : "");
        SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(Tooltips, TheBingoLessonNeedsTheBoardInHand) {
    const Subject<> scans;
    Add<BingoFTUETooltipView>([&](auto& view) { view.onScan = scans; });
    // A scan and a minute's wait without the board in hand do not end the lesson.
    scans.OnNext();
    Advance(60s);
    EXPECT_EQ(Shown(), "Bingo");

    Grab();
    Advance(31s);
    // The lesson is over by now, so the first label must be gone and a newly added view must stay
    // hidden too.
    Add<BingoFTUETooltipView>();
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace velmora::round
