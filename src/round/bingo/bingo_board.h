#pragma once

#include <set>

#include "engine/scene/component.h"
#include "items/api/item_controller.h"
#include "round/bingo/bingo_actions.h"

namespace velmora {
class Collider;
class GrabInteractable;
class Renderer;
class Texture;
namespace ui {
class Button;
class Text;
}  // namespace ui
namespace foundation {
class LocalizedAudioResource;
}
namespace items {
class BasePassengerItem;
class Respawnable;
}  // namespace items
namespace passengers {
class PassengerView;
}
}  // namespace velmora

// The hand-held bingo board: the card's pictures and marks, and the sensor that scans what the card asks for.
namespace velmora::round {

struct ItemScanned {
    Ref<items::BasePassengerItem> item;
};
struct PassengerScanned {
    Ref<passengers::PassengerView> passenger;
};

/// Opens a short window in which whatever is before the board is reported. The board must be held.
class BingoSensorView final : public Component {
public:
    /// Shown while a scan runs.
    Ref<Object> scanningArea;
    Seconds scanningTime = 1s;
    Ref<ui::Button> scanningButton;
    Ref<GrabInteractable> xrGrabInteractable;
    /// What is looked at is what is scanned: a box of this half size, this far ahead of the eye.
    Ref<Object> viewpoint;
    Vec3 reachHalfSize{0.45f, 0.6f, 1.6f};
    float reachCentre = 1.8f;

    Observable<ItemScanned> OnItemScanned() const { return onItemScanned_; }
    Observable<PassengerScanned> OnPassengerScanned() const { return onPassengerScanned_; }
    Observable<Unit> OnScanStarted() const { return onScanStarted_; }
    Observable<Unit> OnScanStopped() const { return onScanStopped_; }

    void Scan();

private:
    void Start() override;
    void Update() override;
    void ClearScan();

    Subject<ItemScanned> onItemScanned_;
    Subject<PassengerScanned> onPassengerScanned_;
    Subject<> onScanStarted_, onScanStopped_;
    std::set<const Collider*> sensed_;
    bool scanning_ = false;
};

/// What a cell shows: its picture, or none when none could be had, and its mark.
struct BingoSquareDto {
    std::shared_ptr<Texture> picture;
    bool isMarked = false;
    bool operator==(const BingoSquareDto&) const = default;
};

/// One cell of the board.
class BingoSquareView final : public Component {
public:
    Ref<Renderer> spriteRenderer;
    std::shared_ptr<Texture> fallbackTexture;
    Ref<Object> mark;
    Ref<Object> loading;

    void SetPicture(const BingoSquareDto& square);
    void SetMarked(bool marked);
    void SetOff();
};

/// Pops up what a mark brought: coins, or points.
class BingoRewardDecalView final : public Component {
public:
    Ref<Object> decal;
    Ref<ui::Text> scoreText;
    Ref<Object> coin;

    void ShowAmount(int amount, bool isCurrency);
};

class IBingoView {
public:
    virtual ~IBingoView() = default;

    virtual void Destroy() = 0;
    virtual void SpawnBingoSquares(const std::vector<BingoSquareDto>& squares) = 0;
    virtual void MarkSquare(int squareIndex) = 0;
    virtual void ShowFailedScan() = 0;
    virtual void ShowScanSuccess(int rewardAmount, bool isCurrency) = 0;
    virtual void ShowBingoCompleted(int rewardAmount, bool isCurrency) = 0;
};

/// Shows the card from the first wave that is not a tutorial, replaces a completed one at the next wave, and matches
/// what is scanned against its unmarked squares.
class BingoPresenter {
public:
    explicit BingoPresenter(IBingoView& view);
    ~BingoPresenter() { Dispose(); }

    void ScanPassenger(const Ref<passengers::PassengerView>& passenger);
    void ScanItem(const Ref<items::BasePassengerItem>& item);
    void FinishedScanning();
    void Dispose() { disposable_.Dispose(); }

private:
    void OnNewWave(bool isTraining);
    void Show();
    bool MarkFirst(BingoSquareType type, const std::string& name);

    IBingoView& view_;
    std::optional<Bingo> bingo_;
    bool alreadyShown_ = false;
    bool scanSuccessful_ = false;
    std::string lastScan_;
    MarkResult markResult_;
    CompositeDisposable disposable_;
};

/// Lays its children out in rows, in the plane of its object, centred in its area.
class GridLayout2D final : public Component {
public:
    Vec2 posicionDelArea{0};
    float anchoDelArea = 10;
    float altoDelArea = 12;
    int columns = 4;
    Vec2 cellSize{1.5f};
    Vec2 spacing{0.1f};

    void Arrange();

private:
    void OnCreated() override { Arrange(); }
};

/// The board itself. As a held thing it is never pulled and never signals: a copy that follows it learns nothing more.
/// The board's three sounds.
struct BingoAudio {
    Ref<foundation::LocalizedAudioResource> positive, negative, complete;
};

class BingoView final : public Component, public IBingoView, public items::IItemController {
public:
    Ref<Object> container;
    std::vector<Ref<BingoSquareView>> squareViews;
    Ref<BingoSensorView> bingoSensorView;
    BingoAudio audio;
    Ref<Object> scanFailedFeedback;
    Ref<Object> bingoCompletedFeedback;
    Ref<ui::Button> scanButton;
    Ref<GrabInteractable> xrGrabInteractable;
    Ref<BingoRewardDecalView> rewardDecal;
    Ref<items::Respawnable> respawnable;

    void Destroy() override { GetObject().Destroy(); }
    void SpawnBingoSquares(const std::vector<BingoSquareDto>& squares) override;
    void MarkSquare(int squareIndex) override;
    void ShowFailedScan() override;
    void ShowScanSuccess(int rewardAmount, bool isCurrency) override;
    void ShowBingoCompleted(int rewardAmount, bool isCurrency) override;
    /// Only the decal.
    void ShowRewardFeedback(int amount, bool isCurrency);
    void MakeButton(bool interactable);

    ReactiveProperty<bool> Selected() const override { return selected_; }
    ReactiveProperty<bool> Activated() const override { return activated_; }
    Observable<std::uint8_t> Code() const override { return code_; }

private:
    void Start() override;
    void OnDestroyed() override;
    void SetUp();

    ReactiveProperty<bool> selected_{false};
    ReactiveProperty<bool> activated_{false};
    Subject<std::uint8_t> code_;

    std::unique_ptr<BingoPresenter> presenter_;
};

}  // namespace velmora::round
