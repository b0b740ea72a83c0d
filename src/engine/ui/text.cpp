#include "engine/ui/text.h"

#include <algorithm>

namespace velmora::ui {
namespace {

// As fractions of the text's size.
constexpr float LineHeight = 1.24f;
constexpr float CapitalHeight = 0.727f;
constexpr float CaretWidth = 0.08f;
/// Keeps a text that was given just the room it asked for from wrapping on a rounding error.
constexpr float Slack = 0.01f;

constexpr float ShrinkStep = 0.95f;
constexpr float Unbounded = 1e6f;

Vec2 BlockSize(const std::vector<Line>& lines) {
    return {std::ranges::max(lines, {}, &Line::width).width, float(lines.size()) * LineHeight};
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Respell();
}

void Text::SetIcon(std::string_view name) { SetText("<icon=" + std::string(name) + ">"); }

Text& Text::Respell() {
    letters_.reset();
    setting_.reset();
    return *this;
}

const std::vector<Letter>& Text::Letters() {
    if (!letters_) letters_ = plain_ ? SpellPlain(text_, typeface_) : SpellRich(text_, typeface_, sprites_);
    return *letters_;
}

std::vector<Line> Text::Break(float width, float textSize) {
    return BreakLines(Letters(), wraps ? width / textSize + Slack : Unbounded);
}

Vec2 Text::PreferredSize(float maxWidth) { return BlockSize(Break(maxWidth, size)) * size; }

float Text::FittedSize(Vec2 room) { return FitTo(room).size; }

const Text::Setting& Text::FitTo(Vec2 room) {
    if (setting_ && setting_->room == room && setting_->wantedSize == size) return *setting_;

    Setting& setting = setting_.emplace(Setting{room, size, size, Letters()});
    const float smallest = size * minScale;
    while (true) {
        setting.lines = Break(room.x, setting.size);
        // The leading above the first line and below the last may hang over.
        const Vec2 block = BlockSize(setting.lines) - Vec2(Slack, LineHeight - 1);
        const bool fits = block.x * setting.size <= room.x && block.y * setting.size <= room.y;
        if (fits && std::ranges::none_of(setting.lines, &Line::splitsWord)) break;
        if (setting.size <= smallest) {
            if (!fits) Shorten(setting);
            break;
        }
        setting.size = std::max(setting.size * ShrinkStep, smallest);
    }
    return setting;
}

void Text::Shorten(Setting& setting) const {
    const Vec2 room = setting.room / setting.size;
    const auto lineCount = std::size_t(std::max((room.y + LineHeight - 1) / LineHeight, 1.f));
    const bool dropsLines = setting.lines.size() > lineCount;
    setting.shortened = dropsLines;
    if (dropsLines) setting.lines.resize(lineCount);

    const Glyph ellipsis = FindGlyph(typeface_, U'…');
    for (Line& line : setting.lines) {
        if (line.width <= room.x + Slack && !(dropsLines && &line == &setting.lines.back())) continue;
        while (line.end > line.begin && line.width + ellipsis.advance > room.x)
            line.width -= setting.letters[--line.end].glyph.advance;
        if (line.end == setting.letters.size()) continue;
        setting.shortened = true;
        setting.letters[line.end++] = {U'…', ellipsis};
        line.width += ellipsis.advance;
    }
}

Vec2 Text::LineStart(const Box& box, std::size_t line) const {
    const float em = setting_->size;
    const Vec2 block = Vec2(setting_->lines[line].width, float(setting_->lines.size()) * LineHeight) * em;
    const Vec2 corner = box.At(alignment) - block * alignment;
    return {corner.x, corner.y + block.y - ((float(line) + 0.5f) * LineHeight + CapitalHeight / 2) * em};
}

void Text::Paint(Brush& brush, const Box& box) {
    const Setting& setting = FitTo(box.Size());
    if (outlineWidth > 0) PaintLetters(brush, box, true);
    PaintLetters(brush, box, false);

    if (!caret) return;
    Vec2 pen = LineStart(box, 0);
    for (std::size_t i = 0; i < std::min(*caret, setting.lines[0].end); ++i)
        pen.x += setting.letters[i].glyph.advance * setting.size;
    const Box bar{Vec2(0, (CapitalHeight - 1.1f) / 2), Vec2(CaretWidth, (CapitalHeight + 1.1f) / 2)};
    brush.painter.Shape({pen + bar.min * setting.size, pen + bar.max * setting.size},
                        {.color = brush.tone.Apply(color)});
}

void Text::PaintLetters(Brush& brush, const Box& box, bool outline) {
    const float em = setting_->size;
    for (std::size_t row = 0; row < setting_->lines.size(); ++row) {
        Vec2 pen = LineStart(box, row);
        for (std::size_t i = setting_->lines[row].begin; i < setting_->lines[row].end; ++i) {
            const Letter& letter = setting_->letters[i];
            const bool isIcon = letter.glyph.typeface == Typeface::Icons;
            const float scale = isIcon ? em * InlineIconScale : em;
            const Vec2 origin = pen + Vec2(0, isIcon ? (CapitalHeight * em - scale) / 2 : 0);
            pen.x += letter.glyph.advance * em;

            const GlyphAtlas::Entry& entry = brush.atlas.Find(letter.glyph);
            if (entry.box.IsEmpty()) continue;
            Color ink = outline ? outlineColor : letter.color.value_or(color);
            if (outline || letter.color) ink.a *= color.a;
            brush.painter.Glyph({origin + entry.box.min * scale, origin + entry.box.max * scale}, entry.uv,
                                brush.atlas.Page(entry.page), brush.tone.Apply(ink),
                                outline ? outlineWidth / GlyphAtlas::Reach : 0);
        }
    }
}

}  // namespace velmora::ui
