#pragma once

#include "engine/scene/component.h"

// What one edition has and the other has not. Each acts once, when it is created.
namespace velmora::mobile {

class DisableOnMobile final : public Component {
    void OnCreated() override { GetObject().Destroy(); }
};

/// Marks what only the touch edition keeps: on a headset its object is switched off.
class DisableOnNotMobile final : public Component {
    void OnCreated() override;
};

class EnableOnMobile final : public Component {
public:
    std::vector<Ref<Object>> gameObjects;

private:
    void OnCreated() override;
};

class ObjectsByPlatform : public Component {
public:
    std::vector<Ref<Object>> vrObjects;
    std::vector<Ref<Object>> mobileObjects;

private:
    virtual void Apply(Object& object, bool belongsHere) = 0;

    void OnCreated() final;
};

class ObjectDestroyerByPlatform final : public ObjectsByPlatform {
    void Apply(Object& object, bool belongsHere) override;
};

class ObjectSwitcherByPlatform final : public ObjectsByPlatform {
    void Apply(Object& object, bool belongsHere) override { object.SetActive(belongsHere); }
};

}  // namespace velmora::mobile
