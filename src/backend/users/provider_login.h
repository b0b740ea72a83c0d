#pragma once

#include "backend/users/user.h"

namespace velmora::backend {

enum class FacebookTrackingMode { ENABLED, LIMITED };

struct FacebookUserMetadata {
    std::string name;
    std::string email;
    std::string pictureUrl;
};

struct FacebookLoginInfo {
    std::string providerUserId;
    std::string token;
    FacebookTrackingMode trackingMode = FacebookTrackingMode::ENABLED;
    std::optional<FacebookUserMetadata> metadata;
    std::string language;
};

struct GoogleLoginInfo {
    std::string providerUserId;
    std::string idToken;
    std::string displayName;
    std::string email;
    std::string pictureUrl;
    std::string language;
};

/// What a player shows to prove an identity. The providers differ only in what goes into it.
struct ProviderLogin {
    Identity identity;
    Json credentials;
    Json metadata = Json::Object();
    std::string language;

    /// Throws InvalidEmailException.
    static ProviderLogin Email(const std::string& email, const std::string& password, std::string language);
    static ProviderLogin Apple(std::string providerUserId, const std::string& token, const std::string& displayName,
                               std::string language);
    static ProviderLogin Facebook(const FacebookLoginInfo& info);
    static ProviderLogin Google(const GoogleLoginInfo& info);
};

bool IsValidEmail(std::string_view email);

}  // namespace velmora::backend
