/*
 * Checks how served configuration values are read as numbers and as feature toggles. Each test
 * first syncs a set of values through Serve and then asks the public services, which either
 * convert the text, fall back or throw.
 */
#include "app_services/api/feature_toggles.h"
#include "app_services/api/remote_config.h"
#include "backend/configuration/remote_configurations.h"
#include "backend/platform/platform_services_provider.h"
#include "support/backend_test.h"

namespace velmora::app_services {
namespace {

class ServedValues : public BackendTest {
protected:
    // Injects the values as the server's answer and waits for a complete sync, so they can be read
    // as soon as this returns. The guest must exist first because the sync is made for that
    // player.
    void Serve(const Json::Object& values) {
        const auto player = CreateGuest();
        Inject("parameters-value", 200, Json(values).Dump());
        Await(backend::PlatformServicesProvider::RemoteConfigurations()->SyncConfigurations(
            player, backend::PlatformType::Android, "1", "US", "mobile"));
    }

    std::shared_ptr<IRemoteConfigService> config = RemoteConfigProvider::GetRemoteConfigService();
};

TEST_F(ServedValues, NumbersTakeEitherDecimalMarkAndAbsentOnesAreZero) {
    // A lone comma is a decimal mark, so "1,000" reads as 1. With a point present the comma only
    // groups digits, so "1,000.5" reads as 1000.5.
    Serve({{"comma", "0,25"}, {"point", " 0.25 "}, {"ambiguous", "1,000"}, {"grouped", "1,000.5"}, {"word", "many"}});
    EXPECT_EQ(config->GetFloatConfig("comma"), 0.25f);
    EXPECT_EQ(config->GetFloatConfig("point"), 0.25f);
    EXPECT_EQ(config->GetFloatConfig("ambiguous"), 1);
    EXPECT_EQ(config->GetFloatConfig("grouped"), 1000.5f);
    EXPECT_EQ(config->GetIntConfig("absent"), 0);
    EXPECT_EQ(config->GetJsonConfig("absent"), std::nullopt);
    EXPECT_THROW(config->GetFloatConfig("word"), FormatException);
    EXPECT_THROW(config->GetIntConfig("word"), backend::BadConfigurationParseException);
}

TEST_F(ServedValues, ARemoteToggleWinsOverTheShippedOne) {
    // Case and outer spaces do not matter. Bingo is not served and keeps its shipped value, an
    // unknown toggle is off, and "maybe" throws instead of falling back to the shipped value.
    Serve({{"is_shop_enabled", "False"}, {"is_multiplayer_popup_blocked", " TRUE "}, {"is_skins_enabled", "maybe"}});
    EXPECT_FALSE(IsFeatureEnabled("is_shop_enabled"));
    EXPECT_TRUE(IsFeatureEnabled("is_multiplayer_popup_blocked"));
    EXPECT_TRUE(IsFeatureEnabled("is_bingo_enabled"));
    EXPECT_FALSE(IsFeatureEnabled("unheard_of"));
    EXPECT_THROW(IsFeatureEnabled("is_skins_enabled"), backend::BadConfigurationParseException);
}

}  // namespace
}  // namespace velmora::app_services
