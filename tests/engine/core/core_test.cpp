/*
 * Pins down the conventions of the core helpers: rotations, JSON, content errors and text. Each
 * test passes fixed input to a function and compares the result, with no world or shared state
 * involved. Much of the input sits at an edge, such as parallel vectors, integers beyond a
 * double's precision, broken UTF-8 and characters built from several code points.
 */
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
    // Angles come back between 0 and 360, so -110 returns as 250.
    EXPECT_THAT(EulerAngles(Euler(20, -110, 35)), IsNear(Vec3(20, 250, 35)));
}

TEST(Rotation, DegenerateDirectionsGiveARotationAllTheSame) {
    // A zero direction gives no heading, looking along up leaves the roll open, and opposite
    // vectors have no single turning axis. Each still has to give a usable rotation.
    EXPECT_THAT(LookRotation({}) * axis::Forward, IsNear(axis::Forward));
    EXPECT_THAT(LookRotation(axis::Up) * axis::Forward, IsNear(axis::Up));
    EXPECT_THAT(FromToRotation(axis::Right, -axis::Right) * axis::Right, IsNear(-axis::Right));
}

TEST(Json, KeepsOrderAndKindsThroughARoundTrip) {
    // The big number is 2^53 + 1, which a double cannot hold, so it has to stay an integer all the
    // way.
    const std::string text = R"({"z":1,"a":[true,null,1.5,"é"],"big":9007199254740993})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The float's shortest form, not the digits it gets when widened to a double.
    EXPECT_EQ(Json(0.05f).Dump(), "0.05");
}

TEST(Json, RefusesHostileTextWithoutQuotingIt) {
    // Nesting this deep could exhaust the stack of a recursive parser; it has to come back as a
    // plain failure.
    EXPECT_FALSE(Json::TryParse(std::string(100000, '[')));
    EXPECT_THAT([] { Json::Parse(R"({"token":"hunter2)"); }, ThrowsMessage<FormatException>(Not(HasSubstr("hunter2"))));
}

TEST(Content, AnErrorNamesTheFileAndTheField) {
    const ContentNode file(Json::Parse(R"({"items":[{"size":1},{"size":"big"}]})"), "shop.json");
    EXPECT_THAT([&] { file["items"].Items()[1].Get<int>("size"); },
                ThrowsMessage<ContentException>("shop.json, items[1].size: expected a whole number"));
}

TEST(Text, CutsAtCharacterBoundariesAndSurvivesBadBytes) {
    // Four characters are kept, though they take seven bytes.
    EXPECT_EQ(text::Truncate("Zoë☺!", 4), "Zoë☺");
    // C0 AF is an overlong form and E2 opens a sequence that is cut off; the three bytes become
    // two replacement characters.
    EXPECT_EQ(text::Decode("a\xC0\xAF\xE2"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(text::ToUpper("sécurité"), "SÉCURITÉ");
}

TEST(Text, CountsCharactersAsAPersonSeesThem) {
    // The columns are the text, the characters a reader sees and the UTF-16 units. The family, for
    // example, is three emoji of two units each and two joiners of one: 8 units, seen as 1.
    const std::tuple<const char*, std::string, std::size_t, std::size_t> cases[] = {
        {"plain letters", "Officer", 7, 7},
        {"an emoji beyond the first plane", "Ada\U0001F600", 4, 5},
        {"a letter and a combining accent", "Jose\u0301", 4, 5},
        {"an accented letter of its own", "Jos\u00E9", 4, 4},
        {"two marks on one letter", "a\u0301\u0323b", 2, 4},
        {"a flag of two regional letters", "\U0001F1EB\U0001F1F7!", 2, 5},
        {"two flags side by side", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 2, 8},
        {"an emoji with its skin tone", "\U0001F44B\U0001F3FD", 1, 4},
        {"a family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1, 8},
        {"a line break of two characters", "a\r\nb", 3, 4},
        {"nothing", "", 0, 0},
    };
    for (const auto& [what, text, seen, utf16] : cases) {
        EXPECT_EQ(text::PerceivedLength(text), seen) << what;
        EXPECT_EQ(text::Utf16Length(text), utf16) << what;
    }
}

TEST(Text, OnlyHttpAndHttpsAreWebAddresses) {
    // The scheme is matched without regard to case.
    EXPECT_TRUE(text::IsWebAddress("HTTPS://vantrel.invalid/a?b=c"));
    for (const char* address : {"", "file:///etc/passwd", "http://", "http://a b", "-http://a", "vantrel.invalid"}) {
        EXPECT_FALSE(text::IsWebAddress(address)) << address;
    }
}

}  // namespace
}  // namespace velmora
