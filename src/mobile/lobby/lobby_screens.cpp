/*
 * Runs the lobby's camera and menu, its leaderboard and its shop screen. The menu presenter waits,
 * sends the camera to its idle pose, and only then shows the canvas and starts the sway in Update.
 * The leaderboard view adapts the shared board to two columns and an optional second ranking. The
 * shop view creates its presenter once, on Start or Show, and uses it to order entries and to
 * pause the game while the screen is enabled. Presenters hold references to their views, so the
 * views dispose them on destruction.
 */
#include "mobile/lobby/lobby_screens.h"

#include <cmath>

#include "commerce/api/expansions.h"
#include "commerce/api/store.h"
#include "engine/core/random.h"
#include "foundation/pause/pause.h"
#include "round/scoring/ranking_item_view.h"

namespace velmora::mobile {
namespace {

/// Smooth noise in [0, 1] on the plane: gradients at the corners of a unit grid, blended.
float GradientNoise(float x, float y) {
    // Hashes a grid corner into an angle, using the low 16 bits as a fraction of a full turn, and
    // returns the dot product of that unit direction with the offset from the corner. The same
    // corner gives the same direction, which keeps neighbouring cells continuous. Unsigned
    // arithmetic makes the overflow well defined, also for negative corners.
    const auto gradient = [](int ix, int iy, float dx, float dy) {
        std::uint32_t hash = std::uint32_t(ix) * 374761393u + std::uint32_t(iy) * 668265263u;
        hash = (hash ^ (hash >> 13)) * 1274126177u;
        const float angle = float(hash & 0xFFFF) / 65536.f * 6.2831853f;
        return std::cos(angle) * dx + std::sin(angle) * dy;
    };
    // Its slope is zero at 0 and 1, so cells join without a visible kink; the middle stays put, as
    // 0.5 gives 0.5.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    // Floor rather than a plain cast, which rounds towards zero: -0.3 belongs to cell -1 with a
    // fraction of 0.7.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    const float bottom = std::lerp(gradient(x0, y0, fx, fy), gradient(x0 + 1, y0, fx - 1, fy), fade(fx));
    const float top = std::lerp(gradient(x0, y0 + 1, fx, fy - 1), gradient(x0 + 1, y0 + 1, fx - 1, fy - 1), fade(fx));
    // Unit gradients in two dimensions reach about 0.7071 either way, so the scaling gives -0.5 to
    // 0.5 and the shift 0 to 1. The clamp catches rounding.
    return std::clamp(std::lerp(bottom, top, fade(fy)) * 0.7071f + 0.5f, 0.f, 1.f);
}

}  // namespace

LobbyMenuPresenter::LobbyMenuPresenter(ILobbyMenuView& view) {
    view.HideCanvas();
    // The menu appears after about 3.5 seconds: this two-second delay, then 1.5 seconds of travel.
    rx::Timer(MobileLobbyConstants::TravelToIdleDelay)
        .SelectMany([&view] { return view.TravelToIdlePosition(); })
        .Subscribe(disposables_, [&view] {
            view.ShowCanvas();
            view.StartIdleMovement();
        });
}

void LobbyMenuView::Start() {
    idleActive_ = false;
    presenter_ = std::make_unique<LobbyMenuPresenter>(*this);
    // Picks a random row of the noise, so the sway differs from one start to the next.
    noiseSeed_ = Random::Value() * 100;
}

void LobbyMenuView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

Observable<Unit> LobbyMenuView::TravelToIdlePosition() {
    // Deferred so that the starting pose is read on subscription, not when the observable is made;
    // a camera moved in between does not jump.
    return rx::Defer([this] {
        auto& object = camera->GetObject();
        const Vec3 from = object.LocalPosition();
        const Quat turnedFrom = object.LocalRotation();
        // The progress values move the camera and are then dropped; a single value follows on
        // completion. The presenter shows the menu on that value, so it must not arrive at every
        // step.
        return foundation::RxTween::Make(0.f, 1.f, TravelTime, travelToIdleAnimationCurve)
            .Do([this, from, turnedFrom](float x) {
                auto& moved = camera->GetObject();
                // Keeps a curve that overshoots from carrying the camera past its goal.
                const float along = std::clamp(x, 0.f, 1.f);
                // Compares squared lengths, so 1e-10 means a gap of 1e-5; anything closer counts
                // as arrived.
                if (const Vec3 gap = moved.LocalPosition() - idleStartPosition.position; glm::dot(gap, gap) >= 1e-10f)
                    moved.SetLocalPosition(from + along * (idleStartPosition.position - from));
                // The absolute value is needed because a quaternion and its negative are the same
                // rotation. The limit corresponds to about 0.16 degrees.
                if (std::abs(glm::dot(moved.LocalRotation(), idleStartPosition.rotation)) <= 0.999999f)
                    moved.SetLocalRotation(glm::slerp(turnedFrom, idleStartPosition.rotation, along));
            })
            .IgnoreValues<Unit>()
            .Concat(rx::Return());
    });
}

void LobbyMenuView::Update() {
    if (!idleActive_) return;
    idleTime_ += Time::DeltaSeconds();
    const float noise = GradientNoise(idleTime_ * frequency, noiseSeed_);
    const Vec3 idle = idleStartPosition.position;
    // Maps the noise to an offset of at most the amplitude either way: 0.75 with an amplitude of
    // 0.05 moves the camera 0.025 along x.
    camera->GetObject().SetLocalPosition({idle.x + amplitude * (noise - 0.5f) * 2, idle.y, idle.z});
}

void MobileLobbyLeaderboardView::ShowLeaderboard(const commerce::LeaderboardScores& scores) {
    LobbyLeaderboardView::ShowLeaderboard(scores);
    // After the other ranking failed, this one still shows its rows.
    errorMessage->SetActive(false);
    itemsContainer->SetActive(true);
    officerOfTheMonthContainer->SetActive(true);
    popupContainer->SetActive(true);
}

void MobileLobbyLeaderboardView::ShowErrorMessage() {
    LobbyLeaderboardView::ShowErrorMessage();
    popupContainer->SetActive(true);
    itemsContainer->SetActive(false);
    officerOfTheMonthContainer->SetActive(false);
    // Clears the name so that none from an earlier ranking lingers.
    guardOfTheMonthText->SetText("");
}

void MobileLobbyLeaderboardView::ShowTexts(bool singleplayer) {
    singleplayerTexts->SetActive(singleplayer);
    multiplayerTexts->SetActive(!singleplayer);
}

std::unique_ptr<multiplayer::LeaderboardPresenter> MobileLobbyLeaderboardView::CreatePresenter() {
    // Both switches are needed for the two rankings; with either unset, the base class supplies
    // its presenter.
    if (!singleplayerToggle || !multiplayerToggle) return LobbyLeaderboardView::CreatePresenter();
    return multiplayer::LobbyWithMultiplayerLeaderboardPresenter::With(*this);
}

void MobileLobbyLeaderboardView::OnStart() {
    // Stays hidden until scores or an error arrive, as either one switches it on.
    popupContainer->SetActive(false);
    // One ranking is always the one shown.
    if (singleplayerToggle && multiplayerToggle)
        multiplayer::KeepOneSwitchOn(*this, singleplayerToggle, multiplayerToggle);
}

bool MobileLobbyLeaderboardView::ShouldFillTopPlayersWithLocalAndAdjacents(
    const commerce::LeaderboardScores& scores) const {
    return scores.playerScore.position > TopRows;
}

int MobileLobbyLeaderboardView::GetAmountOfTopPlayerToShow(const commerce::LeaderboardScores& scores,
                                                           int playerRank) const {
    if (playerRank <= TopRows) return TopRows;
    // For a player ranked 57th, seven top rows are shown if there is a score above theirs, else
    // eight. That leaves three or two of the ten rows.
    return scores.upperPlayerScore.HasUser() ? TopRows - 3 : TopRows - 2;
}

void MobileLobbyLeaderboardView::InstantiateScoreItem(const commerce::LeaderboardScore& score) {
    const auto& row = score.isLocalPlayer ? playerRankingItemView : otherPlayerRankingItemView;
    // The column follows the rank, not the number of rows so far: 5 goes left, 6 goes right, and
    // so does 57.
    auto& item =
        row.Instantiate(score.position < LeftColumnRows + 1 ? rankingItemsLeftContainer : rankingItemsRightContainer);
    item.Get<round::RankingItemView>()->Init(score);
}

void MobileLobbyLeaderboardView::DestroyPreviousItems() {
    for (const auto& container : {rankingItemsLeftContainer, rankingItemsRightContainer}) {
        for (const auto& row : container->Children()) row->Destroy();
    }
}

void MobileShopItem::MoveLast() {
    const auto parent = GetObject().Parent();
    // Indices start at zero, so among four siblings the last is 3.
    GetObject().SetSiblingIndex(parent ? parent->ChildCount() - 1 : 0);
}

MobileShopPresenter::MobileShopPresenter(IMobileShopView& view, std::function<bool(std::string_view)> isOwned)
    : view_(view), isOwned_(std::move(isOwned)) {
    Sort();
    commerce::GameExpansionsProvider::OnExpansionPurchased().Subscribe(disposables_, [this] {
        view_.ShowSuccessfulPurchaseFeedback();
        Sort();
    });
}

std::unique_ptr<MobileShopPresenter> MobileShopPresenter::With(IMobileShopView& view) {
    return std::make_unique<MobileShopPresenter>(view, commerce::IsOwned);
}

void MobileShopPresenter::Sort() {
    // Moving the owned entries in list order keeps their relative order: from A, B, C, D with A
    // and C owned comes B, D, A, C.
    for (auto* item : view_.GetMobileShopItems()) {
        if (isOwned_(item->GetProductId())) item->MoveLast();
    }
}

void MobileShopPresenter::Pause() {
    foundation::VRPauseNotifierProvider::GetOnPauseAction()->Execute(true, foundation::PauseReason::PlayerPause);
}

void MobileShopPresenter::Unpause() {
    foundation::VRPauseNotifierProvider::GetOnPauseAction()->Execute(false, foundation::PauseReason::PlayerPause);
}

std::vector<IMobileShopItem*> MobileShopView::GetMobileShopItems() {
    std::vector<IMobileShopItem*> items;
    // The pointers do not own the items and are valid only while the items live.
    for (const auto& item : mobileShopItems) items.push_back(&*item);
    return items;
}

void MobileShopView::CreatePresenter() {
    // Show may come before Start, so whichever is first creates the presenter and the other leaves
    // it alone.
    if (!presenter_) presenter_ = MobileShopPresenter::With(*this);
}

void MobileShopView::Start() { CreatePresenter(); }

void MobileShopView::Show() {
    GetObject().SetActive(true);
    // Read before CreatePresenter, which would make every opening look like a later one.
    const bool fresh = !presenter_;
    CreatePresenter();
    // An object that was inactive paused already when it was enabled; the first opening pauses here.
    if (fresh || !IsRunning()) presenter_->Pause();
}

void MobileShopView::OnEnabled() {
    // Without a presenter there is no pause, so enabling the object before the first Show or Start
    // does not stop the game.
    if (presenter_) presenter_->Pause();
}

void MobileShopView::OnDisabled() {
    // Resumes the game however the screen is switched off, so closing it needs no separate call.
    if (presenter_) presenter_->Unpause();
}

void MobileShopView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void PurchaseConfirmationPopup::OnCreated() {
    closeButton->OnClick().Subscribe(*this, [this] { GetObject().SetActive(false); });
}

}  // namespace velmora::mobile
