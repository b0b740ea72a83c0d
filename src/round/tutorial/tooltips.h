#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace velmora {
class Interactable;
}

// Labels that point at the tool to use next during a training wave. They only listen, and never change the rules.
namespace velmora::round {

class BaseFTUETooltipView : public Component {
public:
    /// What is shown and hidden. It starts hidden.
    Ref<Object> tooltip;
    /// Keeps the label as it was placed, where it would otherwise turn to the viewer.
    bool fixRotation = false;
    /// The tool that the label is about, for those that answer to a grab.
    Ref<Interactable> grabInteractable;

protected:
    /// Subscribes the cues that show and hide the label.
    virtual void Present() = 0;

    void ShowOn(const Observable<Unit>& cue);
    void HideOn(const Observable<Unit>& cue);
    Observable<Unit> OnGrabbed() const;

private:
    void OnCreated() final;
    void Update() final;
};

/// The wand, for the first passenger.
class ScannerFtueTooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// The belt's button, when a passenger with a suitcase worth opening arrives.
class XRayMachineFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// That suitcase, once it has been called out of the tunnel.
class LuggageFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// The wanted board, for the third passenger.
class WantedPicturesFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// The green stamp, for the last passenger.
class ApproveStampFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// The red stamp, once something illegal has turned up.
class DenyStampFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// The tool that moves a passenger who will not leave, or let go of his bomb.
class IntimidationToolFtueTooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// A training bomb, from its first grab until it is dealt with.
class BombFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// The cutter, once a training bomb shows its wire.
class CableCutterFTUETooltipView final : public BaseFTUETooltipView {
    void Present() override;
};

/// A hiding place with a training bomb in it.
class BombHiddenContainerFTUETooltipView final : public BaseFTUETooltipView {
public:
    std::function<bool()> hasBomb;
    /// The hidden item is taken out.
    Observable<Unit> onActivate;

private:
    void Present() override;
};

/// An item in a suitcase that hides a training bomb.
class BombHiddenItemFTUETooltipView final : public BaseFTUETooltipView {
public:
    std::function<bool()> hasBomb;

private:
    void Present() override;
};

/// The whole bingo tutorial: it ends with the first scan, or half a minute after the board was taken.
class BingoFTUETooltipView final : public BaseFTUETooltipView {
public:
    Observable<Unit> onScan;

private:
    void Present() override;
    void Complete();

    bool bingoGrabbed_ = false;
};

}  // namespace velmora::round
