#include <iostream>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return headless::HeadlessHost::main(args, ZUKDAX_ASSETS, std::cout, std::cerr);
}
