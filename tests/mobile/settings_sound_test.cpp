#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "foundation/audio/mixer.h"
#include "foundation/pause/pause_runtime.h"
#include "scenes/hud/settings.h"
#include "scenes/kit/kit.h"
#include "support/game_test.h"

namespace velmora::mobile {
namespace {

/// The play scene's settings and the start-up's pause, with music playing, heard through a device that records.
class SettingsSound : public GameTest {
protected:
    SettingsSound() {
        setenv("ALSOFT_DRIVERS", "null", true);
        EXPECT_TRUE(Audio::OpenRecordingDevice());
        Object::Create("Pause").Add<foundation::VRPauseNotifierRuntime>().Initialize().Subscribe(subscriptions);
        Object::Create("Hud", [](Object& hud) {
            scenes::AddSettings(hud, scenes::kit::Screen(hud, "Screen"), scenes::SettingsPlace::SinglePlay);
        });
        auto& ears = Object::Create("Ears");
        ears.Add<AudioListener>();
        auto& music = ears.Add<AudioSource>();
        // Every sample a quarter of full scale.
        music.SetClip(std::make_shared<AudioClip>("music", 1000, std::vector<std::int16_t>(1000, 8192)));
        music.group = &foundation::mixer::Music;
        music.loop = true;
        music.Play();
        Step(2);
    }

    /// The loudest sample of what plays next.
    static float Loudest(Seconds duration) {
        const auto samples = Audio::Record(duration);
        float loudest = 0;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    /// Opens the settings and goes on playing with Continue, having tapped the switches given.
    void PauseAndContinue(std::initializer_list<std::string_view> switches) {
        TapButton("settings");
        Step(2);
        for (const auto name : switches) TapButton(name);
        Step(2);
        TapButton("Close settings");
        Step(3);
    }
};

TEST_F(SettingsSound, MusicSwitchedOffInAPauseStaysSilentWhenPlayGoesOn) {
    EXPECT_GT(Loudest(100ms), 0.1f);
    PauseAndContinue({});
    EXPECT_GT(Loudest(100ms), 0.1f);

    PauseAndContinue({"hud.music"});
    EXPECT_LT(Loudest(100ms), 0.001f);
}

}  // namespace
}  // namespace velmora::mobile
