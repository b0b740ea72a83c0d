#include "foundation/tween/rx_tween.h"

namespace velmora::foundation {

Observable<float> RxTween::Progress(Seconds duration, Clock clock) {
    return rx::Create<float>([=](const Observer<float>& out) {
        rx::EveryFrame().Subscribe(out, [=, elapsed = Seconds()]() mutable {
            elapsed += Time::Delta(clock);
            elapsed < duration ? out.OnNext(elapsed / duration) : out.Finish(1);
        });
    });
}

Color RxTween::ComputeValue(Color initial, Color final, float progress) {
    const auto channels = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    const Vec4 value = ComputeValue(channels(initial), channels(final), progress);
    return {value.r, value.g, value.b, value.a};
}

}  // namespace velmora::foundation
