#pragma once

#include "backend/web/web_client.h"

namespace velmora::app_services {

using NoLocalizationsForGameException =
    NamedException<"Velmora.NimbelTranslationClient.NoLocalizationsForGameException">;
using LocalizationVersionNotFoundException =
    NamedException<"Velmora.NimbelTranslationClient.LocalizationVersionNotFoundException">;

/// Fetches the back-end's newest texts of a language into the current translator.
struct PlatformTranslatorUpdater {
    std::shared_ptr<backend::ReactiveWebClient> webClient;
    std::string gameId;
    std::string baseUrl;

    Observable<Unit> Update(std::string language) const;
};

}  // namespace velmora::app_services
