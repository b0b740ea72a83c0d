/*
 * Checks the bingo card from storage to board: how it is saved and read back, which squares a wave
 * aims for, what a mark pays, and how the presenter turns scans into calls on the board. Tests
 * store a small fixed card through the repository and read it back to see what changed. The
 * presenter mostly works against a fake board that notes its calls. Only the last test builds the
 * real view.
 */
#include "engine/device/preferences.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/render/camera.h"
#include "items/api/passenger_item.h"
#include "passengers/api/passenger_events.h"
#include "round/bingo/bingo_board.h"
#include "round/bingo/bingo_provider.h"
#include "round/bingo/bingo_repository.h"
#include "round_test.h"
#include "scenes/game.h"
#include "scenes/items/effects.h"
#include "scenes/round/bingo_board.h"

namespace velmora::round {
namespace {

using Type = BingoSquareType;

// Marks the first squares in order, from 0 up to 4. Card(2) has "3" and "banana" marked, Card(3)
// leaves only "5" open, and Card(4) is complete.
Bingo Card(int marked = 0) {
    Bingo bingo{.width = 2, .height = 2};
    bingo.squares = {{Type::EccentricPassenger, "3"},
                     {Type::PassengerItem, "banana"},
                     {Type::PassengerItem, "cactus"},
                     {Type::EccentricPassenger, "5"}};
    for (int i = 0; i < marked; ++i) bingo.squares[std::size_t(i)].isMarked = true;
    return bingo;
}

class BingoCard : public RulesTest {
protected:
    BingoCard() {
        // One square pays 10 and a full card 100 more, the sums the reward test adds up.
        remote.Set("bingo_mark_coins_quantity", "10");
        remote.Set("bingo_complete_coins_quantity", "100");
    }
    static void Store(const Bingo& bingo) { BingoProvider::BingoRepository()->SetCurrentBingo(bingo); }
    static std::optional<Bingo> Stored() { return BingoProvider::BingoRepository()->GetCurrentBingo(); }
};

TEST_F(BingoCard, AStoredCardReadsBackEqualWithItsDerivedValuesAfterItsSize) {
    Store(Card(1));
    EXPECT_EQ(Stored(), Card(1));
    const std::string json = Preferences::GetString(IBingoRepository::CurrentBingoKey);
    // The derived values are written after the size, and one mark out of four leaves the card
    // incomplete.
    EXPECT_LT(json.find("\"Height\""), json.find("\"TotalMarks\""));
    EXPECT_NE(json.find("\"IsCompleted\":false"), std::string::npos);
}

TEST_F(BingoCard, ABrokenStoredCardCountsAsNone) {
    // In order: too few squares for the size, the same square twice, an empty name, an unknown
    // type, an impossible size, and text that is not JSON. Each must read as no card.
    for (const std::string stored : {
             R"({"Squares":[{"Type":1,"Name":"a","IsMarked":false}],"Width":2,"Height":2})",
             R"({"Squares":[{"Type":1,"Name":"a"},{"Type":1,"Name":"a"}],"Width":2,"Height":1})",
             R"({"Squares":[{"Type":1,"Name":""},{"Type":1,"Name":"b"}],"Width":2,"Height":1})",
             R"({"Squares":[{"Type":7,"Name":"a"},{"Type":1,"Name":"b"}],"Width":2,"Height":1})",
             R"({"Squares":[],"Width":-3,"Height":0})",
             R"(not json)",
         }) {
        Preferences::SetString(IBingoRepository::CurrentBingoKey, stored);
        EXPECT_FALSE(Stored()) << stored;
    }
    Preferences::SetString(IBingoRepository::CurrentBingoKey,
                           R"({"squares":[{"type":1,"name":"a"},{"TYPE":0,"Name":"7","isMarked":true}],)"
                           R"("width":2,"height":1})");
    ASSERT_TRUE(Stored()) << "member names are read in any case";
    // The first square has no mark field and counts as unmarked, so the total is 1.
    EXPECT_EQ(Stored()->TotalMarks(), 1);
}

TEST_F(BingoCard, TheWaveTargetsFollowTheMarksSinceStartUp) {
    Store(Card());
    // Each entry holds up to a number of completed squares. With no marks the first applies and
    // allows two targets, at least one of them eccentric. With two marks its limit of 1 is passed,
    // and the second allows one target.
    BingoWaveService service({{{.maxSquaresCompleted = 1, .minEccentric = 1, .maxAppearances = 2},
                               {.maxSquaresCompleted = 100, .minEccentric = 0, .maxAppearances = 1}}});
    const auto first = service.GetBingoTargets(false);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].name, "3") << "the first unmarked eccentric comes first";
    EXPECT_NE(first[1].name, "3");

    Store(Card(2));
    EXPECT_EQ(service.GetBingoTargets(false).size(), 1u);
    // Lists the items of the card whether marked or not: "banana" is already marked here.
    EXPECT_THAT(service.GetAllBingoItemsId(false), ElementsAre("banana", "cactus"));

    // This switch empties only the multiplayer targets. The later ones for a single player are
    // empty because the card is complete.
    toggles.Set("is_bingo_multiplayer_enabled", false);
    EXPECT_THAT(service.GetBingoTargets(true), IsEmpty());
    Store(Card(4));
    EXPECT_THAT(service.GetBingoTargets(false), IsEmpty());
    toggles.Set("is_bingo_enabled", false);
    Store(Card());
    EXPECT_FALSE(BingoProvider::GetBingoAction()->Execute());
}

TEST_F(BingoCard, AMarkIsStoredAndPaidAndTheLastOnePaysForTheCard) {
    toggles.Set("is_soft_currency_enabled", true);
    const auto& marked = Record(passengers::PassengerProvider::BingoMarkedEvent());
    Store(Card(3));
    const int coins = Coins();

    // Column 1 and row 1 is the fourth square, the only one still open, so this mark also
    // completes the card: 10 + 100 = 110.
    const MarkResult result = BingoProvider::MarkSquareAction()->Execute(1, 1);
    EXPECT_TRUE(result.isCompleted);
    EXPECT_EQ(result.rewardAmount, 110);
    EXPECT_TRUE(result.isCoinsReward);
    EXPECT_EQ(Coins(), coins + 110);
    EXPECT_TRUE(Stored()->IsCompleted());
    // Completing the card still raises just one marked event, for the last square.
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].bingoTarget.name, "5");
    EXPECT_EQ(analytics.Events("gpy_bingo_complete").size(), 1u);
}

/// Counts what the board is told.
struct FakeBoard final : IBingoView {
    void Destroy() override { destroyed = true; }
    void SpawnBingoSquares(const std::vector<BingoSquareDto>& squares) override { shown = squares.size(); }
    void MarkSquare(int index) override { marks.push_back(index); }
    void ShowFailedScan() override { ++failures; }
    void ShowScanSuccess(int reward, bool) override { rewards.push_back(reward); }
    // Stored as a negative number, so that one list can tell a completed card from a single
    // square.
    void ShowBingoCompleted(int reward, bool) override { rewards.push_back(-reward); }

    bool destroyed = false;
    std::size_t shown = 0;
    std::vector<int> marks, rewards;
    int failures = 0;
};

TEST_F(BingoCard, TheBoardShowsItsCardAfterTheTrainingAndAMissLeavesItAlone) {
    Store(Card());
    FakeBoard board;
    BingoPresenter presenter(board);
    WavesProvider::OnSpawnNewWaveEvent().OnNext({{.waveType = waves::WaveType::BaseMechanicsFTUE}});
    // A training wave must not bring up the card. The first gameplay wave does, with its 2 x 2
    // squares.
    EXPECT_EQ(board.shown, 0u);
    WavesProvider::OnSpawnNewWaveEvent().OnNext({{.waveType = waves::WaveType::BaseGameplay}});
    EXPECT_EQ(board.shown, 4u);

    // A scan that hit nothing. The outcome is checked after FinishedScanning, which closes the
    // scan.
    presenter.ScanItem(nullptr);
    presenter.FinishedScanning();
    EXPECT_EQ(board.failures, 1);
    ASSERT_EQ(analytics.Events("gpy_bingo_scan").size(), 1u);
    EXPECT_EQ(analytics.Events("gpy_bingo_scan")[0]["result"], Json("incorrect"));
    EXPECT_EQ(Stored()->TotalMarks(), 0);
}

TEST_F(BingoCard, AThingIsMarkedOnceAndScannedAgainIsAMiss) {
    Store(Card());
    FakeBoard board;
    BingoPresenter presenter(board);
    // The board gets its squares with a gameplay wave, so one is announced before anything is
    // scanned.
    WavesProvider::OnSpawnNewWaveEvent().OnNext({{.waveType = waves::WaveType::BaseGameplay}});
    Ref<items::PassengerItem> cactus;
    Object::Create("Cactus", [&](Object& object) {
        // The item's parts are assigned by hand before Init gives it the name by which its square
        // is found.
        cactus = object.Add<items::PassengerItem>();
        cactus->grabInteractable = object.Add<GrabInteractable>();
        cactus->respawnable = scenes::AddRespawnOnRelease(object);
        cactus->Init(items::PassengerItemType::OnLuggage, {}, "cactus", 1);
    });

    presenter.ScanItem(cactus);
    presenter.FinishedScanning();
    // "cactus" is the third square of the card, so its index is 2.
    EXPECT_THAT(board.marks, ElementsAre(2));
    EXPECT_EQ(board.rewards.size(), 1u);
    EXPECT_EQ(Stored()->TotalMarks(), 1);

    presenter.ScanItem(cactus);
    presenter.FinishedScanning();
    EXPECT_EQ(board.marks.size(), 1u) << "its square is marked already";
    EXPECT_EQ(board.failures, 1);
    EXPECT_EQ(Stored()->TotalMarks(), 1);
}

TEST_F(BingoCard, ABoardWithoutAnActiveCardGoes) {
    Store(Card(4));
    FakeBoard board;
    BingoPresenter presenter(board);
    // A complete card is no longer active, so the presenter removes the board on creation, before
    // any wave.
    EXPECT_TRUE(board.destroyed);
}

TEST_F(BingoCard, TheBoardShowsTheRewardEvenWhenItsHolderHasLetGo) {
    scenes::RegisterContent();
    Store(Card());
    Ref<BingoView> view;
    Object::Create("Booth", [&](Object& root) {
        auto& eye = root.AddChild("Eye", {0, 1.6f, 0}).Add<Camera>();
        scenes::AddBingoBoard(root, eye);
        view = root.GetInChildren<BingoView>();
    });
    Step();
    view->ShowScanSuccess(10, true);
    // A coin reward shows the bare number beside the coin, while a points reward is written out
    // with a plus sign and a unit.
    EXPECT_EQ(view->rewardDecal->scoreText->GetText(), "10");
    EXPECT_TRUE(view->rewardDecal->coin->IsActive());
    view->ShowScanSuccess(300, false);
    EXPECT_EQ(view->rewardDecal->scoreText->GetText(), "+300 Pts");
}

}  // namespace
}  // namespace velmora::round
