/*
 * Adds texts from the back-end to the current translator. It first asks where the game's
 * localizations lie, then downloads the file of the language from there and merges it. A refusal
 * by the server reaches the subscriber as an error chosen by the code in its body.
 */
#include "app_services/translation/translator_updater.h"

#include "app_services/translation/translator_provider.h"

namespace velmora::app_services {
namespace {

constexpr auto LocalizationEndpoint = "/games/:gameId/dynamic-localizations/current";

Error ErrorFor(const std::string& body) {
    // A body that is not JSON has no code and ends as the plain HTTP error.
    const Json answer = Json::TryParse(body).value_or(Json());
    const Json* code = answer.Find("code");
    if (code && *code == "LOC_200") return NoLocalizationsForGameException();
    if (code && *code == "LOC_101") return LocalizationVersionNotFoundException();
    return backend::PlainHttpError(body);
}

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended.
Task<> Fetch(PlatformTranslatorUpdater updater, std::string language) {
    const auto current = co_await updater.webClient->Get(updater.baseUrl + LocalizationEndpoint)
                             .ReplacePathParam("gameId", updater.gameId)
                             .SendAsync();
    const std::string folder = Json::Parse(current.body).At("localizationsUrl").AsString();
    const auto texts = co_await updater.webClient->Get(folder + "/" + language + ".csv").SendAsync();
    // The texts join whichever translator is current when the download ends. They fill the
    // selected part alone; the fallback and the templates stay empty.
    TranslatorFactory::AddExtraLanguageData(*TranslatorServiceProvider::GetTranslatorService(), {texts.body});
}

}  // namespace

Observable<Unit> PlatformTranslatorUpdater::Update(std::string language) const {
    // The copy of the updater lets the stream run after the original is gone.
    return rx::FromTask([*this, language] { return Fetch(*this, language); })
        .CatchOnly<backend::HttpWebResponseError>(
            [](const auto& refusal) { return rx::Throw(ErrorFor(refusal.response.body)); });
}

}  // namespace velmora::app_services
