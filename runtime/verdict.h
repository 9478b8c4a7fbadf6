// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The verdict every judging window shows, whether or not its drill counts
// the answer: value code that judges a sheet needs it as much as the windows.
const QString& verdictText(bool right);
