// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/random.h"

#include <chrono>
#include <deque>
#include <random>

namespace {

// Supplies random integers from one shared generator, or from a queue of scripted numbers while
// that queue holds any. The state sits in function-local statics reached through accessors. Until
// seedRandomFromClock runs, the fixed seed gives the same sequence in each run.
std::mt19937& generator() {
    static std::mt19937 gen(5489u);
    return gen;
}

std::deque<int>& script() {
    static std::deque<int> queue;
    return queue;
}

std::vector<int>& requests() {
    static std::vector<int> log;
    return log;
}

// Only a test scripts draws; the running program never does, so it never
// pays for the log.
bool& recording() {
    static bool on = false;
    return on;
}

} // namespace

int randomBelow(int n) {
    // Logged before the range check, so a request with n below 1 is recorded too, though it takes
    // nothing from the script.
    if (recording() && requests().size() < 100000)
        requests().push_back(n);
    if (n < 1)
        return 0;
    if (!script().empty()) {
        const int v = script().front();
        script().pop_front();
        const int m = v % n;
        // The remainder keeps the sign of v: -1 with n = 10 gives -1, moved up to 9.
        return m < 0 ? m + n : m;
    }
    std::uniform_int_distribution<int> dist(0, n - 1);
    return dist(generator());
}

void seedRandomFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

namespace randomscript {

void set(const std::vector<int>& draws) {
    clear();
    recording() = true;
    script().assign(draws.begin(), draws.end());
}

// Leaves recording on once set() has enabled it.
void clear() {
    script().clear();
    requests().clear();
}

int remaining() {
    return static_cast<int>(script().size());
}

const std::vector<int>& requested() {
    return requests();
}

} // namespace randomscript
