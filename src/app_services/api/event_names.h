/*
 * Holds compile-time text only, grouped by the area that an event belongs to. The names carry no
 * category prefix; that is added when the event is tagged with an EventCategory. The text is what
 * the services and the tag rules see, so changing it starts a new event, while renaming a constant
 * changes nothing outside the code.
 */
#pragma once

// The names of analytics events, by category, and of user properties.

namespace velmora::app_services {

// With the Connection category, JoinRoom goes out as "con_join_room".
struct ConnectionEvents {
    static constexpr auto JoinRoom = "join_room";
    static constexpr auto Disconnection = "disconnection";
    static constexpr auto Reconnection = "reconnection";
    // The constant and its text differ, so search the analytics data for "finish_loading_match".
    static constexpr auto MatchLoaded = "finish_loading_match";
    static constexpr auto FailedJoiningPrivateStartedMatch = "failed_joining_private_started_match";
    static constexpr auto FailedJoiningPrivateMatchWrongCode = "failed_joining_private_match_wrong_code";
    static constexpr auto LocalUserJoined = "local_user_joined";
};

// BuyItemButton and BuyItemStart here and BuyItem in EconomyEvents are three separate events.
struct ConversionEvents {
    static constexpr auto OpenCrossPromoPDP = "open_cross_promo_pdp";
    static constexpr auto BuyItemButton = "buy_item_button";
    static constexpr auto RejectSentrovaSpecialOffer = "reject_sentrova_special_offer";
    static constexpr auto RejectPremiumToolsSpecialOffer = "reject_premium_tools_special_offer";
    static constexpr auto RejectComboPackSpecialOffer = "reject_combo_pack_special_offer";
    static constexpr auto BuyItemStart = "buy_item_start";
};

// Accept and reject lists compare the whole key, prefix included: "ecn_buy_item" in a list matches
// neither "buy_item" nor "cnv_buy_item_start".
struct EconomyEvents {
    static constexpr auto AddTickets = "add_tickets";
    static constexpr auto BuyItem = "buy_item";
    static constexpr auto ExchangeItem = "exchange_item";
    static constexpr auto ClaimFreeShields = "claim_free_shields";
    static constexpr auto OutOfShields = "out_of_shields";
    static constexpr auto LoseShield = "lose_shield";
    static constexpr auto CoinsSpent = "coins_spent";
    static constexpr auto CoinsEarned = "coins_earned";
    static constexpr auto CoinsNotEarned = "coins_not_earned";
};

// The grab events and the popup events have separate names, so each can be counted or filtered
// without looking at properties.
struct GameplayEvents {
    static constexpr auto ChangeLanguage = "change_language";
    static constexpr auto GrabTuskarooGauntlet = "grab_tuskaroo_gauntlet";
    static constexpr auto OpenTuskarooGauntletPopup = "open_tuskaroo_gauntlet_popup";
    static constexpr auto GrabMirrowackBat = "grab_mirrowack_bat";
    static constexpr auto OpenMirrowackBatPopup = "open_mirrowack_bat_popup";
    static constexpr auto LoginAttempt = "login_attempt";
};

struct NavigationEvents {
    static constexpr auto ViewLoading = "view_loading";
    static constexpr auto ViewPreload = "view_preload";
    static constexpr auto ViewMain = "view_main";
    static constexpr auto ViewLobby = "view_lobby";
    static constexpr auto ViewLobbySentrova = "view_lobby_sentrova";
    static constexpr auto ViewGameplaySentrova = "view_gameplay_sentrova";
    static constexpr auto ViewMultiplayer = "view_multiplayer";
    static constexpr auto ViewSentrovaSpecialOffer = "view_sentrova_special_offer";
    static constexpr auto ViewPremiumToolsSpecialOffer = "view_premium_tools_special_offer";
    static constexpr auto ViewComboPackSpecialOffer = "view_combo_pack_special_offer";
    // A name of its own, so a rule or a count for "view_lobby" does not cover it.
    static constexpr auto ViewLobbyV2 = "view_lobby_v2";
};

struct TechnicalEvents {
    // "velmora_" is part of the name; with the Technical category the key is
    // "tec_velmora_push_install".
    static constexpr auto PushInstall = "velmora_push_install";
    static constexpr auto Crash = "crash";
    static constexpr auto FPS = "fps";
    // An event name, not the Error category: under Technical it gives "tec_error".
    static constexpr auto Error = "error";
    static constexpr auto LeaderboardError = "leaderboard_error";
    static constexpr auto InternetError = "internet_error";
    static constexpr auto LowMemory = "low_memory";
    static constexpr auto MemoryClean = "memory_clean";
};

// Keys of the user, not of events, so they take no category prefix. Language is "app_language"
// here, a different property from "language_app" in UserPropertyKeys.
struct UserProperties {
    static constexpr auto Language = "app_language";
    static constexpr auto Vip = "is_vip";
    static constexpr auto MicrophoneStatus = "microphone_status";
    // Stored as "total_score", although the constant speaks of the current score.
    static constexpr auto CurrentScore = "total_score";
};

}  // namespace velmora::app_services
