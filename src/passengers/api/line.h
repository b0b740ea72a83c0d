#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "waves/api/passenger_data.h"

namespace velmora::passengers {

using waves::PassengerPtr;

/// The line has called a passenger to the desk. He may still be walking up.
struct OnNewPassengerBeingInspectedEvent {
    PassengerPtr generatedPassenger;
};

/// A judged passenger has left, and the verdict is in the wave's score.
struct OnFinishPassengerEvaluationEvent {
    PassengerPtr passengerData;
    bool wasAccepted = false;

    bool IsCriminal() const { return passengerData->isCriminal; }
    bool IsCorrect() const { return IsCriminal() != wasAccepted; }
};

/// The passengers who have not yet been called to the desk, in wave order.
class IPassengersInLineRepository {
public:
    virtual ~IPassengersInLineRepository() = default;

    virtual void EnqueuePassenger(PassengerPtr passenger) = 0;
    /// Throws when nobody waits.
    virtual PassengerPtr DequeuePassenger() = 0;
    virtual int RemainingPassengers() const = 0;
    virtual void Clear() = 0;
    /// Takes out one who will never come to the desk.
    virtual void Remove(const PassengerPtr& passenger) = 0;

    bool HasPassengersWaiting() const { return RemainingPassengers() > 0; }
};

/// The passenger last called to the desk; empty before the first.
class IPassengerBeingInspectedRepository {
public:
    virtual ~IPassengerBeingInspectedRepository() = default;

    virtual void Set(PassengerPtr passenger) = 0;
    virtual PassengerPtr Get() const = 0;
};

class IPassengerBeingInspectedIsCriminalRepository {
public:
    virtual ~IPassengerBeingInspectedIsCriminalRepository() = default;

    virtual void Set(bool isCriminal) = 0;
    virtual bool Get() const = 0;
};

/// Leaves a match: ends the session, empties the line and gives up the seat.
class IDisconnectFromServer {
public:
    virtual ~IDisconnectFromServer() = default;

    virtual void Execute() = 0;
};

struct PassengersLineProvider {
    static std::shared_ptr<IPassengersInLineRepository> PassengersInLineRepository();
    static std::shared_ptr<IPassengerBeingInspectedRepository> PassengerBeingInspectedRepository();
    static std::shared_ptr<IDisconnectFromServer> GetDisconnectFromServer();
};

struct PassengersLineIsCriminalProvider {
    static std::shared_ptr<IPassengerBeingInspectedIsCriminalRepository> Repository();
};

struct PassengersLineEventsProvider {
    static Subject<passengers::OnNewPassengerBeingInspectedEvent> OnNewPassengerBeingInspectedEvent();
    static Subject<passengers::OnFinishPassengerEvaluationEvent> OnFinishPassengerEvaluationEvent();
};

}  // namespace velmora::passengers
