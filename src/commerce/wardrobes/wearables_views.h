#pragma once

#include <deque>
#include <functional>
#include <map>

#include "commerce/api/player_avatars.h"
#include "commerce/api/wardrobes.h"
#include "commerce/shop/shop.h"
#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/interaction/haptics.h"
#include "engine/interaction/material_instance_helper.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::commerce {

/// The mesh of a wearable, by its id: content/wardrobe.json. Also an asset under that id.
struct PlayerWearableConfig {
    PlayerWearableType type = PlayerWearableType::Empty;
    std::string model;
    int coinsPrice = 0;

    /// Empty for a wearable that the catalogue lacks.
    static std::optional<PlayerWearableConfig> Find(const std::string& id);
    MeshPtr Mesh() const;
    /// Serves every configuration as an asset, for those that load it.
    static void RegisterAssets();
};

/// Holds one worn thing on a body. Its renderer shares the body's skeleton.
class EmptyWearableView final : public Component {
public:
    Ref<SkinnedMeshRenderer> meshFilter;
};

/// The slots of a body that can be dressed: things on the head, and a top and trousers in place of its own.
class WearablesComponent final : public Component {
public:
    ObjectTemplate emptyWearablePrefab;
    Ref<Object> headAttachments;
    Ref<SkinnedMeshRenderer> torsoMeshRenderer;
    MeshPtr torsoDefaultMesh;
    Ref<SkinnedMeshRenderer> pantsMeshRenderer;
    MeshPtr pantsDefaultMesh;

    void Equip(const PlayerWearable& wearable);
    void Unequip(PlayerWearableType type);
    void ClearWearables();
    void SetLayer(int layer);
    /// What each slot shows now.
    std::vector<PlayerWearable> Worn() const;

private:
    void OnDestroyed() override;

    std::map<PlayerWearableType, Ref<Object>> wearables_;
    std::map<PlayerWearableType, PlayerWearable> worn_;
    std::optional<int> layer_;
};

class IPlayerAvatarWearablesView {
public:
    virtual ~IPlayerAvatarWearablesView() = default;

    virtual void Equip(const PlayerWearable& wearable) = 0;
    virtual void UnequipSlot(PlayerWearableType type) = 0;
};

/// Dresses a view from the wardrobe, follows its changes, and empties the wardrobe for an avatar that cannot wear it.
class PlayerAvatarWearablesPresenter {
public:
    explicit PlayerAvatarWearablesPresenter(IPlayerAvatarWearablesView& view);

    void Dispose() { subscriptions_.Dispose(); }

private:
    static void TrackWorn();

    CompositeDisposable subscriptions_;
};

class LocalPlayerAvatarView;

/// Puts the player's wearables on his body in the lobby, whichever body it is at the time.
class PlayerAvatarWearablesView final : public Component, public IPlayerAvatarWearablesView {
public:
    Ref<LocalPlayerAvatarView> localPlayerAvatarView;
    /// Chosen for him when he puts something on while his avatar cannot wear it.
    PlayerAvatarPtr wearablesSupportedPlayerAvatar;

    void Equip(const PlayerWearable& wearable) override;
    void UnequipSlot(PlayerWearableType type) override;
    void ClearLoadedWearables();

private:
    void Start() override;
    void OnDestroyed() override;
    void OnBodyLoaded(Object& body);

    std::unique_ptr<PlayerAvatarWearablesPresenter> presenter_;
    Ref<WearablesComponent> wearables_;
    bool currentAvatarSupportsWearables_ = false;
    std::deque<PlayerWearable> pending_;
};

class IPlayerWearableView {
public:
    virtual ~IPlayerWearableView() = default;

    virtual Observable<Unit> OnTaken() const = 0;
    virtual std::string ProductId() const = 0;
    virtual void ReturnToShelf() = 0;
    virtual void Hide() = 0;
};

/// The wearable on a shelf. A hand takes it by pulling it away from its place, against a growing buzz as it swells,
/// and a finger by a tap; either way it always comes back. Its look arrives with its configuration.
class PlayerWearablePurchasableView final : public Component, public IPlayerWearableView {
public:
    /// How far from its place it must be pulled to count as taken.
    static constexpr float PullDistance = 0.4f;
    static constexpr Seconds PulseDuration = 100ms;

    // Each optional. The renderer is what vanishes and comes back; the mesh goes to the other three.
    Ref<Renderer> renderer;
    Ref<MeshRenderer> meshFilter;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<MeshCollider> meshCollider;
    /// Fitted round the wearable.
    Ref<BoxCollider> boxCollider;
    /// What the finger taps to take it. A stand may give its own.
    Ref<ui::Button> button;
    Ref<GrabInteractable> grabInteractable;
    /// Outlines it while a hand is over it, once its mesh is in.
    Ref<MaterialInstanceHelper> materialInstanceHelper;
    /// Shown when it vanishes and comes back.
    ObjectTemplate poofParticlePrefab;

    void Init(std::string productId, float scale);

    Observable<Unit> OnTaken() const override { return taken_; }
    std::string ProductId() const override { return productId_; }
    void ReturnToShelf() override;
    void Hide() override;

private:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override { grabbing_.Clear(); }
    void Update() override;
    void OnDestroyed() override;
    void OnConfigLoaded();
    void Poof();
    void BackToShelf();

    std::string productId_;
    Subject<Unit> taken_;
    Pose shelfPose_;
    float shelfScale_ = 1;
    bool isHeld_ = false;
    /// Those of the hand that holds it, if it has any.
    Ref<Haptics> haptics_;
    CompositeDisposable grabbing_;
    AssetHandle<PlayerWearableConfig> configHandle_;
    std::shared_ptr<PlayerWearableConfig> config_;
};

class IWearableStandView {
public:
    virtual ~IWearableStandView() = default;

    virtual Observable<Ref<PlayerWearablePurchasableView>> GetWearable() const = 0;
    virtual const std::optional<WearableProductStand>& ProductStand() const = 0;
    virtual void ProductStand(WearableProductStand stand) = 0;
    virtual std::string Source() const = 0;
    virtual void SetPrice(int price) = 0;
    virtual void SetEquip() = 0;
    virtual void SetUnequip() = 0;
    /// The player has just paid for the wearable, which he then wears.
    virtual void Bought() = 0;
    /// The player has put on a wearable that was already his.
    virtual void PutOn() = 0;
};

/// Sells a wearable for coins, puts it on, or takes it off, by what the player has.
class WearableStandPresenter {
public:
    /// What the stand works with; each one left unset is the one the whole game shares.
    struct Services {
        std::shared_ptr<IGetWearableProductStand> getWearableProductStand;
        std::shared_ptr<IEquipWearable> equipWearable;
        std::shared_ptr<IUnequipWearable> unequipWearable;
        std::shared_ptr<IExchangeProductAction> exchangeProductAction;
        std::optional<Subject<ClearEquippedWearablesEvent>> onClearWearables;
        std::optional<Subject<EquipWearableEvent>> onEquipWearable;
        std::optional<Subject<UnequipWearableEvent>> onUnequipWearable;
        std::optional<Subject<NoEnoughCoinsEvent>> onNoEnoughCoins;
    };

    static std::unique_ptr<WearableStandPresenter> With(IWearableStandView& view, Services services = {});

    void Dispose() { subscriptions_.Dispose(); }

private:
    WearableStandPresenter(IWearableStandView& view, Services services);

    void Refresh(const std::string& productId);
    void Show(const WearableProductStand& stand);
    void Take(IPlayerWearableView& item);
    void Buy(IPlayerWearableView& item, const WearableProductStand& stand);

    IWearableStandView& view_;
    Services services_;
    CompositeDisposable subscriptions_;
};

/// A shelf place with one wearable and the label under it: its price, "Equip" or "Unequip".
class WearableStandView final : public Component, public IWearableStandView {
public:
    Ref<ui::Text> priceText;
    /// The shelf item takes this for its own when it has none.
    Ref<ui::Button> takeButton;
    Ref<Object> headWearableHolder;
    ObjectTemplate playerWearablePurchasablePrefab;
    std::string source = "Shop";
    float wearableScale = 0.3f;
    /// Either may be empty.
    Ref<foundation::ILocalizedAudio> purchaseAudio;
    Ref<foundation::ILocalizedAudio> equipAudio;

    void Init(std::string productId);

    Observable<Ref<PlayerWearablePurchasableView>> GetWearable() const override { return wearable_; }
    const std::optional<WearableProductStand>& ProductStand() const override { return stand_; }
    void ProductStand(WearableProductStand stand) override { stand_ = std::move(stand); }
    std::string Source() const override { return source; }
    void SetPrice(int price) override;
    void SetEquip() override;
    void SetUnequip() override;
    void Bought() override;
    void PutOn() override;

private:
    void OnCreated() override { presenter_ = WearableStandPresenter::With(*this); }
    void OnDestroyed() override { presenter_->Dispose(); }

    std::unique_ptr<WearableStandPresenter> presenter_;
    AsyncSubject<Ref<PlayerWearablePurchasableView>> wearable_;
    std::optional<WearableProductStand> stand_;
};

/// Puts a stand for one wearable under its object when it starts.
class SpawnHat final : public Component {
public:
    ObjectTemplate prefab;
    std::string productId = "wear_hat_0001";

private:
    void Start() override;
};

}  // namespace velmora::commerce
