#include <iostream>
#include <string>
#include <vector>

#include "hosts/common/ApplicationChoice.h"
#include "hosts/headless/HeadlessHost.h"

// The game by default; "--demo" runs the platform's demo scene instead.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return hosts::runChosenApplication(args, ZUKDAX_VERSION, [&](platform::Application& application) {
        return headless::HeadlessHost::main(args, ZUKDAX_ASSETS, application, std::cout, std::cerr);
    });
}
