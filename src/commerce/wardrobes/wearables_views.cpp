/*
 * Shows wearables on the player's body and sells them from shop stands. For the body, a presenter
 * passes wardrobe events to a view, which dresses the WearablesComponent of the loaded avatar or
 * queues items until a suitable body arrives. For the shop, a stand view creates an item, the item
 * reports when it is taken, and the stand presenter then buys, equips or unequips it. Wardrobe
 * events lead back to the stand, so its label follows changes made elsewhere. Meshes and prices
 * come from wardrobe.json, read once.
 */
#include "commerce/wardrobes/wearables_views.h"

#include <map>

#include "app_services/api/analytics.h"
#include "app_services/api/translate.h"
#include "commerce/avatars/avatar_views.h"
#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/render/model.h"
#include "engine/render/model_data.h"

namespace velmora::commerce {
namespace {

bool IsWornOnHead(PlayerWearableType type) {
    return type == PlayerWearableType::Eyes || type == PlayerWearableType::Hat || type == PlayerWearableType::Chin;
}

const std::map<std::string, PlayerWearableConfig>& Configs() {
    static const auto configs = [] {
        std::map<std::string, PlayerWearableConfig> read;
        const auto file = Content::ReadJson("wardrobe.json");
        for (const auto& entry : file["wearables"].Items()) {
            const auto id = entry.Get<std::string>("id");
            const auto wearable = PlayerWearable::Create(id);
            // The id must survive being read and written again: wear_hat_12 reads as number 12 but
            // is written as wear_hat_0012, so it is refused. Equip searches by the written form
            // and would never find the short one.
            entry["id"].Require(wearable.IsNotEmpty() && wearable.Id() == id, "is not a wearable's id");
            PlayerWearableConfig config{wearable.Type(), entry.Get<std::string>("model"), entry.Get<int>("coinsPrice")};
            entry["model"].Require(HasModel(config.model), "is no model");
            // If an id appears twice, the first entry stays, as emplace does not overwrite.
            read.emplace(id, std::move(config));
        }
        return read;
    }();
    return configs;
}

}  // namespace

std::optional<PlayerWearableConfig> PlayerWearableConfig::Find(const std::string& id) {
    const auto found = Configs().find(id);
    return found == Configs().end() ? std::nullopt : std::optional(found->second);
}

MeshPtr PlayerWearableConfig::Mesh() const { return LoadModelMesh(model); }

void PlayerWearableConfig::RegisterAssets() {
    // An id that the catalogue lacks loads as null, which OnConfigLoaded has to allow for.
    Assets::RegisterFolder<PlayerWearableConfig>("wear_", [](const std::string& id) {
        const auto config = Find(id);
        return config ? std::make_shared<PlayerWearableConfig>(*config) : nullptr;
    });
}

void WearablesComponent::Equip(const PlayerWearable& wearable) {
    // Emptying the slot first destroys an old holder or restores the default mesh. A torso or
    // pants item without a configuration therefore ends as the default mesh and is not noted as
    // worn.
    Unequip(wearable.Type());
    const auto config = PlayerWearableConfig::Find(wearable.Id());
    if (IsWornOnHead(wearable.Type())) {
        auto& holder = emptyWearablePrefab.Instantiate(headAttachments);
        // The layer is applied only as a holder is made, so SetLayer has to be called before Equip
        // to have an effect on it.
        if (layer_) holder.SetLayerWithChildren(*layer_);
        wearables_[wearable.Type()] = holder;
        // A wearable that the catalogue lacks leaves its holder empty.
        if (config) holder.Get<EmptyWearableView>()->meshFilter->SetMesh(config->Mesh());
    } else if (wearable.Type() == PlayerWearableType::Torso && torsoMeshRenderer && config) {
        torsoMeshRenderer->SetMesh(config->Mesh());
    } else if (wearable.Type() == PlayerWearableType::Pants && pantsMeshRenderer && config) {
        pantsMeshRenderer->SetMesh(config->Mesh());
    } else {
        return;
    }
    worn_[wearable.Type()] = wearable;
}

void WearablesComponent::Unequip(PlayerWearableType type) {
    // Pants and torso swap the mesh of a renderer that belongs to the body, so they are put back
    // to their default. Head items have an object of their own, which is destroyed below.
    if (type == PlayerWearableType::Pants && pantsMeshRenderer) pantsMeshRenderer->SetMesh(pantsDefaultMesh);
    if (type == PlayerWearableType::Torso && torsoMeshRenderer) torsoMeshRenderer->SetMesh(torsoDefaultMesh);
    if (const auto holder = wearables_.find(type); holder != wearables_.end()) {
        // The holder may already be gone, so it is tested first; its entry is erased either way.
        if (holder->second) holder->second->Destroy();
        wearables_.erase(holder);
    }
    worn_.erase(type);
}

void WearablesComponent::ClearWearables() {
    for (const auto& [type, holder] : wearables_) {
        if (holder) holder->Destroy();
    }
    wearables_.clear();
    worn_.clear();
    if (torsoMeshRenderer) torsoMeshRenderer->SetMesh(torsoDefaultMesh);
    if (pantsMeshRenderer) pantsMeshRenderer->SetMesh(pantsDefaultMesh);
}

void WearablesComponent::SetLayer(int layer) { layer_ = layer; }

std::vector<PlayerWearable> WearablesComponent::Worn() const {
    std::vector<PlayerWearable> worn;
    for (const auto& [type, wearable] : worn_) worn.push_back(wearable);
    return worn;
}

void WearablesComponent::OnDestroyed() {
    // Only the references are dropped. With the renderers null, a late Unequip or ClearWearables
    // skips them.
    wearables_.clear();
    torsoMeshRenderer = nullptr;
    pantsMeshRenderer = nullptr;
}

PlayerAvatarWearablesPresenter::PlayerAvatarWearablesPresenter(IPlayerAvatarWearablesView& view) {
    // The handlers keep a reference to the view, so the view has to outlive these subscriptions;
    // its owners dispose the presenter when they are destroyed.
    WardrobesProvider::OnEquipWearable().Subscribe(subscriptions_, [&view](const EquipWearableEvent& event) {
        view.Equip(event.wearable);
        TrackWorn();
    });
    WardrobesProvider::OnUnequipWearable().Subscribe(subscriptions_, [&view](const UnequipWearableEvent& event) {
        view.UnequipSlot(event.type);
        TrackWorn();
    });
    const auto selected = PlayerAvatarsProvider::SelectedAvatar().Value();
    if (selected && selected->supportsWearables) {
        // Events tell only of changes, so what was already on is passed to the view once here.
        for (const auto& wearable : WardrobesProvider::GetCurrentEquippedWearables()->Execute()) view.Equip(wearable);
        TrackWorn();
    }
    PlayerAvatarsProvider::SelectedAvatar()
        .Where([](const PlayerAvatarPtr& avatar) { return avatar && !avatar->supportsWearables; })
        .Subscribe(subscriptions_, [] { WardrobesProvider::ClearEquippedWearables()->Execute(); });
}

void PlayerAvatarWearablesPresenter::TrackWorn() {
    std::vector<std::string> ids;
    for (const auto& wearable : WardrobesProvider::GetCurrentEquippedWearables()->Execute())
        ids.push_back(wearable.Id());
    // Sends the whole set each time, as in [wear_hat_0012, wear_torso_0003]. With nothing on, the
    // value is [].
    app_services::AmplitudeProvider::GetAmplitudeService()->SetUserProperty("avatar_wearables",
                                                                            "[" + text::Join(ids, ", ") + "]");
}

void PlayerAvatarWearablesView::Start() {
    localPlayerAvatarView->OnAvatarLoaded().Subscribe(*this, [this](const Ref<Object>& body) { OnBodyLoaded(*body); });
    // The body may have been loaded before this view subscribed, so the current one is handled as
    // well. The presenter comes after it, because its constructor already calls Equip: with a body
    // it dresses at once, without one the items go to the queue.
    if (const auto body = localPlayerAvatarView->CurrentBody()) OnBodyLoaded(*body);
    presenter_ = std::make_unique<PlayerAvatarWearablesPresenter>(*this);
}

void PlayerAvatarWearablesView::OnDestroyed() {
    if (presenter_) presenter_->Dispose();
}

void PlayerAvatarWearablesView::OnBodyLoaded(Object& body) {
    // Runs while wearables_ still points to the former body's component, which the lines below
    // replace.
    ClearLoadedWearables();
    const auto selected = PlayerAvatarsProvider::SelectedAvatar().Value();
    currentAvatarSupportsWearables_ = selected && selected->supportsWearables;
    // The replaced body is gone; only the new one is dressed.
    wearables_ = currentAvatarSupportsWearables_ ? body.GetInChildren<WearablesComponent>(Inactive::Include) : nullptr;
    // The queue is left as it is here, so items that wait for a suitable avatar survive the
    // loading of one that cannot wear them.
    if (!currentAvatarSupportsWearables_) return;
    if (wearables_) {
        // Set before the loop, since holders take their layer when they are made.
        wearables_->SetLayer(VisibleInMirrorLayer);
        // Every body that comes is dressed in what the player has on.
        for (const auto& wearable : WardrobesProvider::GetCurrentEquippedWearables()->Execute())
            wearables_->Equip(wearable);
    }
    // The queue is replayed in order after the saved set. If it holds two hats, the second
    // replaces the first.
    while (!pending_.empty()) {
        const auto wearable = pending_.front();
        pending_.pop_front();
        if (wearables_) wearables_->Equip(wearable);
    }
}

void PlayerAvatarWearablesView::Equip(const PlayerWearable& wearable) {
    if (!currentAvatarSupportsWearables_) {
        // The item is queued before the avatar changes, so it is already there if the new body
        // loads at once. When a suitable avatar is selected but its body has not come yet, waiting
        // is all that is needed.
        pending_.push_back(wearable);
        const auto selected = PlayerAvatarsProvider::SelectedAvatar().Value();
        // Only an avatar that cannot wear it makes way for one that can.
        if (!selected || !selected->supportsWearables)
            PlayerAvatarsProvider::SelectPlayerAvatar().Execute(wearablesSupportedPlayerAvatar);
        return;
    }
    if (!wearables_) return;
    wearables_->Unequip(wearable.Type());
    wearables_->Equip(wearable);
}

void PlayerAvatarWearablesView::UnequipSlot(PlayerWearableType type) {
    if (wearables_) wearables_->Unequip(type);
}

void PlayerAvatarWearablesView::ClearLoadedWearables() {
    if (wearables_) wearables_->ClearWearables();
    wearables_ = nullptr;
}

void PlayerWearablePurchasableView::Start() {
    // Drops presses that come within half a second of an accepted one: of presses at 0, 200 and
    // 600 ms, the first and last count. The real clock keeps this independent of game time.
    if (button) button->OnClick().ThrottleFirst(500ms, Clock::Real).Subscribe(*this, [this] { taken_.OnNext(); });
}

void PlayerWearablePurchasableView::OnEnabled() {
    if (!grabInteractable) return;
    grabInteractable->OnSelectEntered().Subscribe(grabbing_, [this](const Ref<Hand>& hand) {
        isHeld_ = true;
        // The hand may be missing or have no haptics above it; Update then goes on without the
        // pulse.
        haptics_ = hand ? hand->GetObject().GetInParents<Haptics>() : nullptr;
    });
    grabInteractable->OnSelectExited().Subscribe(grabbing_, [this] {
        isHeld_ = false;
        BackToShelf();
    });
}

void PlayerWearablePurchasableView::Update() {
    if (!isHeld_) return;
    // The distance from the shelf drives both the pulse and the size: with a shelf scale of 1, an
    // item pulled 0.2 away is shown at 1.2.
    const float pulled = glm::distance(GetObject().Position(), shelfPose_.position);
    if (haptics_) haptics_->Pulse(pulled, PulseDuration);
    GetObject().SetLocalScale(shelfScale_ + pulled);
    if (pulled < PullDistance) return;
    // Lowered before the signal, so that one grab reports the item as taken only once, however
    // long the hand stays closed.
    isHeld_ = false;
    taken_.OnNext();
}

void PlayerWearablePurchasableView::OnDestroyed() {
    if (grabInteractable) grabInteractable->CancelSelection();
    configHandle_.Release();
}

void PlayerWearablePurchasableView::BackToShelf() {
    GetObject().SetPose(shelfPose_);
    GetObject().SetLocalScale(shelfScale_);
}

void PlayerWearablePurchasableView::Init(std::string productId, float scale) {
    productId_ = std::move(productId);
    // The load is shared with every other user of the configuration. The handle holds it while the item lives, and an
    // item destroyed before it arrives lets go of it at once.
    configHandle_ = Assets::Load<PlayerWearableConfig>(productId_);
    configHandle_.Completed().Subscribe(*this, [this] { OnConfigLoaded(); });
    // Pose and scale are noted before anyone can pull the item; Update measures from them and
    // BackToShelf returns to them.
    shelfPose_ = GetObject().GetPose();
    shelfScale_ = scale;
    GetObject().SetLocalScale(scale);
}

void PlayerWearablePurchasableView::OnConfigLoaded() {
    config_ = configHandle_.Result();
    // One that failed to load leaves the item without a mesh.
    if (!config_) return;
    const auto mesh = config_->Mesh();
    // Worn things are modelled where they sit on a body; on the shelf each stands on its own middle.
    const Bounds bounds = mesh->LocalBounds();
    // Centres the item on x and z and sets its lowest point at height 0. Bounds from (-0.1, 1.5,
    // -0.1) to (0.1, 1.7, 0.3) have their centre at (0, 1.6, 0.1) and give the offset (0, -1.5,
    // -0.1).
    const Vec3 offset = -Vec3(bounds.Center().x, bounds.min.y, bounds.Center().z);
    for (Renderer* shown : std::initializer_list<Renderer*>{meshFilter.Get(), skinnedMeshRenderer.Get()}) {
        if (!shown) continue;
        shown->SetMesh(mesh);
        // A renderer on the item's own object is not moved, as that would shift the whole item off
        // its place on the shelf.
        if (&shown->GetObject() != &GetObject()) shown->GetObject().SetLocalPosition(offset);
    }
    if (meshCollider) {
        meshCollider->sharedMesh = mesh;
        meshCollider->center = offset;
    }
    if (boxCollider) {
        boxCollider->size = bounds.Size();
        // The box has to follow the shifted mesh: in the example above its centre becomes (0, 0.1,
        // 0).
        boxCollider->center = bounds.Center() + offset;
    }
    if (grabInteractable) {
        // The list is rebuilt, so that a grab goes by the fitted colliders and nothing listed
        // before.
        grabInteractable->colliders.clear();
        if (meshCollider) grabInteractable->colliders.emplace_back(meshCollider);
        if (boxCollider) grabInteractable->colliders.emplace_back(boxCollider);
        // Off and on again, so that no hand holds it through what it was reached by before.
        grabInteractable->SetEnabled(false);
        grabInteractable->SetEnabled(true);
    }
    if (materialInstanceHelper) {
        // The renderer is handed over before the helper is switched on, and after the mesh has
        // been set.
        materialInstanceHelper->renderer = renderer;
        materialInstanceHelper->SetEnabled(true);
    }
}

void PlayerWearablePurchasableView::Poof() {
    if (poofParticlePrefab.build) poofParticlePrefab.Instantiate(Pose{GetObject().Position(), {}});
}

void PlayerWearablePurchasableView::Hide() {
    Poof();
    if (grabInteractable) grabInteractable->CancelSelection();
    // The object stays alive and only stops being drawn, because the presenter still uses it and
    // shows it again through ReturnToShelf.
    if (renderer) renderer->SetEnabled(false);
}

void PlayerWearablePurchasableView::ReturnToShelf() {
    Poof();
    if (renderer) renderer->SetEnabled(true);
}

std::unique_ptr<WearableStandPresenter> WearableStandPresenter::With(IWearableStandView& view, Services services) {
    // Fills only the services that the caller left empty, so a caller can replace single ones and
    // keep the usual rest.
    if (!services.getWearableProductStand)
        services.getWearableProductStand = WardrobesProvider::GetWearableProductStand();
    if (!services.equipWearable) services.equipWearable = WardrobesProvider::EquipWearable();
    if (!services.unequipWearable) services.unequipWearable = WardrobesProvider::UnequipWearable();
    if (!services.exchangeProductAction) services.exchangeProductAction = ShopProvider::ExchangeProductAction();
    if (!services.onClearWearables) services.onClearWearables = WardrobesProvider::OnClearEquippedWearables();
    if (!services.onEquipWearable) services.onEquipWearable = WardrobesProvider::OnEquipWearable();
    if (!services.onUnequipWearable) services.onUnequipWearable = WardrobesProvider::OnUnequipWearable();
    if (!services.onNoEnoughCoins) services.onNoEnoughCoins = ShopProvider::OnNoEnoughCoins();
    return std::unique_ptr<WearableStandPresenter>(new WearableStandPresenter(view, std::move(services)));
}

WearableStandPresenter::WearableStandPresenter(IWearableStandView& view, Services services)
    : view_(view), services_(std::move(services)) {
    view.GetWearable().Subscribe(subscriptions_, [this](const Ref<PlayerWearablePurchasableView>& item) {
        // The first refresh fetches the stand for this item; until its answer arrives, Take finds
        // no stand and merely puts the item back.
        Refresh(item->ProductId());
        item->OnTaken().Subscribe(subscriptions_, [this, item] {
            if (item) Take(*item);
        });
    });
    const auto refresh = [this] {
        // Wardrobe events may come before the first answer, or after a failed one, when there is
        // no product to ask about.
        if (const auto& stand = view_.ProductStand(); stand && stand->HasProduct()) Refresh(stand->productId);
    };
    services_.onClearWearables->Subscribe(subscriptions_, refresh);
    services_.onEquipWearable->Subscribe(subscriptions_, refresh);
    services_.onUnequipWearable->Subscribe(subscriptions_, refresh);
}

void WearableStandPresenter::Refresh(const std::string& productId) {
    services_.getWearableProductStand->Execute(productId).Subscribe(
        subscriptions_, [this](const WearableProductStand& stand) { Show(stand); });
}

void WearableStandPresenter::Show(const WearableProductStand& stand) {
    // The stand is stored in the view as well as shown, because Take later decides by this stored
    // state.
    view_.ProductStand(stand);
    if (!stand.isPurchased)
        view_.SetPrice(stand.price);
    else if (stand.isEquipped)
        view_.SetUnequip();
    else
        view_.SetEquip();
}

void WearableStandPresenter::Take(IPlayerWearableView& item) {
    item.Hide();
    // A copy, since equipping or unequipping raises an event whose refresh may replace the view's
    // stand while this method still runs.
    const auto stand = view_.ProductStand();
    const auto wearable = PlayerWearable::Create(item.ProductId());
    if (!stand) {
        // The item was hidden at the start, so each branch has to bring it back; the buying branch
        // does so when the exchange answers.
        item.ReturnToShelf();
    } else if (stand->isPurchased && stand->isEquipped) {
        services_.unequipWearable->Execute(wearable.Type());
        item.ReturnToShelf();
    } else if (stand->isPurchased) {
        services_.equipWearable->Execute(wearable);
        view_.PutOn();
        item.ReturnToShelf();
    } else if (!stand->HasProduct()) {
        item.ReturnToShelf();
    } else {
        Buy(item, *stand);
    }
}

void WearableStandPresenter::Buy(IPlayerWearableView& item, const WearableProductStand& stand) {
    // Copied because the answer can arrive after Take has returned and its local stand is gone.
    const auto productId = stand.productId;
    const auto source = view_.Source();
    // The item lives under the stand, and so as long as this presenter.
    services_.exchangeProductAction->Execute(productId, source)
        .Subscribe(
            subscriptions_,
            [this, &item, productId, source](ExchangePurchaseResult result) {
                // The item comes back whatever the result. Only a success goes on to play the
                // sound and put the wearable on, and a lack of coins is announced with the source
                // of the purchase.
                item.ReturnToShelf();
                if (result == ExchangePurchaseResult::NotEnoughCoins) {
                    services_.onNoEnoughCoins->OnNext({source});
                } else if (result == ExchangePurchaseResult::Success) {
                    view_.Bought();
                    // Bought things are put on at once. The refresh after it fetches the stand
                    // again, so that the price gives way to the equip state.
                    services_.equipWearable->Execute(PlayerWearable::Create(item.ProductId()));
                    Refresh(productId);
                }
            },
            [&item](const Error& error) {
                Log::Warning("The wearable's exchange ended unanswered: {}", error.Message());
                item.ReturnToShelf();
            });
}

void WearableStandView::Init(std::string productId) {
    auto& item = playerWearablePurchasablePrefab.Instantiate(headWearableHolder);
    auto view = item.Get<PlayerWearablePurchasableView>();
    // The item reads its button once, in Start, so the stand's button has to be in place before
    // that. A button that the prefab brings is kept.
    if (!view->button) view->button = takeButton;
    view->Init(std::move(productId), wearableScale);
    // Comes last, because the presenter asks for the product id as soon as it receives the item.
    wearable_.Finish(view);
}

// The tag after the number is rich text for an inline sprite: 250 becomes 250<sprite=0>.
void WearableStandView::SetPrice(int price) { priceText->SetText(fmt::format("{}<sprite=0>", price)); }

void WearableStandView::SetEquip() { priceText->SetText(app_services::Translate("shop.equip")); }

void WearableStandView::SetUnequip() { priceText->SetText(app_services::Translate("shop.unequip")); }

void WearableStandView::Bought() { foundation::Play(purchaseAudio); }

void WearableStandView::PutOn() {
    if (equipAudio) equipAudio->Reproduce();
}

void SpawnHat::Start() {
    auto& stand = prefab.Instantiate(GetObject());
    // The stand makes its item only in Init, so without this call it would stay empty.
    stand.Get<WearableStandView>()->Init(productId);
}

}  // namespace velmora::commerce
