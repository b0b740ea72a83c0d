/*
 * Brings the game to the lobby, then shoots contact sheets of items, models, people and animation
 * clips, and last plays the scenario named "places" on the same driver. Apart from a few fixed
 * names, the sheets are filled from the catalogue and from the keys under a prefix, so the content
 * decides what appears on them.
 */
#include "drive/steps.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/model_data.h"
#include "gallery/item_sheets.h"
#include "gallery/people_sheets.h"
#include "items/api/passenger_items.h"
#include "items/catalogue/item_content.h"

// Everything there is to look at, on contact sheets, and then the tour of the places.
namespace velmora::drive {
namespace {

constexpr int FaceCount = 48;
constexpr int PhotoPixels = 128;
/// The size at which a thing has to be known without its name.
constexpr int GlancePixels = 64;
// Signed like an iterator difference, since std::min below needs both arguments of one type.
constexpr std::ptrdiff_t ClipsOnASheet = 24;

/// The model that plays the clips whose keys begin so.
struct Performer {
    const char* clips;
    const char* model;
};

constexpr std::array Performers{Performer{"people", "characters/guard"}, Performer{"face", "people/male/head/plain"},
                                Performer{"hand", "avatars/default/right_hand"}, Performer{"dog", "dog"}};

void ShootItems(Driver& driver) {
    const auto repository = items::PassengerItemsProvider::PassengerItemsRepository();
    const auto catalogue = items::LoadCatalogue();
    std::vector<items::ItemPtr> loaded;
    // Declared after `loaded`, which the callbacks write into, and so destroyed before it.
    CompositeDisposable loads;
    for (const auto& entry : catalogue) {
        repository->GetPassengerItemById(entry->id).ToObservable().Subscribe(
            loads, [&](const items::ItemPtr& item) { loaded.push_back(item); });
    }
    // Holds only when the counts are equal: a single entry that delivers nothing keeps it waiting.
    driver.WaitFor("every item to load", [&] { return loaded.size() == catalogue.size(); });
    // Items are appended as their loads finish; sorting by id gives the sheets an order that does
    // not depend on that.
    std::ranges::sort(loaded, {}, &items::PassengerItemData::GetId);

    driver.Shot("items", gallery::ItemSheet(loaded, {.size = 256}));
    driver.Shot("items-unnamed", gallery::ItemSheet(loaded, {.size = GlancePixels, .hasCaptions = false}));
    driver.Shot("things", gallery::ModelSheet(ModelKeys("things/"), {.yaws = {200}, .pitch = 40}));
    driver.Shot("wardrobe", gallery::ModelSheet(ModelKeys("wardrobe/")));
}

void ShootPeople(Driver& driver) {
    driver.Shot("faces",
                gallery::StrangerSheet("traveller", FaceCount, gallery::Framing::Portrait, {.size = PhotoPixels}));
    auto characters = ModelKeys("characters/");
    std::ranges::copy(ModelKeys("avatars/"), std::back_inserter(characters));
    // This key stands outside both folders listed above.
    characters.emplace_back("dog");
    driver.Shot("characters", gallery::ModelSheet(characters, {.pitch = 8}));
}

void ShootClips(Driver& driver) {
    for (const auto& [clips, model] : Performers) {
        const auto keys = AnimationClipKeys(fmt::format("{}/", clips));
        for (auto first = keys.begin(); first != keys.end();) {
            // The last sheet takes what is left: 50 keys make sheets of 24, 24 and 2, and no keys
            // make none.
            const auto last = first + std::min(ClipsOnASheet, keys.end() - first);
            driver.Shot(fmt::format("clips-{}", clips), gallery::ClipSheet({first, last}, model, {.size = 160}));
            first = last;
        }
    }
}

const Scenario Gallery("gallery", [](Driver& driver) {
    ReachLobby(driver);
    ShootItems(driver);
    ShootPeople(driver);
    ShootClips(driver);
    // Looked up when the scenario runs, not while the static scenarios are being constructed.
    Scenario::Named("places").play(driver);
});

}  // namespace
}  // namespace velmora::drive
