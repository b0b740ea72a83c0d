/*
 * Defines the errors of the users library through one template that takes the name and message as
 * template arguments. Different arguments give different types, so callers can catch or test for
 * one error by its alias. Errors that must carry more than text derive from their own instance of
 * the template and add fields.
 */
#pragma once

#include <fmt/format.h>

#include "backend/users/user.h"

namespace velmora::backend {

/// An error of the users library. Its message may have a place for the detail it is made with.
template <Literal Name, Literal Message = "{}">
class UserError : public Exception {
public:
    // With the detail "x", "Url {} is not valid" becomes "Url x is not valid". A message without a
    // place ignores the detail, and the default "{}" is the detail alone, so it is empty when none
    // is given. The detail is an argument, not a format, so braces in it do no harm.
    explicit UserError(std::string_view detail = "")
        : Exception(DottedName(), fmt::format(fmt::runtime(Message.text), detail)) {}

private:
    static const char* DottedName() {
        // Static, so the pointer returned stays valid after the call. Each instance of the
        // template has its own.
        static const auto name = std::string("Velmora.Platform.Users.Domain.Errors.") + Name.text;
        return name.c_str();
    }
};

using AlreadySharedAccountException = UserError<"AlreadySharedAccountException">;
using CannotLinkIdentityException = UserError<"CannotLinkIdentityException">;
using IdentityAlreadyExists = UserError<"IdentityAlreadyExists", "Identity already exists.">;
using IdentityNotFoundException = UserError<"IdentityNotFoundException">;
using InvalidEmailException = UserError<"InvalidEmailException", "Email {} is not valid">;
using InvalidTokenException = UserError<"InvalidTokenException", "Token values cannot be null or empty">;
using InvalidUrlException = UserError<"InvalidUrlException", "Url {} is not valid">;
using InvalidUserException = UserError<"InvalidUserException", "User {} does not exist in current environment">;
using NotSameUserException = UserError<"NotSameUserException", "You are trying to update a user with a different Id">;
using PreviousUserNotFoundException =
    UserError<"PreviousUserNotFoundException", "Cannot re login because there is no previous user logged in.">;
using ReLoginException = UserError<"ReLoginException">;
using SharedAccountNotFoundException = UserError<"SharedAccountNotFoundException", "SharedAccount not found">;
using SharedAccountVersionMismatchException =
    UserError<"SharedAccountVersionMismatchException",
              "Local version of shared account is different from global shared account">;
using UnauthorizedException = UserError<"UnauthorizedException", "Invalid Credentials">;
using UserAlreadyExistsException =
    UserError<"UserAlreadyExistsException", "You are trying to create a user but you already have one">;
using UserNotFoundException = UserError<"UserNotFoundException", "User not found. Cannot login with no user.">;

struct UserNotAuthenticatedException
    : UserError<"UserNotAuthenticatedException", "You are trying to log out a non authenticated user"> {
    // Carries the session's user as it was when the error was made, or nothing if there was none.
    explicit UserNotAuthenticatedException(std::optional<User> user) : user(std::move(user)) {}

    std::optional<User> user;
};

struct UserAlreadyAuthenticatedException
    : UserError<"UserAlreadyAuthenticatedException", "User is already authenticated"> {
    explicit UserAlreadyAuthenticatedException(std::optional<User> user) : user(std::move(user)) {}

    std::optional<User> user;
};

struct LinkWithProviderException : UserError<"LinkWithProviderException"> {
    // The provider comes first and the message second. Two std::string arguments in the wrong
    // order would still compile.
    LinkWithProviderException(std::string providerId, std::string_view message)
        : UserError(message), providerId(std::move(providerId)) {}

    std::string providerId;
};

struct AuthenticationException : UserError<"AuthenticationException"> {
    // The message comes first here, unlike in LinkWithProviderException.
    AuthenticationException(std::string_view message, std::optional<User> user, Identity identity)
        : UserError(message), user(std::move(user)), identity(std::move(identity)) {}

    std::optional<User> user;
    Identity identity;
};

}  // namespace velmora::backend
