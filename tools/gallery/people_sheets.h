#pragma once

#include "sheets.h"

namespace velmora::gallery {

enum class Framing { Portrait, WholeBody };

/// Strangers drawn from a theme. Their portraits are as the wanted board shows them.
Image StrangerSheet(const std::string& theme, int count, Framing framing, const SheetOptions& options = {});
/// A row for each stranger, with every clip of the face.
Image ExpressionSheet(const std::string& theme, int count, const SheetOptions& options = {});

}  // namespace velmora::gallery
