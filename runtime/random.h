// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The one pseudo-random generator of the program. Every draw of every drill
// goes through randomBelow(), so a test can script exactly the numbers a task sees.

// A uniform integer in 0 ... n - 1; randomBelow(0) (and any n below 1) gives 0.
int randomBelow(int n);

// Seeds the generator from the clock.
void seedRandomFromClock();

namespace randomscript {

// Scripts draws for tests: replaces what was queued and what was recorded
// with these draws. While the queue is not empty, randomBelow(n) returns its
// next value instead of drawing (taken modulo n, so a script never yields a
// number outside the range the caller asked for). seedRandomFromClock() leaves it alone.
void set(const std::vector<int>& draws);
// Empties the queue and the record of requested ranges.
void clear();
int remaining();

// The ranges n of the draws made since the last clear(), in order, once a
// test has pushed a script (an empty one will do). Lets a test check which
// draws a handler asks for; the running program records nothing.
const std::vector<int>& requested();

} // namespace randomscript
