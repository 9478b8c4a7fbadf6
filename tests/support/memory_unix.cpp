// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory.h"

#include <sys/resource.h>

namespace support {

long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts it in kilobytes already.
    return usage.ru_maxrss;
}

} // namespace support
