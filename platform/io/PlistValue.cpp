#include "platform/io/PlistValue.h"

#include <cctype>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform {
namespace {
const PlistValue kAbsent;
const std::string kEmpty;

// libc++ before 17 (the WebAssembly build's) reads no floating point with from_chars; its
// C library knows only the "C" locale, so strtod reads the same numbers there. The text is
// copied so that the number ends where the value does.
bool readDouble(const char* first, const char* last, double& number) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
    const std::string text(first, last);
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return end != text.c_str();
#else
    return std::from_chars(first, last, number).ec == std::errc();
#endif
}

}  // namespace

PlistValue PlistValue::leaf(Kind kind, std::string text) {
    PlistValue value;
    value.mKind = kind;
    value.mText = std::move(text);
    return value;
}

PlistValue PlistValue::array() {
    PlistValue value;
    value.mKind = Kind::Array;
    return value;
}

PlistValue PlistValue::dictionary() {
    PlistValue value;
    value.mKind = Kind::Dictionary;
    return value;
}

int PlistValue::intValue() const {
    if (mKind == Kind::Boolean) return boolValue() ? 1 : 0;
    // Reading stops at the first character that is not a digit, so "12.7" gives 12. Values outside
    // the int range are clamped to its ends.
    long number = std::strtol(mText.c_str(), nullptr, 10);
    if (number > INT_MAX) return INT_MAX;
    if (number < INT_MIN) return INT_MIN;
    return static_cast<int>(number);
}

// Read with from_chars rather than strtof, which takes the decimal separator from the
// process's locale: a library that switches it would turn "12.5" into 12.
float PlistValue::floatValue() const {
    if (mKind == Kind::Boolean) return boolValue() ? 1.0f : 0.0f;
    const char* first = mText.data();
    const char* last = first + mText.size();
    while (first < last && std::isspace(static_cast<unsigned char>(*first))) ++first;
    if (first < last && *first == '+') ++first;
    double number = 0;
    if (!readDouble(first, last, number)) return 0;
    // Beyond the float range the value is an infinity, as a float reading would give.
    if (std::isfinite(number) && std::fabs(number) > FLT_MAX) return number > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(number);
}

bool PlistValue::boolValue() const {
    if (mText == "true" || mText == "yes") return true;
    // A Boolean must end here: floatValue() would call boolValue() for it again, without end.
    if (mKind == Kind::Boolean) return false;
    return floatValue() != 0;
}

const PlistValue& PlistValue::at(std::size_t index) const {
    return index < mValues.size() ? mValues[index] : kAbsent;
}

const std::string& PlistValue::keyAt(std::size_t index) const {
    return index < mKeys.size() ? mKeys[index] : kEmpty;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    auto found = mIndex.find(key);
    // Points into mValues, so a later insert() may leave it dangling.
    return found == mIndex.end() ? nullptr : &mValues[found->second];
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* value = find(key);
    return value ? *value : kAbsent;
}

void PlistValue::append(PlistValue value) {
    if (mKind == Kind::Array) mValues.push_back(std::move(value));
}

void PlistValue::insert(const std::string& key, PlistValue value) {
    if (mKind != Kind::Dictionary) return;
    auto found = mIndex.find(key);
    // Later positions move down by one to fill the gap. With a, b, c at 0, 1, 2, inserting a again
    // moves b to 0 and c to 1, and a goes to 2.
    if (found != mIndex.end()) {
        std::size_t removed = found->second;
        mKeys.erase(mKeys.begin() + static_cast<std::ptrdiff_t>(removed));
        mValues.erase(mValues.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& entry : mIndex)
            if (entry.second > removed) --entry.second;
    }
    // The size is the new entry's position only while the key has not yet been pushed.
    mIndex[key] = mKeys.size();
    mKeys.push_back(key);
    mValues.push_back(std::move(value));
}

}  // namespace platform
