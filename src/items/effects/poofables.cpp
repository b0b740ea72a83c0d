/*
 * Shows and hides objects, at once or by scaling them, with an optional puff of particles. Each
 * effect is an observable that does its work when subscribed to, so calling PoofIn or PoofOut
 * alone changes nothing. The scaling variants share ScalingPoofable::Scale, which gives one value
 * when it finishes, and later steps hang on that value. The multiple variants chain their elements
 * through PoofFrom, one after another, and differ in what AfterFailure does when one fails.
 */
#include "items/api/poofables.h"

#include <algorithm>

namespace velmora::items {
namespace {

using foundation::RxTween;

// A poofable whose particles are switched off may lack a prefab; with visible particles a missing
// prefab throws.
void Puff(const BasePoofable& poofable, const std::optional<ObjectTemplate>& particlePrefab, const Object& at) {
    if (!poofable.IsParticleVisible()) return;
    if (!particlePrefab) throw InvalidOperationException(poofable.GetObject().Name() + " has no puff to show");
    particlePrefab->Instantiate(Pose{at.Position()});
}

/// The effect that `start` gives at each subscription, or nothing once the poofable is gone.
Observable<Unit> WhileAlive(Ref<BasePoofable> poofable, std::function<Observable<Unit>()> start) {
    return rx::Defer([poofable, start] { return poofable ? start() : rx::Empty(); });
}

// Turns a failure into a completion without a value, so subscribers see an end but no error.
Observable<Unit> SwallowingErrors(const Observable<Unit>& effect) {
    return effect.Catch([] { return rx::Empty(); });
}

void LogFailure(const Error& error) { Log::Error("{}", error.ToString()); }

}  // namespace

// Captures the object and not the poofable, as nothing else is needed when the call runs.
Observable<Unit> InstantPoofable::PoofIn() {
    return rx::Call([object = Ref(GetObject())] { object->SetActive(true); });
}

Observable<Unit> InstantPoofable::PoofOut() {
    return rx::Call([object = Ref(GetObject())] { object->SetActive(false); });
}

// The change waits for the next frame, and being disabled before then cancels it. PoofOut below is
// cancelled only by destruction, so it still hides an object that a parent has switched off
// meanwhile.
Observable<Unit> InstantPoofableWithParticles::PoofIn() {
    return rx::NextFrame().TakeUntil(disabled_).Do([self = Ref(*this)] {
        if (self) self->Toggle(true);
    });
}

Observable<Unit> InstantPoofableWithParticles::PoofOut() {
    return rx::NextFrame().TakeUntil(destroyed_).Do([self = Ref(*this)] {
        if (self) self->Toggle(false);
    });
}

// Hiding a hidden object does nothing, and showing a shown one gives just the puff. SetActive can
// run handlers that ask for another toggle, so toggling_ makes such nested requests return at
// once.
void InstantPoofableWithParticles::Toggle(bool active) {
    if (toggling_ || (!active && !GetObject().IsActiveSelf())) return;
    if (GetObject().IsActiveSelf() == active) {
        Puff();
        return;
    }
    toggling_ = true;
    try {
        GetObject().SetActive(active);
        Puff();
    } catch (...) {
        // The next toggle must still run.
        toggling_ = false;
        throw;
    }
    toggling_ = false;
}

// Unlike the free function above, this one accepts a missing prefab and then shows no puff.
void InstantPoofableWithParticles::Puff() const {
    if (particlePrefab) particlePrefab->Instantiate(Pose{GetObject().Position()});
}

Observable<Unit> SinglePoofable::PoofIn() {
    // The argument is evaluated before the call, so the object is already active when the puff
    // appears.
    return rx::Call([self = Ref(*this)] { Puff(*self, self->particlePrefab, self->GetObject().SetActive(true)); });
}

Observable<Unit> SinglePoofable::PoofOut() {
    return rx::Call([self = Ref(*this)] {
        Puff(*self, self->particlePrefab, self->GetObject());
        self->GetObject().SetActive(false);
    });
}

// Emits once, when progress is exactly 1; earlier steps only set the scale. For a full scale of 2,
// a vanishing object whose curve gives 0.3 gets 2 * (1 - 0.3) = 1.4. If the object goes away, the
// stream completes without a value, so what follows the finish does not run.
Observable<Unit> ScalingPoofable::Scale(Ref<Object> object, Vec3 fullScale, bool appears, Seconds time) const {
    const auto curve = appears ? animationCurveIn : animationCurveOut;
    const auto apply = [=](float progress) {
        // The end is forced to 1 whatever the curve gives there, so the object lands exactly on
        // full scale or on zero.
        const float blend = progress == 1 ? 1 : curve(progress);
        object->SetLocalScale(fullScale * (appears ? blend : 1 - blend));
    };
    // Starting with 0 applies the first scale without waiting for the tween. A time of zero skips
    // the tween and goes straight to the end.
    const auto progress = time > 0s ? RxTween::Progress(time).StartWith(0) : rx::Return(1.f);
    return progress.TakeWhile([object] { return bool(object); })
        .Do(apply)
        .Where([](float reached) { return reached == 1; })
        .AsUnit();
}

void OwnScalePoofable::Restore() { GetObject().SetActive(true).SetLocalScale(initialScale_); }

Observable<Unit> OwnScalePoofable::ScaleIn(Seconds time) { return Scale(GetObject(), initialScale_, true, time); }

Observable<Unit> OwnScalePoofable::ScaleOut(Seconds time) {
    // The object is switched off only on the final value, when it has shrunk to nothing.
    return Scale(GetObject(), initialScale_, false, time).Do([object = Ref(GetObject())] { object->SetActive(false); });
}

void OwnScalePoofable::OnCreated() {
    // The scale must be read before it is zeroed, or zero would be remembered as the full size.
    initialScale_ = GetObject().LocalScale();
    if (startScaledDown) GetObject().SetLocalScale(0);
}

// Here delayAfterPoof is the length of the scaling, which starts right after the puff.
Observable<Unit> SingleScalePoofable::PoofIn() {
    return SwallowingErrors(WhileAlive(*this, [this] {
        Puff(*this, particlePrefab, GetObject().SetActive(true));
        return ScaleIn(delayAfterPoof);
    }));
}

Observable<Unit> SingleScalePoofable::PoofOut() {
    return SwallowingErrors(WhileAlive(*this, [this] {
        Puff(*this, particlePrefab, GetObject());
        return ScaleOut(delayAfterPoof);
    }));
}

// A failed scaling is logged and still reaches the subscriber, whereas SingleScalePoofable ends
// quietly.
Observable<Unit> SingleScalePoofableNoParticle::PoofIn() {
    return WhileAlive(*this, [this] {
        GetObject().SetActive(true);
        return ScaleIn(poofDuration).DoOnError(LogFailure);
    });
}

Observable<Unit> SingleScalePoofableNoParticle::PoofOut() {
    return WhileAlive(*this, [this] { return ScaleOut(poofDuration).DoOnError(LogFailure); });
}

PoofableUnit PoofableUnit::Of(Ref<Object> object) {
    return {object, {}, [object](bool shown) { object->SetActive(shown); }};
}

void BaseMultiPoofable::Restore() {
    for (const PoofableUnit& element : Elements()) {
        element.poofableObject->SetLocalScale(fullScaleFactor);
        element.toggleState(true);
    }
}

// Elements vanish in the reverse of the order they appear in: A, B, C come and C, B, A go. The
// list is taken at subscription, so later additions wait for the next run. The closing delay runs
// only if the chain yields a value, which an empty list does too.
Observable<Unit> BaseMultiPoofable::PoofAll(bool appears) {
    return WhileAlive(*this, [=, this] {
        auto elements = Elements();
        if (!appears) std::ranges::reverse(elements);
        return PoofFrom(std::move(elements), appears).SelectMany([delay = delayAfterPoof] { return rx::Timer(delay); });
    });
}

// Plays the first element and calls itself for the rest, once the first has given its value. The
// Catch sits before SelectMany and so covers this element alone; a failure further on is handled
// in its own call and is logged once.
Observable<Unit> BaseMultiPoofable::PoofFrom(std::vector<PoofableUnit> elements, bool appears) {
    if (elements.empty()) return rx::Return();
    const std::vector rest(elements.begin() + 1, elements.end());
    return PoofOne(elements.front(), appears)
        .Catch([=, self = Ref(*this)](const Error& error) {
            LogFailure(error);
            return self ? self->AfterFailure(error, rest, appears) : rx::Empty();
        })
        .SelectMany([=, self = Ref(*this)] { return self ? self->PoofFrom(rest, appears) : rx::Empty(); });
}

Observable<Unit> BaseMultiPoofable::PoofOne(PoofableUnit element, bool appears) {
    return WhileAlive(*this, [=, this] {
        Puff(*this, particlePrefab, *element.poofableObject);
        if (!appears && element.poofOutCallback) element.poofOutCallback();
        // The total duration is split evenly: 2 seconds over 4 elements gives each 0.5. The
        // minimum of 1 avoids dividing by zero if the list has been emptied during the run.
        const Seconds share = duration / std::max<std::size_t>(Elements().size(), 1);
        return Scale(element.poofableObject, Vec3(fullScaleFactor), appears, share).Do([=] {
            element.toggleState(appears);
        });
    });
}

std::vector<PoofableUnit> MultiGameObjectPoofable::Elements() const {
    std::vector<PoofableUnit> elements;
    std::ranges::transform(poofableElements, std::back_inserter(elements), PoofableUnit::Of);
    return elements;
}

// Passes the error on to the subscriber and leaves the remaining elements as they are.
Observable<Unit> MultiGameObjectPoofable::AfterFailure(const Error& error, std::vector<PoofableUnit>, bool) {
    return rx::Throw(error);
}

void MultiPoofable::Add(Object& poofable, std::function<void()> poofOutCallback,
                        std::function<void(bool)> toggleState) {
    // An object that is already listed keeps its first callbacks; the new ones are dropped.
    if (PoofablesContain(poofable)) return;
    poofableElements_.push_back({poofable, std::move(poofOutCallback), std::move(toggleState)});
}

void MultiPoofable::Add(Object& poofable) { Add(poofable, {}, PoofableUnit::Of(poofable).toggleState); }

void MultiPoofable::Remove(Object& poofable) {
    std::erase_if(poofableElements_, [&](const auto& element) { return element.poofableObject == Ref(poofable); });
}

bool MultiPoofable::PoofablesContain(Object& poofable) const {
    return std::ranges::count(poofableElements_, Ref(poofable), &PoofableUnit::poofableObject) > 0;
}

// Puts the elements still to come straight into their final state, without effects. If the first
// of three fails, the second and third are toggled here and the run ends.
Observable<Unit> MultiPoofable::AfterFailure(const Error&, std::vector<PoofableUnit> remaining, bool appears) {
    for (const PoofableUnit& element : remaining) {
        if (element.poofableObject) element.toggleState(appears);
    }
    return rx::Empty();
}

}  // namespace velmora::items
