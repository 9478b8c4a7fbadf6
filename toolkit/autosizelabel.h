// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label. With the dynamic property "autoSize" set in the layout it sizes
// itself to its text, keeping its top left corner, like the self-sizing labels
// the layouts ask for: whenever its text or font changes, whichever pointer
// QLabel::setText is called through, and when it is shown.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    // Resizes a self-sizing label to its size hint; other labels keep their size.
    void fitToText();

protected:
    bool event(QEvent* event) override;

private:
    void watchParent();
};
