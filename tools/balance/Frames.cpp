/*
 * Steps the game through the one driver that Use has stored, a sixtieth of a second at a time. Use
 * has to come first: a frame asked for without a driver throws.
 */
#include "Frames.h"

#include "playtest/Driver.h"

namespace Balance::Frames {
namespace {

constexpr double Step = 1.0 / 60;

Playtest::Driver* driver = nullptr;

void RunFrame() {
    if (!driver)
        throw std::logic_error{"frames were asked for before there was a driver to run them"};
    driver->RunFrame();
}

} // namespace

void Use(Playtest::Driver& running) {
    driver = &running;
}

void Run(double seconds) {
    for (double run = 0; run < seconds; run += Step)
        RunFrame();
}

void RunUntil(const std::function<bool()>& done, std::string_view what, double seconds) {
    // Asks before stepping, so a condition that already holds costs no frame.
    for (double run = 0; !done(); run += Step) {
        if (run > seconds)
            throw std::runtime_error{fmt::format("{} did not happen within {} s", what, seconds)};
        RunFrame();
    }
}

} // namespace Balance::Frames
