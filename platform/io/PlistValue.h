#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// One value of a property list: a leaf, an array or a dictionary. Leaves keep the exact text
// of the file whatever their kind (an integer "007" reads as "007", <true/> as "true"), since
// layouts and sprite descriptions read every leaf as text. Dictionaries keep their keys in file
// order. A value that is absent (a missing key, a failed read) is of kind None and reads as
// empty text with no entries, so lookups can be chained without checks.
class PlistValue {
public:
    enum class Kind { None, String, Integer, Real, Boolean, Date, Data, Array, Dictionary };

    PlistValue() = default;
    static PlistValue leaf(Kind kind, std::string text);
    static PlistValue array();
    static PlistValue dictionary();

    Kind kind() const { return mKind; }
    bool isNone() const { return mKind == Kind::None; }
    bool isLeaf() const { return mKind != Kind::None && mKind != Kind::Array && mKind != Kind::Dictionary; }
    bool isArray() const { return mKind == Kind::Array; }
    bool isDictionary() const { return mKind == Kind::Dictionary; }

    // Leaf text; empty for anything else.
    const std::string& text() const { return mText; }
    // The leading decimal number of the text (leading blanks and a sign allowed), 0 without
    // one; a <true/> or <false/> leaf reads as 1 or 0.
    int intValue() const;
    float floatValue() const;
    // True for "true", "yes" or a number other than zero.
    bool boolValue() const;

    // Entries of an array or dictionary, in file order; 0 for a leaf.
    std::size_t size() const { return mValues.size(); }
    const PlistValue& at(std::size_t index) const;
    // Key of the entry at `index` of a dictionary; empty for an array.
    const std::string& keyAt(std::size_t index) const;
    // The dictionary's value under `key`, or nullptr.
    const PlistValue* find(const std::string& key) const;
    // The dictionary's value under `key`, or an absent value.
    const PlistValue& operator[](const std::string& key) const;

    // Appends to an array.
    void append(PlistValue value);
    // Adds to a dictionary; a key given again drops its earlier entry and goes to the end.
    void insert(const std::string& key, PlistValue value);

private:
    Kind mKind = Kind::None;
    std::string mText;
    std::vector<std::string> mKeys;
    std::vector<PlistValue> mValues;
    std::unordered_map<std::string, std::size_t> mIndex;  // dictionary key -> position
};

}  // namespace platform
