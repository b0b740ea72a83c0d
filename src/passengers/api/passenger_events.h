#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "passengers/api/line.h"
#include "round/api/bingo.h"

namespace velmora::passengers {

class IEccentricPassengerRepository;

/// A passenger has arrived at the desk: the cue for passport, luggage, stamps and dog.
struct OnPassengerReachInspectionEvent {
    PassengerPtr generatedPassenger;
};

/// The judged passenger has started to leave.
struct OnPassengerLeaveEvent {};

/// A stubborn passenger has stopped resisting.
struct PassengerIntimidatedEvent {};

/// Makes the next denied passenger refuse to leave.
class IForceStubborn {
public:
    virtual ~IForceStubborn() = default;

    virtual void Execute() = 0;
};

class IShouldForceStubborn {
public:
    virtual ~IShouldForceStubborn() = default;

    virtual bool Execute() const = 0;
};

/// Withdraws the request, once a passenger has met it.
class IConsumeForceStubborn {
public:
    virtual ~IConsumeForceStubborn() = default;

    virtual void Execute() = 0;
};

struct PassengerProvider {
    static Subject<passengers::OnPassengerReachInspectionEvent> OnPassengerReachInspectionEvent();
    static Subject<OnPassengerLeaveEvent> OnPassengerLeaves();
    static Subject<PassengerIntimidatedEvent> OnPassengerIntimidated();
    static Subject<round::BingoMarkedEvent> BingoMarkedEvent();

    static std::shared_ptr<IForceStubborn> ForceStubborn();
    static std::shared_ptr<IShouldForceStubborn> ShouldForceStubborn();
    static std::shared_ptr<IConsumeForceStubborn> ConsumeForceStubborn();
    static std::shared_ptr<IEccentricPassengerRepository> EccentricPassengerRepository();
};

}  // namespace velmora::passengers
