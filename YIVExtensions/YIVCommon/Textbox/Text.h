#pragma once

#include <memory>
#include <string>

#include "YIVExtensions/YIVCommon/Textbox/Data.h"
#include "YIVExtensions/YIVCommon/Textbox/TextFormatting.h"

namespace yiv {

// One entry of the string table: the text id that layouts use, joined to the data entry
// it shows, the formatting entry that draws it (possibly none) and an alignment name
// (empty for none). The data and formatting entries belong to their caches.
class Text {
public:
    static std::unique_ptr<Text> create(const std::string& id);
    virtual ~Text() = default;

    const std::string& getId() const { return mId; }
    Data* getData() const { return mData; }
    void setData(Data* data) { mData = data; }
    TextFormatting* getFormatting() const { return mFormatting; }
    void setFormatting(TextFormatting* formatting) { mFormatting = formatting; }
    const std::string& getDimension() const { return mDimension; }
    void setDimension(const std::string& dimension) { mDimension = dimension; }

private:
    explicit Text(const std::string& id) : mId(id) {}

    std::string mId;
    Data* mData = nullptr;
    TextFormatting* mFormatting = nullptr;
    std::string mDimension;
};

}  // namespace yiv
