// SPDX-License-Identifier: GPL-3.0-or-later
// The most memory the test program has held so far, as the benchmarks and the
// pupil's run report it (memory_unix.cpp, memory_windows.cpp).
#pragma once

namespace support {

// Peak resident memory of this process in kilobytes (KiB).
long peakMemoryKb();

} // namespace support
