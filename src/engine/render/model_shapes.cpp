/*
 * Builds the triangles of one shape in stages: the form itself, then its cuts, then flat shading
 * if asked for, and last a weld that merges points. Nearly all forms come down to a sheet, a grid
 * of points joined row to row, and flat ends are filled as polygons. Both hand their triangles to
 * one function that turns each to face its normals, so the builders must get normals right but
 * need not care about winding. They may also let points coincide, as at the pole of a ball,
 * because triangles without area are dropped there.
 */
#include "engine/render/model_shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace velmora::recipe {
namespace {

using Point = Surface::Point;
using Path = std::vector<Vec3>;

/// Corners of an outline that turn by more than this stay sharp.
constexpr float CreaseDegrees = 40;
/// Edges of boxes and cylinders are softened by this share of their smallest side, unless told otherwise.
constexpr float DefaultBevelShare = 0.12f;
// Takes over once the smallest side passes about 0.167, where the share of 0.12 reaches 0.02.
constexpr float MaxDefaultBevel = 0.02f;
/// A thinner bevel would not be seen.
constexpr float MinDefaultBevel = 0.0015f;

// Leaves a zero vector at zero instead of dividing by it. Smoothing and tubes rely on this at path
// ends and on straight runs, where a difference of directions vanishes.
Vec3 Unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

// Starts at +Y and turns towards +X: 0 turns give (0, 1) and a quarter gives (1, 0). The sine
// comes first, which callers count on when they take x as the radius and y as the height.
Vec2 OnCircle(float turns) { return {std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)}; }

// Positive for an anticlockwise outline, negative for a clockwise one. The last point is joined to
// the first, so an open profile is measured as if closed.
float SignedArea(const Path& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        twice += glm::cross(outline[i], outline[(i + 1) % outline.size()]).z;
    return twice / 2;
}

/// Adds the triangle so that it faces the way of its normals, unless it has no area.
void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Compared with the length of the cross product, which is twice the area.
    constexpr float LeastArea = 1e-9f;
    const auto& points = surface.points;
    const Vec3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (glm::length(face) < LeastArea) return;
    // The sum of the three normals decides, so one corner whose normal leans away does not flip
    // the triangle.
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    surface.triangles.push_back({a, b, c});
}

/// Adds a sheet of rows by columns of points, whose last column joins the first if it is closed.
template <class PointAt>
void AddSheet(Surface& surface, int rows, int columns, bool isClosed, PointAt pointAt) {
    // Sheets are added to a surface that may already hold points, so indices count on from here.
    const auto first = surface.points.size();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) surface.points.push_back(pointAt(row, column));
    }
    const auto at = [&](int row, int column) { return std::uint32_t(first + row * columns + column % columns); };
    for (int row = 0; row + 1 < rows; ++row) {
        // Four columns give four quads to a row if closed and three if open. In the closed case
        // column 4 wraps round to column 0.
        for (int column = 0; column < columns - !isClosed; ++column) {
            AddTriangle(surface, at(row, column), at(row, column + 1), at(row + 1, column + 1));
            AddTriangle(surface, at(row, column), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

/// Fills a flat outline that does not cross itself, by clipping off one corner after another.
void AddPolygon(Surface& surface, const Path& outline, Vec3 normal) {
    const auto first = std::uint32_t(surface.points.size());
    // Adds up to a vector along the outline's own normal, with twice its area as length. Measuring
    // turns against it lets the outline lie in any plane and run either way round.
    Vec3 winding(0);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        surface.points.push_back({outline[i], normal});
        winding += glm::cross(outline[i] - outline[0], outline[(i + 1) % outline.size()] - outline[0]);
    }
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return glm::dot(glm::cross(outline[b] - outline[a], outline[c] - outline[a]), winding);
    };

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    for (std::size_t i = 0, refused = 0; left.size() >= 3;) {
        const auto count = left.size();
        const auto a = left[(i + count - 1) % count], b = left[i % count], c = left[(i + 1) % count];
        // Points at the same place as a corner are passed over, as an outline may touch itself or
        // end where it began. Points on an edge do count as inside.
        const auto liesInside = [&](std::uint32_t p) {
            const bool isCorner = outline[p] == outline[a] || outline[p] == outline[b] || outline[p] == outline[c];
            return !isCorner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner may go if it bulges outward and no other point lies in its triangle. When more
        // refusals than there are corners have come in a row, one is clipped regardless, or
        // rounding could keep the loop going for ever.
        if ((turn(a, b, c) > 0 && std::ranges::none_of(left, liesInside)) || refused > count) {
            AddTriangle(surface, first + a, first + b, first + c);
            // The index stays put and now means the next corner. It may equal the new count, which
            // is why it is always taken modulo the count.
            left.erase(left.begin() + std::ptrdiff_t(i % count));
            refused = 0;
        } else {
            i = (i + 1) % count;
            ++refused;
        }
    }
}

/// A curve through the points, in as few steps as its turns allow.
Path Smoothed(const Path& path, bool isClosed) {
    constexpr float DegreesPerStep = 24;
    const int count = int(path.size());
    // Open paths repeat their end points beyond the ends. The missing side then has no direction,
    // and the heading there follows the one side that exists.
    const auto at = [&](int i) { return path[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto heading = [&](int i) { return Unit(Unit(at(i) - at(i - 1)) + Unit(at(i + 1) - at(i))); };

    Path curve;
    for (int i = 0; i < count - !isClosed; ++i) {
        const Vec3 chord = at(i + 1) - at(i);
        // Each stretch is a cubic Bezier curve whose two handles lie along the headings, 0.37 of
        // the chord long, so neighbouring stretches meet without a kink.
        const Vec3 leave = at(i) + heading(i) * glm::length(chord) * 0.37f;
        const Vec3 arrive = at(i + 1) - heading(i + 1) * glm::length(chord) * 0.37f;
        const float turned = Angle(heading(i), Unit(chord)) + Angle(Unit(chord), heading(i + 1));
        // A straight stretch needs one step. Between two corners of a closed square the curve
        // turns 45 degrees at each end, and 90 / 24 rounds up to 4 steps.
        const int steps = std::max(1, int(std::ceil(turned / DegreesPerStep)));
        // Stops short of t = 1, since the next stretch begins with that point. Only an open path
        // has to add its last point afterwards.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps), s = 1 - t;
            curve.push_back(s * s * s * at(i) + 3 * s * s * t * leave + 3 * s * t * t * arrive + t * t * t * at(i + 1));
        }
    }
    if (!isClosed) curve.push_back(path.back());
    return curve;
}

/// The points of an anticlockwise outline in the XY plane with their outward normals, twice at each crease.
std::vector<Point> WithNormals(const Path& outline, bool isClosed) {
    const auto count = outline.size();
    // Crossing the direction with forward points to the right of travel, which is outward on an
    // anticlockwise outline: a bottom side running towards +X gets -Y.
    const auto sideNormal = [&](std::size_t from) {
        return Unit(glm::cross(outline[(from + 1) % count] - outline[from % count], axis::Forward));
    };

    std::vector<Point> points;
    for (std::size_t i = 0; i < count; ++i) {
        // The two ends of an open outline have one side each and use it both as before and after,
        // so they never count as creases.
        const Vec3 before = sideNormal(i > 0 || isClosed ? i + count - 1 : i);
        const Vec3 after = sideNormal(i + 1 < count || isClosed ? i : i - 1);
        // A square corner turns by 90 degrees and gets two points, one for each side, so light
        // breaks there. A turn of 24 degrees gets one point with the normal between.
        if (Angle(before, after) > CreaseDegrees) {
            points.push_back({outline[i], before});
            points.push_back({outline[i], after});
        } else {
            points.push_back({outline[i], Unit(before + after)});
        }
    }
    return points;
}

// Serves for one shape and gives its surface away when built. The magnification changes how finely
// curves are divided and whether a default bevel is kept, but never the size of the shape.
class ShapeBuilder {
public:
    ShapeBuilder(const Shape& shape, float magnification) : shape_(shape), magnification_(magnification) {}

    Surface Build() && {
        using enum Shape::Form;
        switch (shape_.form) {
            case Box: AddBox(); break;
            case Ball: AddBall(); break;
            case Cylinder: AddCylinder(); break;
            case Capsule: AddCapsule(); break;
            case Ring: AddRing(); break;
            case Lathe: AddLathe(); break;
            case Extrusion: AddExtrusion(); break;
            case Tube: AddTube(Outline(false), shape_.size.x); break;
            case Panel: AddPanel(); break;
            case Disc: AddDisc(); break;
        }
        return std::move(surface_);
    }

private:
    /// Eight sides for a pencil, twelve for a cup, twenty for a head.
    int SidesFor(float radius) const {
        // Always even and from 6 to 40. A radius of 0.1 at magnification 1 gives 3 + 4.27, rounded
        // to 7, and so 14 sides.
        return std::clamp(2 * int(std::lround(3 + 17 * std::pow(radius * magnification_, 0.6f))), 6, 40);
    }
    int Sides(float radius) const { return shape_.sides.value_or(SidesFor(radius)); }
    int StepsPerQuarter(float radius) const {
        return std::max(1, int(std::lround(std::sqrt(radius * magnification_) * 9.5f)));
    }

    // A side of 0.01 would get 0.0012, too thin to see at magnification 1 but kept at 2. A bevel
    // written in the recipe skips that test. Both stop at half the smallest side, beyond which the
    // core of a box would turn inside out.
    float Bevel(float smallestSide) const {
        const float usual = std::min(smallestSide * DefaultBevelShare, MaxDefaultBevel);
        return std::min(shape_.bevel.value_or(usual * magnification_ < MinDefaultBevel ? 0 : usual), smallestSide / 2);
    }

    Path Outline(bool isClosed) const { return shape_.isSmooth ? Smoothed(shape_.points, isClosed) : shape_.points; }

    void AddBox() {
        const float bevel = Bevel(std::min({shape_.size.x, shape_.size.y, shape_.size.z}));
        const Vec3 core = shape_.size / 2.f - bevel;
        for (int face = 0; face < 6; ++face) {
            // With a bevel only the top and bottom are added here; the other four sides come with
            // the band below.
            const bool isPartOfBand = bevel > 0 && face % 3 != 1;
            if (isPartOfBand) continue;
            Vec3 normal(0), u(0), v(0);
            normal[face % 3] = face < 3 ? 1 : -1;
            u[(face + 1) % 3] = v[(face + 2) % 3] = 1;
            AddSheet(surface_, 2, 2, false, [&](int row, int column) {
                const Vec3 corner = normal + u * (row ? 1.f : -1.f) + v * (column ? 1.f : -1.f);
                return Point{corner * core + normal * bevel, normal};
            });
        }
        if (bevel == 0) return;

        // The eight octants of a ball, moved apart to the corners.
        const int steps = shape_.sides ? std::max(1, *shape_.sides / 4) : StepsPerQuarter(bevel);
        const auto quarterOf = [&](int i) { return i / (steps + 1); };
        // The first point of each quarter repeats the angle of the last one before it. With one
        // step the turns run 0, 1/4, 1/4, 1/2: the repeated pair shares a normal but belongs to
        // two corners, and the quad between them is a flat side of the box.
        const auto turnsAt = [&](int i) { return float(i - quarterOf(i)) / float(4 * steps); };
        AddSheet(surface_, 2 * (steps + 1), 4 * (steps + 1), true, [&](int row, int column) {
            const Vec2 down = OnCircle(turnsAt(row)), around = OnCircle(turnsAt(column));
            const Vec3 normal{around.x * down.x, down.y, around.y * down.x};
            // The quarters of a turn about Y go through the signs of x and z as ++, +-, --, -+,
            // matching the direction of the normal.
            const Vec3 corner{quarterOf(column) < 2 ? 1 : -1, quarterOf(row) ? -1 : 1, quarterOf(column) % 3 ? -1 : 1};
            return Point{corner * core + normal * bevel, normal};
        });
    }

    void AddBall() {
        const Vec3 radii = shape_.size / 2.f;
        const int sides = Sides((radii.x + radii.y + radii.z) / 3);
        // Always even, so that one row lies on the equator and the ball reaches its full width. 14
        // sides give 8 steps from pole to pole.
        const int steps = std::max(2, (sides + 2) / 4 * 2);
        // The exponent of the curve |x|^p + |y|^p + |z|^p = 1. Boxiness 0 gives 2, a true ball,
        // and 1 gives 8, close to a box with round edges.
        const float power = 2 / (1 - 0.75f * shape_.boxiness);
        AddSheet(surface_, steps + 1, sides, true, [&](int row, int column) {
            const Vec2 down = OnCircle(float(row) / float(2 * steps)), around = OnCircle(float(column) / float(sides));
            const Vec3 ray{around.x * down.x, down.y, around.y * down.x};
            const Vec3 raised = glm::pow(glm::abs(ray), Vec3(power));
            // Scales the ray until it meets that curve. The normal is the slope of the same
            // formula, divided by the radii because the ball may be stretched.
            const Vec3 position = ray / std::pow(raised.x + raised.y + raised.z, 1 / power);
            return Point{position * radii, Unit(glm::sign(ray) * glm::pow(glm::abs(ray), Vec3(power - 1)) / radii)};
        });
    }

    /// Turns a profile in the XY plane about the Y axis.
    void Revolve(const std::vector<Point>& profile) {
        const float radius =
            std::ranges::max(profile, {}, [](const Point& point) { return point.position.x; }).position.x;
        // A whole turn is a closed sheet. Anything less needs one more column and two flat ends.
        const bool isWhole = shape_.arc == 360;
        const int steps = std::max(1, int(std::ceil(float(Sides(radius)) * shape_.arc / 360)));
        const auto turned = [&](Vec3 vector, int step) {
            // Half a step of offset makes a four-sided cylinder turn its flat sides, not its
            // edges, to the axes. A part turn is centred on +Z instead, reaching as far to one
            // side as to the other.
            const float share = isWhole ? (float(step) + 0.5f) / float(steps) : float(step) / float(steps) - 0.5f;
            const Vec2 around = OnCircle(share * shape_.arc / 360);
            return Vec3{vector.x * around.x - vector.z * around.y, vector.y, vector.x * around.y + vector.z * around.x};
        };
        AddSheet(surface_, int(profile.size()), steps + !isWhole, isWhole, [&](int row, int column) {
            return Point{turned(profile[row].position, column), turned(profile[row].normal, column)};
        });
        if (isWhole) return;

        // Closes both ends of a part turn with the profile itself, facing away from the body.
        // Points doubled at creases are merged first, since they stand at one place.
        for (const int end : {0, steps}) {
            Path outline;
            for (const auto& point : profile) outline.push_back(turned(point.position, end));
            outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
            AddPolygon(surface_, outline, turned(end ? -axis::Forward : axis::Forward, end));
        }
    }

    void AddCylinder() {
        const Vec3 foot{shape_.size.x / 2, -shape_.size.y / 2, 0};
        // The tip is a diameter like the size, and without one the top is as wide as the foot.
        const Vec3 top{shape_.tip.value_or(shape_.size.x) / 2, shape_.size.y / 2, 0};
        const Vec3 side = Unit(glm::cross(top - foot, axis::Forward));

        std::vector<Point> profile{{foot * axis::Up, -axis::Up}};
        const auto addRim = [&](Vec3 rim, Vec3 from, Vec3 to) {
            // Held to the radius of the rim, so a cone's point gets no bevel instead of one that
            // reaches across the axis.
            const float bevel = std::min(Bevel(std::min(shape_.size.x, shape_.size.y)), rim.x);
            // The centre of the circle that touches both faces. On a straight cylinder the normals
            // are at right angles, so it lies one bevel in and one bevel up or down from the rim.
            const Vec3 centre = rim - (from + to) * bevel / (1 + glm::dot(from, to));
            const int steps = StepsPerQuarter(bevel);
            // Runs at least from 0 to 1, so even without a bevel the rim has a point for each
            // normal and stays sharp.
            for (int step = 0; step <= steps; ++step) {
                const Vec3 normal = Unit(Lerp(from, to, float(step) / float(steps)));
                profile.push_back({glm::max(centre + normal * bevel, {0, foot.y, 0}), normal});
            }
        };
        addRim(foot, -axis::Up, side);
        addRim(top, side, axis::Up);
        profile.push_back({top * axis::Up, axis::Up});
        Revolve(profile);
    }

    void AddCapsule() {
        const float footRadius = shape_.size.x / 2, topRadius = shape_.tip.value_or(shape_.size.x) / 2;
        // The height includes the round ends: 0.4 wide and 1 high puts their centres at -0.3 and
        // 0.3. If the height is less than the width, both centres fall to 0 and the shape becomes
        // a ball of the full width.
        const float foot = std::min(0.f, footRadius - shape_.size.y / 2);
        const float top = std::max(foot, shape_.size.y / 2 - topRadius);
        const int steps = std::max(2, Sides(footRadius) / 4);

        std::vector<Point> profile;
        for (const bool isTop : {false, true}) {
            // Both halves include the equator. The two copies lie at the foot and top centres, and
            // the sheet draws the straight wall between them.
            for (int step = 0; step <= steps; ++step) {
                const Vec2 up = OnCircle(float(step + isTop * steps) / float(4 * steps));
                const Vec3 normal{up.x, -up.y, 0};
                profile.push_back(
                    {axis::Up * (isTop ? top : foot) + normal * (isTop ? topRadius : footRadius), normal});
            }
        }
        Revolve(profile);
    }

    void AddRing() {
        const float radius = shape_.size.x / 2, thickness = shape_.size.y / 2;
        // Taken from the thickness alone, so the sides option sets only the steps around the ring.
        // The size measures to the middle of the cord, and the outer width is the size plus the
        // thickness.
        const int steps = std::max(4, SidesFor(thickness) - 2);
        std::vector<Point> profile;
        for (int step = 0; step <= steps; ++step) {
            const Vec3 normal(OnCircle(float(step % steps) / float(steps)), 0);
            profile.push_back({axis::Right * radius + normal * thickness, normal});
        }
        Revolve(profile);
    }

    void AddLathe() {
        Path profile = Outline(false);
        // A profile whose ends meet is a loop and is turned as it stands. Any other is closed with
        // points on the axis at the height of its ends, unless it already ends there.
        if (profile.front() != profile.back()) {
            if (profile.front().x > 0) profile.insert(profile.begin(), profile.front() * axis::Up);
            if (profile.back().x > 0) profile.push_back(profile.back() * axis::Up);
        }
        // Normals are outward only for an anticlockwise profile, so one written the other way is
        // reversed first.
        if (SignedArea(profile) < 0) std::ranges::reverse(profile);
        Revolve(WithNormals(profile, false));
    }

    void AddExtrusion() {
        Path outline = Outline(true);
        if (outline.front() == outline.back()) outline.pop_back();
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
        // Sharp unless told otherwise, as the default share is not used here. Half the depth is
        // the limit, where the bevels from front and back meet.
        const float bevel = std::min(shape_.bevel.value_or(0), shape_.size.z / 2);
        const auto rim = WithNormals(outline, true);

        // Both points of a crease move along the line that halves it.
        const auto inset = [&](std::size_t i) {
            Vec3 other = rim[i].normal;
            for (const auto j : {(i + 1) % rim.size(), (i + rim.size() - 1) % rim.size()}) {
                if (rim[j].position == rim[i].position) other = rim[j].normal;
            }
            return rim[i].position -
                   (rim[i].normal + other) * bevel / std::max(0.3f, 1 + glm::dot(rim[i].normal, other));
        };
        // The rows run from the back face to the front: inset rim, side, side, inset rim. Without
        // a bevel the outer rows fall on the inner ones and their triangles vanish.
        AddSheet(surface_, 4, int(rim.size()), true, [&](int row, int column) {
            const Vec3 outward = row < 2 ? -axis::Forward : axis::Forward;
            if (row % 3 == 0) return Point{inset(column) + outward * shape_.size.z / 2.f, outward};
            return Point{rim[column].position + outward * (shape_.size.z / 2 - bevel), rim[column].normal};
        });
        for (const Vec3& outward : {-axis::Forward, axis::Forward}) {
            Path face;
            for (std::size_t i = 0; i < rim.size(); ++i) face.push_back(inset(i) + outward * shape_.size.z / 2.f);
            face.erase(std::unique(face.begin(), face.end()), face.end());
            AddPolygon(surface_, face, outward);
        }
    }

    void AddTube(const Path& path, float diameter) {
        struct Hoop {
            Vec3 centre;
            Quat frame;
            float radius;
            /// The sine of the angle by which its normals lean along the tube.
            float lean = 0;
            /// A hoop in a corner is stretched across it.
            Vec3 stretch{0};
        };

        std::vector<float> distances{0};
        for (std::size_t i = 1; i < path.size(); ++i)
            distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));

        std::vector<Hoop> hoops;
        // Each hoop turns the frame of the one before by the smallest rotation that fits, so the
        // tube does not twist along its path. The path needs at least two different points.
        Quat frame = LookRotation(Unit(path[1] - path[0]));
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec3 in = Unit(path[std::max<std::size_t>(i, 1)] - path[std::max<std::size_t>(i, 1) - 1]);
            const Vec3 out = i + 1 < path.size() ? Unit(path[i + 1] - path[i]) : in;
            const Vec3 heading = Unit(in + out);
            frame = FromToRotation(frame * axis::Forward, heading) * frame;
            // The width changes with the distance along the path and not with the number of
            // points, so uneven spacing does not upset the taper.
            const float radius = Lerp(diameter, shape_.tip.value_or(diameter), distances[i] / distances.back()) / 2;
            // A hoop that halves a corner must be wider across it by 1 over the cosine of half the
            // turn, or the tube would look pinched. A right angle gives 0.41 more, and the limit
            // is double width. The root is taken because the stretch is multiplied in twice below.
            const float widening = 1 / std::max(0.5f, glm::dot(in, heading)) - 1;
            hoops.push_back({path[i], frame, radius, 0, Unit(out - in) * std::sqrt(std::max(0.f, widening))});
        }

        const int sides = Sides(diameter / 2);
        const int capSteps = std::max(2, (sides + 2) / 4);
        const auto capHoop = [&](Hoop hoop, float direction, int step) {
            const Vec2 arc = OnCircle(float(step) / float(4 * capSteps));
            // The first hoop repeats the rim with normals along the tube and the rest shrink to
            // its centre, which makes a flat disc with a sharp edge.
            if (shape_.hasFlatEnds) return Hoop{hoop.centre, hoop.frame, step == 1 ? hoop.radius : 0, direction};
            const Vec3 centre = hoop.centre + hoop.frame * axis::Forward * (direction * arc.x * hoop.radius);
            return Hoop{centre, hoop.frame, hoop.radius * arc.y, direction * arc.x};
        };
        // Copies, because the insertions move the hoops about and change which are first and last.
        // Every cap hoop is worked out from the original end.
        const Hoop start = hoops.front(), end = hoops.back();
        for (int step = 1; step <= capSteps; ++step) {
            hoops.insert(hoops.begin(), capHoop(start, -1, step));
            hoops.push_back(capHoop(end, 1, step));
        }

        AddSheet(surface_, int(hoops.size()), sides, true, [&](int row, int column) {
            const Hoop& hoop = hoops[row];
            const Vec3 outward = hoop.frame * Vec3(OnCircle((float(column) + 0.5f) / float(sides)), 0);
            const Vec3 reach = outward + hoop.stretch * glm::dot(outward, hoop.stretch);
            // The cosine that goes with the lean, so the normal keeps its length of 1. The maximum
            // guards the root against rounding.
            const float upright = std::sqrt(std::max(0.f, 1 - hoop.lean * hoop.lean));
            return Point{hoop.centre + reach * hoop.radius, outward * upright + hoop.frame * axis::Forward * hoop.lean};
        });
    }

    /// Seen from the front, which is from +Z, +X is on the left.
    Point FlatPoint(Vec2 share) const {
        // Shares run from -0.5 to 0.5, so the +X edge gets u = 0 and the bottom edge v = 0.
        return {Vec3(share, 0) * shape_.size, axis::Forward, {0.5f - share.x, 0.5f + share.y}};
    }

    void AddPanel() {
        // Here the sides option divides each edge: 4 gives a grid of 5 by 5 points.
        const int steps = shape_.sides.value_or(1);
        AddSheet(surface_, steps + 1, steps + 1, false,
                 [&](int row, int column) { return FlatPoint(Vec2(column, row) / float(steps) - 0.5f); });
    }

    void AddDisc() {
        const int sides = shape_.sides.value_or(SidesFor(std::max(shape_.size.x, shape_.size.y) / 2) + 4);
        // The first row is the middle, repeated for each side until the weld merges it, and the
        // second is the rim at a share of 0.5.
        AddSheet(surface_, 2, sides, true, [&](int row, int column) {
            return FlatPoint(OnCircle(float(column) / float(sides)) * (float(row) / 2));
        });
    }

    // Not a copy, so the shape must outlive the builder.
    const Shape& shape_;
    float magnification_;
    Surface surface_;
};

/// Keeps what lies behind the plane, and closes the opening with a fan from its middle.
Surface Cut(const Surface& whole, Vec4 plane) {
    // Keeps points that were meant to lie in the plane on one side of it.
    constexpr float Nudge = 1e-5f;
    // Zero or less is kept. The nudge lifts points that lie in the plane to just above it, so they
    // fall on the side that is cut away.
    const auto height = [&](std::uint32_t i) {
        return glm::dot(whole.points[i].position, Vec3(plane)) - plane.w + Nudge;
    };

    // Starts with all the old points so that their indices still hold. Those no longer used are
    // left for the weld to drop.
    Surface kept{whole.points, {}};
    std::vector<Vec3> rim;
    for (const auto& triangle : whole.triangles) {
        std::vector<std::uint32_t> corners;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto from = triangle[i], to = triangle[(i + 1) % 3];
            // Walks round the triangle, keeping corners behind the plane and adding a point where
            // a side crosses it. One corner cut off leaves four points and so two triangles; two
            // cut off leave one.
            if (height(from) <= 0) corners.push_back(from);
            if ((height(from) <= 0) == (height(to) <= 0)) continue;
            const Point &a = whole.points[from], &b = whole.points[to];
            // The heights lie on different sides, so the divisor cannot be zero. Heights of -1 and
            // 3 give 0.25, a quarter of the way along.
            const float t = height(from) / (height(from) - height(to));
            corners.push_back(std::uint32_t(kept.points.size()));
            kept.points.push_back(
                {Lerp(a.position, b.position, t), Unit(Lerp(a.normal, b.normal, t)), Lerp(a.uv, b.uv, t)});
            // A triangle that crosses the plane does so on exactly two sides, so the rim fills up
            // in pairs, each an edge of the opening. The fan below steps by two for that reason.
            rim.push_back(kept.points.back().position);
        }
        for (std::size_t i = 2; i < corners.size(); ++i) AddTriangle(kept, corners[0], corners[i - 1], corners[i]);
    }
    // The plane missed the surface, which is then either whole or gone.
    if (rim.empty()) return kept;

    const auto middle = std::uint32_t(kept.points.size());
    kept.points.push_back({std::accumulate(rim.begin(), rim.end(), Vec3(0)) / float(rim.size()), Vec3(plane)});
    for (const Vec3& position : rim) kept.points.push_back({position, Vec3(plane)});
    for (std::uint32_t i = 0; i < rim.size(); i += 2) AddTriangle(kept, middle, middle + 1 + i, middle + 2 + i);
    return kept;
}

/// Gives each triangle points of its own, so that it is shaded flat.
Surface Faceted(const Surface& smooth) {
    Surface flat;
    for (const auto& [a, b, c] : smooth.triangles) {
        const auto& points = smooth.points;
        const Vec3 normal =
            Unit(glm::cross(points[b].position - points[a].position, points[c].position - points[a].position));
        const auto first = std::uint32_t(flat.points.size());
        for (const auto corner : {a, b, c}) flat.points.push_back({points[corner].position, normal, points[corner].uv});
        flat.triangles.push_back({first, first + 1, first + 2});
    }
    return flat;
}

/// Drops the points that no triangle uses, and merges those that are alike.
Surface Welded(const Surface& loose) {
    // Points count as alike if they round to the same hundredth of a millimetre and the same
    // hundredth in each part of the normal. Creases survive because their normals differ. Texture
    // coordinates do not count: the first point's are kept.
    constexpr float PositionSteps = 1e5f, NormalSteps = 1e2f;
    Surface welded;
    std::map<std::array<int, 6>, std::uint32_t> indices;
    for (auto triangle : loose.triangles) {
        for (auto& corner : triangle) {
            const Point& point = loose.points[corner];
            const glm::ivec3 p = glm::round(point.position * PositionSteps), n = glm::round(point.normal * NormalSteps);
            // The index offered is the one a new point will get, so the point must be added right
            // after and only if the key was new.
            const auto [known, isNew] = indices.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, welded.points.size());
            if (isNew) welded.points.push_back(point);
            corner = known->second;
        }
        // Merging can bring two corners together, which leaves a triangle with no area.
        const bool isSliver = triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[2] == triangle[0];
        if (!isSliver) welded.triangles.push_back(triangle);
    }
    return welded;
}

}  // namespace

Surface Triangulate(const Shape& shape, float magnification) {
    Surface surface = ShapeBuilder(shape, magnification).Build();
    for (const Vec4& plane : shape.cuts) surface = Cut(surface, plane);
    // Facets come after all cuts, so that split triangles and the closing fans get flat normals
    // too. The weld comes last because the earlier stages leave repeated and unused points behind.
    return Welded(shape.isFaceted ? Faceted(surface) : surface);
}

}  // namespace velmora::recipe
