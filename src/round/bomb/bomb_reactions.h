#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "foundation/audio/localized_audio.h"

namespace velmora {
class Animator;
class Interactable;
}  // namespace velmora
namespace velmora::round {
class ScreenBase;
}

// How the checkpoint reacts to a live bomb, and the news that follows an explosion.
namespace velmora::round {

/// Alarm, panic and calm: what a scenery piece does as a bomb starts, is dealt with, or goes off.
struct BombReaction {
    std::function<void()> scare;
    std::function<void()> relax;
    /// Empty for what does not burn.
    std::function<void()> burn;
};

/// Follows the bomb events for as long as its owner lives. In the bomb tutorial an explosion only calms things down,
/// and a wave that ran out of time calms them too.
void FollowBombs(Owner& owner, BombReaction reaction);

/// The beacons and the siren.
class BombActiveFeedbacksView final : public Component {
public:
    Ref<Object> alarms;

    void StartFeedback() { alarms->SetActive(true); }
    void StopFeedback() { alarms->SetActive(false); }

private:
    void Start() override;
};

/// A bystander who panics.
class CivilianView final : public Component {
public:
    Ref<Animator> animator;
    std::string returnTrigger = "back";

    void BecomeScared();
    void Relax();
    void BurnInHell();

private:
    void Start() override;
};

/// The security drawer, which hands out a weapon while a bomb is live.
class WeaponDrawerView final : public Component {
public:
    Ref<Animator> animator;
    std::string returnTrigger = "back";
    /// Heard as it slides out, when set.
    Ref<foundation::LocalizedAudioResource> drawAudio;

    void DrawWeapon();
    void HolsterWeapon();
    void BurnInHell();

private:
    void Start() override;
};

/// Reports a hand reaching for the bomb that a terrorist holds, at most once every two seconds.
class BombInTerroristHandView final : public Component {
public:
    static constexpr auto LockTime = 2s;

    /// What a finger presses on the bomb while he holds it. It stands only then, so that it catches no other tap.
    Ref<Interactable> reach;

    void TryToTakeIt();

private:
    void Start() override;
    void Update() override;

    bool locked_ = false;
};

/// The television studio where the player watches the news of his failure, with this month's ranking.
class GameOverSpaceView final : public Component {
public:
    Ref<Object> playerTransform;
    Ref<Object> playerTargetTransform;
    Ref<Object> container;
    /// The narration, whose length is the report's.
    Seconds newsDuration{0};
    Ref<Object> screen1;
    Ref<Object> screen2;
    Seconds timeBetweenScreens = 5s;
    Ref<Animator> animator;
    Ref<ScreenBase> leaderboard;
    /// What turns and moves the camera about the checkpoint. They rest while the studio has it.
    std::vector<Ref<Component>> cameraDrivers;
    /// The player's buttons for the checkpoint, which go while the news is on.
    std::vector<Ref<Object>> playerControls;
    /// The camera, and where it goes in the player's space.
    Ref<Object> playerCamera;
    Pose cameraPose;

    void Show();
    void TransportPlayer();
    Seconds GetNewsDurationInSeconds() const { return newsDuration; }
    void StartLoading();

private:
    void Start() override;
};

}  // namespace velmora::round
