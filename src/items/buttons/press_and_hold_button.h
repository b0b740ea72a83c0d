#pragma once

#include "engine/interaction/interactable.h"

namespace velmora {
class Renderer;
}

namespace velmora::items {

/// A button in the world that counts only when it has been held for a while. Its first renderer, found when it
/// starts, shows the progress.
class PressAndHoldButton final : public Component {
public:
    Ref<Interactable> button;
    Seconds holdTime = 1.5s;

    Observable<Unit> OnHoldStart() const { return onHoldStart_; }
    /// From 0 to 1, and back to 0 when the hold ends either way.
    Observable<float> OnHoldProgress() const { return onHoldProgress_; }
    Observable<Unit> OnClickComplete() const { return onHoldCompleted_; }

private:
    void Start() override;
    void Press(const Ref<Hand>& presser);
    void Release(const Ref<Hand>& presser);
    void StartHold();
    void Tick();
    void Cancel();
    void Complete();
    void Stop();
    void Publish(float progress);

    Ref<Renderer> progressHolder_;
    bool isHolding_ = false;
    Seconds currentHoldTime_{};
    Disposable holdTimer_;
    Subject<> onHoldStart_;
    Subject<float> onHoldProgress_;
    Subject<> onHoldCompleted_;
    /// The fingers and hands on it now.
    std::vector<Ref<Hand>> activeInteractors_;
};

}  // namespace velmora::items
