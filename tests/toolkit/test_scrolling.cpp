// SPDX-License-Identifier: GPL-3.0-or-later
// A window larger than its screen puts its controls into a scroll area, and
// takes them back once the screen has room again: the controls keep their
// places, which of them are hidden, the order of the Tab key, and their names
// for the accessibility tree.

#include "tests/support/widgets.h"
#include "toolkit/modalwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

// A window with three buttons (the middle one hidden) and an edit, made as
// large as asked.
class Window : public ModalWindow {
public:
    explicit Window(QSize size) {
        resize(size);
        first = new QPushButton(QStringLiteral("&Erster"), this);
        first->setObjectName(QStringLiteral("first"));
        first->setGeometry(10, 10, 100, 30);
        hidden = new QPushButton(QStringLiteral("Versteckt"), this);
        hidden->setObjectName(QStringLiteral("hidden"));
        hidden->setGeometry(10, 50, 100, 30);
        hidden->hide();
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edit"));
        edit->setAccessibleName(QStringLiteral("Eingabe"));
        edit->setGeometry(size.width() - 120, size.height() / 2, 100, 25);
        last = new QPushButton(QStringLiteral("&Letzter"), this);
        last->setObjectName(QStringLiteral("last"));
        last->setGeometry(size.width() - 120, size.height() - 40, 100, 30);
        finishLayout();
    }
    QPushButton* first;
    QPushButton* hidden;
    QLineEdit* edit;
    QPushButton* last;
};

// The names the accessibility tree gives beneath an object, depth first.
void collectNames(QAccessibleInterface* node, QStringList& names) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (!child->state().invisible && !child->text(QAccessible::Name).isEmpty())
            names << child->text(QAccessible::Name);
        collectNames(child, names);
    }
}

QStringList accessibleNames(QWidget* window) {
    QStringList names;
    collectNames(QAccessible::queryAccessibleInterface(window), names);
    return names;
}

// Every shown control is in the accessibility tree with its name; the hidden
// one is not shown there.
void verifyNamed(QWidget* window) {
    const QStringList names = accessibleNames(window);
    for (const QString& name :
         {QStringLiteral("Erster"), QStringLiteral("Eingabe"), QStringLiteral("Letzter")})
        QVERIFY2(names.contains(name), qPrintable(names.join(u',')));
    QVERIFY2(!names.contains(QStringLiteral("Versteckt")), qPrintable(names.join(u',')));
}

// The controls the Tab key visits, in its order: the window's focus chain,
// without what takes no focus by Tab or is not shown.
QList<QWidget*> tabOrder(Window& window) {
    QList<QWidget*> order;
    for (QWidget* at = window.nextInFocusChain(); at != &window; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(&window) && at->isEnabled())
            order << at;
    return order;
}

} // namespace

class TestScrolling : public QObject {
    Q_OBJECT
private slots:
    void largerThanTheScreenAndBack() {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        Window window(screen + QSize(300, 200));
        // The control the window gives the keyboard to keeps it when the
        // controls move into the scroll area and back.
        window.edit->setFocus();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollArea* scroller = support::scrollerOf(&window);
        QVERIFY(scroller);
        QCOMPARE(window.clientArea(), scroller->widget());
        QCOMPARE(window.first->parentWidget(), window.clientArea());
        QCOMPARE(window.last->geometry(),
                 QRect(screen.width() + 180, screen.height() + 160, 100, 30));
        // With no other window on the screen there is no frame to go by.
        QCOMPARE(window.size(), screen);
        QVERIFY(window.first->isVisible());
        QVERIFY(!window.hidden->isVisible());
        const QList<QWidget*> expectedOrder{window.first, window.edit, window.last};
        QCOMPARE(tabOrder(window), expectedOrder);
        verifyNamed(&window);
        QCOMPARE(window.focusWidget(), window.edit);
        window.last->setFocus();
        window.hide();

        // The same window with room to spare: the scroll area goes, the
        // controls come back to the window where they were.
        window.clientArea()->resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!support::scrollerOf(&window));
        QCOMPARE(window.clientArea(), &window);
        QCOMPARE(window.size(), QSize(400, 300));
        QCOMPARE(window.first->parentWidget(), &window);
        QCOMPARE(window.first->geometry(), QRect(10, 10, 100, 30));
        QVERIFY(window.last->isVisible());
        QVERIFY(!window.hidden->isVisible());
        QCOMPARE(tabOrder(window), expectedOrder);
        verifyNamed(&window);
        QCOMPARE(window.focusWidget(), window.last);
    }

    // A window that fits opens at its own size at every showing and never
    // gets a scroll area.
    void fittingWindowNeverScrolls() {
        Window window(QSize(400, 300));
        for (int showing = 0; showing < 2; ++showing) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(!support::scrollerOf(&window));
            QCOMPARE(window.size(), QSize(400, 300));
            QCOMPARE(window.first->parentWidget(), &window);
            window.hide();
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestScrolling test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scrolling.moc"
