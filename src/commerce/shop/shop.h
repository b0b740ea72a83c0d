#pragma once

#include <array>

#include "backend/purchases/purchase_service.h"
#include "commerce/api/expansions.h"

namespace velmora::commerce {

struct ProductsConstants : ProductIds {
    static constexpr auto CoinsLarge = "com.velmora.vantrelsecurity.coins_pack_large";

    static constexpr std::array AllProducts{PremiumTools,
                                            PremiumToolsSpecialOffer,
                                            Sentrova,
                                            SentrovaSpecialOffer,
                                            ComboPackSpecialOffer,
                                            ZombieApocalypse,
                                            VampireAvatar,
                                            WerewolfAvatar,
                                            ZombieAvatar,
                                            HalloweenPack,
                                            CoinsLarge};
};

enum class PurchaseType { InAppPurchase = 0, Exchange = 1 };
enum class ExchangePurchaseResult { Success = 0, Fail = 1, NotEnoughCoins = 2 };

/// Opens the popup that offers more coins.
struct NoEnoughCoinsEvent {
    std::string source;
};

/// The catalogue. Each list is emitted once, at once, and is empty until the shop is initialised.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    virtual Observable<std::vector<backend::IAPProduct>> GetIAPProducts() const = 0;
    virtual Observable<std::vector<backend::ExchangeProduct>> GetExchangeProducts() const = 0;
    virtual Observable<backend::ExchangeResult> Exchange(const std::string& userId, const std::string& barCode) = 0;

    // Both complete with no value when the catalogue has no such product.
    Observable<backend::IAPProduct> FindIAPProduct(std::string productId) const;
    Observable<backend::ExchangeProduct> FindExchangeProduct(std::string productId) const;
};

/// A store product's price as the player reads it: the store's own text, or "Free" in his language when the store
/// gives the product away.
std::string ShownPrice(const backend::IAPProduct& product);

/// Buys a product for coins.
class IExchangeProductAction {
public:
    virtual ~IExchangeProductAction() = default;

    /// Never fails. Emits once, after the resources have been synchronised again.
    virtual Observable<ExchangePurchaseResult> Execute(std::string productId, std::string source) = 0;
};

class IGetExchangeProductPrice {
public:
    virtual ~IGetExchangeProductPrice() = default;

    /// 0 for a product that the catalogue lacks.
    virtual Observable<int> Execute(std::string productId) const = 0;
};

/// The products that remote configuration assigns to the player's display name. They are only reported.
class GetRemoteForcedProduct {
public:
    Observable<std::vector<std::string>> Execute() const;
};

struct ShopProvider {
    static std::shared_ptr<IPurchaseService> GetPurchaseService();
    /// Turns true once the catalogue is in place, and never back.
    static ReactiveProperty<bool> IsShopInitialized();
    /// The flag's first true value: what readers of the catalogue wait for.
    static Observable<Unit> WhenInitialized();
    static std::shared_ptr<IExchangeProductAction> ExchangeProductAction();
    static std::shared_ptr<IGetExchangeProductPrice> GetExchangeProductPrice();
    static std::shared_ptr<commerce::GetRemoteForcedProduct> GetRemoteForcedProduct();
    static Subject<NoEnoughCoinsEvent> OnNoEnoughCoins();
};

}  // namespace velmora::commerce
