/*
 * Hangs a board with a chosen number of picture slots, creates waves through the game's own
 * command and compares the slots with the wave's illegal items. The board's panel takes a second
 * to hide, so the fixture lets time pass after building it, before a test asks whether it is
 * shown.
 */
#include "engine/render/texture.h"
#include "waves/board/vr_illegal_items_list_view.h"
#include "waves/waves_test.h"

namespace velmora::waves {
namespace {

/// Appears at once and takes a second to go.
struct SlowExit final : items::BasePoofable {
    Observable<Unit> PoofIn() override {
        return rx::Return().Do([this] { GetObject().SetActive(true); });
    }
    Observable<Unit> PoofOut() override {
        return rx::Timer(1s).Do([this] { GetObject().SetActive(false); });
    }
};

class IllegalItemsBoard : public WavesTest {
protected:
    void Hang(int slots) {
        Assets::RegisterFolder<Texture>("pictures/",
                                        [](const std::string&) { return std::make_shared<Texture>(1, 1); });
        Object::Create("Board", [&](Object& board) {
            view = board.Add<VRIllegalItemsListView>();
            auto& panel = board.AddChild("Panel");
            view->poofable = panel.Add<SlowExit>();
            for (int i = 0; i < slots; ++i) view->quads.push_back(panel.AddChild("Slot").Add<MeshRenderer>());
        });
        // Two seconds outlast the one-second exit above, so a board that hides itself at the start
        // is gone before the test looks.
        Advance(2s);
    }
    WaveData NextWave() { return Await(WavesProvider::CreateNewWave()->Execute(true, true)); }
    bool IsShown() const { return view->poofable->GetObject().IsActive(); }

    Ref<VRIllegalItemsListView> view;
};

TEST_F(IllegalItemsBoard, IsHiddenUntilTheFirstWaveAndThenShowsEachWavesItems) {
    Hang(12);
    EXPECT_FALSE(IsShown());
    // The second flight meets a board that is already showing, so the pictures must be replaced
    // and not just set once.
    for (int flight = 0; flight < 2; ++flight) {
        const WaveData wave = NextWave();
        Advance(2s);
        EXPECT_TRUE(IsShown());
        // Slot i has to show item i, so the order of the items counts as well.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(view->quads[i]->SharedMaterial()->texture, wave.waveIllegalItems[i]->GetImage());
    }
}

TEST_F(IllegalItemsBoard, LogsTheItemsThatItHasNoSlotFor) {
    // One slot fewer than the twelve items of a wave, which leaves index 11 without a place.
    Hang(11);
    const WaveData wave = NextWave();
    EXPECT_THAT(Logged(LogType::Error),
                testing::ElementsAre("Error loading item image for " + wave.waveIllegalItems[11]->GetItemName()));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_TRUE(IsShown());
}

}  // namespace
}  // namespace velmora::waves
