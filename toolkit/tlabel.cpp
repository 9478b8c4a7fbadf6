// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tlabel.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    // Runs after the base call, so that sizeHint() measures the new text.
    if (property("autoSize").toBool())
        resize(sizeHint());
}
