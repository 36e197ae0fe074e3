/*
 * Allocates entries with plain new, because std::make_unique cannot reach the private constructor.
 */
#include "YIVExtensions/YIVCommon/Textbox/Data.h"

namespace yiv {

std::unique_ptr<Data> Data::create(const std::string& id) { return std::unique_ptr<Data>(new Data(id)); }

}  // namespace yiv
