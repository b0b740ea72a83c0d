/*
 * Keeps what the player wears, one item per slot type, and tells the rest of the program when it
 * changes. The small action objects write to the repository and then raise the matching shared
 * event, so listeners that read the repository again see the new state. The repository is a memory
 * cache over the preference store. A product stand joins catalogue, user resources and repository
 * into what a shop needs to show, and product ids are translated to and from wearables by
 * PlayerWearable.
 */
#include <charconv>
#include <map>

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "commerce/api/user_resources.h"
#include "commerce/api/wardrobes.h"
#include "commerce/shop/shop.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "foundation/locator/provider.h"
#include "foundation/utils/player_prefs.h"

namespace velmora::commerce {
namespace {

constexpr auto WearablePrefixKey = "PlayersWearablesRepository.";

// The enum's name is part of the stored key: Hat gives PlayersWearablesRepository.Hat. Renaming a
// type would leave earlier choices under a key that is no longer read.
std::string KeyOf(PlayerWearableType type) { return std::string(WearablePrefixKey) + std::string(EnumName(type)); }

std::vector<PlayerWearableType> AllTypes() {
    std::vector<PlayerWearableType> types;
    for (int i = 0; i < WearableSlotCount; ++i) types.push_back(PlayerWearableType(i));
    return types;
}

/// Each slot under a key of its own in the preference store.
class PlayerPrefsWearablesRepository final : public IPlayerWearablesRepository {
public:
    std::vector<PlayerWearable> GetAll() const override {
        std::vector<PlayerWearable> worn;
        for (const auto type : AllTypes()) {
            if (const auto wearable = Get(type); wearable.IsNotEmpty()) worn.push_back(wearable);
        }
        return worn;
    }
    PlayerWearable Get(PlayerWearableType type) const override {
        // A missing key reads as 0, and the result still carries the type asked for. The mask
        // keeps the low 16 bits, so a stored 65537 would read as 1.
        return {std::uint16_t(prefs_->GetInt(KeyOf(type), 0) & 0xFFFF), type};
    }
    void Set(const PlayerWearable& wearable) override {
        prefs_->SetInt(KeyOf(wearable.Type()), wearable.KinetraId());
        prefs_->Save();
    }
    void Clear(PlayerWearableType type) override {
        prefs_->DeleteKey(KeyOf(type));
        prefs_->Save();
    }
    void ClearAll() override {
        // The deletions share the one Save after the loop.
        for (const auto type : AllTypes()) prefs_->DeleteKey(KeyOf(type));
        prefs_->Save();
    }

private:
    std::unique_ptr<foundation::IPlayerPrefs> prefs_ = std::make_unique<foundation::PlayerPrefsWrapper>();
};

/// Reads the store once and writes through.
class CachePlayerWearablesRepository final : public IPlayerWearablesRepository {
public:
    explicit CachePlayerWearablesRepository(std::unique_ptr<IPlayerWearablesRepository> inner)
        : inner_(std::move(inner)) {
        // The constructor is the only place that reads the inner repository. A change made to the
        // preference store by another route is not seen afterwards.
        for (const auto& wearable : inner_->GetAll()) worn_[wearable.Type()] = wearable;
    }

    std::vector<PlayerWearable> GetAll() const override {
        std::vector<PlayerWearable> worn;
        for (const auto& [type, wearable] : worn_) {
            if (wearable.IsNotEmpty()) worn.push_back(wearable);
        }
        return worn;
    }
    PlayerWearable Get(PlayerWearableType type) const override {
        const auto found = worn_.find(type);
        // An empty slot gives a default wearable, whose type need not be the one asked for. Test
        // the result with IsNotEmpty and not by its type.
        return found == worn_.end() ? PlayerWearable() : found->second;
    }
    void Set(const PlayerWearable& wearable) override {
        worn_[wearable.Type()] = wearable;
        inner_->Set(wearable);
    }
    void Clear(PlayerWearableType type) override {
        worn_.erase(type);
        inner_->Clear(type);
    }
    void ClearAll() override {
        worn_.clear();
        inner_->ClearAll();
    }

private:
    std::unique_ptr<IPlayerWearablesRepository> inner_;
    std::map<PlayerWearableType, PlayerWearable> worn_;
};

IPlayerWearablesRepository& Repository() { return *WardrobesProvider::GetPlayerWearablesRepository(); }

struct EquipWearable final : IEquipWearable {
    void Execute(const PlayerWearable& wearable) override {
        // The write has to come before the event: subscribers such as the wearables presenter read
        // the whole set again while they handle it.
        Repository().Set(wearable);
        WardrobesProvider::OnEquipWearable().OnNext({wearable});
    }
};

struct UnequipWearable final : IUnequipWearable {
    void Execute(PlayerWearableType type) override {
        Repository().Clear(type);
        WardrobesProvider::OnUnequipWearable().OnNext({type});
    }
};

struct ClearEquippedWearables final : IClearEquippedWearables {
    void Execute() override {
        Repository().ClearAll();
        WardrobesProvider::OnClearEquippedWearables().OnNext();
    }
};

struct GetCurrentEquippedWearables final : IGetCurrentEquippedWearables {
    std::vector<PlayerWearable> Execute() const override { return Repository().GetAll(); }
};

struct GetWearableProductStand final : IGetWearableProductStand {
    Observable<WearableProductStand> Execute(std::string productId) const override {
        // An unknown product becomes an error through IfEmpty. Catch then reports that or any
        // other error and answers with a default stand, so subscribers get a value in place of the
        // failure.
        return ShopProvider::GetPurchaseService()
            ->FindExchangeProduct(productId)
            .IfEmpty(rx::Throw<backend::ExchangeProduct>(
                backend::ProductNotFoundException("The catalogue has no " + productId)))
            .Select(StandOf)
            .Catch([](const Error& error) {
                using namespace app_services;
                TagEvent(EventCategories::Technical, TechnicalEvents::Error,
                         {{"type", "Exception"},
                          {"message", "GetExchangeProductPrice: " + error.Message()},
                          {"stacktrace", error.ToString()}});
                return rx::Return(WearableProductStand());
            });
    }

    static WearableProductStand StandOf(const backend::ExchangeProduct& product) {
        const auto wearable = PlayerWearable::Create(product.id);
        // Only the first exchange item sets the price: quantities of 250 and 10 show 250, and an
        // empty list shows 0.
        return {.productId = product.id,
                .price = product.exchangeItems.empty() ? 0 : product.exchangeItems.front().quantity,
                // What is bought with coins is kept as a resource of the player.
                .isPurchased = UserResourcesProvider::GetUserResourceService()->GetCurrentAmount(product.id) > 0,
                .isEquipped = Repository().Get(wearable.Type()) == wearable};
    }
};

}  // namespace

// Example: wear_hat_0012 splits into wear, hat and 0012, and becomes number 12 of type Hat. The
// first part is not compared with anything, and parts after the third are ignored. Whatever cannot
// be read gives an empty wearable, not an error.
PlayerWearable PlayerWearable::Create(std::string_view productId) {
    const auto parts = text::Split(productId, '_');
    if (parts.size() < 3) return {};
    const auto type = ParseEnum<PlayerWearableType>(ToEnumString(parts[1]));
    unsigned number = 0;
    const auto& digits = parts[2];
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The end check refuses trailing characters, as in 12a, which from_chars alone would accept as
    // 12. The range check stops 65536 from being cut to 0 by the cast.
    if (!type || error != std::errc() || end != digits.data() + digits.size() || number > 0xFFFF) return {};
    return {std::uint16_t(number), *type};
}

std::string PlayerWearable::ToEnumString(std::string_view text) {
    std::string written(text);
    // The cast matters because toupper is undefined for negative values other than EOF, which a
    // plain char can hold.
    if (!written.empty()) written[0] = char(std::toupper(static_cast<unsigned char>(written[0])));
    return written;
}

std::string PlayerWearable::Id() const {
    // Pads to at least four digits: 12 gives 0012, and 12345 stays as it is. The catalogue
    // compares ids as text, so this form must match its entries.
    return fmt::format("wear_{}_{:04}", text::ToLower(EnumName(type_)), kinetraId_);
}

std::shared_ptr<IPlayerWearablesRepository> WardrobesProvider::GetPlayerWearablesRepository() {
    // Everybody has to share this one instance, since a second cache would keep a map of its own
    // and miss the writes made through the first.
    return Provider::GetOrInstanciate<IPlayerWearablesRepository>(
        [] {
            return std::make_shared<CachePlayerWearablesRepository>(std::make_unique<PlayerPrefsWearablesRepository>());
        },
        "PlayerWearablesProvider.PlayerWearablesRepository");
}

std::shared_ptr<IEquipWearable> WardrobesProvider::EquipWearable() {
    return Provider::Service<IEquipWearable, commerce::EquipWearable>("WardrobesProvider.EquipWearable");
}

std::shared_ptr<IUnequipWearable> WardrobesProvider::UnequipWearable() {
    return Provider::Service<IUnequipWearable, commerce::UnequipWearable>("WardrobesProvider.UnequipWearable");
}

std::shared_ptr<IClearEquippedWearables> WardrobesProvider::ClearEquippedWearables() {
    // A new object for each call is enough here, as the action holds no state.
    return std::make_shared<commerce::ClearEquippedWearables>();
}

std::shared_ptr<IGetCurrentEquippedWearables> WardrobesProvider::GetCurrentEquippedWearables() {
    return Provider::Service<IGetCurrentEquippedWearables, commerce::GetCurrentEquippedWearables>(
        "WardrobesProvider.GetCurrentEquippedWearables");
}

std::shared_ptr<IGetWearableProductStand> WardrobesProvider::GetWearableProductStand() {
    return Provider::Service<IGetWearableProductStand, commerce::GetWearableProductStand>(
        "WardrobesProvider.GetWearableProductStand");
}

// Those who raise the event and those who listen meet through this key, so both must come through
// this method.
Subject<EquipWearableEvent> WardrobesProvider::OnEquipWearable() {
    return Provider::Shared<Subject<EquipWearableEvent>>("WardrobesProvider.OnEquipWearable");
}

Subject<UnequipWearableEvent> WardrobesProvider::OnUnequipWearable() {
    return Provider::Shared<Subject<UnequipWearableEvent>>("WardrobesProvider.OnUnequipWearable");
}

Subject<ClearEquippedWearablesEvent> WardrobesProvider::OnClearEquippedWearables() {
    return Provider::Shared<Subject<ClearEquippedWearablesEvent>>("WardrobesProvider.OnClearEquippedWearables");
}

}  // namespace velmora::commerce
