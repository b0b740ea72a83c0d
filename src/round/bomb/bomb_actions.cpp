/*
 * Carries out what finding and defusing a bomb mean for the running wave: both are counted in the
 * wave score, and a defusal also requests the vignette off and is announced to subscribers.
 */
#include "foundation/headset/vignette_controller.h"
#include "foundation/locator/provider.h"
#include "round/api/bomb.h"
#include "waves/api/waves_provider.h"

namespace velmora::round {
namespace {

struct BombFoundAction final : IBombFoundAction {
    void Execute() override { waves::WavesProvider::WaveScoreRepository()->AddBombFound(); }
};

struct DefuseBombAction final : IDefuseBombAction {
    void Execute() override {
        waves::WavesProvider::WaveScoreRepository()->AddBombDefused();
        foundation::VignetteProvider::Request(foundation::VignetteState::TURN_OFF);
        // Announced last, so that a subscriber reading the score finds this defusal already
        // counted.
        SentrovaEventsProvider::OnBombDefusedEvent().OnNext();
    }
};

}  // namespace

std::shared_ptr<IDefuseBombAction> SentrovaProvider::DefuseBomb() {
    return Provider::Service<IDefuseBombAction, DefuseBombAction>("SentrovaProvider.DefuseBomb");
}

std::shared_ptr<IBombFoundAction> SentrovaProvider::BombFound() {
    return Provider::Service<IBombFoundAction, BombFoundAction>("SentrovaProvider.BombFound");
}

}  // namespace velmora::round
