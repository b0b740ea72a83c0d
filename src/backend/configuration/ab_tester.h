#pragma once

#include "backend/platform/platform_services.h"

namespace velmora::backend {

using CampaignHasNoTagException = NamedException<"Velmora.Platform.Abtester.CampaignHasNoTagException">;

enum class TargetPlatform { iOS, Android };

/// The A/B test a player takes part in.
struct Campaign {
    /// The tag reads "kind-id-segment". Throws for one with fewer parts.
    explicit Campaign(std::string campaignTag);

    std::string tag;
    std::string id;
    std::string segment;
};

class AbTesterService : public std::enable_shared_from_this<AbTesterService> {
public:
    explicit AbTesterService(PlatformServices root) : root_(std::move(root)) {}

    /// Enrols the player and emits the campaign he was given, if any.
    Observable<std::optional<Campaign>> PostulateUser(std::string_view userId, std::string_view appVersion,
                                                      std::string_view currentLanguage, std::string_view country,
                                                      bool isNewUser, TargetPlatform targetPlatform);
    /// The last one given.
    Observable<std::optional<Campaign>> GetCampaign();

private:
    PlatformServices root_;
    std::optional<Campaign> campaign_;
};

}  // namespace velmora::backend
