#include "drive/steps.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"
#include "foundation/scene_service/scene_service.h"
#include "mobile/widgets/layout_pieces.h"

namespace velmora::drive {
namespace {

/// Roughly what a phone's keyboard covers of its screen's height.
constexpr float KeyboardShare = 330.0f / 720;

float FieldHeight(Driver& driver) {
    const auto field = driver.FindTarget("Nickname");
    driver.Expect(field.has_value(), "the name field to be on the screen");
    return field->position.y;
}

/// The login's panel stands wholly below the title card's heading.
bool PanelClearsTitle() {
    const auto title = Scenes::FindComponent<mobile::KeyboardClearHeading>();
    const auto panel = Scenes::FindComponent<mobile::KeyboardSafePanel>();
    return title && panel &&
           ui::Rect::Of(panel->GetObject()).ScreenBox().max.y < ui::Rect::Of(title->GetObject()).ScreenBox().min.y;
}

/// The pieces of the touch screens that a phone calls on: the keyboard over the name field, and the lobby's poster
/// that opens its page.
const Scenario TouchScreens("touch_screens", [](Driver& driver) {
    driver.WaitFor("the login screen", [&] { return driver.CanTap("Nickname"); });
    driver.Wait(500ms);
    const float resting = FieldHeight(driver);

    const int keyboardHeight = int(std::lround(KeyboardShare * float(Screen::Height())));
    Device::Get().softKeyboardHeight = keyboardHeight;
    driver.Tap("Nickname");
    driver.Wait(1s);
    driver.Expect(FieldHeight(driver) > float(keyboardHeight), "the name field to stand clear of the keyboard");
    driver.Expect(PanelClearsTitle(), "the title to stand clear of the lifted panel");
    driver.Shot("keyboard");

    // The system closes the keyboard, as its back key does.
    Device::Get().softKeyboardHeight = 0;
    driver.Wait(1s);
    driver.Expect(std::abs(FieldHeight(driver) - resting) < 1, "the panel to come back down with the keyboard");

    ReachLobby(driver);
    DeclineOffer(driver);
    driver.WaitFor("the lobby menu", [&] { return driver.CanTap("Play"); });
    driver.Wait(500ms);
    driver.Tap("Poster");
    driver.WaitFor("the poster's page to be opened", [] {
        const auto log = text::Split(ReadFile(DataDirectory::Path("vantrel.log")).value_or(""), '\n');
        return std::ranges::any_of(log, [](std::string_view line) {
            return text::Contains(line, "Opening http") && text::Contains(line, "lobby_poster");
        });
    });
});

}  // namespace
}  // namespace velmora::drive
