#pragma once

#include "commerce/api/skins.h"
#include "engine/scene/component.h"

namespace velmora::commerce {

struct EnvironmentConfig {
    SkinPtr skin;
    /// The name of its scene.
    std::string scene;
};

class ISkinEnvironmentView {
public:
    virtual ~ISkinEnvironmentView() = default;

    /// Answers once the skin's environment is shown.
    virtual Observable<Unit> Show(const SkinPtr& skin) = 0;
};

/// Keeps the loading screen up until the current skin's environment stands, or has failed to load.
class SkinEnvironmentPresenter {
public:
    explicit SkinEnvironmentPresenter(ISkinEnvironmentView& view) : view_(view) {}

    void Load(Owner& owner) const;

private:
    ISkinEnvironmentView& view_;
};

/// Adds the current skin's environment to its scene. A skin that has none gets the default skin's.
class SkinEnvironmentView final : public Component, public ISkinEnvironmentView {
public:
    std::vector<EnvironmentConfig> environments;

    Observable<Unit> Show(const SkinPtr& skin) override;

private:
    void OnCreated() override { SkinEnvironmentPresenter(*this).Load(*this); }
    std::string SceneOf(const SkinPtr& skin) const;
};

class IDestroyNotSkinView {
public:
    virtual ~IDestroyNotSkinView() = default;

    virtual void DestroyScenery() = 0;
    virtual std::string GetSkinName() const = 0;
};

class DestroyNotSkinPresenter {
public:
    explicit DestroyNotSkinPresenter(IDestroyNotSkinView& view) : view_(view) {}

    void Init() const;

private:
    IDestroyNotSkinView& view_;
};

/// Scenery that belongs to one skin, and is gone when another is played.
class DestroyNotSkinView final : public Component, public IDestroyNotSkinView {
public:
    SkinPtr skin;

    void DestroyScenery() override { GetObject().Destroy(); }
    std::string GetSkinName() const override { return skin->skinName; }

private:
    void Start() override { DestroyNotSkinPresenter(*this).Init(); }
};

}  // namespace velmora::commerce
