/*
 * Dresses a photo body in a passenger's look and renders it to a texture. Photograph fetches the
 * body kept for the look's blueprint, building it on first use, then enables it, waits until it is
 * dressed, renders it and disables it. Disabling undresses it again, so the next picture starts
 * from a bare body. A fixed character's picture is loaded ready-made instead.
 */
#include "passengers/photo/photo_studio.h"

#include "engine/physics/rigid_body.h"
#include "foundation/assets/single_flight.h"
#include "foundation/pause/surface_guard.h"

namespace velmora::passengers {

using waves::BodyPart;

Observable<Unit> PassengerPictureViewGeneration::Init(waves::PassengerLook look,
                                                      std::vector<items::ItemPtr> wearables) {
    return Dress(std::move(look), std::move(wearables)).ToObservable();
}

Task<> PassengerPictureViewGeneration::Dress(waves::PassengerLook look, std::vector<items::ItemPtr> wearables) {
    Clean();
    // Comes after Clean, so a fixed look leaves a bare body and not the clothes of the one before.
    if (look.theme->isFixed) co_return;

    parts.SetSkin(look);
    co_await rx::NextFrame();
    for (const auto& wearable : wearables) Wear(*wearable);
    for (const auto part : {BodyPart::Beard, BodyPart::Hair, BodyPart::Eyebrows, BodyPart::Torso, BodyPart::Head}) {
        // A look need not have every part, and at would throw for a missing one.
        if (look.parts.contains(part)) co_await parts.Show(look.parts.at(part));
    }
    // Shapes the head that is now showing, so it has to follow the loop.
    parts.ShapeHead(look.IsMale());
}

void PassengerPictureViewGeneration::Wear(const items::PassengerItemData& wearable) {
    // An item that fails is logged and the others go on, so one broken prefab does not cost the
    // whole photo.
    try {
        // Listed as soon as it exists, so that Clean also removes an item that fails in the steps
        // below.
        Object& worn = *wearables_.emplace_back(wearable.GetPrefab().Instantiate(wearablesContainer));
        worn.SetLocalPosition({}).SetLayerWithChildren(GetObject().Layer());
        // Kinematic bodies ignore gravity, so the item does not fall off before the picture is
        // taken.
        for (const auto& body : worn.GetAllInChildren<RigidBody>()) body->SetKinematic(true);
    } catch (...) {
        Log::Error("Error loading wearable item {}\n{}", wearable.GetItemName(), Error::Current().ToString());
    }
}

void PassengerPictureViewGeneration::Clean() {
    parts.Clear();
    for (const auto& worn : std::exchange(wearables_, {})) {
        if (worn) worn->SetActive(false).Destroy();
    }
}

Task<std::shared_ptr<Texture>> PhotoStudio::Photograph(waves::PassengerLook look,
                                                       std::vector<items::ItemPtr> wearables) {
    const auto body = co_await BodyFor(look.theme->passengerPictureViewGenerationBlueprint);
    body->GetObject().SetActive(true);
    co_await body->Init(std::move(look), std::move(wearables));
    co_await foundation::SurfaceGuard::WhenValid();

    // Rendered while the body is still enabled, since switching it off takes its clothes away.
    auto photo = RenderPicture(body->GetObject(), portrait);
    body->GetObject().SetActive(false);
    co_return photo;
}

Task<Ref<PassengerPictureViewGeneration>> PhotoStudio::BodyFor(std::string templateKey) {
    // The lookup adds an empty entry for a new key. A failed load throws before the assignment, so
    // the entry stays empty and the next call tries again.
    if (!bodies_[templateKey]) {
        const auto instance = co_await foundation::QorvSingleFlight::InstantiateHandleOnce(templateKey, GetObject());
        co_await instance.Completed();
        if (const auto failure = instance.Failure()) failure->Throw();
        bodies_[templateKey] =
            instance.Result()->SetLayerWithChildren(GetObject().Layer()).Get<PassengerPictureViewGeneration>();
    }
    co_return bodies_[templateKey];
}

Task<foundation::RefCountedAsset<Texture>> PhotoStudio::LoadFixedPhoto(waves::ThemePtr theme) {
    auto photo = co_await foundation::RefCountAssetLoader::LoadAssetAsyncRefCounted<Texture>(theme->photo);
    // An asset that did not load is turned into an exception here, so a caller never receives an
    // empty photo.
    if (!photo) throw AssetException(fmt::format("The photo {} could not be loaded", theme->photo));
    co_return photo;
}

}  // namespace velmora::passengers
