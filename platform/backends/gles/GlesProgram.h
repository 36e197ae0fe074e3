#pragma once

#include <initializer_list>
#include <string>

namespace platform {

// One linked shader program of the current GL ES context, its attributes bound to the
// locations given in order (0, 1, ...). Made again, not copied, after the context is lost.
class GlesProgram {
public:
    GlesProgram() = default;
    ~GlesProgram();
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;

    // Compiles and links; false, with the GL's reason in `error` (one line), when either
    // shader does not compile or the program does not link. Drops any program held before.
    bool build(const char* vertexSource, const char* fragmentSource, std::initializer_list<const char*> attributes,
               std::string& error);
    // The context that held the program is gone: the name is forgotten, not deleted.
    void forget() { mProgram = 0; }

    unsigned name() const { return mProgram; }
    // Where a uniform of the program is; -1 when it has none of that name.
    int uniform(const char* name) const;

private:
    void release();

    unsigned mProgram = 0;  // a GL program name
};

}  // namespace platform
