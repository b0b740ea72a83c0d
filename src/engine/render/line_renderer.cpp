/*
 * Turns a row of knots into a band of quads that faces the camera. `Ribbon` asks its subclass for
 * the knots, works out two edges at each and queues quads with the shared sprite painter before
 * painting them. A line makes its knots from given points, a trail from timed marks that it leaves
 * as its object moves.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/sprite_painter.h"

namespace velmora {
namespace {

constexpr float ShortestTrailStep = 0.01f;

}  // namespace

std::optional<Vec3> Ribbon::SortPoint(const View& view) {
    if (!view.Shows(GetObject().Layer())) return std::nullopt;
    // One knot has no direction, so nothing is drawn. Otherwise the middle one stands for the
    // whole band: of 5 knots, index 2.
    const auto knots = Knots();
    return knots.size() < 2 ? std::nullopt : std::optional(knots[knots.size() / 2].position);
}

void Ribbon::DrawInWorld(const View& view) {
    const auto knots = Knots();
    // Its two edges at a knot. It takes a slice across the middle of a square, for the soft sides.
    const auto edges = [&](std::size_t i) {
        const auto [position, along] = knots[i];
        // Runs from the knot before to the knot after, or from the end knot itself. Neighbouring
        // quads thus share an edge, and bends show no gap.
        const Vec3 heading = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalized(glm::cross(Normalized(heading), position - view.eye.position)) *
                          (Lerp(startWidth, endWidth, along) / 2);
        const Pixel paint = SpritePainter::Blended(Lerp(startColor, endColor, along));
        return std::pair<SpritePainter::Corner, SpritePainter::Corner>{{position - side, {0.5f, 0}, paint},
                                                                       {position + side, {0.5f, 1}, paint}};
    };

    SpritePainter& painter = SpritePainter::Get();
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const auto [a, b] = edges(i - 1);
        const auto [c, d] = edges(i);
        painter.AddQuad(a, b, c, d);
    }
    painter.Paint(view, painter.TextureOf(SpriteShape::Square));
}

std::vector<Ribbon::Knot> LineRenderer::Knots() const {
    std::vector<Knot> knots;
    for (const Vec3& point : points) {
        // `knots.size()` is still the index of this point: three points get 0, 0.5 and 1, however
        // far apart they lie.
        knots.push_back({inWorldSpace ? point : GetObject().ToWorld(point),
                         InverseLerp(0, float(points.size() - 1), float(knots.size()))});
    }
    return knots;
}

TrailRenderer::TrailRenderer() {
    startWidth = 0.06f;
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::OnDisabled() {
    Ribbon::OnDisabled();
    // Otherwise a trail enabled again elsewhere could stretch from its old place to the new one.
    Clear();
}

void TrailRenderer::LateUpdate() {
    while (!marks_.empty() && Time::Now() - marks_.back().made > time) marks_.pop_back();
    const Vec3 position = GetObject().Position();
    if (emitting && (marks_.empty() || glm::distance(marks_.front().position, position) >= ShortestTrailStep)) {
        // Goes in at the front, so that the band starts at the object and ages rise along it.
        marks_.insert(marks_.begin(), {position, Time::Now()});
    }
}

std::vector<Ribbon::Knot> TrailRenderer::Knots() const {
    std::vector<Knot> knots;
    for (const Mark& mark : marks_) {
        // Age decides the place: with a `time` of 400 ms, a mark made 100 ms ago is at 0.25.
        knots.push_back({mark.position, InverseLerp(0, time.count(), Seconds(Time::Now() - mark.made).count())});
    }
    return knots;
}

}  // namespace velmora
