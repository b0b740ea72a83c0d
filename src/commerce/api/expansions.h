#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reactive/subject.h"

namespace velmora::commerce {

/// The store products that add content to the game, and the offers that bundle them.
struct ProductIds {
    static constexpr auto Sentrova = "com.velmora.vantrelsecurity.sentrova";
    static constexpr auto PremiumTools = "com.velmora.vantrelsecurity.premiumtools";
    static constexpr auto ZombieApocalypse = "com.velmora.vantrelsecurity.zombieapocalypse";
    static constexpr auto VampireAvatar = "com.velmora.vantrelsecurity.vampireavatar";
    static constexpr auto WerewolfAvatar = "com.velmora.vantrelsecurity.werewolfavatar";
    static constexpr auto ZombieAvatar = "com.velmora.vantrelsecurity.zombieavatar";
    static constexpr auto HalloweenPack = "com.velmora.vantrelsecurity.halloweenpack";
    static constexpr auto SentrovaSpecialOffer = "com.velmora.vantrelsecurity.sentrovaspecialoffer";
    static constexpr auto PremiumToolsSpecialOffer = "com.velmora.vantrelsecurity.premiumtoolsspecialoffer";
    static constexpr auto ComboPackSpecialOffer = "com.velmora.vantrelsecurity.combopackspecialoffer";
};

/// The player has just obtained an expansion. An offer announces each one it contains.
struct ExpansionPurchased {
    std::string productId;
};

class IIsExpansionEnabled {
public:
    virtual ~IIsExpansionEnabled() = default;

    /// False for a product without a feature toggle.
    virtual bool Execute(std::string_view productId) const = 0;
};

class IPurchaseExpansion {
public:
    virtual ~IPurchaseExpansion() = default;

    /// Emits once the product is obtained. A cancelled purchase completes with no value.
    virtual Observable<Unit> Execute(std::string productId, std::string source) = 0;
};

class IGameExpansionCarrouselView;
class GameExpansionCarrouselPresenter;

struct GameExpansionsProvider {
    static std::shared_ptr<IIsExpansionEnabled> IsExpansionEnabled();
    static std::shared_ptr<IPurchaseExpansion> PurchaseExpansion();
    static Subject<ExpansionPurchased> OnExpansionPurchased();
    /// A new one for each carousel.
    static std::unique_ptr<GameExpansionCarrouselPresenter> CarrouselPresenter(IGameExpansionCarrouselView& view);
};

}  // namespace velmora::commerce
