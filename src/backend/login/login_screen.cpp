#include "backend/login/login_screen.h"

#include "app_services/api/analytics.h"
#include "app_services/api/event_names.h"
#include "app_services/api/translate.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/locator/provider.h"

namespace velmora::backend {
namespace {

constexpr std::string_view NicknameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

void TagAttempt(const std::string& nickname, const LoginResult& result) {
    using namespace app_services;
    Properties properties{{"Nickname", nickname}, {"Success", result.Success()}};
    if (result.loginError) properties.Add("Error", EnumName(*result.loginError));
    TagEvent(EventCategories::Gameplay, GameplayEvents::LoginAttempt, properties);
}

Task<LoginResult> Attempt(std::string nickname) {
    const LoginResult result{LoginScreenPresenter::Check(nickname)};
    if (result.Success()) {
        co_await UserLoginProvider::LoggedInUserService()->LogInWithCustomEmailCredential(nickname);
        UserLoginProvider::UserLoginService()->SetNickname(nickname);
    }
    TagAttempt(nickname, result);
    co_return result;
}

}  // namespace

Subject<LoginAttempt> UserLoginScreenProvider::OnLoginAttempt() {
    return Provider::Shared<Subject<LoginAttempt>>("UserLoginProvider.OnLoginAttempt");
}

std::optional<LoginError> LoginScreenPresenter::Check(std::string_view nickname) {
    if (nickname.empty()) return LoginError::Empty;
    // The rule counts UTF-16 units, so an emoji counts twice.
    if (text::Utf16Length(nickname) > MaxNicknameLength) return LoginError::TooLong;
    if (nickname.find_first_not_of(NicknameCharacters) != nickname.npos) return LoginError::InvalidCharacters;
    return std::nullopt;
}

Observable<LoginResult> LoginScreenPresenter::LogInWithNickname(const std::string& nickname) {
    return rx::FromTask([nickname] { return Attempt(nickname); });
}

void LoginScreenView::Show() {
    screenContainer->SetActive(true);
    StartKeyboardGuard();
}

void LoginScreenView::Hide() {
    inputField->Deselect();
    screenContainer->SetActive(false);
}

void LoginScreenView::Start() {
    // A failed login is left to the error popup, and the button stays off until its restart.
    rx::AnyOf(acceptButton->OnClick(), inputField->OnSubmitted())
        .Where([this] { return std::exchange(acceptButton->interactable, false); })
        .SelectMany([this] { return LoginScreenPresenter::LogInWithNickname(inputField->GetText()); })
        .Subscribe(*this, [this](const LoginResult& result) { Present(result); });

    feedbackText->GetObject().SetActive(false);
    inputField->OnSelected().Subscribe(*this, [this] { OnInputSelected(); });
    inputField->OnChanged().StartWith(inputField->GetText()).Subscribe(*this, [this](const std::string& typed) {
        goButtonBlockOverlay->SetActive(typed.empty());
    });

    Lifecycle::Get().focusChanged.Subscribe(
        *this, [this](bool hasFocus) { hasFocus ? StartKeyboardGuard() : inputField->Deselect(); });
}

void LoginScreenView::Present(const LoginResult& result) {
    acceptButton->interactable = true;
    if (result.Success()) return onLogin_.OnNext();

    feedbackText->SetText(
        app_services::Translate(MessageFor(*result.loginError), LoginScreenPresenter::MaxNicknameLength));
    feedbackText->GetObject().SetActive(true);
}

const std::string& LoginScreenView::MessageFor(LoginError error) const {
    switch (error) {
        case LoginError::Empty: return messageForEmptyNickname;
        case LoginError::TooLong: return messageForNicknameTooLong;
        case LoginError::InvalidCharacters: return messageForInvalidNickname;
    }
}

void LoginScreenView::OnInputSelected() {
    feedbackText->GetObject().SetActive(false);
    if (keyboardGuard_.IsDisposed()) return;

    // The interface is in the middle of selecting.
    deferredDeselection_.Clear();
    rx::NextFrame().Subscribe(deferredDeselection_, [this] { inputField->Deselect(); });
}

void LoginScreenView::StartKeyboardGuard() {
    keyboardGuard_.Dispose();
    keyboardGuard_ = rx::Timer(imeGuardSeconds).Subscribe(*this);
}

}  // namespace velmora::backend
