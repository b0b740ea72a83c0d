#include "foundation/utils/widgets.h"

#include "engine/core/content.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"

namespace velmora::foundation {
std::string PipelineIdIn(const ContentNode& info) {
    const auto id = info.Find("pipelineId");
    if (!id) return {};
    return id->Raw().Is(Json::Kind::String) ? id->Raw().AsString() : id->Raw().Dump();
}

void ProjectInfo::ShowInfo() {
    auto text = fmt::format("Version: {}", Device::GameVersion());
    if (Content::Exists(ProjectInfoFile)) {
        const auto info = Content::ReadJson(ProjectInfoFile);
        text += fmt::format("\n Pipeline Id: {0}\n\n{1}", PipelineIdIn(info), info.Raw().Dump(2));
    }
    projectInfoText->SetText(text);
}

void GlyCharCounter::OnEnabled() {
    if (!input) input = GetObject().Get<ui::TextField>();
    if (input) input->OnChanged().Subscribe(listening_, [this] { UpdateCounter(); });
    UpdateCounter();
}

void GlyCharCounter::UpdateCounter() {
    if (!input || !counter) return;
    // As the field's limit counts, and as the player counts what he has typed.
    const std::size_t length = text::PerceivedLength(input->GetText());
    const std::size_t limit = input->maxCharacters;
    counter->GetObject().SetActive(length > 0);
    if (length == 0) return;

    if (limit == 0) {
        counter->SetText(std::to_string(length));
        counter->color = normalColor;
        return;
    }
    counter->SetText(fmt::format(fmt::runtime(format), length, limit));
    counter->color = length >= limit                                 ? atLimitColor
                     : float(length) / float(limit) >= warnThreshold ? nearLimitColor
                                                                     : normalColor;
}

void BillboardObject::LateUpdate() {
    if (const auto camera = Camera::Main()) GetObject().LookAt(camera->GetObject().Position());
}

std::shared_ptr<Texture> ToTexture2D(const RenderTexture& renderTexture) {
    return std::make_shared<Texture>(renderTexture.ReadPixels());
}

void RenderTextureToSprite::SaveToPNG(const std::filesystem::path& path) const {
    CaptureSprite()->ReadPixels().SavePng(path);
    Log::Info("Saved to {}", path.string());
}

}  // namespace velmora::foundation
