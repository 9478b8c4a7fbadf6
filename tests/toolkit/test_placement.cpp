// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens on a screen's available area: at its layout's place
// where that fits, otherwise moved by the least amount into the area, and no
// larger than the area.

#include "toolkit/placement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void fitInto_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        // A panel of 32 pixels at the top of a 1366 x 768 screen.
        const QRect laptop(0, 32, 1366, 736);
        // clang-format off
        QTest::newRow("inside stays") << laptop << QRect(263, 154, 711, 554) << QRect(263, 154, 711, 554);
        QTest::newRow("touching the edges stays") << laptop << QRect(0, 32, 1366, 736) << QRect(0, 32, 1366, 736);
        QTest::newRow("below the bottom moves up") << laptop << QRect(263, 254, 711, 554) << QRect(263, 214, 711, 554);
        QTest::newRow("beyond the right moves left") << laptop << QRect(900, 100, 711, 554) << QRect(655, 100, 711, 554);
        QTest::newRow("under the panel moves down") << laptop << QRect(10, 0, 400, 300) << QRect(10, 32, 400, 300);
        QTest::newRow("left of the screen moves right") << laptop << QRect(-20, 40, 400, 300) << QRect(0, 40, 400, 300);
        QTest::newRow("two edges at once") << laptop << QRect(1200, 700, 400, 300) << QRect(966, 468, 400, 300);
        QTest::newRow("too tall takes the area's height") << laptop << QRect(300, 40, 849, 800) << QRect(300, 32, 849, 736);
        QTest::newRow("too wide takes the area's width") << laptop << QRect(300, 40, 1400, 300) << QRect(0, 40, 1366, 300);
        QTest::newRow("too large both ways") << QRect(0, 0, 960, 540) << QRect(59, 0, 846, 691) << QRect(59, 0, 846, 540);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 1024) << QRect(1800, 100, 400, 300) << QRect(1920, 100, 400, 300);
        QTest::newRow("no area leaves it") << QRect() << QRect(5, 5, 10, 10) << QRect(5, 5, 10, 10);
        // clang-format on
    }
    void fitInto() {
        QFETCH(QRect, area);
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        QCOMPARE(placement::fitInto(area, frame), fitted);
    }

    // The window's own area comes out without its frame (here a title bar of
    // 30 pixels): the frame's corner is what the layout places.
    void opening_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QRect>("inner");
        const QPoint centred(-1, -1);
        // clang-format off
        QTest::newRow("layout place fits") << QRect(0, 0, 1280, 1024) << QSize(707, 550) << QPoint(263, 154) << QRect(264, 184, 707, 550);
        QTest::newRow("layout place moves up") << QRect(0, 0, 1093, 614) << QSize(707, 550) << QPoint(263, 154) << QRect(264, 63, 707, 550);
        QTest::newRow("centred") << QRect(0, 0, 1280, 1024) << QSize(745, 699) << centred << QRect(267, 177, 745, 699);
        QTest::newRow("centred too tall") << QRect(0, 0, 1093, 614) << QSize(745, 699) << centred << QRect(174, 30, 745, 583);
        // clang-format on
    }
    void opening() {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        QFETCH(QRect, inner);
        const placement::Surroundings around{area, QMargins(1, 30, 1, 1)};
        const std::optional<QPoint> at =
            place == QPoint(-1, -1) ? std::nullopt : std::optional<QPoint>(place);
        QCOMPARE(placement::opening(around, size, at), inner);
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_placement.moc"
