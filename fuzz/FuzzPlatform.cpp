/*
 * Sets up the shared platform state for one fuzz input, resets it afterwards, and hands input to
 * readers as files or pieces. The quiet backends, the checking renderer and the private folder are
 * function statics, made once and used by every FuzzPlatform, while the SDL target and its
 * renderers belong to one object. Since the state is shared, only one FuzzPlatform should be alive
 * at a time.
 */
#include "FuzzPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CheckingRenderer.h"
#include "TwoRenderers.h"
#include "platform/app/SharedState.h"
#include "platform/backends/sdl/SdlOffscreenTarget.h"
#include "platform/backends/sdl/SdlPlatform.h"
#include "platform/backends/sdl/SdlRenderer.h"
#include "platform/base/DroppedLog.h"
#include "platform/base/MessageBox.h"
#include "platform/io/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

namespace {

class SilentMessageBox : public platform::MessageBox::Presenter {
public:
    void present(const std::string&, const std::string&) override {}
};

// Made on first use, removed when the process ends normally.
class PrivateFolder {
public:
    PrivateFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zukdax-fuzz-XXXXXX";
        // mkdtemp writes the folder's real name over the X characters, so it needs the string's
        // own buffer.
        if (!mkdtemp(pattern.data())) std::abort();
        path = std::filesystem::absolute(pattern).lexically_normal().string();
    }
    ~PrivateFolder() {
        // The error code overload reports failure without throwing, which matters in a destructor
        // run at process exit.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

CheckingRenderer& checking() {
    static CheckingRenderer renderer;
    return renderer;
}

// The statics are made on the first call only, but the presenter is set on every call, since the
// constructor resets the shared state just before.
void installQuietBackends() {
    static platform::DroppedLog log;
    static SilentMessageBox messages;
    static platform::SdlPlatform sdl;  // pictures and system fonts, for the whole process
    platform::MessageBox::setPresenter(&messages);
}

}  // namespace

FuzzPlatform::FuzzPlatform(const std::string& searchRoot) {
    // Has to come first: the settings below go into the shared state that this resets.
    platform::resetSharedState();
    installQuietBackends();
    platform::FileUtils& files = platform::FileUtils::shared();
    files.setPopupNotify(false);
    files.setSearchRoot(searchRoot.empty() ? folder() : searchRoot);
    platform::GLView& view = platform::GLView::shared();
    view.reset();
    view.setFrameSize({800, 480});
    platform::Director& director = platform::Director::shared();
    director.setOpenGLView(&view);
    director.setRenderer(&checking());
}

FuzzPlatform::~FuzzPlatform() { platform::resetSharedState(); }

// Each object is built on the one before: the target, the renderer drawing to it, then the pair
// that joins it with the checking renderer. The members are declared in that order, so they go in
// reverse, after the destructor's body has reset the shared state.
void FuzzPlatform::alsoDrawWithSdl() {
    // A quarter of the view's size each way: the view is mapped onto it, and it is quick.
    mSdlTarget = platform::SdlOffscreenTarget::create(200, 120);
    if (!mSdlTarget) std::abort();
    mSdlRenderer = std::make_unique<platform::SdlRenderer>(mSdlTarget->sdlRenderer(), platform::GLView::shared());
    mBoth = std::make_unique<TwoRenderers>(checking(), *mSdlRenderer);
    platform::Director::shared().setRenderer(mBoth.get());
}

const std::string& FuzzPlatform::folder() {
    static PrivateFolder folder;
    return folder.path;
}

std::string FuzzPlatform::write(const std::string& name, std::string_view bytes) {
    // The name has to be relative, because joining an absolute path would discard the private
    // folder.
    const std::filesystem::path path = std::filesystem::path(folder()) / name;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so a reader can open the
    // file as soon as the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

void FuzzPlatform::copyFixture(const std::string& fixture, const std::string& name) {
    const std::filesystem::path to = std::filesystem::path(folder()) / name;
    std::filesystem::create_directories(to.parent_path());
    // Without overwriting, a second input in the same process would throw on the file left by the
    // first.
    std::filesystem::copy_file(std::filesystem::path(ZUKDAX_FIXTURES) / fixture, to,
                               std::filesystem::copy_options::overwrite_existing);
}

// The pieces are views into the input, so its bytes must outlive them.
std::vector<std::string_view> FuzzPlatform::pieces(std::string_view input, std::size_t count) {
    std::vector<std::string_view> result;
    // Stops one piece short, leaving the rest to the last. With a count of 2, three parts give the
    // first, then the other two with their separator.
    while (result.size() + 1 < count) {
        const std::size_t at = input.find(kSeparator);
        if (at == std::string_view::npos) break;
        result.push_back(input.substr(0, at));
        input.remove_prefix(at + kSeparator.size());
    }
    result.push_back(input);
    // Fills up with empty views: two parts and a count of 3 give an empty third piece.
    result.resize(count);
    return result;
}
