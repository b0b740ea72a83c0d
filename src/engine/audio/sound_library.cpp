/*
 * Looks sounds up in an index that is read once, at construction, and makes their clips on demand.
 * The static calls go through the World's library to FindResource and FindClip, which also serve
 * Assets. Those two return null for an unknown name, and Get and Clip turn that into an exception.
 * Entries hold clips weakly, so users of one take share its clip for as long as somebody keeps it.
 */
#include "engine/audio/sound_library.h"

#include "engine/assets/assets.h"
#include "engine/core/content.h"
#include "engine/core/files.h"

namespace velmora {
namespace {

constexpr char TakeSeparator = '#';

std::filesystem::path BakedSound(std::string_view file) { return Content::BakedPath("sounds") / file; }

ContentNode ReadIndex() {
    const auto file = BakedSound("index.json");
    const auto text = ReadFile(file);
    if (!text) throw ContentException(fmt::format("{} is missing: the sounds have not been baked", file.string()));
    return {Json::Parse(*text), file.string()};
}

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> sound, std::string_view name) {
    if (!sound) throw AssetException(fmt::format("There is no sound \"{}\" in content/sounds/", name));
    return sound;
}

}  // namespace

SoundLibrary::SoundLibrary() {
    for (const auto& [key, sound] : ReadIndex().Fields()) {
        Entry& entry = entries_[key];
        entry.loops = sound.Get<bool>("loop");
        for (const auto& take : sound["takes"].Items()) {
            entry.takes.push_back({take.Get<std::string>("file"),
                                   {take.Get<int>("frames"), take.Get<int>("rate"), take.Get<int>("channels")}});
        }
    }
    // Both callbacks hold a bare pointer to this library, so it has to be alive whenever they are
    // called.
    Assets::RegisterFolder<AudioResource>("", [this](const std::string& key) { return FindResource(key); });
    Assets::RegisterFolder<AudioClip>("", [this](const std::string& name) { return FindClip(name); });
}

bool SoundLibrary::Has(std::string_view key) { return World::Get<SoundLibrary>().entries_.contains(key); }

AudioResourcePtr SoundLibrary::Get(std::string_view key) {
    return Required(World::Get<SoundLibrary>().FindResource(key), key);
}

AudioClipPtr SoundLibrary::Clip(std::string_view name) {
    return Required(World::Get<SoundLibrary>().FindClip(name), name);
}

std::vector<std::string> SoundLibrary::Keys(std::string_view prefix) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : World::Get<SoundLibrary>().entries_) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

AudioResourcePtr SoundLibrary::FindResource(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;

    auto resource = std::make_shared<AudioResource>(AudioResource{.name = found->first, .loops = found->second.loops});
    // By reference, because a newly made clip is remembered in the entry for later lookups.
    for (Take& take : found->second.takes) {
        auto clip = take.clip.lock();
        if (!clip) {
            // Counts from 1 by the takes already added: the first is named "fx/stamp", the second
            // "fx/stamp#2".
            const auto number = resource->takes.size() + 1;
            auto name = number == 1 ? resource->name : fmt::format("{}{}{}", key, TakeSeparator, number);
            take.clip = clip = std::make_shared<AudioClip>(std::move(name), take.format, BakedSound(take.file));
        }
        resource->takes.push_back(std::move(clip));
    }
    return resource;
}

AudioClipPtr SoundLibrary::FindClip(std::string_view name) {
    // Without a separator, find gives npos and substr keeps the whole name. "fx/stamp#2" looks up
    // "fx/stamp" and then has to match a take's full name.
    const auto resource = FindResource(name.substr(0, name.find(TakeSeparator)));
    if (!resource) return nullptr;
    const auto found = std::ranges::find(resource->takes, name, &AudioClip::Name);
    return found == resource->takes.end() ? nullptr : *found;
}

}  // namespace velmora
