#pragma once

#include "engine/scene/ref.h"
#include "passengers/api/stamp.h"

namespace velmora::passengers {
class PassengerStampAreaView;
class PassportView;
}  // namespace velmora::passengers

namespace velmora::items {

class IStampView {
public:
    virtual ~IStampView() = default;

    virtual Observable<Ref<passengers::PassportView>> OnCollideWithPassport() const = 0;
    virtual Observable<Ref<passengers::PassengerStampAreaView>> OnCollideWithPassenger() const = 0;
    virtual void StampPassport(passengers::PassportView& passport, bool approved) = 0;
    virtual void StampPassenger(passengers::PassengerStampAreaView& passenger, bool approved) = 0;
};

/// Turns a stamp's first touch into the verdict. Each arrival arms it, and a verdict from anywhere disarms it.
class StampPresenter {
public:
    StampPresenter(IStampView& view, passengers::StampType stampType);

private:
    void Arm();
    /// Returns whether the verdict is an approval.
    bool GiveVerdict(std::string_view surface);

    IStampView& view_;
    passengers::StampType stampType_;
    bool collisionEnabled_ = true;
    CompositeDisposable armed_;
    CompositeDisposable lifetime_;
};

}  // namespace velmora::items
