/*
 * Drives the match's result effects, plane, music cues and spoken tutorial purely through the
 * shared match values, without a network or a controller. A test builds the component under test
 * in a small scene, writes a phase, tallies or clock seconds, and lets frames pass before it looks
 * at objects, animator flags or play counts. Enter and Show only write, so the caller has to step
 * afterwards, while SetSecondsLeft steps by itself. The sound tests extend the same fixture with a
 * round clock that notes when each cue is heard.
 */
#include "engine/animation/animator.h"
#include "engine/audio/sound_library.h"
#include "engine/device/preferences.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/boards/result_feedback.h"
#include "multiplayer/match/match_sounds.h"
#include "support/game_test.h"

namespace velmora::multiplayer {
namespace {

using enum MultiplayerMatchState;

/// Counts its plays.
struct Heard final : Component, foundation::ILocalizedAudio {
    // Only starts are counted; nothing sounds, and Stop leaves the count alone.
    void Reproduce() override { ++plays; }
    void Stop() override {}
    int plays = 0;
};

// Both counts are narrowed to eight bits, so arguments have to stay between 0 and 255.
PassengersTypeProcessed Tally(int safe, int approvedCriminals = 0) {
    return {.safePassengers = std::uint8_t(safe), .approvedCriminals = std::uint8_t(approvedCriminals)};
}

/// What the match shows and plays beyond the gates' boards, driven by the match's shared values.
class MatchFeedback : public GameTest {
protected:
    static void Enter(MultiplayerMatchState phase) { MultiplayerMatchProvider::CurrentMultiplayerState().Set({phase}); }
    static void Show(MatchStateInformation match) {
        MultiplayerMatchProvider::GetMatchStateInformation().Set(std::move(match));
    }
    void SetSecondsLeft(int seconds) {
        // Changes one field of the current information and writes the whole back, so the players
        // and tallies that a test has shown survive each tick of the clock.
        auto match = MultiplayerMatchProvider::GetMatchStateInformation().Value();
        match.secondsLeft = seconds;
        Show(match);
        Step();
    }
};

struct Effects {
    Ref<Object> victory;
    Ref<Object> negative;
};

// Builds one effect pair for each gate and hands back references to the same child objects that
// the components switch on and off.
std::array<Effects, SeatCount> AddResultEffects() {
    std::array<Effects, SeatCount> effects;
    Object::Create("Hall", [&](Object& hall) {
        for (int gate = 0; gate < SeatCount; ++gate) {
            auto& vfx = hall.AddChild("Result effects").Add<MultiplayerResultVFX>();
            vfx.gate = gate;
            vfx.victoryFeedback = effects[gate].victory = vfx.GetObject().AddChild("Victory");
            vfx.negativeFeedback = effects[gate].negative = vfx.GetObject().AddChild("Rain");
        }
    });
    return effects;
}

TEST_F(MatchFeedback, TheWinnersGatesCheerAndTheLastOfThePlayersGetsTheRain) {
    const auto effects = AddResultEffects();
    Step();
    const auto shown = [&] {
        std::vector<std::string> seen;
        // Victory is looked at first, so a gate that wrongly showed both would read as "victory".
        for (const auto& [victory, negative] : effects)
            seen.push_back(victory->IsActiveSelf() ? "victory" : negative->IsActiveSelf() ? "rain" : "-");
        return seen;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("-", "-", "-"));

    // Among the players alone, the lesser of two is the last: a free seat does not count.
    Show({.players = {"Ada", "Bo", ""}, .passengersTypeProcessed = {Tally(5), Tally(3), Tally(0)}});
    // Five safe passengers beat three, so gate 0 cheers and gate 1 gets the rain. Gate 2 has the
    // lowest tally but no player, and shows nothing.
    Enter(FlightResults);
    Step();
    EXPECT_THAT(shown(), testing::ElementsAre("victory", "rain", "-"));

    // Leaving the results has to clear both effects, or they would still be showing in the next
    // round.
    Enter(Waiting);
    Step();
    EXPECT_THAT(shown(), testing::ElementsAre("-", "-", "-"));

    // All who share the top win; a criminal aboard leaves nothing.
    Show({.players = {"Ada", "Bo", "Cy"}, .passengersTypeProcessed = {Tally(4), Tally(4), Tally(9, 1)}});
    // Two gates tie at four safe passengers and both win. The third has nine, but its one approved
    // criminal brings the score to nothing, so it comes last.
    Enter(FlightResults);
    Step();
    EXPECT_THAT(shown(), testing::ElementsAre("victory", "victory", "rain"));
}

TEST_F(MatchFeedback, APlaneLeavesOrBlowsUpOnceTheGateIsClosedAndIsHeardOnceInThirtySeconds) {
    Ref<MultiplayerPlaneResult> plane;
    Ref<Heard> leaves, blows;
    Object::Create("Apron", [&](Object& apron) {
        auto& animator = apron.AddChild("Plane").Add<Animator>("apron/match_plane");
        plane = apron.Add<MultiplayerPlaneResult>();
        plane->animator = animator;
        // The plane follows seat 1, which is "Bo" in the tallies below; seat 0 is taken from the
        // start and must not bring this plane out.
        plane->gate = 1;
        plane->successAudioSource = leaves = apron.AddChild("Takeoff").Add<Heard>();
        plane->failureAudioSource = blows = apron.AddChild("Explosion").Add<Heard>();
    });
    const auto& animator = *plane->animator;
    Step();

    // Nobody at the gate, no plane.
    Show({.players = {"Ada", "", ""}});
    Advance(1s);
    EXPECT_FALSE(animator.GetObject().IsActiveSelf());

    Enter(Round);
    Show({.players = {"Ada", "Bo", ""}, .passengersTypeProcessed = {Tally(1), Tally(2), Tally(0)}});
    Advance(1s);
    EXPECT_TRUE(animator.GetObject().IsActiveSelf());
    // During the round the plane stands at the gate, and neither sound may play yet.
    EXPECT_TRUE(animator.GetBool("planeStop"));
    EXPECT_EQ(leaves->plays + blows->plays, 0);

    Enter(GateClosed);
    // Gate 1 has two safe passengers and no criminal, so closing the gate lets the plane leave:
    // the stop flag is cleared, the explode flag stays unset and the take-off is heard once.
    SetSecondsLeft(4);
    Advance(1s);
    EXPECT_FALSE(animator.GetBool("planeStop"));
    EXPECT_FALSE(animator.GetBool("planeExplode"));
    EXPECT_EQ(leaves->plays, 1);

    // The clock runs on through the results: no second take-off is heard.
    for (int seconds = 3; seconds > 0; --seconds) SetSecondsLeft(seconds);
    Enter(Results);
    Advance(1s);
    EXPECT_EQ(leaves->plays, 1);

    // The next round's criminal blows it up, but only once the first sound is 30 s old.
    Enter(Round);
    // One approved criminal among gate 1's passengers is enough to turn the departure into an
    // explosion.
    Show({.players = {"Ada", "Bo", ""}, .passengersTypeProcessed = {Tally(1), Tally(2, 1), Tally(0)}});
    Advance(10s);
    Enter(GateClosed);
    SetSecondsLeft(9);
    Advance(1s);
    EXPECT_TRUE(animator.GetBool("planeExplode"));
    // The animation doesn't wait for the sound: the plane already explodes, but the take-off was
    // heard only about 13 s ago, so the explosion stays silent.
    EXPECT_EQ(blows->plays, 0);
    // Brings the age of the take-off sound to about 33 s, past the limit, so the explosion may now
    // be heard.
    Advance(20s);
    Enter(Results);
    SetSecondsLeft(8);
    Advance(1s);
    EXPECT_EQ(blows->plays, 1);
}

class MatchSounds : public MatchFeedback {
protected:
    Ref<MultiplayerMusicView> AddMusic() {
        Ref<MultiplayerMusicView> music;
        Object::Create("Sounds", [&](Object& sounds) {
            music = sounds.Add<MultiplayerMusicView>();
            // Stored in the fixture too, since RunClockFrom reads the play counts from there;
            // AddMusic therefore has to be called first.
            music->countdownAudioResource = countdown = sounds.AddChild("Countdown").Add<Heard>();
            music->aboutToFinishAudioResource = aboutToFinish = sounds.AddChild("About to finish").Add<Heard>();
        });
        Step();
        return music;
    }

    /// Counts the round's clock down from the first value, and notes which cue was heard at which second.
    std::vector<std::string> RunClockFrom(int seconds) {
        std::vector<std::string> heard;
        // The clock is set before the round is entered, so the round begins with this value
        // already showing. The loop's first pass then repeats it, which is no step down.
        SetSecondsLeft(seconds);
        Enter(Round);
        Step();
        for (; seconds >= 0; --seconds) {
            // Taken before the clock moves. SetSecondsLeft runs a frame, so a higher count
            // afterwards belongs to this very second.
            const int before = countdown->plays, beforeEnd = aboutToFinish->plays;
            SetSecondsLeft(seconds);
            if (countdown->plays > before) heard.push_back(fmt::format("countdown at {}", seconds));
            if (aboutToFinish->plays > beforeEnd) heard.push_back(fmt::format("about to finish at {}", seconds));
        }
        // Ends the round, so the next run enters a new one and the cues can be heard again.
        Enter(GateClosed);
        Step();
        return heard;
    }

    Ref<Heard> countdown, aboutToFinish;
};

TEST_F(MatchSounds, TheClockWarnsAtTenAndAtTwoSecondsOnlyWhenItStillHasThatFarToGo) {
    AddMusic();
    // From 11 the clock steps down to 10 and later to 2, so both cues are heard. From 10 the first
    // cue is missing, because the round started there, and from 2 both are.
    EXPECT_THAT(RunClockFrom(11), testing::ElementsAre("countdown at 10", "about to finish at 2"));
    EXPECT_THAT(RunClockFrom(10), testing::ElementsAre("about to finish at 2"));
    EXPECT_THAT(RunClockFrom(2), testing::IsEmpty());
}

TEST_F(MatchSounds, TheClockOfAnEndedRoundIsNotHeard) {
    AddMusic();
    // Starting at 30 leaves both cues still ahead when the gate closes, so the silence at 10 and 2
    // comes from the phase and not from the starting value.
    SetSecondsLeft(30);
    Enter(Round);
    Step();
    Enter(GateClosed);
    Step();
    for (const int seconds : {10, 2, 0}) SetSecondsLeft(seconds);
    EXPECT_EQ(countdown->plays + aboutToFinish->plays, 0);
}

TEST_F(MatchSounds, TheVoiceWelcomesToTheFirstMatchOnlyAndExplainsEveryResult) {
    const auto welcome = SoundLibrary::Clip("tutorial/match_welcome");
    const auto roundOver = SoundLibrary::Clip("tutorial/match_round_over");
    // Each call builds a new view with its own source, as when another match is entered.
    const auto addVoice = [&] {
        Ref<AudioSource> source;
        Object::Create("Voice", [&](Object& voice) {
            auto& tutorial = voice.Add<MultiplayerAudioTutorialView>();
            tutorial.audioSource = source = voice.Add<AudioSource>();
            tutorial.welcomeTutorialClip = welcome;
            tutorial.endRoundTutorialClip = roundOver;
        });
        Step();
        return source;
    };

    const auto first = addVoice();
    EXPECT_EQ(first->Clip(), welcome);
    EXPECT_TRUE(first->IsPlaying());
    // The welcome is remembered in the preferences and not in the view, so it outlives the first
    // voice, which is destroyed next.
    EXPECT_EQ(Preferences::GetInt(MultiplayerAudioTutorialView::WelcomedKey), 1);
    first->GetObject().Destroy();
    Step();

    const auto later = addVoice();
    EXPECT_FALSE(later->IsPlaying());
    for (int round = 0; round < 2; ++round) {
        // The clip stays set after the first round, so only a source that was stopped beforehand
        // can prove that the second result is explained again.
        later->Stop();
        Enter(Results);
        Step();
        EXPECT_EQ(later->Clip(), roundOver);
        EXPECT_TRUE(later->IsPlaying());
        // Goes back to Waiting so that entering Results in the next pass is a change again.
        Enter(Waiting);
        Step();
    }
}

}  // namespace
}  // namespace velmora::multiplayer
