/*
 * Imitates a platform's consent prompt with a popup of two buttons. The answer is stored in the
 * preferences in the raw form that ParseIDFAAuthorization reads, so later status queries and
 * requests get it back without a popup. Until an answer is stored the status is NotDeterminated,
 * and subscribing to a request opens the popup.
 */
#include "app_services/consent/simulated_consent.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"

namespace velmora::app_services {
namespace {

using Response = IDFAAccessAuthorizationResponse;

constexpr auto StatusKey = "Velmora.IDFAStatus.Editor";

std::string MadeUpGuid() {
    // Only the x places are filled; the fixed 4 and 8 mark the version and variant of a random
    // GUID.
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid)
        if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
    return guid;
}

void ShowPrompt(const Observer<Response>& observer) {
    auto& listener = IDFARequestAuthorizationListener::Create(observer);
    const Ref<Object> popup = Assets::Get<ObjectTemplate>(IDFAEditorNativePopup::TemplateKey)->Instantiate();
    const auto buttons = popup->GetInChildren<IDFAEditorNativePopup>();
    const auto allowed = buttons->btnAllow->OnClick().Select([] { return "1:FakeId-" + MadeUpGuid(); });
    const auto denied = buttons->btnDeny->OnClick().Select([] { return std::string("0"); });
    // Only the first click counts. The answer is stored before it is reported, so an observer that
    // then asks for the status gets the new one. Report comes last because it destroys the
    // listener's object.
    allowed.Merge(denied).Take(1).Subscribe(listener, [&listener, popup](const std::string& answer) {
        popup->Destroy();
        Preferences::SetString(StatusKey, answer);
        listener.Report(ParseIDFAAuthorization(answer));
    });
}

}  // namespace

Response ParseIDFAAuthorization(std::string_view raw) {
    using enum IDFAStatus;
    // The position is the raw number, which differs from the order of IDFAStatus: "1:abc" gives
    // Authorized with "abc", and "0" gives Denied without an identifier. Text that is no number
    // becomes 5, past the end of the table, and so Unknown.
    constexpr std::array ByNumber{Denied, Authorized, NotDeterminated, Restricted, NotSupported};
    const auto parts = text::Split(raw, ':');
    const auto number = text::Parse<std::size_t>(parts[0]).value_or(ByNumber.size());
    return {number < ByNumber.size() ? ByNumber[number] : Unknown, parts.size() == 2 ? parts[1] : ""};
}

IDFARequestAuthorizationListener& IDFARequestAuthorizationListener::Create(Observer<Response> observer) {
    return Object::Create("IDFARequestAuthorizationListener")
        .Add<IDFARequestAuthorizationListener>(std::move(observer));
}

void IDFARequestAuthorizationListener::Report(const Response& response) {
    observer_.Finish(response);
    GetObject().Destroy();
}

Response DummyRequestIdfaAuthorizationService::GetCurrentAuthorizationStatus() const {
    if (!Preferences::HasKey(StatusKey)) return {IDFAStatus::NotDeterminated};
    return ParseIDFAAuthorization(Preferences::GetString(StatusKey));
}

Observable<Response> DummyRequestIdfaAuthorizationService::RequestAuthorization() {
    const Response current = GetCurrentAuthorizationStatus();
    return current.status == IDFAStatus::NotDeterminated ? rx::Create<Response>(ShowPrompt) : rx::Return(current);
}

}  // namespace velmora::app_services
