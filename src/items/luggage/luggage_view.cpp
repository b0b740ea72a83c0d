/*
 * Moves one suitcase through its life in timed steps: into the scanner, out to the table, open,
 * and away. Init starts the first step, and the presenter starts the next two when the suitcase
 * reports that it has reached the scanner or is being opened. These steps run in revision_, so
 * FinishRevision can stop them together, while Leave runs on the component because it starts after
 * revision_ has ended. LuggageBurnt tints the same renderers from outside that sequence.
 */
#include "items/luggage/luggage_view.h"

#include "engine/assets/assets.h"
#include "engine/physics/rigid_body.h"
#include "foundation/pause/surface_guard.h"
#include "items/behaviours/requests.h"

namespace velmora::items {
namespace {

using foundation::RxTween;
namespace easing = foundation::easing;

constexpr auto BeltTime = 2s;
constexpr auto LeaveTime = 3s;
constexpr auto CoverTime = 100ms;
constexpr auto PauseBeforeLeaving = 100ms;

constexpr auto CharTime = 300ms;
constexpr auto RecoverTime = 400ms;
constexpr Color Charred{0, 0, 0, 1};
constexpr float CharredSmoothness = 0.4f;

}  // namespace

void LuggageView::Init(LuggageRoute route, const waves::PassengerData& passenger, Color color) {
    route_ = std::move(route);
    hasVisibleBomb_ = passenger.HasVisibleBombInLuggage();
    luggageColor_ = color;
    SetLuggageColor(color);
    // Until it reaches the table, the tweens alone should move it, so hands and physics are kept
    // off.
    grabInteractable->SetEnabled(false);
    rigidBody->SetKinematic(true);
    respawnable->SetCurrentPositionAndRotationRespawn();

    // The presenter packs the items within this call. It must come before SetItemsInPlay, which
    // would find nothing to lock, and before TravelIn, whose arrival it listens for.
    LuggagePresenter::With(revision_, *this, passenger);
    button->OnSelectEntered().Subscribe(revision_, [this] { onLuggageOpen_.OnNext(); });
    SetItemsInPlay(false);
    TravelIn().Start(revision_);
    if (replicaSpawner) replicaSpawner->Spawn(luggageId, color, GetObject(), *coverTransform);
}

void LuggageView::FinishRevision() {
    if (revision_.HasEnded()) return;
    // Stops a ride or cover swing that is still running, which would otherwise move the suitcase
    // against Leave.
    revision_.Dispose();
    // Once opened, the items are no longer children of the suitcase, so destroying it would not
    // take them along.
    for (const auto& item : Items()) {
        item->SetRespawnable(false);
        item->DestroyObjectSafely();
    }
    passengerItems_.clear();
    Leave().Start(*this);
}

void LuggageView::TranslateOutsideScan() { TravelOut().Start(revision_); }

void LuggageView::Open() { OpenCover().Start(revision_); }

void LuggageView::SpawnLuggageItemsWith(const std::vector<LuggageItem>& items) {
    assets_.clear();
    for (const LuggageItem& packed : items) {
        // The reference is to the item data and not to the vector's slot, so it stays valid when
        // assets_ grows.
        const PassengerItemData& data = *assets_.emplace_back(packed.itemData);
        Object& object = data.GetPrefab().Instantiate(itemsInitialSpot).SetLocalPose(packed.GetLocalPose());
        const auto item = passengerItems_.emplace_back(object.GetInChildren<BasePassengerItem>());
        item->Init(PassengerItemType::OnLuggage, route_.itemRespawnPositions, data.GetItemName(), data.GetId());
        if (data.GetHiddenItem()) item.As<PassengerItem>()->HideItem(data.GetHiddenItem(), route_.itemRespawnPositions);
        // Keeps the item in its place in the suitcase during the ride; OpenCover hands it over to
        // physics.
        item->SetKinematicAs(true);
    }
}

// Returns a copy without the destroyed items, so callers can destroy items while they loop over
// it.
std::vector<Ref<BasePassengerItem>> LuggageView::Items() const {
    auto items = passengerItems_;
    std::erase(items, nullptr);
    return items;
}

void LuggageView::SetLuggageColor(Color color) {
    for (const auto& renderer : luggageRenderers) renderer->OwnMaterial()->color = color;
}

void LuggageView::SetLuggageColorSmoothness(float smoothness) {
    for (const auto& renderer : luggageRenderers) renderer->OwnMaterial()->smoothness = smoothness;
}

Task<> LuggageView::TravelIn() {
    route_.beltAudioResource->Reproduce();
    co_await Travel(*route_.insideScanner, BeltTime, easing::InOutCubic);
    onReachInsideScanner_.OnNext();
    respawnable->ReplaceCurrentPositionRespawn();
}

Task<> LuggageView::TravelOut() {
    route_.beltAudioResource->Reproduce();
    // Hidden on the way, so that it cannot be opened before it arrives.
    button->GetObject().SetActive(false);
    co_await Travel(*route_.outsideScanner, BeltTime, easing::InOutCubic);

    respawnable->ReplaceCurrentPositionRespawn();
    if (opensOnArrival) {
        // Takes the same path as a press on the button: the presenter hears it, announces the
        // opening and calls Open.
        onLuggageOpen_.OnNext();
        for (const auto& item : Items()) item->respawnable->SetCurrentPositionAndRotationRespawn();
    } else {
        button->GetObject().SetActive(true);
        rigidBody->SetKinematic(false);
        grabInteractable->SetEnabled(true);
    }
}

Task<> LuggageView::OpenCover() {
    isOpen_ = true;
    // A suitcase that can be lifted was released to physics on arrival, and has to hold still
    // while it opens.
    rigidBody->SetKinematic(true);
    luggageOpenAudioResource->Reproduce();
    button->GetObject().SetActive(false);
    for (const auto& item : Items()) {
        // Detached first, so that the items no longer follow the suitcase once physics moves them.
        item->GetObject().SetParent(nullptr);
        item->SetKinematicAs(false);
    }
    co_await SwingCover(0, 1);

    // Waits for the cover to be fully open, so nothing can be grabbed through it.
    SetItemsInPlay(true);
    if (!hasVisibleBomb_) RequestVoice("open_luggage", true);
}

Task<> LuggageView::Leave() {
    rigidBody->SetKinematic(true);
    grabInteractable->SetEnabled(false);
    if (isOpen_) {
        route_.beltAudioResource->Reproduce();
        foundation::Play(luggageCloseAudioResource);
        respawnable->CancelRespawn();
        // Not awaited: the cover shuts while the timer below, which lasts just as long, runs out.
        SwingCover(1, 0).Subscribe(*this);
    }
    co_await rx::Timer(CoverTime);
    // The player may have carried it off, so it goes back to its respawn point before the last
    // ride starts.
    respawnable->RespawnImmediately();
    co_await rx::Timer(PauseBeforeLeaving);
    respawnable->DisableRespawn();
    co_await Travel(*route_.towardsPlane, LeaveTime, easing::InCubic);
    GetObject().Destroy();
}

// The start and end are read once, when this is called, so the suitcase must already stand where
// the ride begins. A target that moves later is not followed.
Observable<Vec3> LuggageView::Travel(const Object& target, Seconds time, foundation::Easing ease) {
    return RxTween::Make(GetObject().Position(), target.Position(), time, std::move(ease)).Do([this](Vec3 position) {
        GetObject().SetPosition(position);
    });
}

// 0 is shut and 1 is open. The easing is cubic, so after 50 of the 100 ms a swing from 0 to 1 has
// reached 0.125.
Observable<float> LuggageView::SwingCover(float from, float to) {
    return RxTween::Make(from, to, CoverTime, easing::InCubic).Do([this](float openness) {
        coverTransform->SetLocalPose({Lerp(closePose.position, openPose.position, openness),
                                      Slerp(closePose.rotation, openPose.rotation, openness)});
    });
}

void LuggageView::SetItemsInPlay(bool inPlay) {
    for (const auto& item : Items()) {
        item->SetRespawnable(inPlay);
        item->SetGrabbable(inPlay);
    }
}

void LuggageBurnt::OnEnabled() { Fade(foundation::SurfaceSafe(RxTween::Make(0.f, 1.f, CharTime, easing::InCubic))); }

void LuggageBurnt::OnDisabled() { Fade(RxTween::Make(1.f, 0.f, RecoverTime, easing::InCubic)); }

void LuggageBurnt::Fade(const Observable<float>& burn) {
    // Ends the fade before it, or charring and recovering would both write the colour.
    fading_.Clear();
    burn.Subscribe(fading_, [this](float share) {
        // Blends from the stored colour and not from the one now shown, so the steps do not add
        // up. A share of 0.5 gives half the colour and a smoothness of 0.7.
        luggageView->SetLuggageColor(Lerp(luggageView->LuggageColor(), Charred, share));
        luggageView->SetLuggageColorSmoothness(Lerp(1.f, CharredSmoothness, share));
    });
}

}  // namespace velmora::items
