/*
 * Shows a short message for a given time and then fades it out. At start-up the runtime wraps its
 * view in a service and hands that to ToastMessageProvider, through which callers reach the view.
 * The view's stream does nothing until it is subscribed to; then it activates the object, waits,
 * runs the opacity from 1 to 0 and hides the object again.
 */
#include "app_services/toasts/toast_message.h"

#include "app_services/api/toasts.h"
#include "foundation/tween/rx_tween.h"

namespace velmora::app_services {
namespace {

class ToastMessageService final : public IToastMessageService {
public:
    explicit ToastMessageService(Ref<ToastMessageView> view) : view_(std::move(view)) {}

    void Show(std::string message, Seconds duration) override {
        if (!view_) return;
        // Nobody waits for the end here, so an error is logged and goes no further.
        view_->ShowAsync(std::move(message), duration)
            .Subscribe(*view_, [] {}, [](const Error& error) { Log::Error("{}", error.ToString()); });
    }

    Observable<Unit> ShowAsync(std::string message, Seconds duration) override {
        // Without a view the stream completes at once, so a caller that waits for the toast still
        // goes on.
        return view_ ? view_->ShowAsync(std::move(message), duration) : rx::Return();
    }

private:
    Ref<ToastMessageView> view_;
};

}  // namespace

Observable<Unit> ToastMessageView::ShowAsync(std::string message, Seconds duration) {
    if (isShowing_) return rx::Return();

    // The steps below run later, when the view may be gone, so they hold a Ref that they can test.
    const Ref self = *this;
    return rx::Timer(duration)
        .DoOnSubscribe([self, message] {
            // Set on subscription, not on the call: a stream that nobody subscribes to shows
            // nothing and blocks nothing.
            self->isShowing_ = true;
            self->GetObject().SetActive(true);
            self->group->opacity = 1;
            self->messageText->SetText(message);
        })
        .SelectMany([time = fadeoutTime] { return foundation::RxTween::Make(1.f, 0.f, time); })
        .TakeWhile([self] { return bool(self); })
        .Do([self](float opacity) { self->group->opacity = opacity; })
        .AsUnit()
        // Also when the caller stops listening, or the toast would stay up and block all later ones.
        .Finally([self] {
            if (!self) return;
            self->isShowing_ = false;
            self->GetObject().SetActive(false);
        });
}

Observable<Unit> ToastMessageRuntime::Initialize() {
    return rx::Call([this] {
        Log::Info("[ToastMessageRuntime] Initialize Toast Message Runtime");
        ToastMessageProvider::SetToastMessageService(std::make_shared<ToastMessageService>(toastMessageView));
    });
}

}  // namespace velmora::app_services
