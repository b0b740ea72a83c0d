/*
 * These tests cover the life of an account: guest creation, logins, linking, logout and relogin,
 * token refresh, and what is stored on the device. The session holds the current user and
 * announces events, UsersService carries out the operations, and the logged-in user service
 * creates a guest when a credential is asked for and none is there. The fixture writes down each
 * event by name as it comes, so a test can check both what was announced and in which order.
 * SpoilAccessToken and WipeServer bring about the two ways a request loses its authority: a stale
 * token and an account the server no longer knows.
 */
#include "backend/api/user_login.h"
#include "backend/login/user_runtime_oculus.h"
#include "backend/platform/platform_services_provider.h"
#include "backend/resources/user_resources.h"
#include "backend/users/profile_service.h"
#include "backend/users/users_service.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_storage.h"
#include "support/app_services_fakes.h"
#include "support/backend_test.h"

namespace velmora::backend {
namespace {

using namespace testing;

class Users : public BackendTest {
protected:
    Users() {
        // What the users service hands out is heard through it, the rest from the session.
        Note("logging in", session->events.onLoggingIn);
        Note("authenticating", users->OnAuthenticating());
        Note("login", session->events.onLogin);
        Note("authenticated", users->OnAuthenticated());
        Note("logged in with errors", users->OnLoggedInWithErrors());
        Note("login error", session->events.onLoginError);
        Note("authentication error", users->OnAuthenticationError());
        Note("before logout", session->events.onBeforeLogout);
        Note("logout", session->events.onLogout);
        Note("logout error", session->events.onLogoutError);
        Note("relogging in", users->OnReLoggingIn());
        Note("relogin", users->OnReLogin());
        Note("relogin error", users->OnReLoginError());
        Note("link error", session->events.onLinkError);
    }

    // The name is captured by copy, because the subscription lives on after this call has
    // returned.
    void Note(std::string name, const auto& stream) {
        stream.Subscribe(subscriptions, [this, name] { announced.push_back(name); });
    }
    // Hands over the names and empties the list, so each check sees only what happened since the
    // last one.
    std::vector<std::string> TakeAnnounced() { return std::exchange(announced, {}); }

    User LogInByEmail(const std::string& password = "open sesame") {
        return Await(users->LoginWithEmailCredentials("ada@example.org", password));
    }
    Observable<UserCredential> Credential() { return UserLoginProvider::LoggedInUserService()->GetUserCredential(); }
    // Stands for any request that needs a valid token. The user id is read when the call is built,
    // not when it is sent.
    Observable<Unit> AnyCall() {
        return PlatformServicesProvider::UserResources()->SyncUserResources(session->UserId()).AsUnit();
    }
    // The refresh token stays good, so the next request is rejected once and can then be repaired.
    void SpoilAccessToken() { session->UpdateCredentials({"stale", session->RefreshToken()}); }

    std::shared_ptr<SessionManager> session = SessionManager::Default();
    std::shared_ptr<UsersService> users = PlatformServicesProvider::UserService();
    std::vector<std::string> announced;
};

TEST_F(Users, OverlappingRequestsShareOneGuest) {
    // Both are asked for before the server has answered, so the second has to join the creation
    // already under way.
    const auto both = Await(rx::Zip(Credential(), Credential()));
    EXPECT_EQ(both.first, both.second);
    EXPECT_EQ(both.first.displayName, "");
    EXPECT_EQ(Await(Credential()).userId, session->UserId());
    // The later asking is served from the session, which leaves one request for all three.
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(PlatformLoggedInUserService::IsAMigratedUser());
    // Creating a user outright is refused while the session has one.
    EXPECT_THROW(Await(users->CreateNewUser()), UserAlreadyExistsException);
}

TEST_F(Users, OnlyTheCredentialOfNobodyIsEmptyAndTheUserIdIsTheSessionsAtEachAsking) {
    const auto userId = PlatformServicesProvider::GetUserId();
    // The same object is handed out each time, and it reads the session only when executed.
    EXPECT_EQ(userId, PlatformServicesProvider::GetUserId());
    EXPECT_THROW(userId->Execute(), UserNotFoundException);

    EXPECT_TRUE(UserCredential::IsEmpty(UserCredential::Empty()));
    // One field with a value is enough for a credential to count as somebody's.
    for (const UserCredential& someone : {UserCredential{.userId = "u"}, UserCredential{.displayName = "Ann"},
                                          UserCredential{.appUserId = 1}, UserCredential{.imageUrl = "i"}}) {
        EXPECT_FALSE(UserCredential::IsEmpty(someone));
    }

    const auto guest = Await(Credential());
    EXPECT_FALSE(UserCredential::IsEmpty(guest));
    // A guest has no name but does have an id, so his credential is not the empty one.
    EXPECT_EQ(guest.GetUserName(), "");
    EXPECT_EQ(userId->Execute(), guest.userId);
    LogIn("Ann Lee");
    EXPECT_EQ(Await(Credential()).GetUserName(), "Ann Lee");
    // The object was obtained before this change and still gives the new id.
    session->ReplaceUser(User::NewGuest("other", "a", "r"));
    EXPECT_EQ(userId->Execute(), "other");
}

TEST_F(Users, AFailedGuestCreationIsTriedAgainByTheNextRequest) {
    // The last argument limits the injected failure to one answer, so the second attempt reaches
    // the server itself.
    Inject("/accounts", 500, "{}", 1);
    EXPECT_THROW(CreateGuest(), HttpWebResponseError);
    EXPECT_NE(CreateGuest(), "");
}

TEST_F(Users, ASessionOfAnEarlierVersionIsReplaced) {
    const AnalyticsRecorder analytics;
    // Only a user is put into the session here, so nothing marks it as made by the present
    // version, and asking for a guest replaces it.
    session->ReplaceUser(User::NewGuest("old", "a", "r"));
    EXPECT_NE(CreateGuest(), "old");
    EXPECT_EQ(analytics.Events("cnv_user_was_migrated").size(), 1u);
    EXPECT_FALSE(PlatformLoggedInUserService::IsAMigratedUser());
}

TEST_F(Users, TheNicknameLoginKeepsTheGuestsIdAndLeaksNoSecret) {
    const auto guest = LogIn("Ann Lee");
    EXPECT_EQ(Await(Credential()).userId, guest);
    EXPECT_EQ(Await(Credential()).displayName, "Ann Lee");

    const auto sent = Json::Parse(Requests("/login").at(0).body).At("credentials");
    // The address is built from the nickname in small letters without its space, plus five
    // hexadecimal digits.
    EXPECT_THAT(sent.At("email").AsString(), MatchesRegex("annlee_[0-9a-f]{5}@players.vantrel.invalid"));
    EXPECT_THAT(sent.At("password").AsString(), MatchesRegex("[0-9A-F]{64}"));
    // The tokens and the password must not appear in any line of the log.
    for (const auto& secret : {sent.At("password").AsString(), session->AccessToken(), session->RefreshToken()}) {
        EXPECT_THAT(Logged(LogType::Log), Each(Not(HasSubstr(secret))));
    }
    EXPECT_FALSE(Preferences::HasKey(PlayerPrefsUserRepository::UserPlayerPrefsKey));

    // A second nickname for a player already logged in changes only his profile, so no further
    // login is sent.
    LogIn("Bea");
    EXPECT_EQ(Requests("/login").size(), 1u);
    EXPECT_EQ(PlayerPrefsUserRepository().Get(), session->CurrentUser());
    EXPECT_EQ(session->RequireUser().profile.name, "Bea");
}

TEST_F(Users, ALoginIsAnnouncedInOrderAndAFailedOneChangesNothing) {
    EXPECT_THROW(Await(users->LoginWithEmailCredentials("nobody", "x")), InvalidEmailException);
    // A well-formed address still needs a user in the session. Neither this failure nor the
    // malformed address is announced.
    EXPECT_THROW(LogInByEmail(), UserNotFoundException);
    EXPECT_THAT(TakeAnnounced(), IsEmpty());

    CreateGuest();
    const User user = LogInByEmail();
    EXPECT_THAT(TakeAnnounced(), ElementsAre("logging in", "authenticating", "login", "authenticated"));
    EXPECT_TRUE(user.isNew && user.isNewVelmoraId && user.createdDate != MinimumDate);
    // The login is sent with the guest's token, which is how the server can keep the account.
    EXPECT_NE(Requests("/login").at(0).bearerToken, "");

    EXPECT_THROW(LogInByEmail("wrong"), UnauthorizedException);
    EXPECT_THAT(TakeAnnounced(), ElementsAre("logging in", "authenticating", "login error", "authentication error"));
    // The login carries the access token, and a refusal is first taken for a stale one: only the tokens changed.
    EXPECT_THAT(Requests("/tokens"), SizeIs(1));
    EXPECT_EQ(session->RequireUser().id, user.id);
    EXPECT_EQ(session->RequireUser().identities, user.identities);

    Await(users->ChangePassword("ada@example.org", "better"));
    Await(users->ResetEmailPassword("ada@example.org", "de"));
    EXPECT_THROW(LogInByEmail(), UnauthorizedException);
    // The address is known by now, so this login finds the old account and does not report a new
    // one.
    EXPECT_FALSE(LogInByEmail("better").isNew);
}

TEST_F(Users, ALoginToABackEndWithoutAValidAddressIsRefusedByTheCallItself) {
    CreateGuest();
    // The address has no scheme, so no request can be built from it. The session is shared with
    // the fixture.
    const auto elsewhere = std::make_shared<UsersService>(PlatformServices{"example.org", "g", nullptr}, session);
    // Nothing is awaited here: the exception comes from the call, before there is a stream to
    // subscribe to.
    EXPECT_THROW(elsewhere->LoginWithEmailCredentials("ada@example.org", "x"), InvalidUrlException);
    // The back-end's address is checked before the e-mail, so a bad e-mail does not change the
    // error.
    EXPECT_THROW(elsewhere->LoginWithEmailCredentials("nobody", "x"), InvalidUrlException);
    EXPECT_THROW(elsewhere->LoginWithAppleCredentials("a", "t", "Ada"), InvalidUrlException);
    // The address given is judged only when the login runs.
    const auto login = users->LoginWithEmailCredentials("nobody", "x");
    EXPECT_THAT(TakeAnnounced(), IsEmpty());
    EXPECT_THROW(Await(login), InvalidEmailException);
}

TEST_F(Users, LogoutGivesANewGuestAndReloginTheOldUser) {
    CreateGuest();
    EXPECT_TRUE(session->IsNotAuthenticated());
    // A guest has nothing to log out of, and there is no earlier user to return to. Both refusals
    // are announced.
    EXPECT_THROW(Await(users->LogoutUser()), UserNotAuthenticatedException);
    EXPECT_THROW(Await(users->ReLoginWithPreviousUser()), PreviousUserNotFoundException);
    EXPECT_THAT(TakeAnnounced(), ElementsAre("logout error", "relogin error"));

    const auto ada = LogIn();
    TakeAnnounced();
    // A callback that completes without a value stops the logout. The logout then completes
    // without one too, and the user stays.
    const auto veto = session->AddOnBeforeLogoutCallback(subscriptions, [](const User&) { return rx::Empty(); });
    EXPECT_THAT(Record(users->LogoutUser()), IsEmpty());
    // Lifted here, or the logout below would be stopped as well.
    veto.Dispose();

    EXPECT_FALSE(session->IsNotAuthenticated() || session->HasPreviousUser());
    const User guest = Await(users->LogoutUser());
    EXPECT_EQ(Await(Credential()).userId, guest.id);
    EXPECT_NE(guest.id, ada);
    EXPECT_TRUE(session->HasPreviousUser() && session->IsNotAuthenticated());

    Await(users->ReLoginWithPreviousUser());
    EXPECT_EQ(Await(Credential()).userId, ada);
    // The first "before logout" belongs to the stopped attempt: it is announced before the
    // callbacks have decided.
    EXPECT_THAT(TakeAnnounced(), ElementsAre("before logout", "before logout", "logout", "relogging in", "relogin"));
}

TEST_F(Users, ANewAccountIsAnnouncedAndNoneComesFromAnotherGame) {
    // Recorded before the guest is made, since his creation is the event under test.
    const auto& created = Record(users->OnUserCreated());
    const auto& shared = Record(users->OnUserCreatedWithSharedSession());
    const auto guest = CreateGuest();
    LogIn();
    Await(users->LogoutUser());
    // The login keeps the guest's account, and the guest that follows the logout is not announced,
    // so one event remains.
    EXPECT_THAT(created, ElementsAre(Field(&CreateUserEvent::user, Field(&User::id, guest))));
    EXPECT_THAT(shared, IsEmpty());

    // It is the session's own announcement that the service hands out.
    const SharedSessionEvent arrival{session->RequireUser(), "another-game"};
    session->events.onCreateSharedUser.OnNext(arrival);
    EXPECT_THAT(shared, ElementsAre(arrival));
}

TEST_F(Users, EachProviderLogsInWithItsOwnCredentials) {
    // The streams are built before any guest exists. Nothing is sent until each is awaited, so
    // each login belongs to the guest made just before it.
    const std::pair<Observable<User>, std::string> logins[] = {
        {users->LoginWithAppleCredentials("a1", "t", "Ada"), R"({"token":"t"},"userMetadata":{"displayName":"Ada"}})"},
        {users->LoginWithFacebookCredentials({"f1", "t", FacebookTrackingMode::LIMITED, {}, "de"}),
         R"({"authenticationToken":"t"},"userMetadata":{},"language":"de"})"},
        {users->LoginWithGoogleCredentials({"g1", "t", "Ada", "e", "p"}),
         R"({"idToken":"t"},"userMetadata":{"displayName":"Ada","email":"e","pictureUrl":"p"}})"},
    };
    for (const auto& [login, ending] : logins) {
        // The second argument lets a new user be made although the session has one. Each provider
        // so starts with a guest that no other has logged in.
        const auto guest = Await(users->CreateNewUser({}, true));
        EXPECT_EQ(Await(login).id, guest.id);
        // Only the end of the body is compared, which is where the providers differ.
        EXPECT_THAT(Requests("/login").back().body, EndsWith(ending));
    }
}

TEST_F(Users, AnIdentityIsLinkedFoundAndUnlinked) {
    const auto ada = CreateGuest();
    // The id holds a slash, a space and other characters with a meaning in an address, so it is
    // found again only if it is escaped.
    const FacebookLoginInfo facebook{"odd/id ?#%", "t"};
    EXPECT_TRUE(Await(users->LinkWithFacebook(facebook)).HasIdentityWithProvider("facebook"));
    EXPECT_EQ(Await(users->GetUserIdFromIdentity("facebook", facebook.providerUserId)), ada);

    // The same identity cannot be linked twice, and the failure is announced.
    EXPECT_THROW(Await(users->LinkWithFacebook(facebook)), IdentityAlreadyExists);
    EXPECT_THAT(TakeAnnounced(), ElementsAre("link error"));

    Await(users->UnlinkFromFacebook(facebook.providerUserId));
    EXPECT_FALSE(session->RequireUser().HasIdentityWithProvider("facebook"));
    EXPECT_THROW(Await(users->GetUserIdFromIdentity("facebook", facebook.providerUserId)), IdentityNotFoundException);
    // For this provider the id given is itself the answer.
    EXPECT_EQ(Await(users->GetUserIdFromIdentity("opponents", "x")), "x");
    EXPECT_THROW(Await(users->SetExistingToBeLoggedUser("nobody")), InvalidUserException);
}

TEST_F(Users, ALoginIsSharedWithTheDeviceAndAFailingStoreDoesNotFailIt) {
    CreateGuest();
    users->SetUnificationMode(UnificationMode::Force);
    // The device has no shared account yet, so this login has nothing to unify with and leaves one
    // behind.
    const User first = LogInByEmail();
    ASSERT_EQ(users->GetSharedAccounts().size(), 1u);
    EXPECT_EQ(users->GetSharedAccounts()[0].GetIdentityFor("email")->providerUserId, "ada@example.org");

    LogInByEmail();
    EXPECT_THAT(Requests("/login")[0].body, Not(HasSubstr("unification")));
    // The second login sends the credentials stored by the first.
    EXPECT_EQ(Json::Parse(Requests("/login")[1].body).At("unification"), ToJson(first.credentials));

    users->SetUnificationMode(UnificationMode::None);
    // A store without the expected list cannot be read. The login still succeeds, and the trouble
    // is announced in its own way.
    ProtectedStorage::Set(SharedAccountService(true).StorageKey(), "{}");
    LogInByEmail();
    EXPECT_EQ(announced.back(), "logged in with errors");
}

TEST_F(Users, TheSharedStoreHoldsOneAccountAGameForEachEnvironment) {
    // The environment is found in the address whatever its case, and it is the same store that
    // SharedAccountService(false) reads below.
    const auto store = SharedAccountService::For("https://API-STG.example.org");
    // ONE and one are the same game, so c takes the place of a and stays ahead of b.
    for (const auto& [game, id] : {std::pair{"ONE", "a"}, {"two", "b"}, {"one", "c"}}) {
        store.AddAccount(SharedAccount::Of(game, User::NewGuest(id, "t", "r"), {}));
    }
    EXPECT_THAT(SharedAccountService(false).GetAccounts(),
                ElementsAre(Field(&SharedAccount::userId, "c"), Field(&SharedAccount::userId, "b")));
    // An address of another environment leads to a separate store, which is still empty.
    EXPECT_THAT(SharedAccountService::For("https://example.org/DEV").GetAccounts(), IsEmpty());
    EXPECT_THROW(SharedAccountService::For("example.org"), InvalidUrlException);

    store.ClearAccounts();
    // Clearing leaves an empty list under the key instead of removing the key.
    EXPECT_EQ(ProtectedStorage::Get(store.StorageKey()), R"({"accounts":[]})");
}

TEST_F(Users, ARejectedTokenIsRefreshedAndTheRequestSentOnceMore) {
    LogIn();
    const User before = session->RequireUser();
    SpoilAccessToken();
    Await(AnyCall());
    // With the old credentials put back the user equals the earlier one, so the refresh touched
    // nothing else.
    EXPECT_EQ(session->RequireUser().WithCredentials(before.credentials), before);

    // The answer stays 401 after the refresh, so the request is given up after one repeat. The
    // second /tokens request belongs to this call, the first to the one above.
    Inject("/profile", 401);
    EXPECT_THROW(Await(PlatformServicesProvider::ProfileService()->UpdateProfile(before.id, {"Bea"})),
                 UnauthorizedException);
    EXPECT_EQ(Requests("/tokens").size(), 2u);
}

TEST_F(Users, ARequestForAnAccountGivenUpMeanwhileIsNotSentInTheNewOnesName) {
    const auto ada = LogIn();
    // The request names an account that is not the one in the session.
    const auto forgotten = PlatformServicesProvider::UserResources()->SyncUserResources("given-up");
    SpoilAccessToken();
    try {
        Await(forgotten);
        ADD_FAILURE() << "The request went through";
    } catch (const HttpWebResponseError& refusal) {
        // Caught by hand because the status has to be checked too, not only the type.
        EXPECT_TRUE(refusal.StatusCodeIs(HttpStatusCode::Unauthorized));
    }
    // The session's tokens would not help a request for another account, so none are fetched.
    EXPECT_THAT(Requests("/tokens"), IsEmpty());
    EXPECT_EQ(session->UserId(), ada);
}

TEST_F(Users, ARequestUnderWayWhenItsAccountIsGivenUpNeverCarriesTheNewGuestsToken) {
    const auto ada = LogIn();
    // Made for the present account but not sent until it is awaited below.
    const auto underWay = PlatformServicesProvider::UserResources()->SyncUserResources(ada);
    WipeServer();
    EXPECT_THROW(Await(underWay), HttpWebResponseError);
    // Gives the session time to put a new guest in the place of the forgotten account.
    Settle();
    // The rest of the test proves nothing unless the account has really changed, so it stops here
    // otherwise.
    ASSERT_NE(session->UserId(), ada);

    // Sent again, as a caller's retry does, it still goes for the account it was made for.
    try {
        Await(underWay);
        ADD_FAILURE() << "The request went through";
    } catch (const HttpWebResponseError& refusal) {
        EXPECT_TRUE(refusal.StatusCodeIs(HttpStatusCode::Unauthorized));
    }
    // Looks through every request for the old account and compares its token with that of the new
    // guest.
    for (const auto& request : Requests("/users/" + ada + "/resources")) {
        EXPECT_NE(request.bearerToken, session->AccessToken());
    }
    EXPECT_NO_THROW(Await(AnyCall()));
}

TEST_F(Users, ARefreshThatFailsForTheServersSakeKeepsTheAccount) {
    const auto ada = LogIn();
    SpoilAccessToken();
    // Three failures in a row, after which the server answers normally again.
    Inject("/tokens", 500, "{}", 3);
    EXPECT_THROW(Await(AnyCall()), HttpWebResponseError);
    Settle();
    // A server error says nothing about the account, so the user is kept and the last call gets
    // through with the same one.
    EXPECT_EQ(session->UserId(), ada);
    EXPECT_NO_THROW(Await(AnyCall()));
}

TEST_F(Users, AnAccountTheServerForgotGivesWayToOneNewGuest) {
    // Run once for a named player and once for a guest, since both can be forgotten.
    for (const auto& become : {std::function([&] { return LogIn(); }), std::function([&] { return CreateGuest(); })}) {
        const auto forgotten = become();
        WipeServer();
        const auto created = Requests("/accounts").size();
        // The error is turned into a plain value, so that Zip waits for both calls instead of
        // stopping at the first failure.
        const auto refused = AnyCall().Catch([] { return rx::Return(); });
        Await(rx::Zip(refused, refused));
        Settle();
        // Both refusals come to one replacement, not one each.
        EXPECT_EQ(Requests("/accounts").size(), created + 1);
        EXPECT_NE(Await(Credential()).userId, forgotten);
        EXPECT_NO_THROW(Await(AnyCall()));
    }

    // Here no request fails before the login, so the login itself has to cope with the forgotten
    // account.
    WipeServer();
    LogIn();
    EXPECT_TRUE(PlatformLoggedInUserService::HasLoggedIn());
}

TEST_F(Users, TheGuestThatStandsInForAForgottenPlayerKeepsHisName) {
    const auto ada = LogIn("Ada");
    WipeServer();
    Await(AnyCall().Catch([] { return rx::Return(); }));
    Settle();

    const auto standIn = Await(Credential());
    EXPECT_NE(standIn.userId, ada);
    EXPECT_EQ(standIn.displayName, "Ada");
    // The name is sent to the server as well, so it is not only kept on the device.
    EXPECT_THAT(Requests("/profile").back().body, HasSubstr("Ada"));
    EXPECT_NO_THROW(Await(AnyCall()));
}

TEST_F(Users, AStoredUserLeavesThePreferencesAndAnUnreadableOneIsSetAside) {
    const auto key = PlayerPrefsUserRepository::UserPlayerPrefsKey;
    // A user found in the old place is read despite the capital ID and the extra field, and is
    // then removed from there.
    Preferences::SetString(key, R"({"ID":"u1","credentials":{"accessToken":"a","refreshToken":"r"},"extra":1})");
    EXPECT_EQ(PlayerPrefsUserRepository().Get(), User::NewGuest("u1", "a", "r"));
    EXPECT_FALSE(Preferences::HasKey(key));

    // The first text breaks off in the middle, the second is whole but has no refresh token. Both
    // count as unreadable.
    for (const auto* damaged : {R"({"id":"u1","credentials":{"accessToken":"s3cret)",
                                R"({"id":"u1","credentials":{"accessToken":"s3cret"}})"}) {
        ProtectedStorage::Set(key, damaged);
        EXPECT_EQ(PlayerPrefsUserRepository().Get(), std::nullopt);
        // The text is kept under a second key, so nothing is lost when it is set aside.
        EXPECT_EQ(ProtectedStorage::Get(std::string(key) + ".damaged"), damaged);
    }
    // One warning for each damaged text, and neither quotes the token in it.
    EXPECT_THAT(Logged(LogType::Warning), AllOf(SizeIs(2), Each(Not(HasSubstr("s3cret")))));
}

TEST_F(Users, TheHeadsetLoginKeepsItsRandomPasswordAndFallsBackToTheOlderDomain) {
    Await(UserRuntimeOculus::Initialize());
    // The second start has to send the same password as the first, or the login to the existing
    // account would be refused.
    Await(UserRuntimeOculus::Initialize());
    EXPECT_NO_THROW(Await(AnyCall()));
    EXPECT_THAT(Logged(LogType::Error), IsEmpty());

    // Refused once only, so the next login, with the older domain, reaches the server and is the
    // last one recorded.
    Inject("/login", 400, "Mismatch", 1);
    Await(UserRuntimeOculus::Initialize());
    EXPECT_THAT(Requests("/login").back().body, HasSubstr("@headset-players."));
}

TEST(UserErrors, EachIsKnownByItsDottedNameAndSaysWhatWentWrong) {
    const std::pair<Error, std::string> cases[] = {
        {UserAlreadyAuthenticatedException(std::nullopt),
         "UserAlreadyAuthenticatedException: User is already authenticated"},
        {SharedAccountNotFoundException(), "SharedAccountNotFoundException: SharedAccount not found"},
        {SharedAccountVersionMismatchException(),
         "SharedAccountVersionMismatchException: Local version of shared account is different from global shared "
         "account"},
        {AlreadySharedAccountException(), "AlreadySharedAccountException"},
    };
    for (const auto& [error, expected] : cases) {
        // The prefix is common to all of them. An error without a message is written as its name
        // alone, with no colon.
        EXPECT_EQ(error.ToString(), "Velmora.Platform.Users.Domain.Errors." + expected);
    }
}

TEST(UserIds, EmailsAreJudgedByThePattern) {
    // The pattern accepts an escaped quote inside quotation marks and even an empty part before
    // the @.
    for (const auto* good : {"A.b+c@Ex-1.CO.uk", R"("a \" b"@example.org)", "@ab.cd"}) {
        EXPECT_TRUE(IsValidEmail(good)) << good;
    }
    // Among the refused are a one-letter domain name, an ending that is one letter long or holds a
    // digit, misplaced or doubled dots, and a quote left open or not escaped.
    for (const auto* bad :
         {"", "a", "a@example", "a@x.org", "a@example.o", "a@example.or1", "a@example.org.", ".a@example.org",
          "a.@example.org", "a..b@example.org", "a b@example.org", R"("a"b"@example.org)", R"("a\"@example.org)"}) {
        EXPECT_FALSE(IsValidEmail(bad)) << bad;
    }
}

TEST(UserIds, AnAppUserIdIsTheNumberOrTheSumOfTheCodeUnits) {
    // Plain digits are read as a number, but a leading zero or a sign rules that out. So "012"
    // gives 48 + 49 + 50 = 147 and "-1" gives 45 + 49 = 94. The emoji counts as its two UTF-16
    // halves.
    const std::pair<const char*, std::uint64_t> cases[] = {{"", 0},    {"12345", 12345}, {"012", 147},
                                                           {"-1", 94}, {"aé", 97 + 233}, {"😀", 0xD83D + 0xDE00}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(ConvertUserIdToAppUserId(id), expected) << id;
}

}  // namespace
}  // namespace velmora::backend
