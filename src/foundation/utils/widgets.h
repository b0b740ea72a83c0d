#pragma once

#include <filesystem>

#include "engine/core/content.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace velmora::foundation {

/// At most one click in each interval. It is real time, so that a button on a pausing screen works more than once.
inline Observable<Unit> OnClickThrottleFirst(const ui::Control& button, Seconds interval = 1s) {
    return button.OnClick().ThrottleFirst(interval, Clock::Real);
}

/// What the build writes of itself beside the content.
inline constexpr const char* ProjectInfoFile = "project-info.json";
/// Its "pipelineId" as the build wrote it: a text as it stands, a number or anything else as written in the file;
/// empty when there is none.
std::string PipelineIdIn(const ContentNode& info);

/// Shows the game's version and its build.
class ProjectInfo final : public Component {
public:
    Ref<ui::Text> projectInfoText;

private:
    void Start() override { ShowInfo(); }
    void ShowInfo();
};

/// Counts the characters of a text field as a person sees them, and warns by colour as they near its limit.
class GlyCharCounter final : public Component {
public:
    /// Unset, the field on this object.
    Ref<ui::TextField> input;
    Ref<ui::Text> counter;
    std::string format = "{0}/{1}";
    Color normalColor{0.5f, 0.5f, 0.5f, 1};
    Color nearLimitColor{1, 0.65f, 0, 1};
    Color atLimitColor{1, 0, 0, 1};
    float warnThreshold = 0.9f;

private:
    void OnEnabled() override;
    void OnDisabled() override { listening_.Clear(); }
    void UpdateCounter();

    CompositeDisposable listening_;
};

/// Keeps its object's forward axis on the camera.
class BillboardObject final : public Component {
    void LateUpdate() override;
};

/// A copy that later drawing does not change.
std::shared_ptr<Texture> ToTexture2D(const RenderTexture& renderTexture);

/// Keeps what a camera drew into a texture as a picture of its own, or as a PNG file.
class RenderTextureToSprite final : public Component {
public:
    /// The camera that draws into the texture. The scene names it; nothing here reads it.
    Ref<Camera> renderCamera;
    std::shared_ptr<RenderTexture> renderTexture;

    std::shared_ptr<Texture> CaptureSprite() const { return ToTexture2D(*renderTexture); }
    /// Replaces any file there.
    void SaveToPNG(const std::filesystem::path& path) const;
};

}  // namespace velmora::foundation
