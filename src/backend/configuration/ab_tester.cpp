/*
 * Enrols a player in an A/B test and remembers the campaign that comes back. PostulateUser posts
 * the player's data, and the tag in the answer is parsed by the Campaign constructor and kept in
 * campaign_. GetCampaign hands out that stored value without a request.
 */
#include "backend/configuration/ab_tester.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"

namespace velmora::backend {
namespace {

/// The enrolment service knows only the two phone platforms; asking for another is a caller's mistake.
using UnsupportedPlatformException = NamedException<"Velmora.Platform.ABTester.UnsupportedPlatformException">;

}  // namespace

// Reads the member from here on, since the parameter has been moved from. For "ab-12-b" the id is
// "12" and the segment "b"; parts after the third stay in the tag alone.
Campaign::Campaign(std::string campaignTag) : tag(std::move(campaignTag)) {
    if (tag.empty()) throw CampaignHasNoTagException("Campaign must have a tag value.");
    const auto parts = text::Split(tag, '-');
    if (parts.size() < 3) throw FormatException("The campaign tag " + tag + " names no segment");
    id = parts[1];
    segment = parts[2];
}

Observable<std::optional<Campaign>> AbTesterService::PostulateUser(std::string_view userId, std::string_view appVersion,
                                                                   std::string_view currentLanguage,
                                                                   std::string_view country, bool isNewUser,
                                                                   TargetPlatform targetPlatform) {
    const auto os = EnumName(targetPlatform);
    // Thrown straight from the call, not through the observable, and before anything is sent.
    if (os.empty()) throw UnsupportedPlatformException("Target platform is not implemented for this api");

    const auto body = JsonObject::Create()
                          .Add("user_id", userId)
                          .Add("life_state", isNewUser ? "New" : "Existing")
                          .Add("os", os)
                          .AddUnlessEmpty("app_version", appVersion)
                          .AddUnlessEmpty("language", text::ToUpper(currentLanguage))
                          .AddUnlessEmpty("country", country);
    return ReadBody(root_.Request(HttpMethod::Post, "/ab-tester/:gameId/postulate_user").Send(body),
                    [self = shared_from_this()](const JsonObject& answer) -> std::optional<Campaign> {
                        const auto tag = answer.GetText("tag");
                        if (tag.empty()) return std::nullopt;
                        // The Campaign is built before the assignment, so a malformed tag throws
                        // and leaves the earlier campaign in place.
                        return self->campaign_ = Campaign(tag);
                    });
}

Observable<std::optional<Campaign>> AbTesterService::GetCampaign() {
    return rx::Call([self = shared_from_this()] { return self->campaign_; });
}

}  // namespace velmora::backend
