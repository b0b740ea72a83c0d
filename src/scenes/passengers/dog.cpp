/*
 * Builds a booth's dog: his model, animator, sounds, emojis and the colliders by which he is
 * petted and fed. His view announces each animation trigger by name, and AddDogVoice turns those
 * names into sounds. It takes any stream of names, so the dog's networked copy barks through the
 * same table.
 */
#include "engine/interaction/interactable.h"
#include "engine/render/model.h"
#include "foundation/audio/sounds.h"
#include "foundation/layers.h"
#include "foundation/utils/widgets.h"
#include "passengers/dog/dog_view.h"
#include "scenes/booth/layout.h"
#include "scenes/passengers/pieces.h"

namespace velmora::scenes {
namespace {

using passengers::DogConstants;
using passengers::DogView;

// Two triggers may share a sound key; each row still gets a sound and a subscription of its own.
constexpr std::pair<const char*, const char*> SoundOfTrigger[]{
    {DogConstants::PetAnimationTrigger, "fx/dog_happy"},
    {DogConstants::SniffAnimationTrigger, "fx/dog_sniff"},
    {DogConstants::EatAnimationTrigger, "fx/dog_eat"},
    {DogConstants::BarkHiddenObjectAnimationTrigger, "fx/dog_bark"},
    {DogConstants::IntenseBarkAnimatorTrigger, "fx/dog_bark"},
    {DogConstants::GrowlAnimatorTrigger, "fx/dog_growl"},
    {DogConstants::ScaredAnimatorTrigger, "fx/dog_whine"},
    {DogConstants::DeathAnimatorTrigger, "fx/dog_whine"},
};

foundation::ScaleTweener& AddEmoji(Object& anchor, const std::string& name) {
    auto& pop = anchor.AddChild(name)
                    .SetActive(false)
                    .With(Model("emoji/" + name).WithoutShadow())
                    .Add<foundation::ScaleTweener>();
    // Grows from a hundredth of full size, and OutBack carries it slightly past 1 before it
    // settles. It is inactive and does not play on waking, so an emoji stays unseen until it is
    // called for.
    pop.from = Vec3(0.01f);
    pop.to = Vec3(1);
    pop.duration = 350ms;
    pop.curve = foundation::curves::OutBack();
    pop.playOnAwake = false;
    return pop;
}

}  // namespace

void AddDogVoice(Object& dog, const Observable<std::string>& triggers) {
    for (const auto& [trigger, key] : SoundOfTrigger) {
        auto& sound = foundation::AddSound(dog, key);
        // The reference is to the component on the dog, so it stays good after the loop's turn
        // ends. Comparing with a std::string matches the text of the trigger, not its address.
        triggers.Subscribe(sound, [&sound, trigger](const std::string& fired) {
            if (fired == trigger) sound.Reproduce();
        });
    }
}

DogView& AddDog(Object& booth) {
    auto& root = booth.AddChild("Dog").SetLocalPose(layout::Dog.ToPose()).With(Model("dog"));
    auto& dog = root.Add<DogView>();
    dog.animator = root.Add<Animator>("dog");
    dog.hiddenItemFoundMusic = foundation::AddSound(root, "fx/dog_found");
    AddDogVoice(root, dog.TriggerEvents());

    // The model must have the nodes Emoji, Pet and Mouth. The billboard sits on the emojis' shared
    // parent, so both turn with it.
    auto& overHead = *root.Find("Emoji");
    overHead.Add<foundation::BillboardObject>();
    dog.heartEmoji = AddEmoji(overHead, "heart");
    dog.exclamationEmoji = AddEmoji(overHead, "exclamation");

    dog.petCollider = root.Find("Pet")->Add<SphereCollider>(0.16f).AsTrigger();
    dog.consumeCollider = root.Find("Mouth")->Add<SphereCollider>(0.12f).AsTrigger();

    // A finger may pet him anywhere.
    root.AddTag(std::string(foundation::tags::Button)).Add<CapsuleCollider>(0.2f, 0.62f, Vec3(0, 0.31f, 0)).AsTrigger();
    // A press asks the view directly, without going through petCollider.
    root.Add<PressInteractable>().OnSelectEntered().Subscribe(dog, [&dog] { dog.Pet(); });
    return dog;
}

}  // namespace velmora::scenes
