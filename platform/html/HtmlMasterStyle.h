#pragma once

namespace platform {

// The styles every page starts from before its own: which elements are blocks, list items
// or hidden, the headings' sizes and weights, links underlined in blue, lists indented.
const char* htmlMasterStyle();

}  // namespace platform
