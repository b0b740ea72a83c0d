#include "engine/core/content.h"
#include "engine/core/text.h"
#include "support/world_test.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST(Rotation, FollowsTheLeftHandedConvention) {
    EXPECT_THAT(Euler(0, 90, 0) * axis::Right, IsNear(-axis::Forward));
    EXPECT_THAT(Euler(90, 0, 0) * axis::Forward, IsNear(-axis::Up));
    EXPECT_THAT(EulerAngles(Euler(20, -110, 35)), IsNear(Vec3(20, 250, 35)));
}

TEST(Rotation, DegenerateDirectionsGiveARotationAllTheSame) {
    EXPECT_THAT(LookRotation({}) * axis::Forward, IsNear(axis::Forward));
    EXPECT_THAT(LookRotation(axis::Up) * axis::Forward, IsNear(axis::Up));
    EXPECT_THAT(FromToRotation(axis::Right, -axis::Right) * axis::Right, IsNear(-axis::Right));
}

TEST(Json, KeepsOrderAndKindsThroughARoundTrip) {
    const std::string text = R"({"z":1,"a":[true,null,1.5,"é"],"big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.05f).Dump(), "0.05");
}

TEST(Json, RefusesHostileTextWithoutQuotingIt) {
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[')));
    EXPECT_THAT([] { Json::Parse(R"({"token":"hunter2)"); }, ThrowsMessage<FormatException>(Not(HasSubstr("hunter2"))));
}

TEST(Content, AnErrorNamesTheFileAndTheField) {
    const ContentNode file(Json::Parse(R"({"items":[{"size":1},{"size":"big"}]})"), "shop.json");
    EXPECT_THAT([&] { file["items"].Items()[1].Get<int>("size"); },
                ThrowsMessage<ContentException>("shop.json, items[1].size: expected a whole number"));
}

TEST(Text, CutsAtCharacterBoundariesAndSurvivesBadBytes) {
    EXPECT_EQ(text::Truncate("Zoë☺!", 4), "Zoë☺");
    EXPECT_EQ(text::Decode("a\xC0\xAF\xE2"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(text::ToUpper("sécurité"), "SÉCURITÉ");
}

TEST(Text, OnlyHttpAndHttpsAreWebAddresses) {
    EXPECT_TRUE(text::IsWebAddress("HTTPS://vantrel.invalid/a?b=c"));
    for (const char* address : {"", "file:///etc/passwd", "http://", "http://a b", "-http://a", "vantrel.invalid"}) {
        EXPECT_FALSE(text::IsWebAddress(address)) << address;
    }
}

}  // namespace
}  // namespace velmora
