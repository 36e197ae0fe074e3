#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace yiv {

// One entry of the formatting table: how a text box draws its data, in a system font
// (kind 1, font name and size in points), a bitmap font (kind 2, font file and scale) or
// as an image (kind 3). A new entry has kind 0, the font "default text" and size 1.
class TextFormatting {
public:
    static constexpr std::int32_t kTtf = 1;
    static constexpr std::int32_t kBmp = 2;
    static constexpr std::int32_t kImage = 3;

    static std::unique_ptr<TextFormatting> create(const std::string& id);
    virtual ~TextFormatting() = default;

    const std::string& getId() const { return mId; }
    std::int32_t getType() const { return mType; }
    void setType(std::int32_t type) { mType = type; }
    const std::string& getFont() const { return mFont; }
    void setFont(const std::string& font) { mFont = font; }
    float getSize() const { return mSize; }
    void setSize(float size) { mSize = size; }

private:
    explicit TextFormatting(const std::string& id) : mId(id) {}

    std::string mId;
    std::int32_t mType = 0;
    std::string mFont = "default text";
    float mSize = 1.0f;
};

}  // namespace yiv
