// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/memory.h"

// windows.h first: psapi.h builds on its types.
#include <windows.h>

#include <psapi.h>

namespace support {

long peakMemoryKb() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

} // namespace support
