/*
 * Holds one flag in memory, false until it is set, behind an interface that LobbyProvider hands
 * out; LobbyView reads it at its start to choose between its two containers.
 */
#include "foundation/locator/provider.h"
#include "multiplayer/api/lobby.h"

namespace velmora::multiplayer {
namespace {

class ComesFromDefeatRepository final : public IComesFromDefeatRepository {
public:
    bool Get() const override { return comesFromDefeat_; }
    void Set(bool comesFromDefeat) override { comesFromDefeat_ = comesFromDefeat; }

private:
    bool comesFromDefeat_ = false;
};

}  // namespace

std::shared_ptr<IComesFromDefeatRepository> LobbyProvider::GetComesFromDefeatRepository() {
    return Provider::Service<IComesFromDefeatRepository, ComesFromDefeatRepository>();
}

}  // namespace velmora::multiplayer
