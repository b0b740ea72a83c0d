/*
 * Turns recipe texts into finished models, step by step and on demand. The constructor merely
 * files each text under its key; Get has Recipe parse it, along with the recipes it uses, then
 * meshes the result, and both stages are kept in the entry. The free functions at the end all go
 * to the one shipped library. The entries are filled without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/render/model_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content.h"
#include "engine/render/model_mesher.h"

namespace velmora {

ModelLibrary::ModelLibrary(const std::vector<OutlineLine>& palette, std::vector<OutlineLine> recipes)
    : palette_(recipe::ReadPalette(palette)) {
    for (auto& text : recipes) Add(std::move(text));
}

void ModelLibrary::Add(OutlineLine text) {
    LineReader reader(text);
    const auto& kind = reader.Field();
    if (kind == "with") {
        for (auto& inner : text.children) {
            // The words after "with" are added to each line inside: "with a b" around "model x"
            // gives "model x a b". A nested "with" passes on its own words and then the outer
            // ones.
            inner.words.insert(inner.words.end(), text.words.begin() + 1, text.words.end());
            Add(std::move(inner));
        }
        return;
    }
    if (kind != "model" && kind != "part") reader.Fail("expected model, part or with; pieces are indented");

    // A copy, which stays valid when the text is moved into its entry below.
    const std::string key = reader.Word();
    if (const auto twin = entries_.find(key); twin != entries_.end()) {
        reader.Fail(fmt::format("\"{}\" is also at {}:{}", key, *twin->second.text.file, twin->second.text.number));
    }
    entries_[key].text = std::move(text);
}

ModelLibrary& ModelLibrary::Shipped() {
    static ModelLibrary library(ReadOutline("palette.txt"), ReadOutlines("models", ".model"));
    return library;
}

std::shared_ptr<const ModelData> ModelLibrary::Get(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) throw KeyNotFoundException(fmt::format("There is no model \"{}\"", key));

    auto& entry = found->second;
    // The entry is filled after meshing has succeeded, so a recipe that throws does so again on
    // the next call.
    if (!entry.model) {
        auto model = recipe::Mesh(*Recipe(entry));
        model.key = key;
        // Meshing grows its lists as it goes; a model is kept for the rest of the game, without their spare room.
        model.mesh.vertices.shrink_to_fit();
        model.mesh.indices.shrink_to_fit();
        for (auto& shape : model.mesh.blendShapes) shape.offsets.shrink_to_fit();
        entry.model = std::make_shared<const ModelData>(std::move(model));
    }
    return entry.model;
}

std::vector<std::string> ModelLibrary::Keys(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : entries_) {
        // Parts are left out here, though Get and Contains accept them. Add has made sure that
        // each text has a first word.
        if (key.starts_with(prefix) && entry.text.words.front() == "model") keys.push_back(key);
    }
    return keys;
}

std::shared_ptr<const recipe::Piece> ModelLibrary::Recipe(Entry& entry) {
    if (entry.recipe) return entry.recipe;

    // Called by the reader wherever a recipe uses another. It returns the shared tree, so a part
    // used by many models is parsed once.
    const auto readUsed = [this](LineReader& reader) {
        const auto& key = reader.Word();
        const auto used = entries_.find(key);
        if (used == entries_.end()) reader.Fail(fmt::format("there is no model \"{}\"", key));
        // If a uses b and b uses a, then a is still marked when b asks for it, and the recursion
        // ends here.
        if (used->second.isBeingRead) reader.Fail(fmt::format("\"{}\" would contain itself", key));
        return Recipe(used->second);
    };

    entry.isBeingRead = true;
    try {
        entry.recipe = std::make_shared<const recipe::Piece>(recipe::Read(entry.text, palette_, readUsed));
    } catch (...) {
        // Without this, a second try would complain that the recipe contains itself and hide the
        // real error.
        entry.isBeingRead = false;
        throw;
    }
    entry.isBeingRead = false;
    return entry.recipe;
}

std::string OtherSide(std::string name) {
    constexpr std::string_view Left = "Left", Right = "Right";
    // Returning at once keeps the new "Right" from being turned back by the next line. Only the
    // start of a name counts: "HandLeft" stays as it is.
    if (name.starts_with(Left)) return name.replace(0, Left.size(), Right);
    if (name.starts_with(Right)) return name.replace(0, Right.size(), Left);
    return name;
}

const ModelAnchor& ModelData::Anchor(std::string_view name) const {
    const auto anchor = std::ranges::find(anchors, name, &ModelAnchor::name);
    if (anchor == anchors.end())
        throw KeyNotFoundException(fmt::format("Model \"{}\" has no anchor \"{}\"", key, name));
    return *anchor;
}

std::shared_ptr<const ModelData> LoadModel(std::string_view key) { return ModelLibrary::Shipped().Get(key); }

bool HasModel(std::string_view key) { return ModelLibrary::Shipped().Contains(key); }

std::vector<std::string> ModelKeys(std::string_view prefix) { return ModelLibrary::Shipped().Keys(prefix); }

Color PaletteColor(std::string_view name) {
    const auto& palette = ModelLibrary::Shipped().Palette();
    const auto paint = palette.find(name);
    if (paint == palette.end()) throw KeyNotFoundException(fmt::format("The palette has no colour \"{}\"", name));
    return paint->second.color;
}

}  // namespace velmora
