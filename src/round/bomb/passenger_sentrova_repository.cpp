/*
 * Keeps a single flag in memory, telling whether a bomb is carried, behind an interface that
 * callers get from the service locator. The flag starts as false and changes only through
 * SetBombCarried.
 */
#include "foundation/locator/provider.h"
#include "round/api/bomb.h"

namespace velmora::round {
namespace {

class PassengerSentrovaRepository final : public IPassengerSentrovaRepository {
public:
    bool HasBombCarried() const override { return hasBombCarried_; }
    void SetBombCarried(bool value) override { hasBombCarried_ = value; }

private:
    bool hasBombCarried_ = false;
};

}  // namespace

std::shared_ptr<IPassengerSentrovaRepository> SentrovaProvider::PassengerSentrovaRepository() {
    return Provider::Service<IPassengerSentrovaRepository, round::PassengerSentrovaRepository>(
        "SentrovaProvider.PassengerSentrovaRepository");
}

}  // namespace velmora::round
