#pragma once

#include "engine/assets/assets.h"
#include "engine/interaction/grab_interactable.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "items/api/item_controller.h"

namespace velmora {
struct Contact;
}

namespace velmora::items {

struct TaserHit {
    Vec3 position;
    /// The object of the passenger's body.
    Ref<Object> body;
};

/// A wired dart. It sticks in the first thing it meets.
class TaserProjectile final : public Component {
public:
    /// Each runs from a muzzle to its own object.
    Ref<LineRenderer> lineRenderer1;
    Ref<LineRenderer> lineRenderer2;
    /// The sparks, inactive until it strikes the passenger at the desk.
    Ref<Object> particles;

    void SetGunMuzzle(Object& muzzle1, Object& muzzle2);

    Observable<TaserHit> OnCollideWithInspectingPassenger() const { return onPassenger_; }
    Observable<Vec3> OnCollideWithEnvironment() const { return onEnvironment_; }

private:
    void OnCreated() override;
    void LateUpdate() override;
    bool PassesThrough(const Contact& contact) const;
    void Strike(Object& struck);

    Ref<Object> gunMuzzle1_;
    Ref<Object> gunMuzzle2_;
    Subject<TaserHit> onPassenger_;
    Subject<Vec3> onEnvironment_;
};

/// Fires one dart at a time. It is activated from the shot until it has reloaded.
class Taser final : public AbstractItemController {
public:
    ObjectTemplate projectilePrefab;
    /// Its up axis points the way.
    Ref<Object> spawnReference;
    Ref<Object> muzzleReference1;
    Ref<Object> muzzleReference2;
    float spawnForce = 1;
    Ref<GrabInteractable> grabInteractable;
    Ref<ParticleSystem> shootParticles;
    Ref<Object> redLight;
    Ref<Object> greenLight;
    /// A rating panel that it may carry, which starts hidden.
    Ref<Object> preRaterView;

    /// Does nothing while it is discharged.
    void Shoot();

    Observable<Unit> OnReloaded() const { return onReloaded_; }
    Observable<TaserHit> OnTaserHitPassenger() const { return onHitPassenger_; }
    Observable<Vec3> OnTaserHitEnvironment() const { return onHitEnvironment_; }

private:
    void OnCreated() override;
    void OnDestroyed() override { RemoveDart(); }
    void ShowCharge(bool isCharged);
    /// Removes the dart after the first time, and reloads after both.
    Task<> Recover(Seconds dartTime, Seconds reloadTime);
    void RemoveDart();

    Ref<Object> dart_;
    CompositeDisposable recovery_;
    Subject<> onReloaded_;
    Subject<TaserHit> onHitPassenger_;
    Subject<Vec3> onHitEnvironment_;
};

}  // namespace velmora::items
