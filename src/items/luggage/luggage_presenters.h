#pragma once

#include "engine/reactive/observable.h"
#include "waves/api/passenger_data.h"

namespace velmora::items {

// Each presenter lives in its owner, which must not outlive the view.

/// A belt.
class ILuggageScannerView {
public:
    virtual ~ILuggageScannerView() = default;

    virtual void SpawnLuggageFor(const waves::PassengerData& passengerData) = 0;
    virtual void FinishLastLuggageRevision() = 0;
};

/// A suitcase comes with each passenger who has one, and goes with his verdict or with the wave.
struct LuggageScannerPresenter {
    static void With(Owner& owner, ILuggageScannerView& view);
};

/// A suitcase.
class ILuggageView {
public:
    virtual ~ILuggageView() = default;

    virtual Observable<Unit> OnReachScanner() const = 0;
    virtual void TranslateOutsideScan() = 0;
    virtual Observable<Unit> OnLuggageOpen() const = 0;
    virtual void Open() = 0;
    virtual void SpawnLuggageItemsWith(const std::vector<LuggageItem>& items) = 0;
};

/// Packs a suitcase, has it wait in the tunnel for the scan button, and reports its opening.
struct LuggagePresenter {
    static void With(Owner& owner, ILuggageView& view, const waves::PassengerData& passenger);
};

/// Announces that the inspected passenger's suitcase has been opened.
struct OpenLuggage {
    static void Execute();
};

class ILuggageReservedSpaceView {
public:
    virtual ~ILuggageReservedSpaceView() = default;

    virtual void RespawnItems() = 0;
};

/// Clears the table for each suitcase that is on its way.
struct LuggageReservedSpacePresenter {
    static void With(Owner& owner, ILuggageReservedSpaceView& view);
};

}  // namespace velmora::items
