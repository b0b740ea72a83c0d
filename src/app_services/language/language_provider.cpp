#include "app_services/language/language_provider.h"

#include "foundation/locator/provider.h"

namespace velmora::app_services {

std::shared_ptr<ILanguageService> LanguageProvider::GetLanguageService() {
    return Provider::GetOrInstanciate<ILanguageService>([] {
        return std::make_shared<LanguageService>(GetSelectedLanguageRepository(), GetTranslatorService(),
                                                 GetSystemLanguageService(),
                                                 FeatureTogglesProvider::GetFeatureTogglesService(),
                                                 AmplitudeProvider::GetAmplitudeService(), OnLanguageChange());
    });
}

std::shared_ptr<ISelectedLanguageRepository> LanguageProvider::GetSelectedLanguageRepository() {
    return Provider::Service<ISelectedLanguageRepository, SelectedLanguageRepository>();
}

std::shared_ptr<ITranslatorService> LanguageProvider::GetTranslatorService() {
    return Provider::Service<ITranslatorService, PlatformTranslatorService>();
}

std::shared_ptr<ISystemLanguageService> LanguageProvider::GetSystemLanguageService() {
    return Provider::Service<ISystemLanguageService, CultureInfoSystemLanguageService>();
}

Subject<OnLanguageChangeEvent> LanguageProvider::OnLanguageChange() {
    return Provider::Shared<Subject<OnLanguageChangeEvent>>("LanguageProvider.OnLanguageChange");
}

std::shared_ptr<IPlayersLanguageRepository> LanguageProvider::GetPlayersLanguageRepository() {
    return Provider::Service<IPlayersLanguageRepository, PlayersLanguageRepository>(
        "LanguageProvider.PlayersLanguageRepository");
}

}  // namespace velmora::app_services
