#include "app_services/language/localized_material.h"

#include <algorithm>

#include "app_services/language/language_service.h"

namespace velmora::app_services {

void LocalizedMaterialWidget::Start() {
    const auto languages = LanguageProvider::GetLanguageService();
    if (!languages->IsMultiLanguageEnabled()) return;
    LanguageProvider::OnLanguageChange().Subscribe(
        *this, [this](const auto& change) { SetMaterialFor(change.languageSelected); });
    SetMaterialFor(languages->GetCurrentLanguage());
}

void LocalizedMaterialWidget::SetMaterialFor(const Language& language) {
    const auto found = std::ranges::find(localizedMaterials, language.LowerCaseCode(), &LocalizedMaterial::code);
    if (found != localizedMaterials.end()) meshRenderer->SetMaterial(found->material);
}

}  // namespace velmora::app_services
