#include <iostream>
#include <string>
#include <vector>

#include "hosts/demo/DemoApplication.h"
#include "hosts/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    demo::DemoApplication application;
    return desktop::DesktopHost::main(args, ZUKDAX_ASSETS, application, std::cerr);
}
