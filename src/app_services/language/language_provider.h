#pragma once

#include <memory>

#include "app_services/language/language_service.h"
#include "app_services/language/players_language_repository.h"

namespace velmora::app_services {

/// Each is made at its first request and shared until the next start-up.
struct LanguageProvider {
    static std::shared_ptr<ILanguageService> GetLanguageService();
    static std::shared_ptr<ISelectedLanguageRepository> GetSelectedLanguageRepository();
    static std::shared_ptr<ITranslatorService> GetTranslatorService();
    static std::shared_ptr<ISystemLanguageService> GetSystemLanguageService();
    static Subject<OnLanguageChangeEvent> OnLanguageChange();
    static std::shared_ptr<IPlayersLanguageRepository> GetPlayersLanguageRepository();
};

}  // namespace velmora::app_services
