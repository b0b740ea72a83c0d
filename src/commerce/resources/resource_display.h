#pragma once

#include "commerce/api/user_resources.h"
#include "engine/assets/assets.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "foundation/audio/localized_audio.h"

namespace velmora::commerce {

class IUserResourceDisplay {
public:
    virtual ~IUserResourceDisplay() = default;

    virtual void DisplayAmount(int amount) = 0;
};

/// Keeps a display showing the amount of one resource while it is enabled: at once, after each increase of that
/// resource, and after each synchronisation.
class UserResourcePresenter {
public:
    UserResourcePresenter(IUserResourceDisplay& view, std::string resourceId,
                          std::shared_ptr<IUserResourceService> service,
                          Observable<UserResourceIncreaseEvent> increases,
                          Observable<SynchronizedResourcesEvent> synchronizations);
    static std::unique_ptr<UserResourcePresenter> With(IUserResourceDisplay& view, std::string resourceId);

    void OnEnabled();
    void OnDisable() { subscriptions_.Clear(); }
    void Dispose() { subscriptions_.Clear(); }

private:
    IUserResourceDisplay& view_;
    std::string resourceId_;
    std::shared_ptr<IUserResourceService> service_;
    Observable<UserResourceIncreaseEvent> increases_;
    Observable<SynchronizedResourcesEvent> synchronizations_;
    CompositeDisposable subscriptions_;
};

/// The player's amount of a resource, as a counter with the coin.
class UserResourceDisplay final : public Component, public IUserResourceDisplay {
public:
    std::string resourceId = UserResourceConstants::Coins;
    Ref<ui::Text> text;
    std::string normalFormat = "<sprite=0> {0}";
    /// At the soft limit, earned coins stop coming.
    std::string limitFormat = "<sprite=0> {0}\n<color=#E5484D>MAX</color>";

    void DisplayAmount(int amount) override;

private:
    void OnCreated() override { presenter_ = UserResourcePresenter::With(*this, resourceId); }
    void OnEnabled() override { presenter_->OnEnabled(); }
    void OnDisabled() override { presenter_->OnDisable(); }
    void OnDestroyed() override { presenter_->Dispose(); }

    std::unique_ptr<UserResourcePresenter> presenter_;
};

/// A shower of coins: a short total, then coins that scatter around the object and fly in an arc to the target.
/// The coins are its children, so that it works on a screen canvas as well as in the world.
class FlyingObjectAnimation final : public Component {
public:
    Ref<Object> target;
    ObjectTemplate coinPrefab;
    std::pair<float, float> delayBetweenCoins{0, 0.1f};
    int unlimitedQuantity = 20;
    int maxSurplusQuantity = 30;
    Ref<ui::Group> totalContent;
    Ref<ui::Text> totalAmount;
    float showTotalDuration = 1;
    float scatterRadius = 0.55f;
    float scatterDuration = 0.5f;
    float flyDuration = 0.6f;
    std::pair<float, float> flyArcHeight{0.5f, 0.8f};
    /// As a shower begins; may be empty.
    Ref<foundation::LocalizedAudioResource> onShowerStart;
    Ref<foundation::LocalizedAudioResource> onReachTarget;

    void Play(int amount);
    /// How many coins a shower for this amount spawns: one each up to a point, then ever fewer, up to a bound.
    int Quantity(int amount) const;

private:
    struct Shower {
        int amount;
        int coinsLeft;
        float totalTime = 0;
        float untilNextCoin = 0;
    };
    struct Coin {
        Ref<Object> object;
        Vec3 from;
        Vec3 to;
        float time = 0;
        bool flying = false;
        float arcHeight = 0;
    };

    void OnCreated() override;
    void Update() override;
    void UpdateShower(Shower& shower, float delta);
    void UpdateCoin(Coin& coin, float delta);
    /// Where the target stands, in the space that the coins move in.
    Vec3 TargetPoint() const;

    std::vector<Shower> showers_;
    std::vector<Coin> coins_;
};

/// Answers each increase of a resource with a shower of coins, a moment later.
class ResourceIncreaseAnimation final : public Component {
public:
    std::string resourceId = UserResourceConstants::Coins;
    /// Empty for any source.
    std::string source;
    Seconds delay = 1500ms;
    Ref<FlyingObjectAnimation> animation;

private:
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override { subscription_.Clear(); }
    void Subscribe();

    bool started_ = false;
    CompositeDisposable subscription_;
};

}  // namespace velmora::commerce
