// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/autosizelabel.h"

#include <QEvent>
#include <QLayout>

namespace {

// QLabel::setText tells nobody but the layout of the label's parent, and that
// at once: a change of the text may change the label's size hint. This layout
// places no widget; it only has the self-sizing labels among the parent's
// children follow their size hints. Its own size hints are invalid, so the
// parent's hints stay what they are without a layout.
class LabelFitter final : public QLayout {
public:
    explicit LabelFitter(QWidget* parent) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }

    void addItem(QLayoutItem* item) override { delete item; }
    int count() const override { return 0; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    QSize sizeHint() const override { return {}; }
    QSize minimumSize() const override { return {}; }

    void invalidate() override {
        QLayout::invalidate();
        fitLabels();
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        fitLabels();
    }

private:
    void fitLabels() {
        if (!parentWidget())
            return;
        for (QObject* child : parentWidget()->children()) {
            if (auto* label = qobject_cast<AutoSizeLabel*>(child))
                label->fitToText();
        }
    }
};

} // namespace

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    watchParent();
}

void AutoSizeLabel::fitToText() {
    if (property("autoSize").toBool() && size() != sizeHint())
        resize(sizeHint());
}

// A parent laid out by a layout of its own sizes its labels through it.
void AutoSizeLabel::watchParent() {
    QWidget* parent = parentWidget();
    if (parent && !parent->layout())
        new LabelFitter(parent);
}

bool AutoSizeLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        watchParent();
        fitToText();
        break;
    case QEvent::DynamicPropertyChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Show:
        // A label hidden on its own does not tell its parent about a new text.
        fitToText();
        break;
    default:
        break;
    }
    return handled;
}
