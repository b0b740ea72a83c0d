/*
 * Builds the settings popup with its sound controls, and the yes-or-no popup that other overlays
 * share. The widgets are made first and then assigned to the views' fields, and those views carry
 * the behaviour. AddSettings keeps its views on a "Settings" object that is separate from the
 * popup's own root, which it hands over as the menu to show.
 */
#include "scenes/hud/settings.h"

#include "foundation/audio/audio_widgets.h"
#include "foundation/audio/sounds.h"
#include "mobile/settings/settings_popup.h"

namespace velmora::scenes {
namespace {

// The knob in AddSwitchFace is 38 across, so a height of 46 leaves (46 - 38) / 2 = 4 above and
// below it, the same 4 that keeps it off the side.
constexpr Vec2 SwitchSize{84, 46};

// One whole picture of the switch in one state. The offset points inwards from the chosen side: 4
// from the left edge, -4 from the right. The icon takes the track's colour, so it looks cut out of
// the pale knob.
Object& AddSwitchFace(ui::Group& parent, Color track, Vec2 side, std::string_view icon) {
    auto& face = kit::Shape(parent, track, ui::Image::Round).Filling();
    auto& knob = kit::Shape(face, palette::Paper, ui::Image::Round).Sized(38, 38).At(side, side == ui::Left ? 4 : -4);
    kit::Icon(knob, icon, 24, track).Filling();
    return face.GetObject();
}

// The parts of a row that AddSettings has to hand on, since the button and pictures go to one
// component and the slider to another.
struct SoundRow {
    Ref<ui::Button> button;
    Ref<mobile::ToggleOnOff> pictures;
    Ref<ui::Slider> volume;
};

/// How loud, and a switch for silence.
SoundRow AddSoundRow(ui::Layout& panel, std::string_view key, std::string_view icon) {
    auto& row = kit::SettingRow(panel, key, icon);
    // The key also names the objects: "hud.music" gives a group "hud.music" and a slider
    // "hud.music volume". Changing a key therefore renames them too.
    auto& volume = kit::Slider(row, std::string(key) + " volume").Growing();
    auto& control = kit::Group(row, std::string(key)).Sized(SwitchSize.x, SwitchSize.y);
    auto& pictures = control.GetObject().Add<mobile::ToggleOnOff>();
    // Both faces fill the same control, one over the other, so the switch reads properly only
    // while a single one is shown. ToggleOnOff holds the pair.
    pictures.onImage = AddSwitchFace(control, palette::Green, ui::Right, "check");
    pictures.offImage = AddSwitchFace(control, palette::NavyDark, ui::Left, "close");
    auto& sound = control.GetObject().Add<foundation::ReproduceSoundOnSwitch>();
    sound.onMark = pictures.onImage;
    sound.onSfx = foundation::ClipOf("fx/ui_toggle_on");
    sound.offSfx = foundation::ClipOf("fx/ui_toggle_off");
    auto& button = kit::Tappable(control);
    // The switch's own sound says which way it went.
    button.audible = false;
    return {button, pictures, volume};
}

}  // namespace

ui::Button& AddSettings(Object& scene, kit::Parent buttonParent, SettingsPlace place) {
    auto& root = scene.AddChild("Settings");
    auto& view = root.Add<mobile::SettingsPopupView>();
    // Each mixer channel has two controls: this switch, which the popup's view holds, and a
    // slider, which goes to the AudioConfigWidget below.
    view.musicToggle = foundation::AddVolumeSwitch(root, foundation::mixer::MscSwitch);
    view.sfxToggle = foundation::AddVolumeSwitch(root, foundation::mixer::SfxSwitch);

    const auto popup = kit::Popup(root, "Settings popup", "common.settings");
    view.menuRoot = popup.root;
    const auto music = AddSoundRow(popup.panel, "hud.music", "music_note");
    const auto sounds = AddSoundRow(popup.panel, "hud.sounds", "volume_up");
    view.musicOnOffButton = music.button;
    view.musicVisualToggle = music.pictures;
    view.soundOnOffButton = sounds.button;
    view.sfxVisualToggle = sounds.pictures;
    auto& volumes = root.Add<foundation::AudioConfigWidget>();
    volumes.musicVolumeSlider = music.volume;
    volumes.sfxVolumeSlider = sounds.volume;

    // The lobby offers no way out, so its quit button, restart button and confirmation stay
    // unassigned in the view. A match gets quit and the confirmation, and single play gets restart
    // as well.
    if (place != SettingsPlace::Lobby) {
        auto& waysOut = kit::Row(popup.panel);
        view.quitButton = kit::Button(waysOut, "common.quit", "home").Growing();
        if (place == SettingsPlace::SinglePlay)
            view.restartButton = kit::Button(waysOut, "common.restart", "replay").Growing();
        view.confirmationPopupView = AddConfirmation(root, "Leave", "hud.leave", "hud.leave_text");
    }
    view.closeButton = kit::MainButton(popup.panel, "common.continue", "play_arrow").Named("Close settings");

    auto& button = kit::IconButton(buttonParent, "settings");
    auto& opener = root.Add<mobile::OpenSettingsButtonView>();
    opener.button = button;
    opener.popupView = view;
    return button;
}

mobile::ConfirmationPopupView& AddConfirmation(Object& scene, const std::string& name, std::string_view titleKey,
                                               std::string_view textKey) {
    const auto popup = kit::Popup(scene, name, titleKey, 520, kit::order::Question);
    kit::Label(popup.panel, textKey);
    auto& answers = kit::Row(popup.panel);
    // The view sits on the popup's own root, which is switched off before the view is added. The
    // view's object is thus the whole popup, and AddSkipButton relies on that when it passes
    // question.GetObject().
    auto& view = popup.root.SetActive(false).Add<mobile::ConfirmationPopupView>();
    view.cancelButton = kit::Button(answers, "common.cancel").Growing().Named(name + " no");
    view.acceptButton = kit::MainButton(answers, "common.yes", "check").Growing().Named(name + " yes");
    view.closeButton = kit::CloseButton(popup.panel);
    return view;
}

}  // namespace velmora::scenes
