// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>

// The spin edit for decimal values. Its range, step and number of decimal
// places come from the layout; every change of the value, by the arrows, the
// wheel or typing, is reported through valueChanged.
class TFloatSpinEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TFloatSpinEdit(QWidget* parent = nullptr);
};
