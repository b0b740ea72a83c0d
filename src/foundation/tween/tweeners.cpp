#include "foundation/tween/tweeners.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace velmora::foundation {

Easing CurveToFunction(Curve curve) {
    return [curve = std::move(curve)](float t) { return curve.Evaluate(curve.EndTime() * t); };
}

namespace curves {

Curve Linear() { return Curve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }
Curve InOut() { return Curve::EaseInOut(0, 0, 1, 1); }

Curve OutBack() {
    constexpr float PeakTime = 0.58f, Peak = 1.1f, StartSlope = 4.7f;
    return Curve({{0, 0, 0, StartSlope}, {PeakTime, Peak, 0, 0}, {1, 1, 0, 0}});
}

}  // namespace curves

template <class T>
Observable<Unit> Tweener<T>::Applying(const Observable<T>& values) {
    isPlaying_ = true;
    return values.TakeWhile([self = Ref(*this)] { return self && self->isPlaying_; })
        .Do([this](const T& value) { Apply(value); })
        .AsUnit();
}

template <class T>
void Tweener<T>::Restart(const Observable<Unit>& playback) {
    playDisposable_.Dispose();
    playDisposable_ = playback.Subscribe(*this);
}

template <class T>
void Tweener<T>::OnCreated() {
    if (playOnAwake) PlayWithSubscription();
}

template <class T>
void Tweener<T>::Update() {
    if (std::exchange(playNow, false)) PlayWithSubscription();
}

template <class T>
Observable<T> Tweener<T>::CreateTween() const {
    const Easing ease = CurveToFunction(curve);
    auto run = RxTween::Make(from, to, duration, ease);
    if (pingPong) run = run.Concat(RxTween::Make(from, to, duration, [ease](float t) { return ease(1 - t); }));
    return loop ? run.Repeat() : run;
}

template class Tweener<float>;
template class Tweener<Vec3>;
template class Tweener<Color>;

void AlphaTweener::PlayReverse() {
    Restart(
        Applying(RxTween::BeginWith(to, startDelay).Concat(RxTween::Make(to, from, duration, CurveToFunction(curve)))));
}

void AlphaTweener::Apply(const float& value) {
    for (const auto& graphic : GetObject().GetAll<ui::Graphic>()) graphic->color.a = value;
}

void CanvasGroupTweener::Apply(const float& value) {
    if (!canvasGroup) canvasGroup = GetObject().Get<ui::Group>();
    canvasGroup->opacity = value;
}

void RotationTweener::Apply(const float& value) {
    const Vec3 angles = EulerAngles(GetObject().LocalRotation());
    GetObject().SetRotation(Euler(angles.x, angles.y, value));
}

void UIColorTweener::Apply(const Color& value) {
    for (const auto& graphic : GetObject().GetAll<ui::Graphic>()) graphic->color = value;
}

void PlayTweensOnEnable::OnEnabled() {
    for (const auto& tweener : vectorTweeners) tweener->PlayWithSubscription();
    for (const auto& tweener : floatTweeners) tweener->PlayWithSubscription();
}

}  // namespace velmora::foundation
