/*
 * Plays a game from the lobby to try the pause menu: it changes music and sounds, cancels one
 * exit, restarts, skips the tutorial and quits to the lobby. Each reload must finish before the
 * next tap.
 */
#include <cmath>

#include "drive/steps.h"
#include "engine/audio/audio_mixer.h"
#include "engine/device/preferences.h"
#include "round/api/tutorial.h"

namespace velmora::drive {
namespace {

/// The pause menu's switches and its ways out, and skipping the tutorial.
const Scenario Settings("settings", [](Driver& driver) {
    ReachLobby(driver);
    driver.Tap("Play");
    driver.WaitForScene("MainSkineable");

    driver.Tap("settings");
    driver.Tap("hud.music");
    driver.Tap("hud.sounds volume");
    driver.Wait(1s);
    // Half volume is 20 * log10(0.5), about -6.02 decibels, hence the sum near zero. The fallbacks
    // make missing values fail: an unsaved preference reads 1, which is 0.5 off, and an absent
    // mixer value reads 0, which is 6.02 off.
    driver.Expect(std::abs(Preferences::GetFloat("SFXVolume", 1) - 0.5f) < 0.05f &&
                      std::abs(AudioMixer::GetFloat("SFX_MASTER").value_or(0) + 6.02f) < 1,
                  "the sounds at half their volume, kept and heard");
    driver.Shot("paused");
    driver.Expect(Time::Scale() == 0 && Preferences::GetInt("IsMusicOn", 1) == 0, "a pause, with the music off");
    driver.Tap("common.quit");
    driver.Wait(500ms);
    driver.Shot("question");
    driver.Tap("Leave no");
    driver.Expect(Time::Scale() == 0, "the pause to outlast a cancelled question");
    driver.Tap("common.restart");
    driver.Tap("Leave yes");
    driver.WaitForScene("MainSkineable");

    driver.Tap("hud.skip");
    driver.Tap("Skip yes");
    driver.WaitForScene("MainSkineable");
    driver.Wait(5s);
    driver.Expect(round::FTUEProvider::GetCheckFTUECompleted()->Execute(round::FtueType::BasicMechanics) &&
                      !driver.CanTap("hud.skip"),
                  "the tutorial to be over");

    driver.Tap("settings");
    driver.Tap("common.quit");
    driver.Tap("Leave yes");
    driver.WaitForScene("LobbyV2");
});

}  // namespace
}  // namespace velmora::drive
