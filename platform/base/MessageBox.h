#pragma once

#include <string>

namespace platform {

// A blocking notice to the user: malformed text tables, failed checks, missing files.
// Where it appears depends on the installed presenter; the default writes one line to
// standard error, the SDL backend opens a window, tests record what was shown.
class MessageBox {
public:
    class Presenter {
    public:
        virtual ~Presenter() = default;
        virtual void present(const std::string& message, const std::string& title) = 0;
    };

    // A null message or title is shown as empty text.
    static void show(const char* message, const char* title);

    // Installs a presenter (not owned); nullptr restores the default. Returns the previous
    // one, nullptr when it was the default.
    static Presenter* setPresenter(Presenter* presenter);
};

}  // namespace platform
