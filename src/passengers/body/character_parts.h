#pragma once

#include <map>

#include "engine/reactive/task.h"
#include "engine/render/renderer.h"
#include "foundation/assets/ref_count_asset_loader.h"
#include "waves/api/passenger_data.h"

namespace velmora::passengers {

/// The asset that a theme's part pointer refers to.
struct CharacterPartConfig {
    MeshPtr mesh;
};

/// The swappable meshes of one body, with the loaded assets that they show.
class CharacterParts {
public:
    std::map<waves::BodyPart, Ref<SkinnedMeshRenderer>> renderers;
    /// Those that share this body's copy of the skin material.
    std::vector<Ref<Renderer>> skinMeshes;
    Material skinMaterial;

    /// Hides every part and lets go of its mesh.
    void Clear();
    /// A fixed character keeps the skin he was modelled with.
    void SetSkin(const waves::PassengerLook& look);
    void SetColor(Color color);
    /// Loads the part and shows it. Fails when it cannot be loaded, or has no renderer here.
    Task<> Show(waves::CharacterPartConfigPointer pointer);
    void ShapeHead(bool isMale);
    void SetVisible(waves::BodyPart part, bool visible);

private:
    std::shared_ptr<Material> skin_;
    std::vector<foundation::RefCountedAsset<CharacterPartConfig>> assets_;
};

}  // namespace velmora::passengers
