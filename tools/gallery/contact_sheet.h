#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace velmora::gallery {

/// Pictures of one size in a grid, each over its caption.
class ContactSheet {
public:
    void Add(Image picture, std::string caption = "") { cells_.push_back({std::move(picture), std::move(caption)}); }
    bool IsEmpty() const { return cells_.empty(); }

    /// With no number of columns, the sheet is somewhat wider than high.
    Image Compose(int columns = 0) const;

private:
    struct Cell {
        Image picture;
        std::string caption;
    };

    std::vector<Cell> cells_;
};

}  // namespace velmora::gallery
