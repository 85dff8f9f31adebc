#include <iostream>
#include <string>
#include <vector>

#include "Game.hpp"
#include "Options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "wrestling: " << parsed.error << "\n" << usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << usage();
        return 0;
    }
    return runGame(parsed.options, std::cout);
}
