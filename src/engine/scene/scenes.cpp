/*
 * Keeps the builders of known scenes by name, and the queue of loads. Subscribing to a load only
 * files a request; World::Step has CarryOutRequests work through them before any system runs. Each
 * load gets a new root under the World's top object, and its builder fills that root. The active
 * and persistent roots are held as Refs, so they read as empty once destroyed and are found or
 * made again on demand.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

namespace velmora {

void Scenes::Register(std::string name, Builder build) {
    auto& known = World::Get<Scenes>().known_;
    if (const int index = BuildIndex(name); index >= 0) {
        // Registering a name again swaps the builder and keeps the index.
        known[index].second = std::move(build);
    } else {
        known.emplace_back(std::move(name), std::move(build));
    }
}

int Scenes::BuildIndex(std::string_view name) {
    const auto& known = World::Get<Scenes>().known_;
    const auto found = std::ranges::find_if(known, [&](const auto& scene) { return scene.first == name; });
    return found == known.end() ? -1 : int(found - known.begin());
}

Observable<Unit> Scenes::Load(std::string name, LoadSceneMode mode) {
    return rx::Create<Unit>([name = std::move(name), mode](const Observer<Unit>& done) {
        if (!IsRegistered(name)) throw KeyNotFoundException("There is no scene \"" + name + "\"");
        World::Get<Scenes>().requests_.push_back({name, mode, done});
    });
}

void Scenes::Unload(std::string_view name) {
    if (const auto root = Find(name)) root->Destroy();
}

Ref<Object> Scenes::Find(std::string_view name) {
    for (const auto& root : Top().Children()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

Observable<std::string> Scenes::OnLoaded() { return World::Get<Scenes>().loaded_; }

Object& Scenes::Active() {
    auto& self = World::Get<Scenes>();
    if (self.active_) return *self.active_;
    for (const auto& root : Top().Children()) {
        // The fallback is remembered, so later calls return the same root until it is destroyed.
        if (root != self.persistent_) return *(self.active_ = root);
    }
    return *(self.active_ = Top().AddChild(""));
}

void Scenes::SetActive(Object& sceneRoot) { World::Get<Scenes>().active_ = sceneRoot; }

Object& Scenes::Persistent() {
    auto& persistent = World::Get<Scenes>().persistent_;
    if (!persistent) persistent = Top().AddChild("Persistent");
    return *persistent;
}

std::vector<Ref<Object>> Scenes::FindTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    Top().Visit(
        [&](Object& object) {
            if (object.HasTag(tag)) found.emplace_back(object);
        },
        Inactive::Skip);
    return found;
}

void Scenes::CarryOutRequests() {
    // The queue is emptied first, so a load requested by a callback in this loop waits for the
    // next frame.
    for (const auto& request : std::exchange(requests_, {})) {
        if (request.done.IsDisposed()) continue;
        try {
            CarryOut(request);
        } catch (...) {
            // A failure goes to its own requester; the remaining requests are still carried out.
            request.done.OnError(Error::Current());
            continue;
        }
        loaded_.OnNext(request.name);
        request.done.Finish({});
    }
}

void Scenes::CarryOut(const Request& request) {
    if (request.mode == LoadSceneMode::Single) {
        for (const auto& root : Top().Children()) {
            if (root != persistent_) root->Destroy();
        }
        // The old scenes go now rather than at the end of the frame, so the builder's searches do
        // not find them.
        World::Current().DestroyDoomed();
    }
    auto& root = Top().AddChild(request.name);
    // Set before building, so that Object::Create inside the builder lands in the new scene. In an
    // additive load it lands in the scene that was active before.
    if (request.mode == LoadSceneMode::Single) active_ = root;
    try {
        // The index is valid, as the name was checked on subscription and scenes are never
        // unregistered. The builder is copied because it may register scenes itself, which can
        // move known_.
        root.With(Builder(known_[BuildIndex(request.name)].second));
    } catch (...) {
        // Half a scene is no scene.
        root.Destroy();
        throw;
    }
}

}  // namespace velmora
