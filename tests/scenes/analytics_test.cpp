/*
 * Plays one passenger through a booth and then one match through a relay server held by the
 * fixture, and compares the analytics events recorded on the way with a table of expected
 * properties. The constructor builds the booth, registers the match hall for later and sends a
 * probe event to learn which property names the facade adds by itself. The test body then drives
 * the wave, the tools, the stamp and the match in that order, waiting for the outcome of a stage
 * where the next one needs it. At the end both sides become lines of text, so a difference in
 * values, in number or in order fails.
 */
#include "app_services/api/analytics.h"
#include "backend/api/user_login.h"
#include "engine/core/text.h"
#include "engine/interaction/hand.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/layers.h"
#include "foundation/runtime/runtime.h"
#include "foundation/scene_service/scene_service.h"
#include "items/api/luggage.h"
#include "items/api/passenger_items.h"
#include "items/scanner/scanner_view.h"
#include "items/taser/taser.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/match/match_controller.h"
#include "multiplayer/session/matchmaking.h"
#include "passengers/api/line.h"
#include "passengers/api/stamp.h"
#include "scenes/game.h"
#include "scenes/items/hiding_places.h"
#include "scenes/items/inspection.h"
#include "scenes/passengers/passengers.h"
#include "server/server.h"
#include "support/app_services_fakes.h"
#include "support/game_test.h"
#include "waves/api/waves_provider.h"
#include "waves/looks/passenger_template_factory.h"

namespace velmora::scenes {
namespace {

using app_services::Properties;
using multiplayer::MultiplayerMatchState;
using Timers = app_services::RemoteConfigIds;

// The display name matters to the test: the match events are expected to carry "Ada" in
// player_slot_0 once the player has a seat.
struct Officer final : backend::ILoggedInUserService {
    Observable<backend::UserCredential> GetUserCredential() override {
        return rx::Return(backend::UserCredential{.userId = "1", .displayName = "Ada"});
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }
};

/// The match's gate, whose line is not watched here.
struct NoWaves final : waves::IMultiplayerWaveSpawner {
    void Update(bool, bool) override {}
    void Dispose() override {}
};

/// One booth's passengers and tools, played by hand, and a match hall seated by a real relay: what they report.
class Analytics : public GameTest {
protected:
    Analytics() {
        RegisterContent();
        foundation::ConfigurePhysicsLayers();
        items::PassengerItemsProvider::PassengerItemsRepository()->LoadPointers();
        foundation::VRRuntimeProvider::AreBehavioursInitialized().Set(true);
        // The booth is built inside the creation callback, which is why desk is an optional: what
        // AddInspection returns exists only once this callback has run. The test later takes the
        // wand and the taser from it.
        Object::Create("Booth", [this](Object& root) {
            root.AddChild("Floor").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
            root.AddChild("Eye", {0, 1.6f, 0}).Add<Camera>();
            AddPassengers(root);
            desk.emplace(AddInspection(root, root.AddChild(std::string(foundation::PlayerRigName))));
        });

        // Both names get a builder that adds nothing, so a load of either scene succeeds and
        // brings no objects into the test.
        for (const auto name : {"Loading", foundation::scene_names::LobbyV2}) Scenes::Register(name, [](Object&) {});
        // This only registers the builder. It runs when the test loads "Hall", so runner is null
        // until then.
        Scenes::Register("Hall", [this](Object& scene) {
            auto& match = scene.AddChild("Match");
            match.Add<net::NetworkObject>("Match");
            auto& round = match.Add<multiplayer::RoundState>();
            auto& controller = match.Add<multiplayer::MultiplayerMatchController>();
            controller.networkStates = {round};
            // Seats stand in a row 7 units apart: slot 0 at x = 0, slot 1 at x = 7, slot 2 at x =
            // 14.
            for (int slot = 0; slot < multiplayer::SeatCount; ++slot)
                controller.spawnPositions[slot] = scene.AddChild("Seat", {7.0f * float(slot), 0, -40});
            auto& session = scene.AddChild("Session");
            runner = session.Add<net::NetworkRunner>(server.Url());
            session.Add<multiplayer::ServerDisconnection>();
            session.Add<multiplayer::ReportPlayerLeft>();
        });
        // Remote values are given as text, hence "1" and not a number. The test allows 60 seconds
        // for a whole match, which holds only while these three phases are short.
        for (const auto* timer : {Timers::MultiplayerTimerToStartRound, Timers::MultiplayerTimerTotalRound,
                                  Timers::MultiplayerTimerGateClosed})
            remoteValues.Set(timer, "1");
        Provider::Set<backend::ILoggedInUserService>(std::make_shared<Officer>());
        Provider::Set<waves::IMultiplayerWaveSpawner>(std::make_shared<NoWaves>());
        Step();

        // What the facade adds to every event, which is not the event's own.
        app_services::TagEvent(app_services::EventCategories::Gameplay, "probe");
        // The Gameplay category turns "probe" into "gpy_probe". Only the keys are kept, so a
        // shared property is dropped from later events whatever its value, and an event's own
        // property of the same name would be dropped with it. If the probe was not recorded, at(0)
        // throws here, before common could stay empty and let shared properties through.
        for (const auto& [key, value] : recorder.Events("gpy_probe").at(0)) common.push_back(key);
    }

    // Runs frames until the repository has answered, so callers get a loaded item and need not
    // wait themselves.
    items::ItemPtr Item(std::string name) {
        const auto repository = items::PassengerItemsProvider::PassengerItemsRepository();
        // This has to stay a reference: the list is filled while AdvanceUntil runs, and a copy
        // taken now would stay empty.
        const auto& loaded = Record(repository->GetPassengerItemByItemName(std::move(name)).ToObservable());
        EXPECT_TRUE(AdvanceUntil([&] { return !loaded.empty(); }));
        return loaded.at(0);
    }

    // Joins the entries as key=value pairs in the order given, so the same properties in another
    // order make another line. No entries make an empty line, which is what an event without
    // properties of its own is compared with.
    static std::string Line(const std::vector<Properties::Entry>& properties) {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : properties) pairs.push_back(key + "=" + value.Dump());
        return text::Join(pairs, " ");
    }
    /// Each event sent under the key, with only its own properties, in the order they were sent.
    std::vector<std::string> Sent(const std::string& key) const {
        std::vector<std::string> sent;
        for (const Properties& properties : recorder.Events(key)) {
            std::vector<Properties::Entry> own;
            for (const auto& entry : properties) {
                if (std::ranges::count(common, entry.first) == 0) own.push_back(entry);
            }
            sent.push_back(Line(own));
        }
        return sent;
    }

    AnalyticsRecorder recorder;
    RemoteValues remoteValues;
    std::vector<std::string> common;
    std::optional<Inspection> desk;
    // Members are constructed before the constructor's body runs, so the relay exists before the
    // hall's builder can ask for its address.
    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    Ref<net::NetworkRunner> runner;
};

TEST_F(Analytics, ARoundAndAMatchReportWhatTheyDoWithTheirPropertiesInOrder) {
    using Entries = std::vector<Properties::Entry>;
    // The entries stand in sending order. Authority and slot are text here, "True" and "0", unlike
    // the real booleans of the booth's events. Before the player is seated the slot is "-1" and
    // the names are empty, as in the first Waiting row.
    const auto seats = [](std::string_view state, std::string_view slot, std::string_view name) {
        return Entries{{"state", state},        {"has_state_authority", "True"}, {"local_player_slot", slot},
                       {"player_slot_0", name}, {"player_slot_1", ""},           {"player_slot_2", ""}};
    };
    // Starts from the seat entries and appends three scores as numbers. Only Results and
    // FlightResults are expected to carry them.
    const auto scored = [&](std::string_view state) {
        auto entries = seats(state, "0", "Ada");
        for (const auto* score : {"player_slot_0_score", "player_slot_1_score", "player_slot_2_score"})
            entries.emplace_back(score, 0);
        return entries;
    };
    // One row for each event key, with one inner list for each time it is sent: {{}, {}} means
    // sent twice without own properties. Order is checked within a key, not between keys. The name
    // has_bomb occurs in two events and is expected true for the opened luggage and false for the
    // stamp, so one cannot be derived from the other.
    const struct {
        std::string event;
        std::vector<Entries> sent;
    } expected[] = {
        {"gpy_open_luggage", {{{"has_illegal_luggage", true}, {"has_bomb", true}}}},
        {"gpy_scan_passenger", {{}, {}}},
        {"gpy_grab_taser", {{}, {}}},
        {"gpy_stamp",
         {{{"decision", "approved"},
           {"was_correct", true},
           {"is_criminal", false},
           {"surface", "MobileUI"},
           {"has_bomb", false},
           {"remaining_passengers", 0}}}},
        {"gpy_bingo_missed_scan", {{}}},
        {"gpy_multiplayer_new_state",
         {seats("Waiting", "-1", ""), seats("Round", "0", "Ada"), seats("GateClosed", "0", "Ada"), scored("Results"),
          scored("FlightResults"), seats("Waiting", "0", "Ada")}},
    };

    // A round: a bingo passenger with a bomb in his suitcase, searched twice, threatened twice and let go unscanned.
    auto passenger = std::make_shared<waves::PassengerData>(
        waves::PassengerTemplateFactory(waves::CharacterProvider::CharacterThemeRepository(),
                                        waves::WavesProvider::GameModeRepository())
            .GeneratePassengerTemplate());
    // The flags are set by hand beside the items below. The bingo flag is what the missed scan at
    // the end depends on.
    passenger->hasLuggage = passenger->hasIllegalLuggage = passenger->hasBingoItem = true;
    passenger->luggageItems = {{Item("sword"), {0, 0}, 0}, {Item("bomb"), {0, 2}, 0}};
    const waves::WaveData wave{.waveNumber = 1, .passengersData = {passenger}};
    // The service gets the wave before the event goes out, so a subscriber that asks for the
    // current wave while answering the event finds this one.
    waves::WavesProvider::GetWaveService()->SetCurrentWave(wave);
    waves::WavesProvider::OnSpawnNewWaveEvent().OnNext({wave});
    ASSERT_TRUE(AdvanceUntil(
        [] { return passengers::PassengersLineProvider::PassengerBeingInspectedRepository()->Get() != nullptr; }));
    // The condition itself presses the scan button, again at each check, until the event is
    // recorded. The table expects one gpy_open_luggage, so the presses before it must send
    // nothing.
    ASSERT_TRUE(AdvanceUntil([&] {
        items::LuggageInspectionProvider::OnPressLuggageScanButtonEvent().OnNext();
        return !recorder.Events("gpy_open_luggage").empty();
    }));

    // The pocket stands at z = -30 and the hand starts two units off at z = -28, both far from the
    // desk, so the wand meets nothing but this apple.
    auto& pocket = AddPocket(Object::Create("Pocket").SetPosition({0, 1, -30}));
    pocket.Init(Item("apple"), {}, {}, false);
    auto& hand = Object::Create("Hand").SetPosition({0, 1, -28}).Add<Hand>();
    ASSERT_TRUE(hand.Select(*desk->wand.grabInteractable));
    // Each pass brings the wand to the pocket and away again. The frames run at both places are
    // needed: without those at z = -28 the wand would seem never to have left, and the second pass
    // would not be a new scan. Two passes make the two expected gpy_scan_passenger events.
    for (int pass = 0; pass < 2; ++pass) {
        hand.GetObject().SetPosition({0, 1, -30});
        Step(3);
        hand.GetObject().SetPosition({0, 1, -28});
        Step(3);
    }
    hand.ReleaseAll();
    // The hand lets go and a frame passes before the next Select, so the second one is a new grab
    // and a second event.
    for (int grab = 0; grab < 2; ++grab) {
        ASSERT_TRUE(hand.Select(*desk->taser.grabInteractable));
        Step();
        hand.ReleaseAll();
        Step();
    }

    // The first argument gives "approved" and the second the surface "MobileUI" in the stamp
    // event. The wave has a single passenger, so none remain.
    passengers::PassportProvider::Stamp()->Execute(true, passengers::IStamp::MobileUI);
    // The missed scan need not come with the stamp, so frames run until it is there. This also
    // finishes the booth's part before the match begins.
    ASSERT_TRUE(AdvanceUntil([&] { return !recorder.Events("gpy_bingo_missed_scan").empty(); }, 60s));

    // A match, seated alone, through one whole round and back to waiting.
    Scenes::Load("Hall", LoadSceneMode::Additive).Subscribe(subscriptions);
    // The frame lets the hall be built, which sets runner. The scene is loaded additively, so the
    // booth stays in place.
    Step();
    runner->StartGame({.playerCount = 3});
    // Six is the number of states in the table, from the Waiting before the player is seated to
    // the Waiting after the flight results.
    ASSERT_TRUE(Soon([&] { return recorder.Events("gpy_multiplayer_new_state").size() >= 6; }, 60s));

    for (const auto& [event, sent] : expected) {
        // Only the match's events are cut to the expected length. The minimum keeps resize from
        // padding a short list with empty lines, so five states against six still fail as five.
        // The other events must agree in number too.
        auto actual = Sent(event);
        // The match goes on.
        if (event == "gpy_multiplayer_new_state") actual.resize(std::min(actual.size(), sent.size()));
        std::vector<std::string> lines;
        for (const auto& properties : sent) lines.push_back(Line(properties));
        EXPECT_EQ(actual, lines) << event;
    }
}

}  // namespace
}  // namespace velmora::scenes
