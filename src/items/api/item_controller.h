#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace velmora::items {

/// What a hand does with an item. Behaviours read this and not the hand, so they also run on other players' copies.
class IItemController {
public:
    virtual ~IItemController() = default;

    /// True while the item is held.
    virtual ReactiveProperty<bool> Selected() const = 0;
    /// True while its trigger is pressed.
    virtual ReactiveProperty<bool> Activated() const = 0;
    /// Signals whose meaning is the item's own.
    virtual Observable<std::uint8_t> Code() const = 0;
};

/// The three streams of a controller, for a component that feeds them.
class AbstractItemController : public Component, public IItemController {
public:
    ReactiveProperty<bool> Selected() const override { return selected_; }
    ReactiveProperty<bool> Activated() const override { return activated_; }
    Observable<std::uint8_t> Code() const override { return code_; }

protected:
    ReactiveProperty<bool> selected_;
    ReactiveProperty<bool> activated_;
    Subject<std::uint8_t> code_;
};

}  // namespace velmora::items
