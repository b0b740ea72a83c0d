#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::ui {
class Group;
}

namespace velmora::foundation {

/// Runs through the whole curve, whatever the time of its last key.
Easing CurveToFunction(Curve curve);

/// Curves for the tweeners, as a designer draws them, from 0 at time 0 to 1 at time 1.
namespace curves {
/// Straight.
Curve Linear();
/// Slow at both ends.
Curve InOut();
/// Overshoots by a tenth and settles, like a spring.
Curve OutBack();
}  // namespace curves

/// Animates one property of its object, with no code but its settings.
template <class T>
class Tweener : public Component {
public:
    T from;
    T to;
    Curve curve = curves::Linear();
    /// Runs back after each run forward.
    bool pingPong = false;
    bool loop = false;
    /// Held once, not before each repetition.
    Seconds startDelay = 0s;
    Seconds duration = 1s;
    bool playOnAwake = true;
    /// Starts it over in the next frame.
    bool playNow = false;

    /// A Unit for each value applied. The caller subscribes.
    Observable<Unit> Play() { return Applying(Tween()); }
    /// Ends the running playback and starts over.
    void PlayWithSubscription() { Restart(Play()); }
    /// The playback ends at its next value.
    void Stop() { isPlaying_ = false; }

protected:
    Tweener(T from, T to) : from(from), to(to) {}

    Observable<Unit> Applying(const Observable<T>& values);
    void Restart(const Observable<Unit>& playback);

private:
    virtual void Apply(const T& value) = 0;
    void OnCreated() override;
    void Update() override;
    Observable<T> Tween() const { return RxTween::BeginWith(from, startDelay).Concat(CreateTween()); }
    Observable<T> CreateTween() const;

    Disposable playDisposable_;
    bool isPlaying_ = false;
};

extern template class Tweener<float>;
extern template class Tweener<Vec3>;
extern template class Tweener<Color>;

class FloatTweener : public Tweener<float> {
protected:
    FloatTweener() : Tweener(0, 1) {}
};

class VectorTweener : public Tweener<Vec3> {
protected:
    VectorTweener() : Tweener(Vec3(1), Vec3(1.5f)) {}
};

class ColorTweener : public Tweener<Color> {
protected:
    ColorTweener() : Tweener({0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.8f, 1}) {}
};

/// The opacity of every graphic on the object.
class AlphaTweener final : public FloatTweener {
public:
    /// From `to` back to `from`, once.
    void PlayReverse();

private:
    void Apply(const float& value) override;
};

class CanvasGroupTweener final : public FloatTweener {
public:
    /// Unset, the group on this object.
    Ref<ui::Group> canvasGroup;

private:
    void Apply(const float& value) override;
};

/// The roll, in degrees.
class RotationTweener final : public FloatTweener {
    void Apply(const float& value) override;
};

class PositionTweener final : public VectorTweener {
    void Apply(const Vec3& value) override { GetObject().SetLocalPosition(value); }
};

class ScaleTweener final : public VectorTweener {
    void Apply(const Vec3& value) override { GetObject().SetLocalScale(value); }
};

/// The local rotation, as Euler angles.
class Vector3RotationTweener final : public VectorTweener {
    void Apply(const Vec3& value) override { GetObject().SetLocalRotation(Euler(value)); }
};

/// The colour of every graphic on the object.
class UIColorTweener final : public ColorTweener {
    void Apply(const Color& value) override;
};

/// Starts its tweeners over each time it is enabled.
class PlayTweensOnEnable final : public Component {
public:
    std::vector<Ref<VectorTweener>> vectorTweeners;
    std::vector<Ref<FloatTweener>> floatTweeners;

private:
    void OnEnabled() override;
};

}  // namespace velmora::foundation
