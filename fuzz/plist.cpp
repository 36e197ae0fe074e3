// Property lists from memory and from a file, with every value read back the ways the
// readers above read it.
#include <cstddef>
#include <cstdint>

#include "FuzzPlatform.h"
#include "platform/io/PropertyList.h"

namespace {

void readBack(const platform::PlistValue& value) {
    value.intValue();
    value.floatValue();
    value.boolValue();
    value.find(value.text());
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[value.keyAt(i)];
        readBack(value.at(i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    readBack(platform::PropertyList::readBuffer(reinterpret_cast<const char*>(data), size));
    FuzzPlatform::write("input.plist", FuzzPlatform::text(data, size));
    readBack(platform::PropertyList::readFile("input.plist"));
    return 0;
}
