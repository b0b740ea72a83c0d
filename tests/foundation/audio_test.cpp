/*
 * Plays music, effects and interface sounds through the controller and its widgets, and checks
 * which clips are heard and how loud. Music uses two sources that the fixture hands to the
 * controller, while effects play from sources under the pool object. Tests let time pass, then
 * list the playing clips below an object or read volumes, in decibels or as a gain. Clips must
 * have ended before the next check, which is why many steps first advance a second.
 */
#include "engine/audio/audio.h"

#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/interface.h"
#include "foundation/audio/audio_controller.h"
#include "foundation/audio/audio_widgets.h"
#include "foundation/audio/interaction_sounds.h"
#include "foundation/audio/music_dip.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "support/game_test.h"

namespace velmora::foundation {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Fades move in steps of a frame and decibels are rounded to two places, so values are compared
// loosely.
constexpr float Tolerance = 0.03f;

class Sounds : public GameTest {
protected:
    // The controller gets its two music sources first, and the wrapper gets the controller before
    // it is initialised, since that is where it finds the one to use.
    Sounds() {
        controller.firstMusicAudioSource = first;
        controller.secondMusicAudioSource = second;
        auto& wrapper = thing.Add<AudioControllerRuntimeVRWrapper>();
        wrapper.runtime = controller;
        wrapper.Initialize().Subscribe(subscriptions);
    }

    // The names come in the order in which the sources are found below the object. Tests that use
    // ElementsAre rely on this order as well as on the names.
    static std::vector<std::string> Playing(const Object& object) {
        std::vector<std::string> names;
        for (const auto& source : object.GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        }
        return names;
    }
    static float Decibels(std::string_view parameter) { return AudioMixer::GetFloat(parameter).value(); }

    // Members are initialised in the order of declaration, so the pool has to stand before the
    // controller that is added to it.
    Object& thing = Object::Create("Thing");
    Object& pool = Object::Create("Audio");
    AudioController& controller = pool.Add<AudioController>();
    AudioSource& first = Object::Create("First").Add<AudioSource>();
    AudioSource& second = Object::Create("Second").Add<AudioSource>();
};

// A fade lasts a second. The first music has reached 0.5 when the second cuts in, and it fades out
// from there instead of jumping to 1: half a second later it is at 0.5 * 0.5 = 0.25, while the
// newcomer is at 0.5. Another 600 ms carry both past the end, and the old source stops.
TEST_F(Sounds, MusicCrossFadesFromWhereItHadGotTo) {
    // With no music playing, stopping it is only logged.
    controller.StopMusicWithFade();
    EXPECT_THAT(Logged(LogType::Log), Contains("Audio Controller was not reproducing music"));

    controller.ReproduceMusic(*ClipOf("music/lobby"));
    EXPECT_EQ(first.volume, 0);
    Advance(500ms);
    controller.ReproduceMusic(*ClipOf("music/game"));
    Advance(500ms);
    EXPECT_NEAR(first.volume, 0.25f, Tolerance);
    EXPECT_NEAR(second.volume, 0.5f, Tolerance);
    Advance(600ms);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(second.volume, 1);

    controller.StopMusicWithFade();
    Advance(1100ms);
    EXPECT_FALSE(second.IsPlaying());
}

// The first music is still fading in when the second one, which has no fade, takes over at once.
// After two seconds the old fade would be long over, so the volume of 1 shows that it did not
// touch the new music.
TEST_F(Sounds, MusicThatCutsInIsNotSilencedByAnEarlierFade) {
    controller.ReproduceMusic(*ClipOf("music/lobby"));
    const auto cut = ClipOf("music/game");
    cut->config->hasFade = false;
    controller.ReproduceMusic(*cut);
    EXPECT_FALSE(first.IsPlaying());
    Advance(2s);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(second.volume, 1);
}

// After a second the click has ended and the loops go on. The horn therefore takes the click's
// source, which is why it comes first in the list, and the pool stays at three. Two loops share a
// name, and stopping that name ends just one of them.
TEST_F(Sounds, EffectPoolGrowsOnlyWhenBusyAndStopsOneAtATime) {
    for (const auto* key : {"fx/ui_click", "fx/fire_loop", "fx/fire_loop"}) PlaySound(key);
    Advance(1s);
    controller.ReproduceSfx(SingleAudioResource(SoundLibrary::Get("fx/horn")));
    EXPECT_THAT(Playing(pool), ElementsAre("fx/horn", "fx/fire_loop", "fx/fire_loop"));
    controller.StopSfx("fx/fire_loop");
    EXPECT_THAT(Playing(pool), ElementsAre("fx/horn", "fx/fire_loop"));
}

// A button with a sound of its own plays that one in place of the common click, and the plain
// button added later falls back on the common one. Audio is paused throughout.
TEST_F(Sounds, ButtonSoundsOnlyWhileInteractableAndAlsoInAPause) {
    auto& sound = thing.Add<ReproduceSoundOnButtonClick>();
    sound.button = thing.Add<ui::Button>();
    sound.sfx = ClipOf("fx/ui_close");
    thing.Add<ControlClickSound>().sfx = ClipOf("fx/ui_click");
    Step();
    Audio::SetPaused(true);
    sound.button->Click();
    EXPECT_THAT(Playing(pool), ElementsAre("fx/ui_close"));
    // Lets the first sound end, so that the empty list that follows speaks only of the second
    // click.
    Advance(1s);
    sound.button->interactable = false;
    sound.button->Click();
    EXPECT_THAT(Playing(pool), IsEmpty());

    thing.AddChild("Plain").Add<ui::Button>().Click();
    EXPECT_THAT(Playing(pool), ElementsAre("fx/ui_click"));
}

// Everything is set up before the first frame, including a text, a visible panel and a lit mark,
// and none of this may be heard. After that each change is made alone, so that one sound can be
// matched to one cause.
TEST_F(Sounds, ControlsAreHeardWhenHoveredOpenedSwitchedAndTypedInButNotAsTheSceneStarts) {
    auto& common = thing.Add<ControlClickSound>();
    common.sfx = ClipOf("fx/ui_click");
    common.hoverSfx = ClipOf("fx/ui_hover");
    Object& canvas = Object::Create("Canvas").Add<ui::Canvas>().GetObject();
    Object& face = canvas.AddChild("Face");
    ui::Rect::Of(face);
    auto& button = face.Add<ui::Button>().Sized(100, 100);
    auto& field = canvas.AddChild("Field").Add<ui::TextField>().At(ui::Top).Sized(200, 60);
    auto& typing = field.GetObject().Add<ReproduceSoundOnTyping>();
    typing.field = field;
    typing.sfx = ClipOf("fx/ui_type");
    Object& panel = Object::Create("Panel");
    panel.Add<ReproduceSoundOnShow>().sfx = ClipOf("fx/ui_open");
    Object& lit = panel.AddChild("Lit");
    auto& flip = panel.Add<ReproduceSoundOnSwitch>();
    flip.onMark = lit;
    flip.onSfx = ClipOf("fx/ui_toggle_on");
    flip.offSfx = ClipOf("fx/ui_toggle_off");
    field.SetText("Ada");
    Step();
    EXPECT_THAT(Playing(pool), IsEmpty());

    // First waits until the last sound has ended, then makes the change, then gives the components
    // a frame to notice it.
    const auto heard = [&](const std::function<void()>& touch) {
        Advance(1s);
        touch();
        Step();
        return Playing(pool);
    };
    EXPECT_THAT(heard([] { ui::Interface::Get().Hover(Vec2(640, 360)); }), ElementsAre("fx/ui_hover"));
    // Disables the button and takes the pointer away, so that the next hover comes in afresh and
    // finds a button that may not answer.
    EXPECT_THAT(heard([&] { button.interactable = false, ui::Interface::Get().Hover(std::nullopt); }), IsEmpty());
    EXPECT_THAT(heard([] { ui::Interface::Get().Hover(Vec2(640, 360)); }), IsEmpty());
    // Off and on again within a frame counts as opening. The mark inside the panel is hidden and
    // shown along with it but has not been switched itself, so no toggle sound comes.
    EXPECT_THAT(heard([&] { panel.SetActive(false).SetActive(true); }), ElementsAre("fx/ui_open"));
    EXPECT_THAT(heard([&] { lit.SetActive(false); }), ElementsAre("fx/ui_toggle_off"));
    EXPECT_THAT(heard([&] { lit.SetActive(true); }), ElementsAre("fx/ui_toggle_on"));
    // Text set by code is silent; only typing into the selected field, as below, is heard.
    EXPECT_THAT(heard([&] { field.SetText("Bea"); }), IsEmpty());
    EXPECT_THAT(heard([&] {
                    ui::Interface::Get().Select(field);
                    ui::Interface::Get().Type("n");
                }),
                ElementsAre(testing::StartsWith("fx/ui_type")));
}

// The sound outlives the destroyed object for as long as its clip lasts. It still plays 100 ms
// before the end, and 100 ms after it the reference is dead, so nothing is left behind.
TEST_F(Sounds, LastSoundOutlivesItsThingAndThenGoes) {
    const Ref sound = AddSound(thing, "fx/horn", {.outlivesParent = true});
    sound->Reproduce();
    thing.Destroy();
    Advance(sound->Length() - 100ms);
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    Advance(200ms);
    EXPECT_FALSE(sound);
}

TEST_F(Sounds, MisconfiguredSoundsSaySo) {
    auto& sound = AddSound(thing, "fx/horn");
    sound.overrideAudioSourceConfig = true;
    // The override is switched on but there is no configuration to take its place, which is an
    // error and not a silent default.
    EXPECT_THROW(sound.Reproduce(), Exception);
    sound.config = AudioClipConfig{.volume = 0.5f};
    auto& list = thing.Add<LocalizedAudioReference>();
    list.localizedAudioResources = {sound};
    list.ReproduceOneShot(0);
    EXPECT_EQ(sound.audioSource->volume, 0.5f);
    // The list holds one sound, so index 1 is just past its end.
    EXPECT_THROW(list.Reproduce(1), OutOfRangeException);

    sound.audioSource->Remove();
    // The removal takes effect with the frame. After it, playing the sound gives a warning and
    // does not throw.
    Step();
    sound.Reproduce();
    EXPECT_THAT(Logged(LogType::Warning), Contains("fx/horn has been destroyed"));
}

// Both older components still start their clips by themselves, and each warns that it is
// deprecated, hence two warnings. The parent's source is listed before the child's.
TEST_F(Sounds, OlderKindsStillPlay) {
    AddSoundSource(thing, {.playOnAwake = true});
    auto& older = thing.Add<LocalizedAudioSource>();
    // Set after the component was added but before the first frame, in time for it to start
    // playing.
    older.clip = ClipOf("fx/horn");
    Object& child = thing.AddChild("Child");
    AddSoundSource(child, {.playOnAwake = true});
    child.Add<LocalizedRandomAudioContainer>().audioResource =
        std::make_shared<SingleAudioResource>(SoundLibrary::Get("fx/chime"));
    Step();
    EXPECT_THAT(Playing(thing), ElementsAre("fx/horn", "fx/chime"));
    EXPECT_THAT(Logged(LogType::Warning),
                Contains("Deprecated component, use LocalizedAudioResource instead").Times(2));

    older.clip->config.reset();
    EXPECT_THROW(older.Reproduce(), Exception);
}

// Every round begins in silence, and the sound must come later than 900 ms but within 2100 ms.
// Stopping the source starts the wait for the next round. Once disabled, the player does not take
// up again when it is enabled, and five seconds pass without a sound.
TEST_F(Sounds, IntervalPlayerRepeatsUntilItIsDisabled) {
    auto& source = AddSoundSource(thing);
    auto& player = thing.Add<IntervalAudioPlayer>();
    player.audioResource = SoundLibrary::Get("fx/ui_click");
    const auto playing = [&] { return source.IsPlaying(); };
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(AdvanceUntil(playing, 900ms));
        EXPECT_TRUE(AdvanceUntil(playing, 1200ms));
        source.Stop();
    }
    player.SetEnabled(false);
    player.SetEnabled(true);
    EXPECT_FALSE(AdvanceUntil(playing, 5s));
}

// The floor's top lies at y = 0, since the box is 1 tall and centred at -0.5. The ball has a
// radius of 0.1, so starting at height + 0.1 it falls exactly the given height.
TEST_F(Sounds, HarderHitsAreLouderAndHandsAreSilent) {
    Object& floor = Object::Create("Floor");
    floor.Add<BoxCollider>(Vec3(4, 1, 4), Vec3(0, -0.5f, 0));
    const auto volumeOfDrop = [&](float height) {
        Object& ball = Object::Create("Ball").SetPosition({0, height + 0.1f, 0});
        ball.Add<SphereCollider>(0.1f);
        ball.Add<RigidBody>();
        const auto source = AddHitSound(ball, "fx/hit_wood").surfaceHitAudioResource->audioSource;
        // Zero stands for no sound within a second, so a silent hit and a missing one look the
        // same to the caller.
        const float volume = AdvanceUntil([&] { return source->IsPlaying(); }, 1s) ? source->volume : 0;
        ball.Destroy();
        Step();
        return volume;
    };
    // A wide margin, since the exact speed at contact depends on the physics steps. What matters
    // is that it is clearly below the full volume of the higher drop.
    EXPECT_NEAR(volumeOfDrop(0.1f), 0.45f, 0.2f);
    EXPECT_EQ(volumeOfDrop(1), 1);
    // The same drop that was loudest is now silent, so only the tag can have made the difference.
    floor.AddTag(std::string(tags::Hand));
    EXPECT_EQ(volumeOfDrop(1), 0);
}

// The trigger's list plays one loop, waits 500 ms and goes on to the next. After 400 ms only the
// first is heard. Letting go then ends it and also the step still waiting: a second later just the
// sound of the grab remains. Pressing again begins the list anew, and 600 ms are enough to reach
// its second loop.
TEST_F(Sounds, EachInteractionCutsTheSequenceBeforeIt) {
    auto& spray = thing.Add<GrabInteractable>();
    thing.With([&](Object&) {
        auto& view = thing.Add<XRInteractableAudioView>();
        view.interactable = spray;
        view.onGrabList = {{AddSound(thing, "fx/wand_hum"), 0ms, true}};
        view.onTriggerList = {{AddSound(thing, "fx/torch_loop"), 500ms}, {AddSound(thing, "fx/spray_loop")}};
    });
    auto& hand = Object::Create("Hand").Add<Hand>();
    hand.Select(spray);
    hand.Activate();
    Advance(400ms);
    EXPECT_THAT(Playing(thing), UnorderedElementsAre("fx/wand_hum", "fx/torch_loop"));
    hand.Deactivate();
    Advance(1s);
    EXPECT_THAT(Playing(thing), ElementsAre("fx/wand_hum"));
    hand.Activate();
    Advance(600ms);
    EXPECT_THAT(Playing(thing), Contains("fx/spray_loop"));
}

// The stored volume is set before the widget starts, so the slider has to show it. Half the volume
// is 20 * log10(0.5) = -6.02 decibels, and the untouched effects stay at full volume, 0 decibels.
TEST_F(Sounds, SlidersShowStoreAndApplyTheVolumes) {
    const auto volumes = AudioControllerProvider::GetVolumeRepository();
    volumes->SetMusicVolume(0.5f);
    auto& widget = thing.Add<AudioConfigWidget>();
    widget.musicVolumeSlider = thing.AddChild("Music").Add<ui::Slider>();
    widget.sfxVolumeSlider = thing.AddChild("Effects").Add<ui::Slider>();
    Step();
    EXPECT_EQ(widget.musicVolumeSlider->Value(), 0.5f);
    EXPECT_NEAR(Decibels(mixer::MscMaster), -6.02f, Tolerance);
    EXPECT_EQ(Decibels(mixer::SfxMaster), 0);

    widget.sfxVolumeSlider->SetValue(0);
    EXPECT_EQ(volumes->GetSfxVolume(), 0);
    // Read as a gain because the logarithm of zero is not a finite number of decibels.
    EXPECT_EQ(AudioMixer::Gain(mixer::Effects), 0);
}

TEST_F(Sounds, MusicDipsInsideTheTriggerButNeverRises) {
    Object& zone = Object::Create("Zone");
    zone.Add<BoxCollider>().AsTrigger();
    zone.Add<SwitchMusicVolumeOnTrigger>();
    thing.Add<SphereCollider>(0.1f);
    thing.Add<RigidBody>().SetKinematic(true);
    // Moves the body and gives physics a few frames to notice that it entered or left the zone.
    const auto decibelsAt = [&](float x) {
        thing.SetPosition({x, 0, 0});
        Step(3);
        return Decibels(mixer::MscMaster);
    };
    EXPECT_EQ(decibelsAt(5), 0);
    // This corresponds to a volume of 0.35, as 20 * log10(0.35) = -9.12.
    EXPECT_NEAR(decibelsAt(0), -9.12f, Tolerance);
    EXPECT_EQ(decibelsAt(5), 0);
    AudioControllerProvider::GetVolumeRepository()->SetMusicVolume(0.2f);
    // At 0.2 the music is already below the dip, so it stays at 20 * log10(0.2) = -13.98 and is
    // not lifted to 0.35.
    EXPECT_NEAR(decibelsAt(0), -13.98f, Tolerance);

    AudioControllerProvider::GetVolumeRepository()->SetMusicVolume(1);
    // The body is still inside when the zone goes, so no exit can be relied on to end the dip. The
    // music must come back all the same.
    zone.Destroy();
    EXPECT_EQ(decibelsAt(0), 0);
}

// Switching the value off muffles the music, and switching it on opens it again. Time is at a
// standstill, so the fade has to run on real time: a frame after the switch the cutoff is still
// below 2000, and 26 frames later it is fully open.
TEST_F(Sounds, MuffleFadesInRealTimeAndLeavesTheSwitchesAlone) {
    auto& muffle = thing.Add<ToggleAudioMixerValue>();
    AddVolumeSwitch(thing, mixer::MscSwitch).Toggle(false);
    Time::SetScale(0);
    muffle.Toggle(false);
    Step(5);
    muffle.Toggle(true);
    Step();
    EXPECT_LT(AudioMixer::Cutoff(mixer::Music), 2000);
    Step(26);
    EXPECT_EQ(AudioMixer::Cutoff(mixer::Music), 22000);
    // The volume switch that was turned off at the start still holds the music at zero, so the end
    // of the muffling has not undone it. Effects were not touched by either.
    EXPECT_EQ(AudioMixer::Gain(mixer::Music), 0);
    EXPECT_EQ(AudioMixer::Gain(mixer::Effects), 1);
}

}  // namespace
}  // namespace velmora::foundation
