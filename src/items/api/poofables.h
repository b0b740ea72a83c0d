#pragma once

#include "engine/assets/assets.h"
#include "foundation/tween/rx_tween.h"
#include "items/api/poofable.h"

namespace velmora::items {

/// Switches its object on and off.
class InstantPoofable final : public BasePoofable {
public:
    Observable<Unit> PoofIn() override;
    Observable<Unit> PoofOut() override;
};

/// Switches its object a frame later, with a puff if it has one.
class InstantPoofableWithParticles final : public BasePoofable {
public:
    std::optional<ObjectTemplate> particlePrefab;

    Observable<Unit> PoofIn() override;
    Observable<Unit> PoofOut() override;

private:
    void OnDisabled() override { disabled_.OnNext(); }
    void OnDestroyed() override { destroyed_.OnNext(); }
    void Toggle(bool active);
    /// Whether or not puffs are wanted elsewhere.
    void Puff() const;

    Subject<> disabled_;
    Subject<> destroyed_;
    bool toggling_ = false;
};

/// Switches its object at once, with a puff.
class SinglePoofable final : public BasePoofable {
public:
    std::optional<ObjectTemplate> particlePrefab;

    Observable<Unit> PoofIn() override;
    Observable<Unit> PoofOut() override;
};

/// What the poofables that grow and shrink share. Each curve maps progress to a blend from the start to the end scale.
class ScalingPoofable : public BasePoofable {
public:
    foundation::Easing animationCurveIn = foundation::easing::OutBack;
    foundation::Easing animationCurveOut = foundation::easing::InCubic;

protected:
    /// Emits once the object has its final scale. It ends without a value when the object goes first.
    Observable<Unit> Scale(Ref<Object> object, Vec3 fullScale, bool appears, Seconds time) const;
};

/// Grows its object from nothing to the scale it was created with, and back.
class OwnScalePoofable : public ScalingPoofable {
public:
    bool startScaledDown = false;

    void SetInitialScale(Vec3 scale) { initialScale_ = scale; }
    void Restore() override;

protected:
    Observable<Unit> ScaleIn(Seconds time);
    Observable<Unit> ScaleOut(Seconds time);

private:
    void OnCreated() override;

    Vec3 initialScale_{1};
};

class SingleScalePoofable final : public OwnScalePoofable {
public:
    std::optional<ObjectTemplate> particlePrefab;
    /// How long the scaling takes.
    Seconds delayAfterPoof{};

    Observable<Unit> PoofIn() override;
    Observable<Unit> PoofOut() override;
};

class SingleScalePoofableNoParticle final : public OwnScalePoofable {
public:
    Seconds poofDuration{};

    Observable<Unit> PoofIn() override;
    Observable<Unit> PoofOut() override;
};

/// One element of a poofable that shows several.
struct PoofableUnit {
    Ref<Object> poofableObject;
    /// Runs when it starts to disappear.
    std::function<void()> poofOutCallback;
    std::function<void(bool)> toggleState;

    /// An element that is simply switched on and off.
    static PoofableUnit Of(Ref<Object> object);
};

/// Shows its elements one after another, and hides them in reverse order.
class BaseMultiPoofable : public ScalingPoofable {
public:
    std::optional<ObjectTemplate> particlePrefab;
    /// Shared out among the elements.
    Seconds duration = 1s;
    Seconds delayAfterPoof{};
    float fullScaleFactor = 1;

    Observable<Unit> PoofIn() override { return PoofAll(true); }
    Observable<Unit> PoofOut() override { return PoofAll(false); }
    void Restore() override;

private:
    virtual std::vector<PoofableUnit> Elements() const = 0;
    /// What the effect goes on with after an element has failed.
    virtual Observable<Unit> AfterFailure(const Error& error, std::vector<PoofableUnit> remaining, bool appears) = 0;

    Observable<Unit> PoofAll(bool appears);
    Observable<Unit> PoofFrom(std::vector<PoofableUnit> elements, bool appears);
    Observable<Unit> PoofOne(PoofableUnit element, bool appears);
};

class MultiGameObjectPoofable final : public BaseMultiPoofable {
public:
    std::vector<Ref<Object>> poofableElements;

private:
    std::vector<PoofableUnit> Elements() const override;
    Observable<Unit> AfterFailure(const Error& error, std::vector<PoofableUnit> remaining, bool appears) override;
};

/// For elements that come and go, each with its own way of being shown.
class MultiPoofable final : public BaseMultiPoofable {
public:
    /// An object that is already listed stays as it is.
    void Add(Object& poofable, std::function<void()> poofOutCallback, std::function<void(bool)> toggleState);
    void Add(Object& poofable);
    void Remove(Object& poofable);
    void ClearPoofables() { poofableElements_.clear(); }
    bool PoofablesContain(Object& poofable) const;

private:
    std::vector<PoofableUnit> Elements() const override { return poofableElements_; }
    Observable<Unit> AfterFailure(const Error& error, std::vector<PoofableUnit> remaining, bool appears) override;

    std::vector<PoofableUnit> poofableElements_;
};

}  // namespace velmora::items
