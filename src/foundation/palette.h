#pragma once

#include "engine/core/color.h"

/// The colours that the building and the interface share.
namespace velmora::palette {

constexpr Color Wall = Color::Hex(0xEEF1F4);
constexpr Color Floor = Color::Hex(0xC9D3DC);

/// Fittings, panels and dark text, with the shades that lie under and on a panel.
constexpr Color Navy = Color::Hex(0x1F2F4A);
constexpr Color NavyDark = Color::Hex(0x131E32);
constexpr Color NavyLight = Color::Hex(0x2D4165);
constexpr Color Slate = Color::Hex(0x42608F);

/// Text on a panel, and its quieter kind.
constexpr Color Paper = Color::Hex(0xF7F9FB);
constexpr Color Mist = Color::Hex(0xB4C3DA);

/// Signs, the main button, coins.
constexpr Color Yellow = Color::Hex(0xFFC43D);
/// Sky, glass, selection.
constexpr Color Sky = Color::Hex(0x7CC6F2);
/// Approve and deny, always with a tick or a cross.
constexpr Color Green = Color::Hex(0x2FBF71);
constexpr Color Red = Color::Hex(0xE5484D);

constexpr Color Clear{0, 0, 0, 0};

}  // namespace velmora::palette
