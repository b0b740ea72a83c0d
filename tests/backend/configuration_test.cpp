/*
 * Checks the remote configuration, location and campaign services against a test server. The
 * fixture makes a guest and takes the services from the shared root; the tests then inject answers
 * for certain paths, call a service and count or read the requests it sent. The common rule under
 * test is that a good answer replaces the old state, while a failed one throws and leaves that
 * state as it was.
 */
#include "app_services/api/remote_config.h"
#include "backend/configuration/ab_tester.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/platform_services_provider.h"
#include "engine/device/preferences.h"
#include "support/backend_test.h"

namespace velmora::backend {
namespace {

using namespace testing;

class Configurations : public BackendTest {
protected:
    void Sync() { Await(remote->SyncConfigurations(userId, PlatformType::Android, "1.0", "US", "mobile")); }
    // Gives an empty string both for a missing key and for an empty value; a test that has to tell
    // them apart asks GetConfiguration itself.
    std::string Value(std::string_view key) { return remote->GetConfiguration(key).value_or(Configuration{}).value; }
    std::optional<Campaign> Enrol() {
        return Await(root->AbTester()->PostulateUser(userId, "1.0", "de", "", true, TargetPlatform::Android));
    }

    // The members are initialised in this order: the guest comes first, and the configuration
    // service is taken from the root above it.
    std::string userId = CreateGuest();
    std::shared_ptr<PlatformServices> root = PlatformServicesProvider::GetPlatformServices();
    std::shared_ptr<RemoteConfigurationsService> remote = root->RemoteConfigurations();
};

TEST_F(Configurations, TheServerHasEveryValueAndThePicturesTheyName) {
    Sync();
    using Ids = app_services::RemoteConfigIds;
    for (const auto key :
         {Ids::LobbyRightButtonLink, Ids::MultiplayerTimerTotalRound, Ids::MultiplayerTimerToStartRound,
          Ids::MultiplayerTimerGateClosed, Ids::ReplicaTransformTickUpdate, Ids::BingoCompleteCoinsQuantity,
          Ids::BingoMarkCoinsQuantity}) {
        EXPECT_NE(Value(key), "") << key;
    }
    // Served empty, these captions stay the game's own, which are in the player's language.
    for (const auto key : {Ids::LobbyRightButtonText, Ids::RateUsButtonTextId})
        EXPECT_TRUE(remote->GetConfiguration(key).has_value()) << key;
    EXPECT_FLOAT_EQ(remote->GetConfiguration("end_wave_score_to_coin_ratio")->AsFloat(), 0.05f);
    EXPECT_EQ(Value("is_shop_enabled"), "True");

    // One picture's address sits inside a JSON value and the other is a value by itself. Fetching
    // both shows that the server has the files and not just their names.
    const auto sign = JsonObject::FromJson(Value("cross_promo_configuration")).GetText("CrossPromoSignImageUrl");
    for (const auto& url : {sign, Value("lobby_poster_image")}) {
        EXPECT_NO_THROW(Await(root->webClient->Get(url).RequireRawData().Send())) << url;
    }
}

TEST_F(Configurations, ASyncReplacesEverythingAndAFailedOneNothing) {
    remote->SetDefaultConfiguration("is_shop_enabled", false);
    Sync();
    // The next sync gets just these values. Coins disappear because nothing is merged, and the
    // null lets the default set above show through, hence "False".
    Inject("/parameters-value", 200, R"({"n":2.5,"is_shop_enabled":null})", 1);
    Sync();
    EXPECT_EQ(Value("bingo_mark_coins_quantity"), "");
    EXPECT_EQ(Value("is_shop_enabled"), "False");
    // Only real values are saved, with the number turned into text; the null and the default are
    // not written.
    EXPECT_EQ(Preferences::GetString(remote->PlayerPrefsKey), R"([{"Key":"n","Value":"2.5"}])");

    // The attempts are counted as they stood at the first sync.
    remote->SetRequestRetryAttempts(5);
    Inject("/parameters-value", 404, "gone fishing");
    EXPECT_THAT([&] { Sync(); }, ThrowsMessage<UnableToSyncConfigurationsException>(HasSubstr("gone fishing")));
    // Two good syncs made two requests and the failed one tried twice, which gives 4. The attempts
    // were therefore still two, despite the 5 set after the first sync.
    EXPECT_EQ(Requests("/parameters-value").size(), 4u);
    const auto once = std::make_shared<RemoteConfigurationsService>(*root);
    // Set before this service's first sync, the number does apply: one attempt, so the count goes
    // from 4 to 5.
    once->SetRequestRetryAttempts(1);
    EXPECT_THROW(Await(once->SyncConfigurations(userId, PlatformType::Android, "1.0", "US", "mobile")),
                 UnableToSyncConfigurationsException);
    EXPECT_EQ(Requests("/parameters-value").size(), 5u);
    Inject("/parameters-value", 500, R"({"accessToken":"a-secret"})", 2);
    EXPECT_THAT([&] { Sync(); }, ThrowsMessage<UnableToSyncConfigurationsException>(Not(HasSubstr("a-secret"))));
    EXPECT_EQ(Requests("/parameters-value").size(), 7u);
    // A new service starts from the saved values, which the failed syncs have not touched.
    EXPECT_EQ(RemoteConfigurationsService(*root).GetConfiguration("n")->value, "2.5");

    // Saved text that is not valid JSON counts as nothing saved; the constructor must not throw on
    // it.
    Preferences::SetString(remote->PlayerPrefsKey, "[{");
    EXPECT_FALSE(RemoteConfigurationsService(*root).GetConfiguration("n"));
}

TEST(ConfigurationValue, ParsesStrictly) {
    const auto of = [](const char* value) { return Configuration{"k", value}; };
    EXPECT_TRUE(of(" TRUE ").AsBool());
    EXPECT_EQ(of(" +7 ").AsInt(), 7);
    // The comma groups digits and the exponent is applied: 1000.5 * 10 = 10005.
    EXPECT_EQ(of("1,000.5e1").AsDouble(), 10005);
    EXPECT_THROW(of("1").AsBool(), BadConfigurationParseException);
    for (const auto* bad : {"", "1.5", "7x", "+-1"}) EXPECT_THROW(of(bad).AsInt(), BadConfigurationParseException);
    // The number is 2^32 + 1, which would wrap to 1 in 32 bits. It is well formed, so it throws a
    // range error and not a parse error.
    EXPECT_THROW(of("4294967297").AsInt(), OutOfRangeException);
}

TEST_F(Configurations, GeoipKeepsItsLastAnswer) {
    // Field names are matched without regard to case, a number is kept as text, and the unknown
    // field is ignored.
    Inject("/geoip/json/", 200, R"({"Country_Code":"AR","latitude":-34.5,"other":1})", 1);
    EXPECT_EQ(Await(PlatformServicesProvider::GetCounty()).latitude, "-34.5");
    Inject("/geoip/json/", 500);
    EXPECT_THROW(Await(PlatformServicesProvider::GetCounty()), CannotSynchronizeGeoipException);
    // The failed request threw to its caller, yet the information from the earlier answer can
    // still be read.
    EXPECT_EQ(root->Geoip()->GetGeoipInformation()->countryCode, "AR");
}

TEST_F(Configurations, APlayerStaysInHisCampaign) {
    const auto tag = Enrol().value().tag;
    // The language is passed as "de" but sent in upper case.
    EXPECT_THAT(Requests().back().body,
                EndsWith(R"("life_state":"New","os":"Android","app_version":"1.0","language":"DE"})"));
    EXPECT_EQ(Enrol()->tag, tag);

    // A null tag means no campaign and is no error, whereas "ab-x" is malformed and throws.
    // Neither replaces the campaign from the first enrolment, as GetCampaign shows.
    Inject("/postulate_user", 200, R"({"tag":null})", 1);
    EXPECT_FALSE(Enrol());
    Inject("/postulate_user", 200, R"({"tag":"ab-x"})", 1);
    EXPECT_THROW(Enrol(), FormatException);
    EXPECT_EQ(Await(root->AbTester()->GetCampaign())->id, "baseline");

    // A platform the tester does not serve fails at once, and nothing is sent.
    const auto sent = Requests().size();
    // There is no Await here: the exception comes from the call itself and not through the
    // observable.
    EXPECT_THAT([&] { root->AbTester()->PostulateUser(userId, "1.0", "de", "", true, static_cast<TargetPlatform>(2)); },
                ThrowsMessage<std::exception>(StrEq("Target platform is not implemented for this api")));
    EXPECT_EQ(Requests().size(), sent);
}

}  // namespace
}  // namespace velmora::backend
