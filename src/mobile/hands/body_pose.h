#pragma once

#include "engine/interaction/hand.h"

// Where the officer's head and hands would be if he had a body: the camera travels between its nodes and a held thing
// hangs before the lens, but the others see a man at his desk.
namespace velmora::mobile {

/// Stands where the officer's head is, and looks at what his camera looks at.
class HeadPose final : public Component {
public:
    Ref<Object> playerCamera;
    /// How far before the lens his eyes meet, in metres.
    float focusDistance = 1.5f;

private:
    void LateUpdate() override;
};

/// One of the officer's hands: low before him while it is empty, on what it holds or where it holds it up, and on its
/// way at a hand's pace.
class HandPose final : public Component {
public:
    Ref<Hand> hand;
    /// Where it holds up what it takes, for a hand whose things hang before the lens. Without one, on the thing.
    Ref<Object> holdPlace;
    /// Metres a second.
    float reachSpeed = 2.5f;

private:
    void OnCreated() override { rest_ = GetObject().LocalPosition(); }
    void LateUpdate() override;

    Vec3 rest_{0};
};

}  // namespace velmora::mobile
