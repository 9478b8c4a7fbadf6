// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label. With the dynamic property "autoSize" set in the layout it sizes
// itself to its text whenever the text changes, keeping its top left corner,
// like the self-sizing labels the layouts ask for. Code must set its text
// through a TLabel pointer for that.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
};
