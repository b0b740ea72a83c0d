/*
 * Checks that texts fetched over HTTP are merged into the current translator and that failed
 * fetches are not. A local server answers through ServeTexts, the tests start a load or an update,
 * Settle runs the game until no request is open, and the translations are read afterwards.
 */
#include "app_services/api/translate.h"
#include "app_services/translation/translator_provider.h"
#include "app_services/translation/translator_updater.h"
#include "engine/net/http_transport.h"
#include "server/rest/exchange.h"
#include "server/server.h"
#include "support/game_test.h"

namespace velmora::app_services {
namespace {

using server::Response;
using server::Status;

// The two named games must be tested before the general "/games/" prefix, which would otherwise
// answer for them with NotFound.
std::optional<Response> ServeTexts(const server::Request& request) {
    if (request.path == "/texts/es.csv") return Response{.body = "common.play,A jugar"};
    if (request.path == "/games/known/dynamic-localizations/current")
        return Response::Of(Json::Object{{"localizationsUrl", request.origin + "/texts"}});
    if (request.path == "/games/leaky/dynamic-localizations/current")
        return Response{Status::Forbidden, R"({"code": "LOC_900", "refreshToken": "r-secret"})"};
    if (request.path.starts_with("/games/")) return Response{Status::NotFound, R"({"code": "LOC_200"})"};
    // The error page is written as a valid key and value row on purpose: a loader that ignored the
    // status would turn "Salir" into "Not found".
    return Response{Status::NotFound, "common.quit,Not found"};
}

class RemoteTexts : public GameTest {
protected:
    // The translator is shared by all tests, so the next one must find English again.
    ~RemoteTexts() override { TranslatorProvider::InitTranslator("en"); }

    // Loops because one answer can lead to another request: the updater first learns the address
    // of the texts and then fetches them from it.
    void Settle() {
        while (net::HttpTransport::Get().IsBusy()) {
            net::HttpTransport::Get().WaitForAnswers();
            Step();
        }
    }

    // The updater is a temporary that is gone when this returns, so the observable has to carry on
    // without it.
    Observable<Unit> Update(std::string gameId) const {
        return PlatformTranslatorUpdater{std::make_shared<backend::ReactiveWebClient>(), gameId, server.Url()}.Update(
            "es");
    }

    TemporaryDirectory serverData;
    // Declared after its directory, so the directory exists before the server starts and is
    // removed only after the server has stopped.
    server::Server server{{.dataDirectory = serverData.Path(), .intercept = ServeTexts}};
};

TEST_F(RemoteTexts, ExtraTextsJoinTheShippedOnesButAnErrorPageDoesNot) {
    TranslatorProvider::InitTranslator("ES", {.remoteExtraFilesPath = server.Url() + "/texts/"});
    // The shipped text is available right away; the remote one replaces it only once the answer
    // has been handled.
    EXPECT_EQ(Translate("common.play"), "Jugar");
    Settle();
    EXPECT_EQ(Translate("common.play"), "A jugar");
    EXPECT_EQ(Translate("common.quit"), "Salir");
}

TEST_F(RemoteTexts, TheUpdaterMergesTheCurrentVersionOrSaysWhyNot) {
    using testing::AllOf;
    using testing::HasSubstr;
    using testing::Not;

    Update("known").Subscribe(subscriptions);
    Update("unknown").Subscribe(subscriptions);
    Settle();
    EXPECT_EQ(Translate("common.play"), "A jugar");
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(HasSubstr("NoLocalizationsForGameException")));

    // Any other refusal says what its body says, but for its secrets, which only the caller who asks is given.
    std::optional<Error> refusal;
    // This caller passes its own error handler and so receives the typed error, with a cleaned
    // message but the full body.
    Update("leaky").Subscribe(subscriptions, [](Unit) {}, [&](const Error& error) { refusal = error; });
    Settle();
    ASSERT_TRUE(refusal && refusal->Is<backend::PlainHttpError>()) << (refusal ? refusal->ToString() : "none");
    EXPECT_THAT(refusal->Message(), AllOf(HasSubstr("LOC_900"), Not(HasSubstr("r-secret"))));
    EXPECT_THAT(refusal->As<backend::PlainHttpError>()->body, HasSubstr("r-secret"));
}

}  // namespace
}  // namespace velmora::app_services
