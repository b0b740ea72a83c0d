/*
 * Checks that the door, the announcer and the bomb count respond to their events, with the
 * emphasis on what happens when one event follows closely on another.
 */
#include "round/api/bomb.h"
#include "round/environment/scenery_views.h"
#include "round_test.h"

namespace velmora::round {
namespace {

using Scenery = RulesTest;

TEST_F(Scenery, TheDetentionDoorSwingsOpenAndShut) {
    auto& door = Object::Create("Door", [](Object& hinge) { scenes::MakeDetentionDoorSwing(hinge, 90); });
    Step();
    EnvironmentProvider::OnOpenDetentionRoomDoorEvent().OnNext();
    Advance(500ms);
    // Half a second brings the door half of its 90 degrees, within 3 degrees either way.
    EXPECT_NEAR(Angle(door.Rotation(), Quat()), 45, 3);

    // Shutting takes over from an opening that has not finished.
    EnvironmentProvider::OnCloseDetentionRoomDoorEvent().OnNext();
    Advance(2s);
    EXPECT_NEAR(Angle(door.Rotation(), Quat()), 0, 0.1);
}

TEST_F(Scenery, AnAnnouncementCutsTheLastOneOff) {
    const auto view = Object::Create("Terminal", scenes::AddAnnouncer).GetInChildren<AnnouncerView>();
    Step();
    EnvironmentProvider::AnnouncerMessage().OnNext(AnnouncerMessage::BoardingOpen);
    Advance(1s);
    EnvironmentProvider::AnnouncerMessage().OnNext(AnnouncerMessage::FinalCall);
    EXPECT_EQ(view->audioSource->Clip()->Name(), "announcer/final_call");
    // The first message had played for a second, so a position of zero shows that the new clip
    // starts from its beginning.
    EXPECT_EQ(view->audioSource->Position(), 0s);
}

TEST_F(Scenery, ADefusedBombIsCountedBeforeItIsAnnounced) {
    // The count is read at the moment of the event, so a 1 means that it was raised before.
    const auto& counts = Record(SentrovaEventsProvider::OnBombDefusedEvent().Select(
        [] { return WavesProvider::WaveScoreRepository()->GetWaveResult().totalBombsDefused; }));
    SentrovaProvider::DefuseBomb()->Execute();
    EXPECT_THAT(counts, ElementsAre(1));
}

}  // namespace
}  // namespace velmora::round
