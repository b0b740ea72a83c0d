#pragma once

#include "backend/api/user_login.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::backend {

enum class LoginError { Empty, TooLong, InvalidCharacters };

struct LoginResult {
    std::optional<LoginError> loginError;  ///< Why the nickname was refused.

    bool Success() const { return !loginError; }
};

/// A nickname tried at the login screen, and what became of it.
struct LoginAttempt {
    std::string nickname;
    LoginResult loginResult;
};

struct UserLoginScreenProvider {
    /// Attempts are reported to analytics, so nothing in this game publishes one here.
    static Subject<LoginAttempt> OnLoginAttempt();
};

/// Checks a nickname, logs in with it, keeps it, and reports the attempt.
struct LoginScreenPresenter {
    static constexpr std::size_t MaxNicknameLength = 20;

    static std::optional<LoginError> Check(std::string_view nickname);
    /// Emits once. A failure of the back-end is not a result: it fails the stream.
    static Observable<LoginResult> LogInWithNickname(const std::string& nickname);
};

/// Asks a new player for his nickname.
class LoginScreenView final : public Component, public ILoginScreenView {
public:
    Ref<Object> screenContainer;
    Ref<ui::TextField> inputField;
    Ref<ui::Button> acceptButton;
    /// Covers the button while there is nothing to accept.
    Ref<Object> goButtonBlockOverlay;
    Ref<ui::Text> feedbackText;

    // Translation keys.
    std::string messageForEmptyNickname;
    std::string messageForNicknameTooLong;
    std::string messageForInvalidNickname;

    /// For this long after the screen shows or the game regains focus, the field cannot be selected, so that no soft
    /// keyboard pops up by itself.
    Seconds imeGuardSeconds = 750ms;

    void Show() override;
    void Hide() override;
    Observable<Unit> OnLogin() override { return onLogin_; }

private:
    void Start() override;
    void OnDisabled() override { deferredDeselection_.Clear(); }

    void Present(const LoginResult& result);
    const std::string& MessageFor(LoginError error) const;
    void OnInputSelected();
    void StartKeyboardGuard();

    Subject<> onLogin_;
    Disposable keyboardGuard_;
    CompositeDisposable deferredDeselection_;
};

}  // namespace velmora::backend
