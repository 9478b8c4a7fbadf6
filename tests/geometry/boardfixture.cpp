// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardfixture.h"

#include "tests/support/app.h"

#include "geometry/geometryboardwindow.h"

#include <QBackingStore>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace boardfixture {

// count, and through it share and nearLine, reads the board with this one pixel at a time, in
// board coordinates.
QColor pixel(int x, int y) {
    return support::windows().geometryBoard.boardSurface->canvas().pixel(x, y);
}

// The deep copy keeps the picture as it is now, so later strokes cannot change a state held for
// comparison.
QImage board() {
    return support::windows().geometryBoard.boardSurface->bitmap().copy();
}

int count(const QRect& area, const QColor& colour) {
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=. An empty rectangle
    // counts 0.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pixel(x, y) == colour ? 1 : 0;
    return n;
}

void stroke(QPoint press, QPoint release, Qt::MouseButton button) {
    QTest::mousePress(support::windows().geometryBoard.boardSurface, button, {}, press);
    QTest::mouseMove(support::windows().geometryBoard.boardSurface, release);
    QTest::mouseRelease(support::windows().geometryBoard.boardSurface, button, {}, release);
}

double share(QPoint from, QPoint to, const QColor& colour) {
    // Both end points belong to the run: (151, 400) to (449, 400) is 299 by 1 pixels.
    const QRect run = QRect(from, to).normalized();
    return double(count(run, colour)) / (run.width() * run.height());
}

double nearLine(QPoint from, QPoint to, const QColor& colour) {
    // Stepping along the longer axis leaves no gap: (450, 400) to (300, 480) takes 150 steps, and
    // i = 75 gives (375, 440). The ends are left out, so the divisor is 149; the points must lie
    // at least two pixels apart on one axis.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int hits = 0;
    for (int i = 1; i < steps; ++i) {
        const QPoint p(from.x() + std::lround(double(to.x() - from.x()) * i / steps),
                       from.y() + std::lround(double(to.y() - from.y()) * i / steps));
        hits += count(QRect(p - QPoint(1, 1), QSize(3, 3)), colour) > 0 ? 1 : 0;
    }
    return double(hits) / (steps - 1);
}

// The order must match the "right" column of angleAnswerRows; i has to be 0 to 4.
QRadioButton* answerButton(int i) {
    QRadioButton* buttons[] = {support::windows().geometryBoard.rightAngleRadioButton,
                               support::windows().geometryBoard.straightAngleRadioButton,
                               support::windows().geometryBoard.acuteAngleRadioButton,
                               support::windows().geometryBoard.obtuseAngleRadioButton,
                               support::windows().geometryBoard.reflexAngleRadioButton};
    return buttons[i];
}

QString pressAnswer(int i, Qt::MouseButton button) {
    QTest::mousePress(answerButton(i), button);
    // Read before the release, so nothing the release does to the label alters the result.
    const QString verdict = support::windows().geometryBoard.hintLabel->text();
    QTest::mouseRelease(answerButton(i), button);
    return verdict;
}

void angleAnswerRows() {
    // clang-format off
    QTest::addColumn<std::vector<int>>("draws");
    QTest::addColumn<int>("right"); // index of the one right answer, -1 for none
    // Angles count anticlockwise from the first ray to the second: 300 to 30 passes zero and makes
    // 90, 89 to 0 makes 271.
    QTest::newRow("right angle") << std::vector<int>{2, 10, 0} << 0;
    QTest::newRow("right angle past zero") << std::vector<int>{0, 300, 30} << 0;
    QTest::newRow("straight") << std::vector<int>{3, 100, 0} << 1;
    QTest::newRow("acute") << std::vector<int>{0, 0, 89} << 2;
    QTest::newRow("obtuse") << std::vector<int>{1, 0, 91} << 3;
    QTest::newRow("reflex") << std::vector<int>{4, 89, 0} << 4;
    QTest::newRow("rays on top of each other") << std::vector<int>{4, 42, 42} << -1;
    // clang-format on
}

int inkPixels(const QImage& picture, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// What the screen holds of the board window: its backing store, once every
// repaint still queued has reached it.
QImage onScreen() {
    auto* image =
        dynamic_cast<QImage*>(support::windows().geometryBoard.backingStore()->paintDevice());
    // QImage's == also compares formats, so this and drawnWhole convert to the same one.
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage drawnWhole() {
    return support::windows().geometryBoard.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage seen() {
    if (support::onWayland())
        return drawnWhole();
    // On failure QTRY_VERIFY2 executes a bare return, which only a void function allows, hence the
    // lambda. Its waiting runs the event loop, which lets queued repaints through. After a timeout
    // the failure is recorded and seen still returns the screen's picture.
    [&] {
        QTRY_VERIFY2(onScreen() == drawnWhole(), "the screen never caught up with the window");
    }();
    return onScreen();
}

} // namespace boardfixture
