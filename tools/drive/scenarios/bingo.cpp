#include "commerce/api/user_resources.h"
#include "drive/officer.h"
#include "drive/steps.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/ui/text.h"
#include "foundation/scene_service/scene_service.h"
#include "mobile/api/mobile_state.h"
#include "round/api/tutorial.h"
#include "round/bingo/bingo_board.h"
#include "round/bingo/bingo_provider.h"
#include "waves/api/waves_provider.h"

// Bingo by touch: a scan that finds nothing, an item and a passenger marked and paid for, and the card kept.
namespace velmora::drive {
namespace {

using mobile::CameraNodes;
using round::BingoSquareType;
using round::BingoView;

int Coins() { return commerce::UserResourcesProvider::GetUserResourceService()->GetCurrentAmount("Coins"); }
int Marks() { return round::BingoProvider::GetBingoAction()->Execute()->TotalMarks(); }

bool OnCard(BingoSquareType type, const std::string& name) {
    const auto bingo = round::BingoProvider::GetBingoAction()->Execute();
    return std::ranges::any_of(bingo->squares, [&](const round::BingoSquare& square) {
        return square.type == type && square.name == name && !square.isMarked;
    });
}

bool CardItemIn(const std::vector<items::ItemPtr>& things) {
    return std::ranges::any_of(things, [](const items::ItemPtr& item) {
        return item && OnCard(BingoSquareType::PassengerItem, item->GetEntry()->itemName);
    });
}

/// What of him a scan from the desk can see: himself, and what he wears and holds.
bool SeenFromTheDesk(const waves::PassengerData& passenger) {
    auto worn = passenger.wearableItems;
    worn.push_back(passenger.carryItem);
    return OnCard(BingoSquareType::EccentricPassenger, passenger.eccentricId) || CardItemIn(worn);
}

bool InHisLuggage(const waves::PassengerData& passenger) {
    std::vector<items::ItemPtr> packed;
    for (const auto& item : passenger.luggageItems) packed.push_back(item.itemData);
    return passenger.hasLuggage && CardItemIn(packed);
}

BingoView& Board() { return *Scenes::FindComponent<BingoView>(); }

/// From the luggage camera, which is where it leans, with a shot of it there first if one is named.
void TakeBoard(Driver& driver, Officer& officer, std::string_view shot = {}) {
    officer.PutDown();
    officer.LookAt(CameraNodes::Luggage);
    if (!shot.empty()) driver.Shot(shot);
    const auto target = driver.FindTarget("Bingo board");
    driver.Expect(target.has_value(), "the bingo board within reach");
    driver.Tap(target->position);
    driver.WaitFor("the hand to take the board", [] { return Board().xrGrabInteractable->IsSelected(); }, 3s);
    driver.Wait(800ms);
}

/// Presses the board's own button, and waits for the end of the scan.
void Scan(Driver& driver, std::string_view shot) {
    driver.Tap("round.bingo_scan");
    driver.Wait(1200ms);
    driver.Shot(shot);
    driver.Wait(1500ms);
}

const Scenario Bingo("bingo", [](Driver& driver) {
    ReachLobby(driver);
    Officer officer(driver);

    // The training shows no card, and its blank board scans nothing: no square is marked unseen, and no coin paid.
    driver.Tap("Play");
    driver.WaitForScene(foundation::scene_names::MainSkineable);
    driver.Expect(officer.AwaitPassenger() != nullptr, "a training passenger");
    TakeBoard(driver, officer, "training");
    driver.Expect(!Board().container->IsActive(), "no card on the board in the training");
    driver.Expect(!driver.CanTap("round.bingo_scan"), "no scan of a card that is not shown");
    officer.PutDown();
    driver.Tap("hud.skip");
    driver.Tap("Skip yes");
    driver.WaitForScene(foundation::scene_names::MainSkineable);
    driver.Expect(officer.AwaitPassenger() != nullptr, "a first passenger");
    driver.WaitFor("the card on the board", [] { return Board().container->IsActive(); }, 10s);
    const int coinsAtStart = Coins();
    // The board and its first-time label, clear of the buttons, before anything is scanned.
    driver.Shot("desk");

    // A scan of a table with nothing of the card on it.
    TakeBoard(driver, officer, "luggage");
    driver.Shot("board");
    Scan(driver, "miss");
    driver.Expect(Marks() == 0, "no mark for a scan of nothing on the card");

    bool markedItem = false, markedPassenger = false;
    for (int passengers = 0; !(markedItem && markedPassenger); ++passengers) {
        driver.Expect(passengers < 40, "an item and a passenger of the card");
        const auto passenger = officer.AwaitPassenger(240s);
        if (!passenger) continue;
        const int marks = Marks(), coins = Coins();
        const bool eccentric = OnCard(BingoSquareType::EccentricPassenger, passenger->eccentricId);
        if (SeenFromTheDesk(*passenger) && (!markedPassenger || !eccentric)) {
            TakeBoard(driver, officer);
            officer.LookAt(CameraNodes::Passenger);
            Scan(driver, eccentric ? "passenger" : "worn-item");
        } else if (InHisLuggage(*passenger) && !markedItem) {
            officer.LookAt(CameraNodes::Luggage);
            driver.Wait(4s);
            TakeBoard(driver, officer);
            Scan(driver, "luggage-item");
        }
        if (Marks() > marks) {
            driver.Expect(Coins() > coins, "coins for a mark");
            (eccentric ? markedPassenger : markedItem) = true;
        }
        officer.PutDown();
        officer.Judge(Officer::Care::Quick);
    }
    driver.Expect(Coins() > coinsAtStart, "the marks paid in coins");

    // The card outlives the game.
    const auto before = round::BingoProvider::GetBingoAction()->Execute();
    driver.Relaunch();
    ReachLobby(driver);
    driver.Expect(round::BingoProvider::GetBingoAction()->Execute() == before, "the same card after a restart");
    driver.Expect(Marks() >= 2, "the marks kept after a restart");
    Officer again(driver);
    StartClassicGame(driver);
    again.AwaitPassenger();
    driver.WaitFor("the card on the board", [] { return Board().container->IsActive(); }, 10s);
    again.LookAt(CameraNodes::Luggage);
    driver.Wait(1s);
    driver.Shot("kept");
});

}  // namespace
}  // namespace velmora::drive
