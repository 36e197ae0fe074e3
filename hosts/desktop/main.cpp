#include <iostream>
#include <string>
#include <vector>

#include "hosts/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return desktop::DesktopHost::main(args, ZUKDAX_ASSETS, std::cerr);
}
