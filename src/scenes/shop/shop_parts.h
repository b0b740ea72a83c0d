#pragma once

#include "commerce/expansions/expansion_enabler.h"
#include "engine/assets/assets.h"
#include "foundation/audio/localized_audio.h"
#include "scenes/kit/kit.h"

namespace velmora::mobile {
class MobileShopView;
}

namespace velmora::scenes {

/// An expansion as the game shows it: its name, its icon, and what stands for it on a stand.
struct Expansion {
    const char* productId;
    const char* key;
    const char* icon;
    const char* model;
    float modelScale = 1;
};

/// The expansions that the lobby's stands and the shops offer, in the order they are offered.
const std::array<Expansion, 4>& Expansions();
/// In a row: a buy button while the player lacks the expansion, then a way to play it or a note that it is his. A row
/// that is made anew when the expansion is obtained rings with a sound that outlives it.
void AddSaleOrUse(ui::Layout& row, const Expansion& expansion, const std::string& source,
                  Ref<foundation::ILocalizedAudio> purchaseSound = {});
/// The way to buy the expansion while the player lacks it. What the owner may use it for is for the caller to add
/// to the enabler it returns.
commerce::ExpansionEnabler& AddSale(ui::Layout& row, const Expansion& expansion, const std::string& source,
                                    Ref<foundation::ILocalizedAudio> purchaseSound = {});

/// Where the device's store asks before it gives. It stands under the start-up runner, over every scene.
void AddStoreSheet(Object& services);
/// An expansion's card for the shops and the carousels: large with its buy button, or small. The card is made anew
/// when the expansion is obtained, so its purchase sound stands on an object that outlives it.
ObjectTemplate ExpansionCard(const Expansion& expansion, bool highlighted, std::string source,
                             Ref<foundation::ILocalizedAudio> purchaseSound);
/// The popup that a purchase without coins enough opens, with a coin pack on offer.
void AddNoEnoughCoinsPopup(Object& scene);
/// The player's coins in a pill, and the shower of coins that flies into it when he earns some. An upright one
/// shows the coin over the amount, to stand in a narrow column.
ui::Layout& AddCoinCounter(kit::Parent parent, bool upright = false);
/// The shop screen, which lists the expansions, with the note that cheers each one obtained. It starts hidden.
mobile::MobileShopView& AddShopScreen(Object& scene);

}  // namespace velmora::scenes
