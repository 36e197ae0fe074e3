#pragma once

#include <GLES2/gl2.h>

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

    GLuint name() const { return mProgram; }
    GLint uniform(const char* name) const { return glGetUniformLocation(mProgram, name); }

private:
    void release();

    GLuint mProgram = 0;
};

}  // namespace platform
