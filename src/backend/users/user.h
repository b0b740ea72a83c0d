/*
 * Holds the player's account as plain values: tokens, profile and the identities linked to it.
 * Each type lists its fields in a Members template, which hands every name and field to the
 * visitor it is given, so one list serves the JSON conversion. Whether a user counts as logged in
 * follows from the identities and is not stored as a field.
 */
#pragma once

#include "backend/json/json_convert.h"

namespace velmora::backend {

// Compared exactly, case included, with the provider of an Identity.
struct IdentityProviders {
    static constexpr auto Email = "email";
    static constexpr auto Facebook = "facebook";
    static constexpr auto Application = "application";
    static constexpr auto RecentInteractions = "opponents";
    static constexpr auto Apple = "apple";
    static constexpr auto Velmora = "velmora";
    static constexpr auto Google = "google";
};

/// Secrets: never for the log or the preferences.
struct Credentials {
    std::string accessToken;
    std::string refreshToken;

    /// Throws InvalidTokenException when either is empty.
    static Credentials Of(std::string accessToken, std::string refreshToken);

    // These names are also the keys that the shared account store looks up by hand, so a rename
    // here must be made there too.
    void Members(auto&& member) {
        member("accessToken", accessToken);
        member("refreshToken", refreshToken);
    }
    bool operator==(const Credentials&) const = default;
};

struct Profile {
    // An absent name differs from an empty one: UsersService passes a name on to a replacement
    // guest when the optional has a value.
    std::optional<std::string> name;
    std::optional<std::string> birthDate;
    std::optional<std::string> pictureUrl;
    std::optional<std::string> gender;
    std::optional<std::string> country;

    void Members(auto&& member) {
        member("name", name);
        member("birthDate", birthDate);
        member("pictureUrl", pictureUrl);
        member("gender", gender);
        member("country", country);
    }
    bool operator==(const Profile&) const = default;
};

/// Who the player is at one identity provider.
struct Identity {
    std::string id;
    std::string provider;

    void Members(auto&& member) {
        member("id", id);
        member("provider", provider);
    }
    bool operator==(const Identity&) const = default;
};

/// The player's back-end account. One without identities is a guest.
struct User {
    std::string id;
    Credentials credentials;
    Profile profile;
    bool isNew = false;
    std::vector<Identity> identities;
    DateTime createdDate = MinimumDate;
    bool isNewVelmoraId = false;

    static User NewGuest(std::string id, std::string accessToken, std::string refreshToken);
    /// Stands for an existing account until a login replaces it. Its tokens open nothing.
    static User ToBeLoggedUser(std::string id);

    bool IsAuthenticated() const { return !identities.empty(); }
    bool HasIdentityWithProvider(std::string_view provider) const { return GetIdentityFor(provider).has_value(); }
    std::optional<Identity> GetIdentityFor(std::string_view provider) const;
    [[nodiscard]] User WithCredentials(Credentials newCredentials) const;

    void Members(auto&& member) {
        // A local copy, because the value is derived. Whatever a visitor assigns to it is dropped,
        // and the identities decide again.
        bool isAuthenticated = IsAuthenticated();
        member("id", id);
        member("credentials", credentials);
        member("profile", profile);
        member("isNew", isNew);
        member("identities", identities);
        member("createdDate", createdDate);
        member("isNewVelmoraId", isNewVelmoraId);
        member("isAuthenticated", isAuthenticated);
    }
    // Tokens take part, so the same account compares unequal after a token refresh. Compare the
    // ids to ask whether it is the same player.
    bool operator==(const User&) const = default;
};

}  // namespace velmora::backend
