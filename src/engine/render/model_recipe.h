#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/outline.h"
#include "engine/render/model_shapes.h"

// The text of a model, read into a tree of pieces. content/models/README.md describes the format.
namespace velmora::recipe {

struct Paint {
    Color color;
    std::uint8_t tint = 0;
    float glow = 0;

    bool operator==(const Paint&) const = default;
};

using Palette = std::map<std::string, Paint, std::less<>>;

/// What a piece hands down to the pieces inside it, unless they say otherwise.
struct Finish {
    std::optional<Paint> paint;
    std::optional<std::uint8_t> tint;
    std::optional<float> glow;
    std::optional<float> opacity;
    std::optional<float> shade;
};

/// Applied in the order of its members.
struct Placement {
    float taper = 1;
    Vec3 scale{1};
    /// How far the two ends along X are moved.
    Vec3 bend{0};
    Vec3 turn{0};
    Vec3 position{0};
};

/// The joint that a piece follows, or two with the heights between which it passes from the one to the other.
struct Binding {
    std::string first;
    std::string second;
    float firstHeight = 0;
    float secondHeight = 0;
};

struct Piece {
    enum class Kind { Group, Shape, Anchor, Joint };

    /// Where it was written. Outlives the piece.
    const OutlineLine* line = nullptr;
    Kind kind = Kind::Group;
    /// Of an anchor or a joint.
    std::string name;
    std::string parentJoint;
    Shape shape;
    std::vector<std::shared_ptr<const Piece>> children;

    Placement placement;
    /// The piece's placement in each blend shape that moves it, in the order written.
    std::vector<std::pair<std::string, Placement>> blendShapes;
    /// Each makes copies of all that the ones before it made.
    std::vector<std::vector<Mat4>> copies;
    /// Laid on the pieces before it.
    bool wraps = false;

    Finish finish;
    std::vector<std::pair<Paint, Paint>> swaps;
    /// The recipe whose joints it is bound to. They are not placed with it.
    std::shared_ptr<const Piece> rig;
    std::optional<Binding> binding;
    float detail = 1;
};

/// Takes a key from the line and gives the recipe of that key.
using UsedRecipeReader = std::function<std::shared_ptr<const Piece>(LineReader&)>;

Palette ReadPalette(const std::vector<OutlineLine>& lines);
Piece Read(const OutlineLine& model, const Palette& palette, const UsedRecipeReader& readUsed);

}  // namespace velmora::recipe
