/*
 * Registers the constructed application as the shared one, keeps the host's settings and turns the
 * launch callback's answer into the result of run.
 */
#include "platform/app/Application.h"

#include "platform/base/Log.h"
#include "platform/scene/Director.h"

namespace platform {
namespace {
Application* gShared = nullptr;
}  // namespace

Application::Application() { gShared = this; }

Application::~Application() {
    // A later application may have taken the pointer over, and it must stay registered.
    if (gShared == this) gShared = nullptr;
}

Application* Application::sharedApplication() { return gShared; }

void Application::setAnimationInterval(double interval) { Director::shared().setAnimationInterval(interval); }

int Application::getCurrentLanguage() { return mCurrentLanguage; }

Application::TargetPlatform Application::getTargetPlatform() { return mTargetPlatform; }

bool Application::run() {
    if (applicationDidFinishLaunching()) return true;
    Log::write("platform", "The application did not launch");
    return false;
}

}  // namespace platform
