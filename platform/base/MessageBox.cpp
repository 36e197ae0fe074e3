/*
 * Sends messages to a replaceable process-wide presenter, by default one that prints to standard
 * error.
 */
#include "platform/base/MessageBox.h"

#include <cstdio>

namespace platform {
namespace {

class StderrPresenter : public MessageBox::Presenter {
public:
    void present(const std::string& message, const std::string& title) override {
        std::fprintf(stderr, "[%s] %s\n", title.c_str(), message.c_str());
    }
};

StderrPresenter gDefaultPresenter;
MessageBox::Presenter* gPresenter = &gDefaultPresenter;

}  // namespace

void MessageBox::show(const char* message, const char* title) {
    // Null becomes empty text, because a std::string must not be built from a null pointer.
    gPresenter->present(message ? message : "", title ? title : "");
}

MessageBox::Presenter* MessageBox::setPresenter(Presenter* presenter) {
    Presenter* previous = gPresenter == &gDefaultPresenter ? nullptr : gPresenter;
    // The presenter is not owned, so it must outlive its installation.
    gPresenter = presenter ? presenter : &gDefaultPresenter;
    return previous;
}

}  // namespace platform
