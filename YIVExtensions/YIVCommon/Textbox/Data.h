#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace yiv {

// One entry of the data table: what a text box shows, a piece of text (kind 1) or the
// file it names (kind 3). A new entry has kind 0 and an empty resource.
class Data {
public:
    static constexpr std::int32_t kText = 1;
    static constexpr std::int32_t kFile = 3;

    static std::unique_ptr<Data> create(const std::string& id);
    virtual ~Data() = default;

    const std::string& getId() const { return mId; }
    std::int32_t getType() const { return mType; }
    void setType(std::int32_t type) { mType = type; }
    const std::string& getResource() const { return mResource; }
    void setResource(const std::string& resource) { mResource = resource; }

private:
    explicit Data(const std::string& id) : mId(id) {}

    std::string mId;
    std::int32_t mType = 0;
    std::string mResource;
};

}  // namespace yiv
