/*
 * Runs the bingo card in the booth, from the sensor's sweep to the reward shown on the board.
 * While a scan lasts, the sensor reports the items and passengers within its reach; the board
 * passes them to the presenter, which marks matching squares at once but holds back the verdict
 * until the scan stops. The presenter works on its own copy of the card and has MarkSquare repeat
 * each mark on the stored one, so the two must change together. New waves decide when a card
 * appears or is replaced. The board ignores the sensor while its container is hidden.
 */
#include "round/bingo/bingo_board.h"
#include "round/bingo/bingo_provider.h"

#include "app_services/api/analytics.h"
#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"
#include "items/api/passenger_item.h"
#include "items/api/respawnable.h"
#include "passengers/api/eccentric_passengers.h"
#include "passengers/api/passenger_events.h"
#include "passengers/body/passenger_view.h"
#include "waves/api/character_theme.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

constexpr auto ScanPulse = 1s;
constexpr auto FailureShownFor = 1s;
constexpr auto DecalShownFor = 2500ms;

std::shared_ptr<Texture> PictureOf(const BingoSquare& square) {
    if (square.type == BingoSquareType::PassengerItem) {
        return Assets::Find<Texture>(fmt::format("pictures/items/{}", square.name));
    }
    const auto theme = passengers::PassengerProvider::EccentricPassengerRepository()->GetTheme(square.name);
    // An eccentric without a theme or fixed photo gives no picture, and SetPicture then uses the
    // fallback texture.
    return theme && theme->HasFixedPhoto() ? Assets::Find<Texture>(theme->photo) : nullptr;
}

}  // namespace

// The sensor.

void BingoSensorView::Start() {
    ClearScan();
    if (scanningButton) {
        scanningButton->OnClick().ThrottleFirst(1s).Subscribe(*this, [this] { Scan(); });
    }
    xrGrabInteractable->OnActivated().Subscribe(*this, [this] { Scan(); });
}

void BingoSensorView::ClearScan() {
    scanning_ = false;
    sensed_.clear();
    if (scanningArea) scanningArea->SetActive(false);
}

void BingoSensorView::Scan() {
    // One scan at a time, and only with the sensor in hand. This also covers the activation
    // trigger, which is not throttled as the button is. Letting go later does not end a running
    // scan.
    if (scanning_ || !xrGrabInteractable->IsSelected()) return;
    scanning_ = true;
    onScanStarted_.OnNext();
    if (scanningArea) scanningArea->SetActive(true);
    if (const auto hand = xrGrabInteractable->Holder()) hand->Vibrate(0.5f, ScanPulse);
    rx::Timer(scanningTime).Subscribe(*this, [this] {
        // Cleared before the event goes out, so listeners find the sensor idle and may start
        // another scan.
        ClearScan();
        onScanStopped_.OnNext();
    });
}

void BingoSensorView::Update() {
    // Without a viewpoint nothing is sensed, yet the timer still ends the scan, and a visible
    // board reports it as failed.
    if (!scanning_ || !viewpoint) return;
    const Volume reach =
        Volume::Box(viewpoint->Position() + viewpoint->Forward() * reachCentre, reachHalfSize, viewpoint->Rotation());
    for (const auto& collider : Physics::Overlap(reach)) {
        // Reports each collider once per scan, not on every frame it stays in reach. An item with
        // two colliders is still reported twice; the second report finds its square already marked
        // and changes nothing.
        if (!sensed_.insert(collider.Get()).second) continue;
        Object& object = collider->GetObject();
        if (const auto item = object.GetInParents<items::BasePassengerItem>()) {
            Log::Info("BingoSensorView scanning passenger item {}", item->GetItemName());
            onItemScanned_.OnNext({item});
        }
        // Not an alternative to the item check: an object below both an item and a passenger
        // reports both.
        if (const auto passenger = object.GetInParents<passengers::PassengerView>()) {
            Log::Info("BingoSensorView scanning passenger {}", object.Name());
            onPassengerScanned_.OnNext({passenger});
        }
    }
}

// The cells and the decal.

void BingoSquareView::SetPicture(const BingoSquareDto& square) {
    if (loading) loading->SetActive(false);
    spriteRenderer->GetObject().SetActive(true);
    spriteRenderer->OwnMaterial()->texture = square.picture ? square.picture : fallbackTexture;
    SetMarked(square.isMarked);
}

void BingoSquareView::SetMarked(bool marked) { mark->SetActive(marked); }

void BingoSquareView::SetOff() { spriteRenderer->GetObject().SetActive(false); }

void BingoRewardDecalView::ShowAmount(int amount, bool isCurrency) {
    // An amount of 50 reads "50" beside the coin, or "+50 Pts" without it.
    scoreText->SetText(isCurrency ? fmt::format("{}", amount) : fmt::format("+{} Pts", amount));
    if (coin) coin->SetActive(isCurrency);
    // Shown anew, it pops up again.
    decal->SetActive(false);
    decal->SetActive(true);
    rx::Timer(DecalShownFor).Subscribe(*this, [this] { decal->SetActive(false); });
}

// The presenter.

BingoPresenter::BingoPresenter(IBingoView& view) : view_(view) {
    bingo_ = BingoProvider::GetBingoAction()->Execute();
    // Past this check bingo_ holds a card, which the other methods dereference without asking.
    // Returning early also leaves the presenter without a wave subscription, so nothing calls it
    // for a new card.
    if (!bingo_ || bingo_->IsCompleted()) {
        view_.Destroy();
        return;
    }
    waves::WavesProvider::OnSpawnNewWaveEvent().Subscribe(
        disposable_, [this](const waves::OnSpawnNewWaveEvent& spawn) { OnNewWave(spawn.waveData.IsFTUE()); });
}

void BingoPresenter::OnNewWave(bool isTraining) {
    // Training waves never bring a card. On other waves the first one shows the card found at
    // construction, an unfinished card simply stays, and a completed one is replaced.
    if (isTraining || (alreadyShown_ && !bingo_->IsCompleted())) return;
    if (bingo_->IsCompleted()) {
        auto next = BingoProvider::CreateBingoAction()->Execute(BingoConstants::BingoDefaultWidth,
                                                                BingoConstants::BingoDefaultHeight,
                                                                BingoConstants::EccentricCharactersPerBingo);
        // The completed card then stays in bingo_, so the next wave that is not training tries
        // again.
        if (!next) return;
        bingo_ = std::move(next);
    }
    alreadyShown_ = true;
    Show();
}

void BingoPresenter::Show() {
    std::vector<BingoSquareDto> squares;
    for (const auto& square : bingo_->squares) squares.push_back({PictureOf(square), square.isMarked});
    view_.SpawnBingoSquares(squares);
}

// Finds an unmarked square with this type and name, and marks it in three places: this copy, the
// board and the stored card. Returns false when there is none, so scanning a target again counts
// as a miss. On a card 3 wide, index 5 becomes row 1, column 2. The reward waits in markResult_
// until the scan ends.
bool BingoPresenter::MarkFirst(BingoSquareType type, const std::string& name) {
    auto& squares = bingo_->squares;
    const auto found = std::ranges::find_if(squares, [&](const BingoSquare& square) {
        return square.type == type && square.name == name && !square.isMarked;
    });
    if (found == squares.end()) return false;
    found->isMarked = true;
    const int index = int(found - squares.begin());
    view_.MarkSquare(index);
    markResult_ = BingoProvider::MarkSquareAction()->Execute(index / bingo_->width, index % bingo_->width);
    return true;
}

void BingoPresenter::ScanPassenger(const Ref<passengers::PassengerView>& passenger) {
    if (passenger && passenger->PassengerData() && passenger->PassengerData()->IsEccentric()) {
        if (MarkFirst(BingoSquareType::EccentricPassenger, passenger->PassengerData()->eccentricId)) {
            scanSuccessful_ = true;
        }
    }
    // Remembered even for a miss, because the failure event names the kind of thing scanned last.
    lastScan_ = "passenger";
}

void BingoPresenter::ScanItem(const Ref<items::BasePassengerItem>& item) {
    if (item && MarkFirst(BingoSquareType::PassengerItem, item->GetItemName())) scanSuccessful_ = true;
    lastScan_ = "item";
}

void BingoPresenter::FinishedScanning() {
    // One hit is enough: a sweep over five objects with a single match succeeds. The flag gathers
    // hits over the whole scan and is reset below for the next one.
    if (scanSuccessful_) {
        bingo_->IsCompleted() ? view_.ShowBingoCompleted(markResult_.rewardAmount, markResult_.isCoinsReward)
                              : view_.ShowScanSuccess(markResult_.rewardAmount, markResult_.isCoinsReward);
    } else {
        view_.ShowFailedScan();
        // Only misses are logged here, since MarkSquare has already logged each hit.
        app_services::TagEvent(
            app_services::EventCategories::Gameplay, "bingo_scan",
            {{"type", lastScan_}, {"result", "incorrect"}, {"marked", std::to_string(bingo_->TotalMarks())}});
    }
    scanSuccessful_ = false;
}

// Lays the children out from the top left cell, row by row. With a 3 by 3 area centred on zero,
// cells of size 1, no spacing and 3 columns, the first child sits at (-1, 1) and the fifth, index
// 4, at (0, 0). With columns at zero or less, all go into a single row.
void GridLayout2D::Arrange() {
    const auto children = GetObject().Children();
    const Vec3 anchor = Vec3(posicionDelArea, 0) + Vec3(-anchoDelArea / 2, altoDelArea / 2, 0) +
                        Vec3(cellSize.x / 2, -cellSize.y / 2, 0);
    for (int i = 0; i < int(children.size()); ++i) {
        const int column = columns > 0 ? i % columns : i;
        const int row = columns > 0 ? i / columns : 0;
        children[std::size_t(i)]->SetLocalPosition(
            anchor + Vec3((cellSize.x + spacing.x) * float(column), -(cellSize.y + spacing.y) * float(row), 0));
        children[std::size_t(i)]->SetLocalRotation({});
    }
}

// The board.

void BingoView::Start() {
    // Until a wave shows the card, a scan would mark squares that nobody can see.
    container->SetActive(false);
    MakeButton(false);
    // The presenter is built only once the VR runtime is ready. Until then the container stays
    // hidden, and the sensor is not listened to.
    foundation::VRRuntimeProvider::WhenReady().Subscribe(*this, [this] { SetUp(); });
}

void BingoView::SetUp() {
    bingoSensorView->OnItemScanned().Subscribe(*this, [this](const ItemScanned& scanned) {
        // This guard also protects presenter_: the container is switched on by SpawnBingoSquares,
        // which the presenter calls, so scans before that go no further.
        if (!container->IsActiveSelf()) return;
        // Locks the button from the first thing sensed until the verdict, where ShowScanSuccess or
        // ShowFailedScan unlocks it.
        MakeButton(false);
        presenter_->ScanItem(scanned.item);
    });
    bingoSensorView->OnPassengerScanned().Subscribe(*this, [this](const PassengerScanned& scanned) {
        if (!container->IsActiveSelf()) return;
        MakeButton(false);
        presenter_->ScanPassenger(scanned.passenger);
    });
    bingoSensorView->OnScanStopped().Subscribe(*this, [this] {
        if (container->IsActiveSelf()) presenter_->FinishedScanning();
    });
    presenter_ = std::make_unique<BingoPresenter>(*this);
}

void BingoView::OnDestroyed() {
    // Still null if the board is destroyed before the VR runtime is ready.
    if (presenter_) presenter_->Dispose();
}

void BingoView::SpawnBingoSquares(const std::vector<BingoSquareDto>& squares) {
    bingoCompletedFeedback->SetActive(false);
    MakeButton(true);
    // Runs to the longer of the two lists. With 9 squares and 12 views the last three views are
    // switched off; with 6 views, three warnings are logged and the rest of the card is shown.
    for (std::size_t i = 0; i < std::max(squares.size(), squareViews.size()); ++i) {
        if (i >= squareViews.size()) {
            Log::Warning("Not enough bingo squares at {}", GetObject().Name());
        } else if (i >= squares.size()) {
            squareViews[i]->SetOff();
        } else {
            squareViews[i]->SetPicture(squares[i]);
        }
    }
    container->SetActive(true);
    if (respawnable) respawnable->RespawnImmediately();
}

void BingoView::MarkSquare(int squareIndex) {
    // A card may have more squares than the board has views. A mark on such a square still counts
    // and pays, but is not drawn.
    if (squareIndex < int(squareViews.size())) squareViews[std::size_t(squareIndex)]->SetMarked(true);
}

void BingoView::ShowFailedScan() {
    Log::Info("Not a valid bingo target");
    foundation::Play(audio.negative);
    scanFailedFeedback->SetActive(true);
    // The button returns together with the end of the failure sign, one second later, unlike after
    // a success, where it returns at once.
    rx::Timer(FailureShownFor).Subscribe(*this, [this] {
        scanFailedFeedback->SetActive(false);
        MakeButton(true);
    });
}

void BingoView::ShowScanSuccess(int rewardAmount, bool isCurrency) {
    foundation::Play(audio.positive);
    // The holder may have let go during the scan.
    if (const auto hand = xrGrabInteractable->Holder()) hand->Vibrate(1, 100ms);
    MakeButton(true);
    ShowRewardFeedback(rewardAmount, isCurrency);
}

void BingoView::ShowBingoCompleted(int rewardAmount, bool isCurrency) {
    foundation::Play(audio.complete);
    bingoCompletedFeedback->SetActive(true);
    // A full card has nothing left to scan, so the button stays off until SpawnBingoSquares shows
    // the next one.
    MakeButton(false);
    ShowRewardFeedback(rewardAmount, isCurrency);
}

void BingoView::ShowRewardFeedback(int amount, bool isCurrency) { rewardDecal->ShowAmount(amount, isCurrency); }

void BingoView::MakeButton(bool interactable) {
    if (scanButton) scanButton->interactable = interactable;
}

}  // namespace velmora::round
