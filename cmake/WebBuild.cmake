# The game for a web browser: WebAssembly and JavaScript made by emscripten, with the
# browser's own pictures, text, sound, input and XML (platform/backends/web), drawn with the
# OpenGL ES 2 renderer on WebGL, and a page of our own (hosts/web, web/).
#
# The bridge headers include jni.h, a header only; its types are all a page needs of it,
# since no Java VM is ever there.
file(REAL_PATH "/usr/bin/javac" javac_path)
cmake_path(GET javac_path PARENT_PATH java_bin)
cmake_path(GET java_bin PARENT_PATH java_home)
set(JNI_INCLUDE_DIRS "${java_home}/include" "${java_home}/include/linux")

add_subdirectory(platform)
add_subdirectory(YIVExtensions)
add_subdirectory(Classes)
add_subdirectory(hosts/web)
# The page's program is linked again when the platform's own JavaScript library changes.
set_property(TARGET zukdax_web APPEND PROPERTY LINK_DEPENDS
             "${PROJECT_SOURCE_DIR}/platform/backends/web/BrowserXmlEvents.js")
