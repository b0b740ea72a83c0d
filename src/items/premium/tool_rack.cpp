/*
 * Locks or frees the rack's tools according to their expansion, rescales tools in shrink areas,
 * and turns the player's rig to the camera's heading. The rack and the recenter button share
 * TurnToView, and each makes sure there is a rig before calling it.
 */
#include "items/premium/tool_rack.h"

#include "commerce/api/expansions.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/layers.h"

namespace velmora::items {
namespace {

constexpr auto RecenterThrottle = 1s;
/// A view closer to straight up or down than this has no heading.
constexpr float ShortestHeading = 0.00001f;

void TurnToView(Object& rig) {
    const Vec3 forward = Camera::Main()->GetObject().Forward();
    // Dropping the height keeps the rig upright: a forward of (0.6, 0.8, 0) becomes (0.6, 0, 0),
    // and (1, 0, 0) once divided by its length.
    const Vec3 level(forward.x, 0, forward.z);
    const float length = glm::length(level);
    rig.SetRotation(LookRotation(length > ShortestHeading ? level / length : Vec3()));
}

bool IsShrinkArea(const Contact& contact) { return contact.OtherObject().HasTag(foundation::tags::ShrinkArea); }

}  // namespace

void PremiumItemView::SetAvailable(bool value) {
    interactable->SetEnabled(value);
    rb->SetKinematic(!value);
}

void PremiumItemsShopMachineView::EnableItems(bool value) {
    if (locks) locks->SetActive(!value);
    for (const auto& item : items) {
        if (item) item->SetAvailable(value);
    }
}

void PremiumItemsShopMachineView::Recenter() {
    if (!playerTransform) {
        Log::WarningAbout(GetObject().Name(), "PlayerTransform not set");
        return;
    }
    TurnToView(*playerTransform);
}

void PremiumItemsShopMachineView::Start() {
    // Locked first, so the tools stay locked unless the check below says otherwise.
    EnableItems(false);
    if (commerce::GameExpansionsProvider::IsExpansionEnabled()->Execute(productId)) EnableItems(true);
}

void ShrinkOnEnterArea::OnCreated() {
    auto& contacts = Contacts::Of(*this);
    // The scale is set and not multiplied, so entering twice does not shrink the tool further.
    contacts.triggerEntered.Where(IsShrinkArea).Subscribe(*this, [this] { visuals->SetLocalScale(smallScale); });
    contacts.triggerExited.Where(IsShrinkArea).Subscribe(*this, [this] { visuals->SetLocalScale(bigScale); });
}

void RecenterCameraOnPressButton::Start() {
    if (!playerTransform) playerTransform = Scenes::FindObject(foundation::PlayerRigName);
    if (!playerTransform) {
        Log::WarningAbout(GetObject().Name(), "PlayerTransform not set");
        return;
    }
    // The first press acts at once and opens a second in which others are dropped: of presses at
    // 0, 0.4 and 1.2 s, the first and last turn the rig.
    button->OnSelectEntered().ThrottleFirst(RecenterThrottle).Subscribe(*this, [this] {
        TurnToView(*playerTransform);
    });
}

}  // namespace velmora::items
