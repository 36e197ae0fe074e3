#pragma once

#include <functional>
#include <string>

namespace platform {

// Cuts a page's text into the pieces a line may break between: words at blanks, and in
// Chinese and Japanese each character, keeping closing punctuation ("，", "。", "）") with
// the character before it and opening punctuation ("（", "「") with the one after it, so
// that no line starts with a comma or ends with an opening bracket. Blanks are handed on
// one at a time.
void splitHtmlText(const std::string& text, const std::function<void(const char*)>& onWord,
                   const std::function<void(const char*)>& onSpace);

}  // namespace platform
