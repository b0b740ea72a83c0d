/*
 * Checks who is listed on the voice panel, whose voice is heard, and what of this is kept on the
 * device. The MuteConsole fixture runs three players in one process against a real relay, so the
 * single panel and the searches through the scenes see the copies in all three worlds at once. Its
 * tests change the shared mute and report lists and then call Publish to have the change taken up.
 * The late guest's tests use match state set by hand instead of a relay, and PlayerLists reads and
 * writes the stored settings directly.
 */
#include "multiplayer/voice/mute_console.h"
#include "backend/api/user_login.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/players/player_replica.h"
#include "multiplayer/voice/player_lists.h"
#include "multiplayer/voice/speaker_view.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using testing::UnorderedElementsAre;

/// Each player of the test logs in under the next name.
struct Officers final : backend::ILoggedInUserService {
    // Each call uses up a name and starts over after the last: Ada, Bo, Cy, Ada. The tests rely on
    // one call per spawned replica, since a second call for the same player would shift the names
    // of those after him.
    Observable<backend::UserCredential> GetUserCredential() override {
        return rx::Return(backend::UserCredential{.userId = "1", .displayName = names.at(next++ % names.size())});
    }
    Observable<std::string> GetOtherUserImageUrl(std::uint64_t) override { return {}; }
    Observable<Unit> LogInWithCustomEmailCredential(std::string) override { return {}; }

    std::vector<std::string> names{"Ada", "Bo", "Cy"};
    std::size_t next = 0;
};

/// The voice panel, open or closed, with the note that it shows while nobody is listed.
Ref<MuteConsoleView> AddPanel(bool isOpen) {
    Ref<MuteConsoleView> console;
    Object::Create("Voices panel", [&](Object& panel) {
        panel.SetActive(isOpen);
        console = panel.Add<MuteConsoleView>();
        console->muteConsoleRowViewPrefab = {
            "Voice row", [](Object& object) {
                auto& row = object.Add<MuteConsoleRowView>();
                row.background = object.Add<ui::Image>();
                row.nameText = object.AddChild("Name").Add<ui::Text>();
                row.muteAndUnmuteButtonContainer = object.AddChild("Voice");
                for (auto* button : {&row.muteButton, &row.unmuteButton, &row.reportButton, &row.unReportButton})
                    *button = object.AddChild("Button").Add<ui::Button>();
            }};
        console->container = panel.AddChild("Rows");
        console->nobodyNote = panel.AddChild("Nobody");
        // Eight rows are enough for the six that the three players' copies need. The rows not in
        // use stay in the container, switched off.
        console->initialInstances = 8;
        for (auto* button :
             {&console->muteMyself, &console->unmuteMyself, &console->muteAllButton, &console->unmuteAllButton})
            *button = panel.AddChild("Button").Add<ui::Button>();
    });
    return console;
}

/// The names on the rows that are shown.
std::vector<std::string> Listed(const MuteConsoleView& console) {
    std::vector<std::string> names;
    // The container also holds the spare rows, so a row counts as listed when it is switched on
    // itself, whether or not the panel around it is open.
    for (const auto& row : console.container->Children()) {
        if (row->IsActiveSelf()) names.push_back(row->Get<MuteConsoleRowView>()->ShownName());
    }
    return names;
}

/// Three players in one world on a real relay, each with his replica, and a voice panel that lists every copy it
/// finds of another's replica.
class MuteConsole : public GameTest {
protected:
    MuteConsole() {
        Provider::Set<backend::ILoggedInUserService>(std::make_shared<Officers>());
        Scenes::Register("Gate", [this](Object& scene) {
            runners.push_back(scene.AddChild("Runner").Add<net::NetworkRunner>(server.Url()));
        });
        Assets::RegisterTemplate("replicas/officer", [](Object& replica) {
            replica.Add<net::NetworkObject>();
            auto& speaker = replica.Add<NetworkPlayerSpeaker>();
            auto& mouth = replica.AddChild("Voice");
            auto& voice = mouth.Add<net::VoiceSpeaker>();
            voice.source = mouth.Add<AudioSource>();
            replica.Add<RestartVoiceNetworkObjectOnce>().voiceNetworkObject = voice;
            auto& speakerView = replica.Add<PlayerSpeakerView>();
            speakerView.mutedIcon = replica.AddChild("Muted");
            speakerView.speakerAnimator = replica.AddChild("Speaking").Add<Animator>("people/speaker");
            auto& player = replica.Add<NetworkPlayerReplica>();
            player.speaker = speaker;
            player.speakerView = speakerView;
            player.displayNameText = replica.AddChild("Name").Add<ui::Text>();
        });
        console = AddPanel(true);
        // The players come strictly one after another. The step lets the scene's builder add its
        // runner, so that back() is the new one, and the wait for IsRunning comes before the
        // spawn. This order ties runners[0], [1] and [2] to Ada, Bo and Cy.
        for (int player = 0; player < 3; ++player) {
            Scenes::Load("Gate", LoadSceneMode::Additive).Subscribe(subscriptions);
            Step();
            runners.back()->StartGame({.playerCount = 3});
            EXPECT_TRUE(Soon([&] { return runners.back()->IsRunning(); }));
            runners.back()->Spawn("replicas/officer");
        }
    }

    // The member hides the free function of the same name, so the call has to be qualified.
    std::vector<std::string> Listed() const { return multiplayer::Listed(*console); }

    /// Whether each copy of `name`'s replica that another player has plays his voice, in the runners' order.
    static std::vector<bool> HeardAtTheOthers(std::string_view name) {
        std::vector<bool> heard;
        for (const auto& replica : Scenes::FindComponents<NetworkPlayerReplica>()) {
            // The player's own copy has state authority and is left out, so with three players in
            // the match the result has two entries.
            if (replica->IsSpawned() && !replica->HasStateAuthority() && replica->ShownName() == name)
                heard.push_back(replica->GetObject().Find("Voice")->Get<AudioSource>()->IsPlaying());
        }
        return heard;
    }

    static void Publish() { VoiceProvider::GetOnChangeMuteNewOculusId().OnNext({}); }

    server::Server server{server::ServerOptions{.dataDirectory = DataDirectory::Path()}};
    std::vector<Ref<net::NetworkRunner>> runners;
    Ref<MuteConsoleView> console;
};

TEST_F(MuteConsole, ALeaversRowsGoAndNobodyIsListedTwiceForHim) {
    // Each player's copies of the two others.
    ASSERT_TRUE(Soon([&] { return Listed().size() == 6; }));
    EXPECT_THAT(Listed(), UnorderedElementsAre("Ada", "Ada", "Bo", "Bo", "Cy", "Cy"));

    // Two kinds of rows go with Cy: the two copies of his replica in the other worlds, and the
    // copies of Ada and Bo in his own. Of six rows, Bo as Ada sees him and Ada as Bo sees her
    // remain.
    runners[2]->Shutdown();
    ASSERT_TRUE(Soon([&] { return Listed().size() == 2; }, 20s));
    EXPECT_THAT(Listed(), UnorderedElementsAre("Ada", "Bo"));
    EXPECT_EQ(console->container->ChildCount(), 8);
}

TEST_F(MuteConsole, AMutedOrReportedPlayerStaysSilentWhenTheVoicesStartOverAndOnlyTheReportOutlivesARestart) {
    // Before the voices start over, a few seconds into the match.
    KinetraNetworkingProvider::GetMutedOculusIdsRepository()->Add("Bo");
    KinetraNetworkingProvider::GetReportedOculusIdsRepository()->Add("Cy");
    Publish();
    ASSERT_TRUE(Soon([&] { return Listed().size() == 6; }));
    // Long enough for the voices to start over, which must not bring back a player who was
    // silenced before it. Ada, who is neither muted nor reported, shows that voices do play by
    // then.
    Advance(6s);
    EXPECT_THAT(HeardAtTheOthers("Ada"), testing::ElementsAre(true, true));
    EXPECT_THAT(HeardAtTheOthers("Bo"), testing::ElementsAre(false, false));
    EXPECT_THAT(HeardAtTheOthers("Cy"), testing::ElementsAre(false, false));

    KinetraNetworkingProvider::GetMutedOculusIdsRepository()->Remove("Bo");
    Publish();
    Step();
    EXPECT_THAT(HeardAtTheOthers("Bo"), testing::ElementsAre(true, true));

    // The report is kept on the device, after the empty name that an empty store reads as; the mute is not.
    EXPECT_EQ(Preferences::GetString(BlockedOculusIdsRepository::Key), ",Cy");
    KinetraNetworkingProvider::GetMutedOculusIdsRepository()->Add("Bo");
    // A newly made repository stands for the next run of the game: it has nothing but the stored
    // text to go by, and ",Cy" splits into the empty name and Cy.
    const BlockedOculusIdsRepository afterRestart;
    EXPECT_TRUE(afterRestart.Contains("Cy"));
    EXPECT_TRUE(afterRestart.Contains(""));
    EXPECT_FALSE(MutedOculusIdsRepository().Contains("Bo"));
}

TEST_F(MuteConsole, TheSpeakingSignShowsOnlyAboveTheLevelOfSilenceAndGivesWayToTheMutedSign) {
    ASSERT_TRUE(Soon([&] { return Listed().size() == 6; }));
    Ref<PlayerSpeakerView> own;
    std::vector<Ref<PlayerSpeakerView>> copies;
    for (const auto& view : Scenes::FindComponents<PlayerSpeakerView>()) {
        if (view->GetObject().Get<NetworkPlayerReplica>()->ShownName() != "Ada") continue;
        if (view->HasStateAuthority())
            own = view;
        else
            copies.push_back(view);
    }
    ASSERT_TRUE(own);
    ASSERT_EQ(copies.size(), 2u);
    // Sets the level on Ada's own replica, waits until both copies have exactly that value, and
    // takes one more step so that the signs can follow. The result is how many of the two copies
    // show the speaking sign.
    const auto speaksAt = [&](float level) {
        own->Amplitude.Set(level);
        EXPECT_TRUE(Soon([&] {
            return std::ranges::all_of(copies, [&](const auto& copy) { return copy->Amplitude.Get() == level; });
        }));
        Step();
        return std::ranges::count_if(
            copies, [](const auto& copy) { return copy->speakerAnimator->GetObject().IsActiveSelf(); });
    };
    // The limit itself still counts as silence: 0.05 shows no sign, and 0.06 shows it on both
    // copies.
    EXPECT_EQ(speaksAt(0.05f), 0);
    EXPECT_EQ(speaksAt(0.06f), 2);

    KinetraNetworkingProvider::GetMutedOculusIdsRepository()->Add("Ada");
    Publish();
    EXPECT_EQ(speaksAt(0.5f), 0);
    EXPECT_TRUE(std::ranges::all_of(copies, [](const auto& copy) { return copy->mutedIcon->IsActiveSelf(); }));
}

TEST_F(MuteConsole, WithHisMicrophoneOffAPlayersOwnSpeakerIsOffWhileTheOthersStillPlayIt) {
    ASSERT_TRUE(Soon([&] { return Listed().size() == 6; }));
    VoiceProvider::GetHasMicrophoneEnabledRepository()->Set(false);
    // The replicas made by the fixture were spawned with the microphone on, so the test needs a
    // new one, spawned after the setting has changed.
    const auto id = runners[0]->Spawn("replicas/officer").Id();
    // The id is the same in each world, so it finds the copy that belongs to the given runner. The
    // result is empty until that copy has arrived.
    const auto speakerAt = [&](const Ref<net::NetworkRunner>& runner) -> Ref<net::VoiceSpeaker> {
        const auto replica = runner->Find(id);
        return replica ? replica->GetObject().GetInChildren<net::VoiceSpeaker>() : nullptr;
    };
    ASSERT_TRUE(Soon([&] { return speakerAt(runners[1]) && speakerAt(runners[2]); }));
    Step(2);
    EXPECT_FALSE(speakerAt(runners[0])->IsEnabled());
    EXPECT_TRUE(speakerAt(runners[1])->IsEnabled());
    EXPECT_TRUE(speakerAt(runners[2])->IsEnabled());
}

/// A guest who joins a match under way: the others sit at their gates, and their replicas are on their way to him.
class VoicesOfALateGuest : public GameTest {};

TEST_F(VoicesOfALateGuest, TheSeatedPlayersAreListedTheMomentThePanelOpensAndAgainAtEachOpening) {
    const auto match = MultiplayerMatchProvider::GetMatchStateInformation();
    // Slot 2 is the guest himself, Cy, who must not appear among the rows. No replica exists in
    // this test, so the names can come from the match state alone.
    match.Set({.players = {"Bo", "Ada", "Cy"}, .localPlayerSlot = 2});
    const auto console = AddPanel(false);
    Advance(20s);

    console->GetObject().SetActive(true);
    Step();
    // The order is checked too: the slots hold Bo before Ada, but the rows show Ada first.
    EXPECT_THAT(Listed(*console), testing::ElementsAre("Ada", "Bo"));
    EXPECT_FALSE(console->nobodyNote->IsActiveSelf());

    // Closed, and opened again a moment after one of them has left.
    console->GetObject().SetActive(false);
    Step();
    // An empty name is a seat without a player. The change is made while the panel is closed, so
    // the rows must be worked out anew on opening and not taken from the last time.
    match.Set({.players = {"", "Ada", "Cy"}, .localPlayerSlot = 2});
    console->GetObject().SetActive(true);
    Step();
    EXPECT_THAT(Listed(*console), testing::ElementsAre("Ada"));

    match.Set({.players = {"", "", "Cy"}, .localPlayerSlot = 2});
    // This time the panel stays open, and it has two seconds to notice the change by itself.
    Advance(2s);
    EXPECT_THAT(Listed(*console), testing::IsEmpty());
    EXPECT_TRUE(console->nobodyNote->IsActiveSelf());
}

class PlayerLists : public GameTest {};

TEST_F(PlayerLists, AReportedNameIsKeptOnceAndEveryChangeIsStored) {
    BlockedBotsIdsRepository reported;
    reported.Add("Bo");
    reported.Add("Bo");
    EXPECT_EQ(Preferences::GetString(BlockedBotsIdsRepository::Key), ",Bo");
    // Overwrites the stored text behind the repository's back to reveal the next write. Removing
    // Cy, who is not in the list, still stores the whole list from memory, and "stale" becomes
    // ",Bo" again.
    Preferences::SetString(BlockedBotsIdsRepository::Key, "stale");
    reported.Remove("Cy");
    EXPECT_EQ(Preferences::GetString(BlockedBotsIdsRepository::Key), ",Bo");
    reported.Remove("Bo");
    EXPECT_EQ(Preferences::GetString(BlockedBotsIdsRepository::Key), "");
    EXPECT_FALSE(reported.Contains("Bo"));
}

TEST_F(PlayerLists, ARemovalTakesOnlyTheFirstCopyOfAStoredName) {
    // Splits into three names: Bo, an empty one and Bo. Taking away the first leaves the empty
    // name and Bo, which are joined to ",Bo".
    Preferences::SetString(BlockedBotsIdsRepository::Key, "Bo,,Bo");
    BlockedBotsIdsRepository reported;
    reported.Remove("Bo");
    EXPECT_EQ(Preferences::GetString(BlockedBotsIdsRepository::Key), ",Bo");
    EXPECT_TRUE(reported.Contains("Bo"));
}

TEST_F(PlayerLists, TheMicrophoneSettingIsReadOnceAndKeptWhenSet) {
    Preferences::SetInt(HasMicrophoneEnabledRepository::Key, 0);
    HasMicrophoneEnabledRepository microphone;
    Preferences::SetInt(HasMicrophoneEnabledRepository::Key, 1);
    // The store says 1 by now, but the repository was made while it said 0 and keeps what it read
    // then.
    EXPECT_FALSE(microphone.Get());
    microphone.Set(true);
    EXPECT_TRUE(microphone.Get());
    EXPECT_EQ(Preferences::GetInt(HasMicrophoneEnabledRepository::Key), 1);
}

}  // namespace
}  // namespace velmora::multiplayer
