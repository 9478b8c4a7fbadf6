// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tform.h"

#include "runtime/handler.h"
#include "toolkit/placement.h"
#include "toolkit/tbitbtn.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcutEvent>
#include <QShowEvent>

namespace {

// Layouts give font heights in pixels; Designer stores only point sizes, so
// the layout carries them as the dynamic property "fontPixelSize".
void applyPixelFont(QWidget* widget) {
    const QVariant size = widget->property("fontPixelSize");
    if (!size.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

} // namespace

TForm::TForm(QWidget* parent) : QDialog(parent) {}

int TForm::ShowModal() {
    return exec();
}

void TForm::done(int result) {
    runHandler(this, [&] { FormClose(); });
    QDialog::done(result);
}

void TForm::finishLayout() {
    applyPixelFont(this);
    for (QWidget* child : findChildren<QWidget*>())
        applyPixelFont(child);

    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->isDefault())
            button->setAutoDefault(false);
    }
    for (TBitBtn* button : findChildren<TBitBtn*>()) {
        button->applyKind();
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (button->modalResult() != 0)
                done(button->modalResult());
            else if (button->kind() == TBitBtn::Kind::Close)
                close();
        });
    }
    // Every text this program shows is plain text, never markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

// QDialog presses the default button on Enter, keypad Enter included, and
// nothing when that button is hidden or disabled. Escape is different here: it
// presses the button the layout marks as cancel button, and in a window
// without one it does nothing, where QDialog would close any window.
void TForm::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Cancel)) {
        QDialog::keyPressEvent(event);
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property("cancel").toBool() && button->isVisible() && button->isEnabled()) {
            button->click();
            break;
        }
    }
    event->accept();
}

void TForm::showEvent(QShowEvent* event) {
    // Placed anew at every showing, so the window opens at the same place each
    // time, wherever the pupil dragged it before. Once placed, QDialog no
    // longer guesses a place of its own.
    if (!event->spontaneous())
        placement::place(this, screenPosition);
    QDialog::showEvent(event);
}

void TForm::preferOnSharedAccelerator(std::initializer_list<QAbstractButton*> buttons) {
    preferredButtons.append(buttons);
    // Qt hands an accelerator to one of the controls that share it, in turn;
    // every button of the window must therefore pass it on.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (QAbstractButton* button : std::as_const(preferredButtons)) {
            if (button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == key) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
