/*
 * Checks where the player's camera looks and what moves it: travel between nodes, drags of a
 * finger, and game events such as a stamp or the end of a wave. The tests feed touches or events
 * into the touch rig, advance the clock to either side of an expected moment and read the yaw, the
 * current node or the place of a point on the screen. Many of the durations bracket a delay, so
 * changing one can move a check past the moment it is meant to catch.
 */
#include "items/api/luggage.h"
#include "mobile/camera/camera_rotator.h"
#include "passengers/api/passenger_events.h"
#include "passengers/api/stamp.h"
#include "touch_play_test.h"

namespace velmora::mobile {
namespace {

class PlayerCamera : public TouchPlayTest {
protected:
    // Measured from zero with a sign, so a turn to the left reads as -16 and not as 344.
    float Yaw() const { return DeltaAngle(0, EulerAngles(rig.camera.GetObject().Rotation()).y); }
    static void FinishWave() { waves::WavesProvider::OnFinishWaveEvent().OnNext({}); }
};

TEST_F(PlayerCamera, EachNodeShowsWhatItIsFor) {
    // The points are relative to the booth, whose origin is added when they are projected.
    const std::pair<int, std::vector<Vec3>> views[]{
        {CameraNodes::Passenger,
         {layout::Passport.position, layout::ApproveStamp.position, layout::DenyStamp.position, layout::Wand.position,
          layout::Taser.position, layout::InspectionSpot + axis::Up * 2.0f, layout::FlightBoard.spot.position}},
        {CameraNodes::Luggage, {layout::LuggageOnTable + layout::GridOrigin, layout::BingoBoard.spot.position}},
        {CameraNodes::Face, {layout::InspectionSpot + axis::Up * 1.2f, layout::InspectionSpot + axis::Up * 1.8f}},
        {CameraNodes::Stamps, {layout::Passport.position, layout::ApproveStamp.position, layout::DenyStamp.position}},
        {CameraNodes::Dog, {layout::Dog.position, layout::BingoBoard.spot.position}},
        {CameraNodes::TakeOff, {layout::ResultBoard.spot.position, layout::PlaneStand}},
        {CameraNodes::Results, {layout::ResultBoard.spot.position}},
    };
    for (const auto& [node, points] : views) {
        rig.cinematics.StartTraveling(node);
        Advance(600ms);
        for (const Vec3& point : points) {
            // The limits lie inside the screen's edges, with a wider margin at the sides, so a
            // point that is barely visible fails.
            const Vec2 pixel = OnScreen(Booth + point);
            EXPECT_TRUE(pixel.x > 130 && pixel.x < 1150 && pixel.y > 20 && pixel.y < 700)
                << "node " << node << ": " << pixel.x << ", " << pixel.y;
        }
    }
}

TEST_F(PlayerCamera, ADragTurnsItAsFarAtAnyFrameRateAndItGlidesBack) {
    for (const Seconds frameTime : {Seconds(1.0f / 15), Seconds(1.0f / 90)}) {
        Press({700, 500});
        // 240 pixels to the left give 16 degrees, or 15 pixels a degree, whether the 800 ms are
        // cut into frames of 1/15 or 1/90 of a second.
        DragTo({460, 500}, 800ms, frameTime);
        // The turn is still complete 4.8 s after the finger lifts and gone 0.8 s later, so the
        // check pins both the wait and the glide.
        Lift(4800ms);
        EXPECT_NEAR(Yaw(), -16, 0.1f);
        Advance(800ms);
        EXPECT_NEAR(Yaw(), 0, 0.1f);
    }
}

// A stamp blocks the finger that pressed it for 3 s; a new touch-down then blocks for only 200 ms.
TEST_F(PlayerCamera, TheLatestBlockHoldsItEvenWhenItIsShorter) {
    CameraRotator& rotator = *rig.cinematics.cameraRotator;
    Press({700, 500});
    DragTo({650, 500}, 300ms);
    rotator.BlockCameraRotationFor(3s);
    const float blocked = Yaw();
    DragTo({550, 500}, 1s);
    EXPECT_NEAR(Yaw(), blocked, 0.1f);

    // About 2 s of the first block remain here. If the longer block won, the drag after the 250 ms
    // would do nothing; instead its 100 pixels, some 6.7 degrees, pass the 5 that are asked for.
    rotator.BlockCameraRotationFor(200ms);
    Advance(250ms);
    DragTo({450, 500}, 500ms);
    EXPECT_LT(Yaw(), blocked - 5);
    Lift();
}

TEST_F(PlayerCamera, TheConeHoldsItOrHandsItToTheNeighbour) {
    // At 15 pixels a degree this drag asks for 60 degrees, and the view stops at the node's clamp
    // angle. The drag back the other way crosses over to the luggage node instead.
    Press({1100, 600});
    DragTo({200, 600}, 1s);
    Lift();
    EXPECT_EQ(CurrentNode(), CameraNodes::Passenger);
    EXPECT_NEAR(Angle(rig.camera.GetObject().Forward(), layout::CameraNodes[0].spot.Rotation() * axis::Forward),
                layout::CameraNodes[0].clampAngle, 0.1f);

    Press({200, 600});
    DragTo({1100, 600}, 1s);
    EXPECT_EQ(CurrentNode(), CameraNodes::Luggage);
}

TEST_F(PlayerCamera, TheLuggageViewBringsTheSuitcaseOutAndAStampBringsThePassengerBack) {
    const auto& scans = Record(items::LuggageInspectionProvider::OnPressLuggageScanButtonEvent());
    passengers::PassengerProvider::OnPassengerReachInspectionEvent().OnNext({});
    Click("player.luggage");
    // The click gives one scan at once; the second follows by itself within the next two seconds.
    EXPECT_EQ(scans.size(), 1u);
    Advance(2s);
    EXPECT_EQ(scans.size(), 2u);

    passengers::StampEventsProvider::OnStampEvent().OnNext({});
    // 1.9 s and then 2.1 s after the stamp enclose the moment of the return.
    Advance(1900ms);
    EXPECT_EQ(CurrentNode(), CameraNodes::Luggage);
    Advance(200ms);
    EXPECT_EQ(CurrentNode(), CameraNodes::Passenger);
}

TEST_F(PlayerCamera, TheResultsFollowTheTakeOffUnlessANewWaveComesFirst) {
    FinishWave();
    Advance(25s);
    EXPECT_EQ(CurrentNode(), CameraNodes::TakeOff);
    EXPECT_FALSE(FindButton("player.face"));
    Advance(2s);
    EXPECT_EQ(CurrentNode(), CameraNodes::Results);

    // Two endings are queued and 10 s pass before the new wave. The 30 s after it outlast the 27 s
    // in which the results came up above, so a switch left over from either ending would show.
    FinishWave();
    FinishWave();
    Advance(10s);
    StartWave();
    Advance(30s);
    EXPECT_EQ(CurrentNode(), CameraNodes::Passenger);
    EXPECT_TRUE(FindButton("player.face"));
}

TEST_F(PlayerCamera, RestsWhileSomethingElseHasIt) {
    // Disabled before the pose is set, so the cinematics cannot overwrite it. The wait is again
    // longer than the take-off and results need.
    rig.cinematics.SetEnabled(false);
    rig.camera.GetObject().SetPose({{50, 2, 0}, Euler(0, 90, 0)});
    FinishWave();
    Advance(30s);
    EXPECT_NEAR(Yaw(), 90, 0.1f);
}

}  // namespace
}  // namespace velmora::mobile
