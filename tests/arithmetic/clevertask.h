// SPDX-License-Identifier: GPL-3.0-or-later
// What makes five numbers a task of clever addition, for the tests of its
// rules and of its window.
#pragma once

#include "drills/arithmetic/cleveraddition.h"

#include <algorithm>
#include <array>
#include <cstdlib>

// Whether five numbers are a task of the drill at this level: two pairs, each
// lying symmetrically around a multiple of ten (so summing to a multiple of
// twenty) at a distance of 1 to 4, with centres from 10 to level - 10, and a
// fifth number from 1 to level - 1.
inline bool isCleverTask(const cleveraddition::Numbers& v, int level) {
    const auto pair = [&](int a, int b) {
        const int sum = v[a] + v[b];
        if (sum % 20 != 0)
            return false;
        const int centre = sum / 2;
        const int distance = std::abs(v[a] - centre);
        return centre >= 10 && centre <= level - 10 && distance >= 1 && distance <= 4;
    };
    std::array<int, 5> order{0, 1, 2, 3, 4};
    do {
        if (pair(order[0], order[1]) && pair(order[2], order[3]) && v[order[4]] >= 1 &&
            v[order[4]] < level)
            return true;
    } while (std::next_permutation(order.begin(), order.end()));
    return false;
}
