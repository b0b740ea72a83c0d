#pragma once

#include "app_services/language/language_service.h"
#include "engine/render/renderer.h"

namespace velmora::app_services {

struct LocalizedMaterial {
    /// In lower case.
    std::string code;
    std::shared_ptr<Material> material;
};

class ILocalizedMaterialWidget {
public:
    virtual ~ILocalizedMaterialWidget() = default;

    /// Nothing changes for a code it has no material for.
    virtual void SetMaterialFor(std::string_view code) = 0;
};

/// Keeps a picture with words in it in the language the player chose.
class LocalizedMaterialPresenter {
public:
    LocalizedMaterialPresenter(ILocalizedMaterialWidget& widget, std::shared_ptr<ILanguageService> languageService,
                               Subject<OnLanguageChangeEvent> onLanguageChange);

    /// While the game speaks only English, the authored picture stays.
    void Initialize();

private:
    ILocalizedMaterialWidget& widget_;
    std::shared_ptr<ILanguageService> languageService_;
    Subject<OnLanguageChangeEvent> onLanguageChange_;
    CompositeDisposable subscription_;
};

/// Swaps a picture with words in it for the one of the current language, if there is one.
class LocalizedMaterialWidget final : public Component, public ILocalizedMaterialWidget {
public:
    Ref<Renderer> meshRenderer;
    std::vector<LocalizedMaterial> localizedMaterials;

    void SetMaterialFor(std::string_view code) override;

private:
    void Start() override;

    std::optional<LocalizedMaterialPresenter> presenter_;
};

}  // namespace velmora::app_services
