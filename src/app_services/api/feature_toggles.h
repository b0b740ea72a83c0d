/*
 * Names the switches that turn features on and off and declares the service that answers for them.
 * A caller passes one of the ids to the free IsFeatureEnabled, or fetches the service from the
 * provider and asks it directly. The answer comes from the remote value first, then the built-in
 * default, then false, so an id that neither source knows reads as off without an error.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace velmora::app_services {

/// Switches whole features on or off for a player without a new build.
class IFeatureToggleService {
public:
    virtual ~IFeatureToggleService() = default;

    /// The remote value, else the built-in default, else false. Throws when the remote value is no boolean.
    virtual bool IsFeatureEnabled(std::string_view featureId) const = 0;
};

// The text is the lookup key. A constant can be renamed freely, but a changed text asks for
// another toggle, which reads as false until a remote value or a default exists under it.
struct FeatureTogglesIds {
    // The constant's name differs from its text, "is_multi_language_enabled".
    static constexpr auto SupportsMultiLanguage = "is_multi_language_enabled";
    static constexpr auto CrossPromoEnabled = "is_cross_promo_enabled";
    static constexpr auto IsShopEnabled = "is_shop_enabled";
    static constexpr auto IsSentrovaEnabled = "is_sentrova_enabled";
    static constexpr auto IsIntimidationPackEnabled = "is_intimidation_pack_enabled";
    static constexpr auto IsMultiplayerEnabled = "is_multiplayer_enabled";
    static constexpr auto IsSkinsEnabled = "is_skins_enabled";
    // Separate from IsSentrovaEnabled: nothing here makes one depend on the other, so code that
    // needs both on has to ask for both.
    static constexpr auto IsSentrovaSpecialOfferEnabled = "is_sentrova_special_offer_enabled";
    static constexpr auto IsTuskarooGauntletEnabled = "is_tuskaroo_gauntlet_enabled";
    static constexpr auto IsZombieApocalypseEnabled = "is_zombie_apocalypse_enabled";
    static constexpr auto IsBingoEnabled = "is_bingo_enabled";
    // Bingo, multiplayer and this id are three separate lookups; a false for one does not change
    // the answers for the others.
    static constexpr auto IsBingoMultiplayerEnabled = "is_bingo_multiplayer_enabled";
    // Works the other way round from the "enabled" ids: true blocks, and the fallback false leaves
    // the popup unblocked.
    static constexpr auto IsMultiplayerPopupBlocked = "is_multiplayer_popup_blocked";
    // "ingame" is one word in the text.
    static constexpr auto IsMultiplayerInGameShopEnabled = "is_multiplayer_ingame_shop_enabled";
    static constexpr auto IsMuteBoardEnabled = "is_muteboard_enabled";
    static constexpr auto IsSabotagesEnabled = "is_sabotages_enabled";
    static constexpr auto IsStvMultiplayerEnabled = "is_stv_multiplayer_enabled";
    static constexpr auto IsZombieMultiplayerEnabled = "is_zombie_multiplayer_enabled";
    static constexpr auto IsVampireAvatarEnabled = "is_vampire_avatar_enabled";
    static constexpr auto IsWerewolfAvatarEnabled = "is_werewolf_avatar_enabled";
    static constexpr auto IsZombieAvatarEnabled = "is_zombie_avatar_enabled";
    static constexpr auto IsHalloweenPackEnabled = "is_halloween_pack_enabled";
    static constexpr auto IsMirrorInLobbyEnabled = "is_mirror_in_lobby_enabled";
    // Has no "enabled" in its text, but is read as a boolean like the rest.
    static constexpr auto IsMultiplayerMainMode = "is_multiplayer_main_mode";
    static constexpr auto IsWardrobesEnabled = "is_wardrobes_enabled";
    static constexpr auto IsSoftCurrencyEnabled = "is_soft_currency_enabled";
    // The text has no "is_" in front, unlike the constant.
    static constexpr auto IsProgressionWaveEnabled = "progression_wave_enabled";
    static constexpr auto IsCoinPaymentEnabled = "is_coin_payment_enabled";
    // The text ends in "enable", not "enabled", and is looked up exactly so.
    static constexpr auto IsWardrobeGameplayEnabled = "is_wardrobe_gameplay_enable";
    static constexpr auto IsAppTrackingTransparencyEnable = "is_app_tracking_transparency_enable";
    // A toggle of its own beside the one above. The service does not combine the two, so the
    // caller decides how they work together.
    static constexpr auto IsAppTrackingTransparencyEnableSinceIos14 = "is_app_tracking_transparency_enable_since_ios14";
    // Here the constant ends in "Enable" but the text in "enabled".
    static constexpr auto IsInventoryEnable = "is_inventory_enabled";

    // Lists every id above, for code that has to walk through them all. The size and the element
    // type are deduced, so a new entry needs no count, but a new id must be added here by hand or
    // such code will miss it. The elements are plain character pointers: compare them as
    // string_view, since == on two of them compares addresses. The array stands after the ids
    // because its initializer can use only members already declared.
    static constexpr std::array AllToggles{SupportsMultiLanguage,
                                           CrossPromoEnabled,
                                           IsShopEnabled,
                                           IsSentrovaEnabled,
                                           IsIntimidationPackEnabled,
                                           IsMultiplayerEnabled,
                                           IsSkinsEnabled,
                                           IsSentrovaSpecialOfferEnabled,
                                           IsTuskarooGauntletEnabled,
                                           IsZombieApocalypseEnabled,
                                           IsBingoEnabled,
                                           IsBingoMultiplayerEnabled,
                                           IsMultiplayerPopupBlocked,
                                           IsMultiplayerInGameShopEnabled,
                                           IsMuteBoardEnabled,
                                           IsSabotagesEnabled,
                                           IsStvMultiplayerEnabled,
                                           IsZombieMultiplayerEnabled,
                                           IsVampireAvatarEnabled,
                                           IsWerewolfAvatarEnabled,
                                           IsZombieAvatarEnabled,
                                           IsHalloweenPackEnabled,
                                           IsMirrorInLobbyEnabled,
                                           IsMultiplayerMainMode,
                                           IsWardrobesEnabled,
                                           IsSoftCurrencyEnabled,
                                           IsProgressionWaveEnabled,
                                           IsCoinPaymentEnabled,
                                           IsWardrobeGameplayEnabled,
                                           IsAppTrackingTransparencyEnable,
                                           IsAppTrackingTransparencyEnableSinceIos14,
                                           IsInventoryEnable};
};

struct FeatureTogglesProvider {
    // The caller shares ownership, so the service stays alive while the pointer is held.
    static std::shared_ptr<IFeatureToggleService> GetFeatureTogglesService();
};

/// Asks the shared toggle service.
bool IsFeatureEnabled(std::string_view featureId);

}  // namespace velmora::app_services
