#pragma once

#include <functional>

#include "engine/reactive/disposable.h"

namespace velmora::multiplayer {

class IGetIsMultiplayerMatch {
public:
    virtual ~IGetIsMultiplayerMatch() = default;

    /// True while the match scene is loaded or loading.
    virtual bool Execute() const = 0;
};

/// Keeps networked code inert in single play.
class IExecuteOnMultiplayer {
public:
    virtual ~IExecuteOnMultiplayer() = default;

    /// In a match, runs `onMultiplayer` as soon as the session runs; a wait ends with its owner or at the next scene
    /// load. Outside a match, runs `onNotMultiplayer` at once.
    virtual void Execute(Owner& owner, std::function<void()> onMultiplayer,
                         std::function<void()> onNotMultiplayer = {}) = 0;
};

/// Each gate of the match scene has its own equipment, which only the player seated there drives.
class IExecuteOnMultiplayerSlot {
public:
    virtual ~IExecuteOnMultiplayerSlot() = default;

    /// In a match, runs the action once the local player is confirmed at `slot` and the session runs.
    virtual void Execute(Owner& owner, int slot, std::function<void()> action, bool executeWhenNotInMultiplayer) = 0;
};

/// A scene object that belongs to one seat.
class ISlottedMultiplayerView {
public:
    virtual ~ISlottedMultiplayerView() = default;

    virtual int GetSlot() const = 0;
    /// The local player sits at this seat.
    virtual void Replicate() = 0;
    /// Somebody else does, or nobody.
    virtual void Disappear() = 0;
};

/// Tells a seat's object whose it is, once the local seat is known. Outside a match it does nothing.
struct SlottedMultiplayerPresenter {
    /// The owner must not outlive the view: a component passes itself twice.
    static void With(Owner& owner, ISlottedMultiplayerView& view);
};

}  // namespace velmora::multiplayer
