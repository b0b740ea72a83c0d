#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace velmora {

enum class LoadSceneMode { Single, Additive };

/// The scenes that can be loaded and those that are. A loaded scene is the tree under a root that bears its name.
class Scenes final : public System {
public:
    static void Register(std::string name, Builder build);
    static bool IsRegistered(std::string_view name) { return BuildIndex(name) >= 0; }
    /// Its place in the order of registration, or -1.
    static int BuildIndex(std::string_view name);

    /// Loads at the start of the frame after the subscription, also in a pause, and completes once the scene's
    /// components are created. A load that is disposed before then does not happen. A builder that throws fails the
    /// load with its exception, and leaves nothing of the scene.
    static Observable<Unit> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// At the end of the frame. Nothing happens when it is not loaded.
    static void Unload(std::string_view name);
    /// The root of a loaded scene.
    static Ref<Object> Find(std::string_view name);
    /// The name of each scene once it is loaded.
    static Observable<std::string> OnLoaded();

    /// The root that new objects go under: the last single load's, or the oldest scene left once that is unloaded.
    static Object& Active();
    static void SetActive(Object& sceneRoot);
    /// The root of the objects that survive loads.
    static Object& Persistent();

    // Searches through all that is loaded. They walk every object: keep the result.

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        return Top().GetInChildren<T>(inactive);
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        return Top().GetAllInChildren<T>(inactive);
    }
    /// Active or not.
    static Ref<Object> FindObject(std::string_view name) { return Top().Find(name); }
    /// Only active ones.
    static std::vector<Ref<Object>> FindTagged(std::string_view tag);

private:
    friend class World;

    struct Request {
        std::string name;
        LoadSceneMode mode;
        Observer<Unit> done;
    };

    static Object& Top() { return *World::Current().top_; }
    void CarryOutRequests();
    void CarryOut(const Request& request);

    std::vector<std::pair<std::string, Builder>> known_;
    std::vector<Request> requests_;
    Ref<Object> active_;
    Ref<Object> persistent_;
    Subject<std::string> loaded_;
};

}  // namespace velmora
