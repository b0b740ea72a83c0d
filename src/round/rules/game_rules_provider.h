/*
 * Gives callers shared access to the round's rule services through the locator.
 */
#pragma once

#include <memory>

#include "foundation/locator/provider.h"
#include "round/music/music_controller.h"
#include "round/rules/end_wave.h"

namespace velmora::round {

struct GameRulesProvider {
    // Inside this struct the method's name hides the class of the same name, so the type has to be
    // written with round::.
    static std::shared_ptr<round::EndWaveAction> EndWaveAction() { return Provider::Service<round::EndWaveAction>(); }
    static std::shared_ptr<round::WaveCurrencyRewardService> WaveCurrencyRewardService() {
        // Looked up by type and name, so the service must be registered under this exact string.
        return Provider::Service<round::WaveCurrencyRewardService>("GameRulesProvider.WaveCurrencyRewardService");
    }
    static std::shared_ptr<round::MusicController> MusicController() {
        return Provider::Service<round::MusicController>();
    }
};

}  // namespace velmora::round
