#pragma once

#include "items/luggage/luggage_view.h"

namespace velmora::items {

/// A seat's belt. In a match, only the local player's runs.
class LuggageScannerView final : public Component, public ILuggageScannerView {
public:
    int slot = 0;
    Ref<Object> luggageStartPoint;
    LuggageRoute route;
    std::vector<Color> luggageColors{Color()};

    void SpawnLuggageFor(const waves::PassengerData& passengerData) override;
    void FinishLastLuggageRevision() override;

    /// Each suitcase, once it is packed and on its way.
    Observable<Ref<LuggageView>> OnLuggageSpawned() const { return onLuggageSpawned_; }
    Ref<LuggageView> LastLuggage() const { return lastLuggageView_; }

private:
    void OnCreated() override;

    Ref<LuggageView> lastLuggageView_;
    Subject<Ref<LuggageView>> onLuggageSpawned_;
};

/// The place on the table where suitcases stop. What was left in its trigger is sent back before the next one comes.
class LuggageReservedSpaceView final : public Component, public ILuggageReservedSpaceView {
public:
    void RespawnItems() override;

private:
    void Start() override;

    std::vector<Ref<Respawnable>> respawnables_;
};

/// A scan button in the world. It stays hidden until somebody attaches it: touch play has one on the screen.
class LuggageScanButtonView final : public Component {
public:
    Ref<Interactable> button;

    void Attach();

private:
    void OnCreated() override { GetObject().SetActive(false); }
};

/// Marks a cell of a suitcase's grid.
class LuggageItemSpot final : public Component {
public:
    Cell cell;
};

}  // namespace velmora::items
