#include "scenes/login/login.h"

#include "backend/login/login_screen.h"
#include "foundation/utils/widgets.h"
#include "mobile/widgets/layout_pieces.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {
namespace {

constexpr Color Complaint = Color::Hex(0xFF9A9D);
/// Darker than the signs' yellow, so that it reads on the field's paper.
constexpr Color NearLimit = Color::Hex(0xA86A00);

/// Counts the nickname as the player sees it, at the field's right end, and warns by colour as it nears the limit.
void AddCharacterCounter(ui::TextField& field) {
    constexpr float Inset = 18;
    constexpr float CounterWidth = 60;
    /// Between the widest nickname, shrunk to fit, and the count.
    constexpr float Gap = 12;
    field.maxCharacters = backend::LoginScreenPresenter::MaxNicknameLength;

    auto& counter = field.GetObject().Add<foundation::GlyCharCounter>();
    counter.input = field;
    counter.counter = kit::Text(field, "", kit::Strong)
                          .Named("Characters")
                          .OneLine()
                          .Aligned(ui::Right)
                          .At(ui::Right, -Inset, 0)
                          .Wide(CounterWidth);
    counter.normalColor = Color::Hex(0x7687A1);
    counter.nearLimitColor = NearLimit;
    counter.atLimitColor = palette::Red;

    // What is typed stops short of the count.
    ui::Rect& typed = field.label->GetRect();
    typed.size.x -= CounterWidth + Gap;
    typed.position.x -= (CounterWidth + Gap) / 2;
}

/// Dims a button, lip and all, into the panel's colour and takes its taps.
Object& AddVeil(ui::Button& button) {
    auto& veil = kit::Tappable(kit::Shape(button, palette::Navy.WithAlpha(0.45f)).Filling(-7).Named("Veil"));
    veil.showsFeedback = false;
    veil.audible = false;
    return veil.GetObject();
}

backend::LoginScreenView& AddLoginScreen(Object& services) {
    auto& screen = kit::Screen(services, "Login", kit::order::Login);
    auto& view = screen.GetObject().SetActive(false).Add<backend::LoginScreenView>();
    view.screenContainer = screen.GetObject();
    view.messageForEmptyNickname = "login.empty";
    view.messageForNicknameTooLong = "login.too_long";
    view.messageForInvalidNickname = "login.invalid";
    // With a keyboard on the desk there is little to guard against, and a quick first click must not be lost.
    view.imeGuardSeconds = 100ms;

    // It hangs from its top edge, so a complaint makes it grow downwards and nothing else moves.
    auto& panel = kit::Panel(screen).At(ui::Center, 0, -50).Wide(600);
    panel.GetRect().pivot = ui::Top;
    kit::PopIn(panel);

    auto& greeting = kit::Row(panel, 16);
    kit::Badge(greeting, "badge", palette::Sky);
    auto& words = kit::Column(greeting, 2).Growing();
    kit::Label(words, "login.title", kit::Heading).Aligned(ui::Left);
    kit::Label(words, "login.question").Aligned(ui::Left).Colored(palette::Mist);

    auto& entry = kit::Row(panel);
    view.inputField = kit::TextField(entry, "Nickname", "login.nickname").Growing();
    AddCharacterCounter(*view.inputField);
    view.acceptButton = kit::MainButton(entry, "login.start", "login");
    view.goButtonBlockOverlay = AddVeil(*view.acceptButton);
    view.feedbackText = kit::Text(panel, "", kit::Strong).Aligned(ui::Left).Colored(Complaint).Hidden();

    // On a phone the keyboard would cover the field; the greeting makes room for it.
    auto& keyboardSafe = panel.GetObject().Add<mobile::KeyboardSafePanel>();
    keyboardSafe.inputField = view.inputField;
    keyboardSafe.objectsToHide = {greeting.GetObject()};
    return view;
}

}  // namespace

foundation::UserRuntime& AddStartUpLogin(Object& services) {
    auto& login = services.Add<foundation::UserRuntime>();
    login.loginScreenView = AddLoginScreen(services);
    return login;
}

}  // namespace velmora::scenes
