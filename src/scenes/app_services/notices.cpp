/*
 * Builds the notices that can appear over a scene: two failure popups, the toast and the simulated
 * consent prompt. The builders lay out the controls and hand them to view components, which hold
 * the references they work with later. The popups and the toast are created inactive and wait to
 * be switched on, while the prompt is only registered as a template.
 */
#include "scenes/app_services/notices.h"

#include "app_services/consent/simulated_consent.h"
#include "app_services/errors/error_popups.h"
#include "engine/assets/assets.h"
#include "foundation/audio/sounds.h"
#include "scenes/kit/kit.h"

namespace velmora::scenes {
namespace {

using namespace app_services;

// What sets one failure popup apart from another; the layout and the two buttons are shared. A
// higher sortOrder is drawn on top.
struct Failure {
    std::string name;
    std::string_view icon;
    Color color;
    std::string_view titleKey;
    std::string_view adviceKey;
    int sortOrder;
};

/// Returns the empty column between the advice and the buttons.
ui::Layout& AddFailurePopup(FailurePopupView& view, const Failure& failure) {
    const auto popup = kit::Popup(view, failure.name, {}, 580, failure.sortOrder);
    kit::Badge(popup.panel, failure.icon, failure.color, 88);
    kit::Label(popup.panel, failure.titleKey, kit::Title).OneLine();
    kit::Label(popup.panel, failure.adviceKey);
    // Created before the row of buttons so that it sits above them, whatever the caller adds to it
    // later.
    auto& details = kit::Column(popup.panel);

    auto& answers = kit::Row(popup.panel);
    view.exitGameButton = kit::Button(answers, "common.quit", "logout").Growing();
    view.restartGameButton = kit::MainButton(answers, "common.restart", "refresh").Growing().Named("RestartGame");
    // Hidden before the sound is added, so that a sound set to play on awake waits for the popup
    // to be shown.
    view.errorPopup = popup.root.SetActive(false);
    foundation::AddSound(popup.root, "fx/ui_error", {.playOnAwake = true});
    return details;
}

ui::Text& AddDetail(ui::Layout& card, float maxHeight) {
    auto& text = kit::Text(card, {}, kit::Caption).Plain().AtMost(1000, maxHeight).Growing();
    // Keeps the text at full size; a long message is held by the height limit and not shrunk to
    // fit.
    text.minScale = 1;
    return text;
}

// Runs as the builder of a template, so it adds its view to the root it is given and finds its
// buttons there.
void BuildSimulatedConsentPrompt(Object& root) {
    const auto popup = kit::Popup(root, "ConsentPrompt", "notice.tracking", 560, kit::order::Toast);
    kit::Label(popup.panel, "notice.tracking_question");
    auto& answers = kit::Row(popup.panel);
    auto& view = root.Add<IDFAEditorNativePopup>();
    view.btnDeny = kit::DenyButton(answers, "common.no").Growing();
    view.btnAllow = kit::ApproveButton(answers, "common.yes").Growing();
}

}  // namespace

void AddFailurePopups(Object& parent) {
    auto& error = parent.Add<ErrorPopupView>();
    // Only the error popup fills this column; the offline popup leaves it empty.
    auto& details = AddFailurePopup(
        error, {"ErrorPopup", "priority_high", palette::Red, "notice.error", "notice.error_advice", kit::order::Error});
    error.messageText = AddDetail(kit::Card(details, "Message", palette::NavyDark), 80);
    // The trace has a card of its own that starts hidden. The view gets both the text and the
    // card's object, so it can fill the one and reveal the other.
    auto& trace = kit::Card(details, "Stacktrace", palette::NavyDark).Hidden();
    error.stacktraceText = AddDetail(trace, 140).Aligned(ui::TopLeft);
    error.stacktraceContainer = trace.GetObject();

    // A lost connection makes other things fail, so it is the one to show when both are up.
    AddFailurePopup(parent.Add<NoInternetPopupView>(), {"NoInternetPopup", "wifi_off", palette::Sky, "notice.offline",
                                                        "notice.offline_advice", kit::order::Error + 1});
}

ToastMessageRuntime& AddToast(Object& parent) {
    // Starts inactive, as the popups do, which also holds back its sound.
    Object& toast = kit::Screen(parent, "Toast", kit::order::Toast).GetObject().SetActive(false);
    auto& pill = kit::Pill(toast).Padded(28, 14).At(ui::Bottom, 0, 140).AtMost(760);
    kit::PopIn(pill);
    foundation::AddSound(toast, "fx/ui_toast", {.playOnAwake = true});

    auto& view = toast.Add<ToastMessageView>();
    view.group = toast.Add<ui::Group>();
    view.messageText = kit::Text(pill, {}, kit::Strong);

    // Sits on the parent and not on the toast, because the toast's own object is inactive between
    // messages and the runtime has to be there to show it.
    auto& runtime = parent.Add<ToastMessageRuntime>();
    runtime.toastMessageView = view;
    return runtime;
}

void RegisterConsentPrompt() {
    Assets::RegisterTemplate(IDFAEditorNativePopup::TemplateKey, BuildSimulatedConsentPrompt);
}

}  // namespace velmora::scenes
