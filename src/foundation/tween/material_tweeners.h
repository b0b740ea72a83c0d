#pragma once

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::foundation {

/// What the material tweeners share: the materials of some renderers, and one running tween.
class MaterialTweenerBase : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    bool playOnAwake = false;
    /// Shared materials get their values back when the tweener is destroyed.
    bool usesSharedMaterials = false;

protected:
    void RememberColor(const std::string& property);
    void RememberFloat(const std::string& property);

    std::vector<std::shared_ptr<Material>> materials_;
    CompositeDisposable tweens_;

private:
    virtual void RememberValues() = 0;
    virtual void PlayDefault() = 0;
    void OnCreated() override;
    void OnDestroyed() override { tweens_.Dispose(); }
};

struct ColorTweenProperty {
    std::string PropertyName;
    Color StartColor;
    Color FinalColor;
};

struct FloatTweenProperty {
    std::string PropertyName;
    float StartValue = 0;
    float FinalValue = 0;
};

/// Moves colours and numbers of materials between fixed values.
class MaterialTweener final : public MaterialTweenerBase {
public:
    std::vector<ColorTweenProperty> tweenProperties;
    std::vector<FloatTweenProperty> floatTweenProperties;
    Seconds tweenDuration = 1s;
    /// Read at the share of the duration gone by.
    Curve tweenCurve = Curve::Linear(0, 0, 1, 1);

    void StartTween();

private:
    void RememberValues() override;
    void PlayDefault() override { StartTween(); }
    void Apply(float progress) const;
};

struct FloatTweenProperties {
    std::string PropertyName;
    Seconds TweenDuration = 1s;
    float PropertyEndTargetValue = 0;
    /// The length of one cycle of the property.
    float PropertyLoopMaxValue = 1;
    /// Whole cycles to run before reaching the target.
    float LoopCount = 0;
    /// Read at the share of the duration gone by.
    Curve TweenCurve = Curve::Linear(0, 0, 1, 1);
};

/// Drives a property that repeats, such as a texture's offset, to a place in its cycle.
class MaterialFloatTweener final : public MaterialTweenerBase {
public:
    FloatTweenProperties properties;

    void Tween(float target);
    void DefaultTween() { Tween(properties.PropertyEndTargetValue); }
    /// For one material; the caller subscribes and ends it.
    Observable<float> GetTween(float target, int materialIndex) const;
    const FloatTweenProperties& GetProperties() const { return properties; }

private:
    void RememberValues() override { RememberFloat(properties.PropertyName); }
    void PlayDefault() override { DefaultTween(); }
    Observable<float> Values(const Material& material, float target) const;
    std::function<void(float)> Setter(std::shared_ptr<Material> material) const;
};

class MultipleMaterialTweeners final : public Component {
public:
    std::vector<Ref<MaterialTweener>> materialTweeners;

    /// Does nothing for an index outside the list.
    void StartTweenFor(int tweenerIndex) const;
};

/// Gives its renderers one new material, a copy of the first one's with its texture moved.
class MaterialOffset : public Component {
public:
    std::vector<Ref<Renderer>> meshes;
    Vec2 offset;
    /// The texture that is moved.
    std::string map = "_BaseMap";

private:
    virtual Vec2 ChooseOffset() const { return offset; }
    void Start() override;
};

class MaterialOffsetRandom final : public MaterialOffset {
public:
    std::vector<Vec2> offsets;

private:
    Vec2 ChooseOffset() const override;
};

}  // namespace velmora::foundation
