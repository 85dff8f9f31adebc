#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Game.hpp"
#include "Options.hpp"

namespace {
void stopOnSignal(int) { requestStop(); }
} // namespace

int main(int argc, char** argv) {
    // Whole lines reach a pipe or a file as they are written: a killed run loses none.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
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
    // Ctrl-C and a plain kill end the run as a quit: the last frame finishes, progress is saved.
    std::signal(SIGINT, stopOnSignal);
    std::signal(SIGTERM, stopOnSignal);
    return runGame(parsed.options, std::cout, std::cerr);
}
