#pragma once

#include "engine/render/renderer.h"

namespace velmora::app_services {

struct Language;

struct LocalizedMaterial {
    /// In lower case.
    std::string code;
    std::shared_ptr<Material> material;
};

/// Swaps a picture with words in it for the one of the current language, if there is one.
class LocalizedMaterialWidget final : public Component {
public:
    Ref<Renderer> meshRenderer;
    std::vector<LocalizedMaterial> localizedMaterials;

private:
    void Start() override;
    void SetMaterialFor(const Language& language);
};

}  // namespace velmora::app_services
