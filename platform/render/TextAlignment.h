#pragma once

namespace platform {

// The labels' alignment codes, in the order the text box's alignment names use.
enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

}  // namespace platform
