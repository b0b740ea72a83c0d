/*
 * Checks playback, the voice path, mixer gains and the sound library by stepping a world and
 * reading the sample a source puts out. The source tests run twice, with an opened device and
 * without one, and expect the same numbers. Their clips are mostly flat ones of known level and
 * length, so loudness and end times can be worked out by hand. The library tests use shipped
 * sounds and look at sharing, loading and the levels inside the clips.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/microphone.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/voice_codec.h"
#include "support/world_test.h"

namespace velmora {
namespace {

constexpr float Tolerance = 0.001f;

/// Every sample is a quarter of full scale.
AudioClipPtr Flat(Seconds length) {
    // One sample per millisecond at a rate of 1000, so a 2 s clip holds 2000 samples; 8192 of
    // 32768 is 0.25.
    return std::make_shared<AudioClip>("flat", 1000, std::vector<std::int16_t>(int(length / 1ms), 8192));
}

/// With and without a sound device, everything must come out the same.
class Sources : public WorldTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // OpenAL's null driver needs no sound hardware. The variable has to be set before the
        // device is opened, since that is when a driver is chosen.
        setenv("ALSOFT_DRIVERS", "null", true);
        if (GetParam()) ASSERT_TRUE(Audio::OpenDevice());
        Object::Create("Ears").Add<AudioListener>();
    }

    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

INSTANTIATE_TEST_SUITE_P(Device, Sources, testing::Bool());

TEST_P(Sources, PlayForTheClipsLengthOverThePitchWhateverTheTimeScale) {
    Time::SetScale(0);
    source.SetClip(Flat(2s));
    source.pitch = 2;
    source.Play();
    // The first step starts the sound and the next 25 move it. At pitch 2 a 20 ms step covers 40
    // ms of the clip, so 25 steps reach 1 s, 49 reach 1.96 s and 51 pass the end at 2 s.
    Step(1 + 25);
    EXPECT_NEAR(source.Position().count(), 1, Tolerance);
    Step(24);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OutputSample(), 0);
}

TEST_P(Sources, OneShotsAddUpAndNeverLoop) {
    source.SetClip(Flat(100ms));
    source.loop = true;
    source.volume = 0.5f;
    source.Play();
    // Playing again restarts the clip and adds no second voice. Clip and one-shot give 0.25 * 0.5
    // each, together 0.25; once the 200 ms one-shot is over, the looping clip's 0.125 remains.
    source.Play();
    source.PlayOneShot(Flat(200ms));
    EXPECT_FLOAT_EQ(source.OutputSample(), 0.25f);
    Advance(1s);
    EXPECT_FLOAT_EQ(source.OutputSample(), 0.125f);

    // Without an argument the source's own clip is the one-shot; Stop has to end it along with the
    // looping clip.
    source.PlayOneShot();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(Sources, ListenerPauseHoldsAllButTheGroupsThatPlayInIt) {
    // Static because the source keeps a pointer to the group, and the source outlives this
    // function's locals.
    static constexpr AudioMixerGroup Buttons{.playsInPause = true};
    auto& click = source.GetObject().Add<AudioSource>();
    click.group = &Buttons;
    Audio::SetPaused(true);
    source.PlayOneShot(Flat(100ms));
    click.PlayOneShot(Flat(100ms));
    // Ten times the length of either sound: the click has run out, while the held one has its full
    // 100 ms left for after the pause.
    Advance(1s);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.OutputSample(), 0);
    EXPECT_FALSE(click.IsPlaying());

    Audio::SetPaused(false);
    Advance(200ms);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(Sources, FollowTheirObjectsLife) {
    source.SetClip(SoundLibrary::Clip("fx/horn"));
    source.playOnAwake = true;
    source.GetObject().SetActive(false);
    // On an inactive object Play has no effect; it is playOnAwake that starts the sound once the
    // object is active.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.GetObject().SetActive(true);
    Step();
    // Losing its samples in the middle of playing must not end the sound.
    source.Clip()->UnloadData();
    Step();
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().Destroy();
    // Nothing is expected afterwards; the steps just have to get through with the playing source
    // gone.
    Step(2);
}

TEST_P(Sources, SpeechTravelsFromMicrophoneThroughTheCodecToAStream) {
    const auto microphone = OpenMicrophone(SoundLibrary::Clip("tutorial/step2"));
    const auto stream = std::make_shared<AudioStream>();
    VoiceEncoder encoder;
    VoiceDecoder decoder;
    source.SetStream(stream);
    source.Play();

    std::size_t frames = 0, bytes = 0;
    float loudest = 0;
    for (int step = 0; step < 100; ++step, Step()) {
        while (const auto frame = microphone->Read()) {
            const auto packet = encoder.Encode(*frame);
            bytes += packet.size();
            // Every tenth packet counts as lost, and the decoder fills the gap by itself. A packet
            // it refuses would make value() throw and fail the test.
            stream->Push(++frames % 10 == 0 ? decoder.Conceal() : decoder.Decode(packet).value());
        }
        loudest = std::max(loudest, std::abs(source.OutputSample()));
    }
    // About one frame comes per step. Under 8000 bytes for some 99 frames means roughly 80 bytes
    // each.
    EXPECT_NEAR(frames, 99, 1);
    EXPECT_LT(bytes, 8000);
    EXPECT_GT(loudest, 0.05f);

    // With no more frames pushed the stream runs dry, which gives silence but does not end the
    // source as the end of a clip would.
    Advance(200ms);
    EXPECT_EQ(source.OutputSample(), 0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(VoiceDecoder, RefusesWhatIsNotOneFrame) {
    using Packet = std::vector<std::uint8_t>;
    const Packet tenMilliseconds{0x00}, sixtyMilliseconds{0x18}, truncated{0x0b},
        tooLong(MaxVoicePacketBytes + 1, 0x08);
    for (const auto& packet : {Packet(), tenMilliseconds, sixtyMilliseconds, truncated, tooLong}) {
        // A new decoder for each packet, so no earlier one can influence the answer. The last
        // packet is one byte over the limit.
        EXPECT_FALSE(VoiceDecoder().Decode(packet));
    }
}

using Mixer = WorldTest;

TEST_F(Mixer, VolumesAddUpAndEndInSilence) {
    constexpr AudioMixerGroup Music{{"volume", "switch"}, "muffle"};
    EXPECT_EQ(AudioMixer::Gain(Music), 1);
    EXPECT_EQ(AudioMixer::Cutoff(Music), AudioMixer::OpenCutoff);
    // Parameters are in decibels: -6.0206 dB halves the level, and two of them make a quarter.
    // Parameters not yet set leave the gain at 1 and the filter open.
    AudioMixer::SetFloat("volume", -6.0206f);
    AudioMixer::SetFloat("switch", -6.0206f);
    EXPECT_NEAR(AudioMixer::Gain(Music), 0.25f, Tolerance);
    for (const float silence : {-INFINITY, NAN}) {
        AudioMixer::SetFloat("switch", silence);
        EXPECT_EQ(AudioMixer::Gain(Music), 0);
    }
}

using Library = WorldTest;

TEST_F(Library, ClipsAreSharedReadOnDemandAndFreedWithTheirLastHolder) {
    auto clip = SoundLibrary::Clip("music/game");
    EXPECT_EQ(clip, SoundLibrary::Get("music/game")->takes.at(0));
    EXPECT_GT(clip->Length(), 30s);
    EXPECT_FALSE(clip->IsLoaded());
    clip->LoadData();
    EXPECT_TRUE(clip->IsLoaded());
    // This was the last holder, so the next request makes a new clip whose data is not loaded.
    clip.reset();
    EXPECT_FALSE(SoundLibrary::Clip("music/game")->IsLoaded());

    const auto secondTake = SoundLibrary::Get("fx/stamp")->takes.at(1);
    EXPECT_EQ(Assets::Get<AudioClip>(secondTake->Name()), secondTake);
    EXPECT_THROW(SoundLibrary::Get("fx/nothing"), AssetException);
}

TEST_F(Library, LookingAtAClipKeepsOnlyAGlimpseOfIt) {
    const auto sound = SoundLibrary::Get("announcer/final_call");
    AudioClip& clip = *sound->takes.at(0);
    float loudest = 0;
    for (Moment moment{}; moment < clip.Length(); moment += 50ms) {
        // SampleAt answers without loading the clip. Its values may be coarse, hence the wide
        // tolerance of 0.2 against the loaded samples below.
        loudest = std::max(loudest, std::abs(clip.SampleAt(moment)));
    }
    EXPECT_GT(loudest, 0.05f);
    EXPECT_FALSE(clip.IsLoaded());

    const float glimpsed = clip.SampleAt(clip.Length() / 2);
    clip.LoadData();
    EXPECT_NEAR(clip.SampleAt(clip.Length() / 2), glimpsed, 0.2f);
    EXPECT_TRUE(clip.IsLoaded());
}

TEST_F(Library, MusicLoopsWithoutAGap) {
    for (const auto& key : SoundLibrary::Keys("music/")) {
        const auto sound = SoundLibrary::Get(key);
        if (!sound->loops) continue;
        AudioClip& clip = *sound->takes.at(0);
        float loudest = 0;
        // Silence at the end would be heard as a gap at each repeat, so the last quarter second is
        // searched millisecond by millisecond for a sound.
        for (Moment moment = clip.Length() - 250ms; moment < clip.Length(); moment += 1ms) {
            loudest = std::max(loudest, std::abs(clip.SampleAt(moment)));
        }
        EXPECT_GT(loudest, 0.003f) << key;
    }
}

}  // namespace
}  // namespace velmora
