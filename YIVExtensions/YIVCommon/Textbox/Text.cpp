/*
 * Uses plain new, because std::make_unique cannot reach the private constructor.
 */
#include "YIVExtensions/YIVCommon/Textbox/Text.h"

namespace yiv {

std::unique_ptr<Text> Text::create(const std::string& id) { return std::unique_ptr<Text>(new Text(id)); }

}  // namespace yiv
