// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tfloatspinedit.h"

// QDoubleSpinBox's own defaults hold until the layout or code changes them.
TFloatSpinEdit::TFloatSpinEdit(QWidget* parent) : QDoubleSpinBox(parent) {}
