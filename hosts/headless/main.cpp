#include <iostream>
#include <string>
#include <vector>

#include "hosts/demo/DemoApplication.h"
#include "hosts/headless/HeadlessHost.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    demo::DemoApplication application;
    return headless::HeadlessHost::main(args, ZUKDAX_ASSETS, application, std::cout, std::cerr);
}
