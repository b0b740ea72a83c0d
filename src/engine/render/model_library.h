#pragma once

#include <map>

#include "engine/core/outline.h"
#include "engine/render/model_data.h"
#include "engine/render/model_recipe.h"

namespace velmora {

/// A set of recipes. Each is read and meshed when first asked for, so a bad one spoils no other.
class ModelLibrary {
public:
    ModelLibrary(const std::vector<OutlineLine>& palette, std::vector<OutlineLine> recipes);

    /// The library of content/models/.
    static ModelLibrary& Shipped();

    std::shared_ptr<const ModelData> Get(std::string_view key);
    bool Contains(std::string_view key) const { return entries_.contains(key); }
    std::vector<std::string> Keys(std::string_view prefix) const;
    const recipe::Palette& Palette() const { return palette_; }

private:
    struct Entry {
        OutlineLine text;
        bool isBeingRead = false;
        std::shared_ptr<const recipe::Piece> recipe;
        std::shared_ptr<const ModelData> model;
    };

    void Add(OutlineLine text);
    std::shared_ptr<const recipe::Piece> Recipe(Entry& entry);

    recipe::Palette palette_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace velmora
