/*
 * Declares typed access to remote values and the ids they are stored under. A caller picks an id,
 * takes the service from the provider and calls the getter that fits the value's type. The id does
 * not carry its type, so each reader must know which getter belongs to it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace velmora::app_services {

/// Named values that the back-end chooses for this player. An absent key reads as empty or zero; a malformed value
/// throws.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    virtual std::string GetConfig(std::string_view remoteConfigId) const = 0;
    // An absent key and a real 0 look the same here, so a caller that needs a default must handle
    // 0 itself.
    virtual int GetIntConfig(std::string_view remoteConfigId) const = 0;
    /// Takes a decimal comma as well as a decimal point.
    virtual float GetFloatConfig(std::string_view remoteConfigId) const = 0;
    // An empty optional tells an absent key from a value that is there.
    virtual std::optional<Json> GetJsonConfig(std::string_view remoteConfigId) const = 0;
};

struct RemoteConfigIds {
    static constexpr auto LobbyRightButtonText = "lobby_right_button_text";
    static constexpr auto LobbyRightButtonLink = "lobby_right_button_link";
    // The "Id" ending belongs to the constant only, not to the text.
    static constexpr auto RateUsButtonTextId = "rate_us_button_text";
    static constexpr auto CrossPromoConfiguration = "cross_promo_configuration";
    static constexpr auto MultiplayerTimerTotalRound = "multiplayer_timer_total_round";
    static constexpr auto MultiplayerTimerToStartRound = "multiplayer_timer_to_start_round";
    static constexpr auto MultiplayerTimerGateClosed = "multiplayer_timer_gate_closed";
    static constexpr auto ReplicaTransformTickUpdate = "replica_transform_tick_update";
    // As a fraction this fits GetFloatConfig, where "0,5" and "0.5" both read as 0.5.
    static constexpr auto ScoreToCoinRatioId = "end_wave_score_to_coin_ratio";
    static constexpr auto BingoCompleteCoinsQuantity = "bingo_complete_coins_quantity";
    static constexpr auto BingoMarkCoinsQuantity = "bingo_mark_coins_quantity";
    static constexpr auto ProgressionWaveValues = "progression_wave_values";
};

struct RemoteConfigProvider {
    static std::shared_ptr<IRemoteConfigService> GetRemoteConfigService();
};

}  // namespace velmora::app_services
