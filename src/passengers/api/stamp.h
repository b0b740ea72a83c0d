#pragma once

#include <memory>
#include <string_view>

#include "engine/reactive/subject.h"

namespace velmora::passengers {

enum class StampType { Approve = 0, Deny = 1 };

/// A verdict on the passenger at the desk.
struct OnStampEvent {
    bool isAccepted = false;
};

struct DisableStampEvent {
    StampType stampType = StampType::Approve;
};

struct EnableStampEvent {
    StampType stampType = StampType::Approve;
};

/// The one place where a verdict is given. Whatever follows is driven by `OnStampEvent`.
class IStamp {
public:
    static constexpr auto Passport = "passport";
    static constexpr auto Passenger = "passenger";
    static constexpr auto MobileUI = "MobileUI";

    virtual ~IStamp() = default;

    /// Does nothing with nobody at the desk. The caller sees to it that a passenger gets one verdict.
    virtual void Execute(bool approved, std::string_view surface) = 0;
};

/// The passport of the passenger at the desk.
class IPassportRepository {
public:
    virtual ~IPassportRepository() = default;

    virtual void Stamp(bool approved) = 0;
    virtual bool IsStamped() const = 0;
    /// The last verdict, also after `Clear`.
    virtual bool IsApproved() const = 0;
    virtual void Clear() = 0;
};

struct PassportProvider {
    static std::shared_ptr<IStamp> Stamp();
};

struct PassportRepositoryProvider {
    static std::shared_ptr<IPassportRepository> CurrentPassportRepository();
};

struct StampEventsProvider {
    static Subject<passengers::OnStampEvent> OnStampEvent();
    static Subject<DisableStampEvent> OnDisableStamp();
    static Subject<EnableStampEvent> OnEnableStamp();
};

}  // namespace velmora::passengers
