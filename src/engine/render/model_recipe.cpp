/*
 * Turns the lines of a model's outline into a tree of pieces, with lengths brought to metres as
 * they are read. A palette comes first, since reading a model looks its colours up by name. Each
 * line is then used up from left to right by a reader of its own: the kind, the values which that
 * kind needs, and the options in whatever order they stand. Child lines follow by recursion and
 * share one context, which carries the palette, the unit and the way to fetch other recipes. Bad
 * input ends in the line reader's Fail, and several lines count on that call not returning.
 */
#include "engine/render/model_recipe.h"

#include <algorithm>
#include <charconv>

namespace velmora::recipe {
namespace {

constexpr float MetresPerCentimetre = 0.01f;
// Counts the original too, and limits one option at a time: a repeat and a radial on the same
// piece multiply.
constexpr int MaxCopies = 256;
constexpr int MaxSides = 96;
constexpr int TintSlots = 4;

// Gives nothing unless the word is a hash and six hex digits. Parsing stops at the first character
// that is no hex digit, so #12G456 stops early and fails the test on where it ended.
std::optional<Color> ParseHexColor(std::string_view word) {
    constexpr std::size_t Length = std::string_view("#rrggbb").size();
    if (word.size() != Length || word.front() != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    if (std::from_chars(word.data() + 1, word.data() + Length, rgb, 16).ptr != word.data() + Length)
        return std::nullopt;
    return Color::Hex(rgb);
}

/// A number that may be left out, in which case it is the whole.
float ReadShare(LineReader& reader) {
    const float share = reader.AtNumber() ? reader.Number() : 1;
    // Clamping alters a number outside the range, so 1.5 differs from its clamped 1 and is refused
    // rather than quietly cut down.
    if (share != Clamp01(share)) reader.Fail("must be from 0 to 1");
    return share;
}

// Gives -1 if no axis is written, and leaves the default to the caller: mirror takes x, radial
// takes up.
int ReadAxis(LineReader& reader) {
    if (reader.Accept("x")) return 0;
    if (reader.Accept("y")) return 1;
    if (reader.Accept("z")) return 2;
    return -1;
}

Vec3 AlongAxis(int index, float length = 1) {
    Vec3 vector(0);
    vector[index] = length;
    return vector;
}

/// Reads one line into a piece.
class PieceReader {
public:
    // Held by reference in the reader of every piece, so it must outlive the whole recursion.
    struct Context {
        const Palette& palette;
        const UsedRecipeReader& readUsed;
        float unit;
    };

    PieceReader(const OutlineLine& line, const Context& context) : context_(context), reader_(line) {
        piece_.line = &line;
    }

    // Moves the piece out, so a reader serves once. The options of the line are read to the end
    // before its children, because a blend shape starts from the finished placement.
    Piece Read() && {
        ReadKind(reader_.Field());
        while (!reader_.AtEnd()) ReadOption(reader_.Field());
        for (const auto& child : piece_.line->children) {
            if (child.words.front() == "when") {
                ReadBlendShape(child);
            } else {
                piece_.children.push_back(std::make_shared<const Piece>(PieceReader(child, context_).Read()));
            }
        }
        return std::move(piece_);
    }

private:
    float Length() { return reader_.Positive() * context_.unit; }
    Vec3 Point() { return reader_.Vector() * context_.unit; }

    Vec3 Size() {
        const Vec3 size = reader_.Extents() * context_.unit;
        if (size.x <= 0 || size.y <= 0 || size.z <= 0) reader_.Fail("sizes must be greater than 0");
        return size;
    }

    // Reads on while numbers follow, so the next option word ends the list. Only neighbours are
    // compared: a last point equal to the first is let through, which is how a lathe profile
    // closes on itself.
    std::vector<Vec3> Points(int dimensions, std::size_t least) {
        std::vector<Vec3> points;
        while (reader_.AtNumber()) {
            // Braces fix the order of the two reads from left to right, which the arguments of an
            // ordinary call would not.
            const Vec3 point = dimensions == 3 ? reader_.Vector() : Vec3{reader_.Number(), reader_.Number(), 0};
            if (!points.empty() && points.back() == point * context_.unit) reader_.Fail("a point is repeated");
            points.push_back(point * context_.unit);
        }
        if (points.size() < least) reader_.Fail("needs more points");
        return points;
    }

    // The kind decides which words must follow, so it is read before any option. Group, model,
    // part and use all keep the default kind; a used recipe simply becomes the first child.
    void ReadKind(const std::string& kind) {
        if (kind == "group") return;
        if (kind == "model" || kind == "part") {
            piece_.name = reader_.Word();
        } else if (kind == "use") {
            piece_.children.push_back(context_.readUsed(reader_));
        } else if (kind == "anchor") {
            piece_.kind = Piece::Kind::Anchor;
            piece_.name = reader_.Word();
        } else if (kind == "joint") {
            piece_.kind = Piece::Kind::Joint;
            piece_.name = reader_.Word();
            if (reader_.Accept("on")) piece_.parentJoint = reader_.Word();
        } else {
            piece_.kind = Piece::Kind::Shape;
            ReadShape(kind, piece_.shape);
        }
    }

    // Round shapes are given by diameter, which the mesher halves. A cyl of 0.2 and 1 becomes a
    // size of 0.2, 1, 0.2, and a cone is the same cylinder with its tip set to 0.
    void ReadShape(const std::string& kind, Shape& shape) {
        using enum Shape::Form;
        if (kind == "box" || kind == "ball") {
            shape.form = kind == "box" ? Box : Ball;
            shape.size = Size();
        } else if (kind == "cyl" || kind == "cone" || kind == "capsule") {
            shape.form = kind == "capsule" ? Capsule : Cylinder;
            shape.size.x = shape.size.z = Length();
            shape.size.y = Length();
            if (kind == "cone") shape.tip = 0;
        } else if (kind == "ring") {
            shape.form = Ring;
            shape.size.x = shape.size.z = Length();
            shape.size.y = Length();
        } else if (kind == "lathe") {
            shape.form = Lathe;
            shape.points = Points(2, 2);
        } else if (kind == "extrude") {
            shape.form = Extrusion;
            shape.size.z = Length();
            shape.points = Points(2, 3);
        } else if (kind == "tube") {
            shape.form = Tube;
            shape.size.x = Length();
            shape.points = Points(3, 2);
        } else if (kind == "panel" || kind == "disc") {
            shape.form = kind == "panel" ? Panel : Disc;
            shape.size.x = Length();
            // A single number gives equal sides, so a panel of 2 is 2 by 2.
            shape.size.y = reader_.AtNumber() ? Length() : shape.size.x;
        } else {
            reader_.Fail("not a kind of piece");
        }
    }

    // Option words are tried before colours, so a palette name that equals an option of the piece
    // cannot be used as its paint. Shape options count only on shapes; elsewhere such a word falls
    // through to the colour lookup.
    void ReadOption(const std::string& option) {
        if (ReadPlacement(reader_, option, piece_.placement) || ReadCopies(option) || ReadFinish(option)) return;
        if (piece_.kind == Piece::Kind::Shape && ReadShapeOption(option, piece_.shape)) return;

        if (option == "bone") {
            ReadBinding();
        } else if (option == "rig") {
            piece_.rig = context_.readUsed(reader_);
        } else if (option == "detail") {
            piece_.detail = reader_.Positive();
        } else if (option == "wrap") {
            piece_.wraps = true;
        } else if (option != "cm") {
            piece_.finish.paint = FindPaint(option, "not an option of this piece, nor a colour");
        }
    }

    /// Adds to the placement, so that a blend shape tells only how it differs.
    bool ReadPlacement(LineReader& reader, const std::string& option, Placement& placement) const {
        // Offsets, turns and bends add up while scales and tapers multiply. A piece at 1 0 0 whose
        // blend shape says at 0 1 0 stands at 1 1 0 in that shape, and a scale of 2 followed by 3
        // gives 6.
        if (option == "at") {
            placement.position += reader.Vector() * context_.unit;
        } else if (option == "turn") {
            placement.turn += reader.Vector();
        } else if (option == "scale") {
            placement.scale *= reader.Extents();
            if (placement.scale.x * placement.scale.y * placement.scale.z == 0) reader.Fail("must not be 0");
        } else if (option == "taper") {
            placement.taper *= reader.Positive();
        } else if (option == "bend") {
            placement.bend.y += reader.Number() * context_.unit;
            if (reader.AtNumber()) placement.bend.z += reader.Number() * context_.unit;
        } else {
            return false;
        }
        return true;
    }

    // Each option adds a list of its own, and each list starts with the identity so that the
    // original stays. A mirror and a repeat of 3 on one piece therefore give 2 times 3 pieces.
    bool ReadCopies(const std::string& option) {
        std::vector<Mat4> copies{Mat4(1)};
        if (option == "mirror") {
            const int axis = std::max(0, ReadAxis(reader_));
            // Taking 2 from one axis of a scale of 1 leaves -1 there, so a mirror in y scales by
            // 1, -1, 1.
            copies.push_back(Compose(Vec3(0), Euler(0, 0, 0), Vec3(1) - AlongAxis(axis, 2)));
        } else if (option == "repeat") {
            const int count = reader_.Integer(1, MaxCopies);
            const Vec3 step = Point();
            for (int i = 1; i < count; ++i) copies.push_back(Compose(step * float(i), Euler(0, 0, 0)));
        } else if (option == "radial") {
            const int count = reader_.Integer(1, MaxCopies);
            const int axis = ReadAxis(reader_);
            // Without a step the copies share the full turn: radial 4 puts them at 0, 90, 180 and
            // 270 degrees.
            const float step = reader_.AtNumber() ? reader_.Number() : 360 / float(count);
            for (int i = 1; i < count; ++i) {
                copies.push_back(Compose(Vec3(0), AngleAxis(step * float(i), axis < 0 ? axis::Up : AlongAxis(axis))));
            }
        } else {
            return false;
        }
        piece_.copies.push_back(std::move(copies));
        return true;
    }

    bool ReadFinish(const std::string& option) {
        if (option == "tint") {
            // Zero is allowed here, unlike in the palette: it sets the optional to no tint, which
            // differs from leaving the option out.
            piece_.finish.tint = std::uint8_t(reader_.Integer(0, TintSlots));
        } else if (option == "glow") {
            piece_.finish.glow = ReadShare(reader_);
        } else if (option == "opacity") {
            piece_.finish.opacity = ReadShare(reader_);
        } else if (option == "shade") {
            piece_.finish.shade = reader_.Positive();
        } else if (option == "swap") {
            // Read in a statement of its own, because two reads among the arguments of one call
            // could happen in either order and exchange the colours.
            const Paint from = FindPaint(reader_.Word(), "needs two colours");
            piece_.swaps.emplace_back(from, FindPaint(reader_.Word(), "needs two colours"));
        } else {
            return false;
        }
        return true;
    }

    // A written 0 is not the same as nothing for bevel and tip. Bevel 0 keeps edges sharp where
    // nothing gives the default, and tip 0 closes to a point where nothing keeps the full width.
    // Negative numbers count as 0.
    bool ReadShapeOption(const std::string& option, Shape& shape) {
        if (option == "bevel") {
            shape.bevel = std::max(0.f, reader_.Number()) * context_.unit;
        } else if (option == "tip") {
            shape.tip = std::max(0.f, reader_.Number()) * context_.unit;
        } else if (option == "boxy") {
            shape.boxiness = ReadShare(reader_);
        } else if (option == "arc") {
            // Larger arcs become exactly 360, the value by which the mesher knows a whole turn.
            shape.arc = std::min(reader_.Positive(), 360.f);
        } else if (option == "sides") {
            shape.sides = reader_.Integer(3, MaxSides);
        } else if (option == "smooth") {
            shape.isSmooth = true;
        } else if (option == "flat") {
            shape.hasFlatEnds = true;
        } else if (option == "facet") {
            shape.isFaceted = true;
        } else if (option == "cut") {
            // Stored as a unit normal and a distance along it, so that heights above the plane
            // come out in metres. A cut of 0 2 0 and 0.5 keeps what lies below y = 0.5.
            const Vec3 normal = Normalized(reader_.Vector());
            if (normal == Vec3(0)) reader_.Fail("needs a direction");
            shape.cuts.emplace_back(normal, reader_.Number() * context_.unit);
        } else {
            return false;
        }
        return true;
    }

    // One name alone binds to a single joint and leaves the second empty. If a number follows, the
    // second joint and its height must be there as well.
    void ReadBinding() {
        auto& binding = piece_.binding.emplace();
        binding.first = reader_.Word();
        if (!reader_.AtNumber()) return;
        binding.firstHeight = reader_.Number() * context_.unit;
        binding.second = reader_.Word();
        binding.secondHeight = reader_.Number() * context_.unit;
    }

    void ReadBlendShape(const OutlineLine& line) {
        LineReader reader(line);
        reader.Field();
        // Starts as a copy of the piece's own placement, which the options then change in place.
        auto& placement = piece_.blendShapes.emplace_back(reader.Word(), piece_.placement).second;
        while (!reader.AtEnd()) {
            if (!ReadPlacement(reader, reader.Field(), placement))
                reader.Fail("not something a blend shape can change");
        }
    }

    Paint FindPaint(const std::string& name, std::string_view problem) const {
        if (const auto color = ParseHexColor(name)) return {*color};
        const auto paint = context_.palette.find(name);
        // Fail must not return here, for the next line reads through the iterator.
        if (paint == context_.palette.end()) reader_.Fail(problem);
        return paint->second;
    }

    const Context& context_;
    LineReader reader_;
    Piece piece_;
};

}  // namespace

// The extras are looked for in a fixed order, tint, opacity, glow, so any other order leaves words
// over and fails at ExpectEnd. Opacity goes into the alpha of the colour.
Palette ReadPalette(const std::vector<OutlineLine>& lines) {
    Palette palette;
    for (const auto& line : lines) {
        LineReader reader(line);
        const auto& name = reader.Field();
        const auto color = ParseHexColor(reader.Word());
        if (!color) reader.Fail("expected a colour such as #FFC43D");

        Paint paint{*color};
        if (reader.Accept("tint")) paint.tint = std::uint8_t(reader.Integer(1, TintSlots));
        if (reader.Accept("opacity")) paint.color.a = ReadShare(reader);
        if (reader.Accept("glow")) paint.glow = ReadShare(reader);
        reader.ExpectEnd();
        if (!palette.emplace(name, paint).second) reader.Fail("named twice");
    }
    return palette;
}

// The unit is chosen once, from the model's own line, and holds for all its child lines: with cm
// there, a length of 12 is read as 0.12.
Piece Read(const OutlineLine& model, const Palette& palette, const UsedRecipeReader& readUsed) {
    const bool inCentimetres = std::ranges::count(model.words, "cm") > 0;
    const PieceReader::Context context{palette, readUsed, inCentimetres ? MetresPerCentimetre : 1};
    return PieceReader(model, context).Read();
}

}  // namespace velmora::recipe
