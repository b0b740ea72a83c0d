#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace velmora::multiplayer {

/// One other player on the mute console.
class MuteConsoleRowView final : public Component {
public:
    Ref<ui::Text> nameText;
    Ref<Object> muteAndUnmuteButtonContainer;
    Ref<ui::Control> muteButton;
    Ref<ui::Control> unmuteButton;
    Ref<ui::Control> reportButton;
    Ref<ui::Control> unReportButton;
    Ref<ui::Image> background;

    /// Empty while the row is free.
    const std::string& ShownName() const { return nameText->GetText(); }
    void ShowWith(const std::string& name, Color normalColor, Color reportColor);
    void Hide();
    /// As its buttons do. A free row does nothing.
    void SetMuted(bool isMuted);

private:
    void OnCreated() override;
    void SetReported(bool isReported);
    void ShowState();

    Color normalColor_;
    Color reportColor_;
};

/// Lists the other players, to mute or report them, and switches the local microphone.
class MuteConsoleView final : public Component {
public:
    ObjectTemplate muteConsoleRowViewPrefab;
    Ref<Object> container;
    Color firstNormalColor;
    Color secondNormalColor;
    Color blockedColor;
    int initialInstances = 32;
    Ref<ui::Control> muteMyself;
    Ref<ui::Control> unmuteMyself;
    Ref<ui::Control> muteAllButton;
    Ref<ui::Control> unmuteAllButton;
    /// Shown while nobody is listed. Optional.
    Ref<Object> nobodyNote;

private:
    void OnEnabled() override;
    void Start() override;
    void Refresh();
    void SetMyselfMuted(bool isMuted);
    void SetAllMuted(bool areMuted);

    std::vector<Ref<MuteConsoleRowView>> rowInstances_;
    /// Those who join later are muted too.
    bool muteForecoming_ = false;
};

}  // namespace velmora::multiplayer
