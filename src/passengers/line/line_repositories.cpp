/*
 * Keeps what the booth must remember about its line: who still waits, who is being inspected and
 * whether he is a criminal. Each provider function asks the service locator for an interface and
 * names the class that fulfils it, so callers depend on the interface alone. Leaving a server goes
 * through the same providers, and empties the waiting line on the way.
 */
#include <deque>

#include "foundation/locator/provider.h"
#include "multiplayer/api/match_provider.h"
#include "multiplayer/api/session.h"
#include "passengers/api/line.h"

namespace velmora::passengers {
namespace {

class PassengerInLineRepository final : public IPassengersInLineRepository {
public:
    void EnqueuePassenger(PassengerPtr passenger) override { waiting_.push_back(std::move(passenger)); }
    PassengerPtr DequeuePassenger() override {
        // Taking the front of an empty deque is undefined behaviour, so an empty line becomes an
        // exception; RemainingPassengers tells beforehand.
        if (waiting_.empty()) throw InvalidOperationException("Nobody is waiting in the line");
        auto first = std::move(waiting_.front());
        waiting_.pop_front();
        return first;
    }
    int RemainingPassengers() const override { return int(waiting_.size()); }
    void Clear() override { waiting_.clear(); }
    // Erases whatever entries equal the passenger, and changes nothing if he has already been
    // dequeued.
    void Remove(const PassengerPtr& passenger) override { std::erase(waiting_, passenger); }

private:
    std::deque<PassengerPtr> waiting_;
};

template <class Interface, class T>
class Slot final : public Interface {
public:
    void Set(T value) override { value_ = std::move(value); }
    T Get() const override { return value_; }

private:
    // Value-initialised: before the first Set a bool slot reads false and a pointer slot reads
    // null.
    T value_{};
};

struct DisconnectFromServer final : IDisconnectFromServer {
    void Execute() override {
        using multiplayer::KinetraNetworkingProvider;
        // The shutdown is asked of the runner service, so that service can be cleared only
        // afterwards.
        KinetraNetworkingProvider::GetNetworkRunnerService()->Shutdown();
        PassengersLineProvider::PassengersInLineRepository()->Clear();
        multiplayer::MultiplayerMatchProvider::ClearMultiplayerPosition();
        KinetraNetworkingProvider::ClearNetworkRunnerService();
    }
};

}  // namespace

std::shared_ptr<IPassengersInLineRepository> PassengersLineProvider::PassengersInLineRepository() {
    return Provider::Service<IPassengersInLineRepository, PassengerInLineRepository>();
}

std::shared_ptr<IPassengerBeingInspectedRepository> PassengersLineProvider::PassengerBeingInspectedRepository() {
    using Interface = IPassengerBeingInspectedRepository;
    return Provider::Service<Interface, Slot<Interface, PassengerPtr>>();
}

std::shared_ptr<IPassengerBeingInspectedIsCriminalRepository> PassengersLineIsCriminalProvider::Repository() {
    using Interface = IPassengerBeingInspectedIsCriminalRepository;
    return Provider::Service<Interface, Slot<Interface, bool>>();
}

std::shared_ptr<IDisconnectFromServer> PassengersLineProvider::GetDisconnectFromServer() {
    return Provider::Service<IDisconnectFromServer, DisconnectFromServer>();
}

}  // namespace velmora::passengers
