/*
 * Uses plain new, because std::make_unique cannot reach the private constructor.
 */
#include "YIVExtensions/YIVCommon/Textbox/TextFormatting.h"

namespace yiv {

std::unique_ptr<TextFormatting> TextFormatting::create(const std::string& id) {
    return std::unique_ptr<TextFormatting>(new TextFormatting(id));
}

}  // namespace yiv
