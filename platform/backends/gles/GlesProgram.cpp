/*
 * Builds a shader program from two sources and owns its GL name. Each shader is compiled on its
 * own, then both are attached, the attribute locations are fixed and the program is linked. A
 * failure deletes what was made so far and hands the GL's log back as one line.
 */
#include "platform/backends/gles/GlesProgram.h"

#include <vector>

namespace platform {

namespace {

// The info log of a shader or program, its line breaks turned into spaces.
template <typename GetIv, typename GetLog>
std::string infoLog(GLuint object, GetIv getIv, GetLog getLog) {
    // The length GL reports includes the closing zero, so 1 or less means there is no text. The
    // buffer still holds at least one zero, which makes it a valid empty string.
    GLint length = 0;
    getIv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (length > 1) getLog(object, length, nullptr, text.data());
    std::string line(text.data());
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line.empty() ? "no reason given" : line;
}

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    if (!shader) {
        error = "cannot make a shader";
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        // The log belongs to the shader, so it is read before the shader is deleted.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlesProgram::~GlesProgram() { release(); }

void GlesProgram::release() {
    if (mProgram) glDeleteProgram(mProgram);
    mProgram = 0;
}

bool GlesProgram::build(const char* vertexSource, const char* fragmentSource,
                        std::initializer_list<const char*> attributes, std::string& error) {
    // Done before anything can fail, so after a failed build the name is 0 and not that of the
    // earlier program.
    release();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    GLuint location = 0;
    // Locations take effect at the next link, so they are bound before it. A list of aPosition,
    // aColor, aTexCoord gets 0, 1 and 2, the numbers the drawing code passes to
    // glVertexAttribPointer.
    for (const char* attribute : attributes) glBindAttribLocation(program, location++, attribute);
    glLinkProgram(program);
    // The program keeps what it needs; the shaders go once it is linked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "program does not link: " + infoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return false;
    }
    // Stored only once linked, so name() gives either a usable program or 0.
    mProgram = program;
    return true;
}

}  // namespace platform
