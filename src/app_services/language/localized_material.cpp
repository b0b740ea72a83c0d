#include "app_services/language/localized_material.h"

#include <algorithm>

#include "app_services/language/language_provider.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace velmora::app_services {

LocalizedMaterialPresenter::LocalizedMaterialPresenter(ILocalizedMaterialWidget& widget,
                                                       std::shared_ptr<ILanguageService> languageService,
                                                       Subject<OnLanguageChangeEvent> onLanguageChange)
    : widget_(widget), languageService_(std::move(languageService)), onLanguageChange_(std::move(onLanguageChange)) {}

void LocalizedMaterialPresenter::Initialize() {
    if (!languageService_->IsMultiLanguageEnabled()) return;
    onLanguageChange_.Subscribe(subscription_, [this](const OnLanguageChangeEvent& change) {
        widget_.SetMaterialFor(EnumName(change.languageSelected.code));
    });
    widget_.SetMaterialFor(EnumName(languageService_->GetCurrentLanguage().code));
}

void LocalizedMaterialWidget::Start() {
    presenter_.emplace(*this, LanguageProvider::GetLanguageService(), LanguageProvider::OnLanguageChange());
    presenter_->Initialize();
}

void LocalizedMaterialWidget::SetMaterialFor(std::string_view code) {
    const auto found = std::ranges::find(localizedMaterials, text::ToLower(code), &LocalizedMaterial::code);
    if (found != localizedMaterials.end()) meshRenderer->SetMaterial(found->material);
}

}  // namespace velmora::app_services
