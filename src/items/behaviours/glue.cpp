#include "items/behaviours/glue.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundation/layers.h"
#include "items/api/item_events.h"
#include "items/behaviours/requests.h"

namespace velmora::items {
namespace {

using Layer = foundation::LayerConstants;

constexpr auto PartInterval = 200ms;
constexpr std::size_t MaxShots = 5;
/// How far behind the blob's last stride the surface it met may lie.
constexpr float SurfaceSearchMargin = 0.05f;
constexpr LayerMask StickyLayers = MaskOf(Layer::Default, Layer::Item, Layer::Scanner, Layer::Passport, Layer::Floor,
                                          Layer::WearableItem, Layer::Passenger);

}  // namespace

void GluePart::Init(Object& start) {
    GetObject().SetParent(start, false);
    GetObject().SetLocalPose({});
    rigidBody->SetKinematic(true);
}

void GluePart::Activate() {
    GetObject().SetParent(nullptr);
    // A held gun is not shown at its true size.
    GetObject().SetLocalScale(1);
    rigidBody->SetKinematic(false).SetVelocity(GetObject().Forward() * launchSpeed);
}

void GluePart::OnCreated() {
    Contacts::Of(*this).triggerEntered.Subscribe(*this, [this](const Contact& contact) { Touch(contact); });
}

void GluePart::Touch(const Contact& contact) {
    Object& touched = contact.OtherObject();
    // A trigger would leave it hanging in the air, and other glue has nothing but triggers.
    if (rigidBody->IsKinematic() || contact.other->isTrigger || !touched.IsIn(StickyLayers)) return;
    if (TouchesPassenger(contact)) RequestState(PassengerStateNames::Sticky);
    if (touched.GetInParents<GlueGun>()) return;
    StickToSurface(*contact.other);
    rigidBody->SetKinematic(true);
    GetObject().SetParent(touched);
}

void GluePart::StickToSurface(const Collider& touched) {
    // A trigger is told only after the step that took it inside, and a blob flies a third of a metre a step: without
    // going back to where it went in, it would stick inside the passenger, out of sight.
    const Vec3 velocity = rigidBody->Velocity();
    const float stride = glm::length(velocity) * Time::FixedStep.count() + SurfaceSearchMargin;
    const Vec3 direction = Normalized(velocity);
    if (direction == Vec3()) return;
    const Ray back{GetObject().Position() - direction * stride, direction};
    for (const RayHit& hit : Physics::RaycastAll(back, stride, MaskOf(touched.GetObject().Layer()))) {
        if (hit.collider.Get() != &touched) continue;
        GetObject().SetPosition(hit.point);
        return;
    }
}

Task<> Glue::Init(Ref<Object> start) {
    for (const auto& part : parts) part->Init(*start);
    for (std::size_t next = 0; next < parts.size(); ++next) {
        if (next > 0) co_await rx::Timer(PartInterval);
        parts[next]->Activate();
    }
}

void Glue::DestroyItself() {
    for (const auto& part : parts) {
        if (part) part->GetObject().Destroy();
    }
    GetObject().Destroy();
}

void GlueGun::OnCreated() {
    grabInteractable->OnActivated().Subscribe(*this, [this] { Shoot(); });
}

void GlueGun::Shoot() {
    if (!streaming_.IsDisposed()) return;
    const auto glue = spawnedGlue_.emplace_back(gluePrefab.Instantiate().Get<Glue>());
    streaming_ = glue->Init(spawnReference).Start(*glue);
    KeepShots(MaxShots);
}

void GlueGun::KeepShots(std::size_t count) {
    for (; spawnedGlue_.size() > count; spawnedGlue_.pop_front()) {
        if (const auto& oldest = spawnedGlue_.front()) oldest->DestroyItself();
    }
}

}  // namespace velmora::items
