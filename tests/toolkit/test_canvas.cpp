// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's pixel conventions, which the drawings of the drills rely on,
// checked on plain images: the rasteriser needs no widget and no display.

#include "toolkit/paintcanvas.h"

#include <QSet>
#include <QTest>
#include <cstdlib>

namespace {

// A canvas on a white image of its own.
struct Drawing {
    Drawing(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::white);
    }
    Q_DISABLE_COPY_MOVE(Drawing)

    QImage image;
    PaintCanvas canvas{{[this]() -> QImage& { return image; }, [] { return QFont(); }, [] {}}};
};

QString row(Drawing& image, int y, int from, int to) {
    QString s;
    for (int x = from; x <= to; ++x)
        s += image.canvas.pixel(x, y) == QColor(Qt::black) ? u'#' : u'.';
    return s;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void lineLeavesOutItsLastPixel() {
        Drawing image(20, 10);
        image.canvas.line(2, 3, 8, 3);
        QCOMPARE(row(image, 3, 0, 10), QStringLiteral("..######..."));
        image.canvas.line(5, 5, 5, 5);
        QCOMPARE(row(image, 5, 0, 10), QStringLiteral("..........."));
    }

    // A line from A to B paints A up to, but not including, B in each of the
    // eight directions, and nothing else.
    void lineInEveryDirection_data() {
        // clang-format off
        QTest::addColumn<QPoint>("step");
        QTest::newRow("right") << QPoint(1, 0);
        QTest::newRow("left") << QPoint(-1, 0);
        QTest::newRow("down") << QPoint(0, 1);
        QTest::newRow("up") << QPoint(0, -1);
        QTest::newRow("down right") << QPoint(1, 1);
        QTest::newRow("up left") << QPoint(-1, -1);
        QTest::newRow("down left") << QPoint(-1, 1);
        QTest::newRow("up right") << QPoint(1, -1);
        // clang-format on
    }
    void lineInEveryDirection() {
        QFETCH(QPoint, step);
        Drawing image(21, 21);
        const QPoint a(10, 10);
        const QPoint b = a + 6 * step;
        image.canvas.line(a.x(), a.y(), b.x(), b.y());
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x) {
                bool onLine = false;
                for (int k = 0; k < 6; ++k)
                    onLine = onLine || QPoint(x, y) == a + k * step;
                QVERIFY2(image.canvas.pixel(x, y) ==
                             (onLine ? QColor(Qt::black) : QColor(Qt::white)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
    }

    // A slanted line covers the same pixels drawn either way, apart from the
    // end each direction leaves out; it is the outline a polygon has there.
    void slantedLineKeepsItsPlace_data() {
        // clang-format off
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::newRow("shallow") << QPoint(2, 3) << QPoint(27, 11);
        QTest::newRow("steep") << QPoint(5, 2) << QPoint(12, 28);
        QTest::newRow("shallow, rising") << QPoint(1, 20) << QPoint(28, 9);
        // clang-format on
    }
    void slantedLineKeepsItsPlace() {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        const auto painted = [](QPoint from, QPoint to, bool asPolygon) {
            Drawing image(30, 30);
            if (asPolygon)
                image.canvas.polygon(QPolygon({from, to}));
            else
                image.canvas.line(from.x(), from.y(), to.x(), to.y());
            QSet<QPair<int, int>> pixels;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 30; ++x)
                    if (image.canvas.pixel(x, y) == QColor(Qt::black))
                        pixels.insert({x, y});
            return pixels;
        };
        QSet<QPair<int, int>> forwards = painted(a, b, false);
        QSet<QPair<int, int>> backwards = painted(b, a, false);
        QVERIFY(forwards.contains({a.x(), a.y()}) && !forwards.contains({b.x(), b.y()}));
        QVERIFY(backwards.contains({b.x(), b.y()}) && !backwards.contains({a.x(), a.y()}));
        QCOMPARE(forwards.size(), std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
        forwards.insert({b.x(), b.y()});
        backwards.insert({a.x(), a.y()});
        QCOMPARE(forwards, backwards);
        // A two-corner polygon is the line there and back.
        QCOMPARE(painted(a, b, true), forwards);
    }

    void rectangleCoversUpToButNotIncludingItsSecondCorner() {
        Drawing image(20, 10);
        PaintCanvas& canvas = image.canvas;
        canvas.brush.color = QColor(0, 128, 0);
        canvas.rectangle(2, 2, 7, 6);
        QCOMPARE(row(image, 2, 0, 8), QStringLiteral("..#####.."));
        QCOMPARE(canvas.pixel(2, 5), QColor(Qt::black));
        QCOMPARE(canvas.pixel(6, 5), QColor(Qt::black));
        QCOMPARE(canvas.pixel(7, 5), QColor(Qt::white));
        QCOMPARE(canvas.pixel(2, 6), QColor(Qt::white));
        QCOMPARE(canvas.pixel(4, 4), QColor(0, 128, 0));
    }

    void dottedLineHasGaps() {
        Drawing image(40, 10);
        image.canvas.pen.style = PaintCanvas::PenStyle::Dot;
        image.canvas.line(0, 4, 30, 4);
        const QString pixels = row(image, 4, 0, 29);
        QVERIFY(pixels.contains(u'#'));
        QVERIFY(pixels.contains(u'.'));
    }

    void wholeCircleWhenStartAndEndCoincide() {
        Drawing image(120, 120);
        image.canvas.arc(10, 10, 110, 110, 100, 60, 100, 60);
        // left, right, top and bottom of the circle are all drawn
        int black = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                black += image.canvas.pixel(x, y) == QColor(Qt::black);
        QVERIFY2(black > 250, qPrintable(QString::number(black)));
        QCOMPARE(image.canvas.pixel(60, 60), QColor(Qt::white));
    }

    void arcRunsAnticlockwiseOnScreen() {
        Drawing image(120, 120);
        // from the right (east) anticlockwise to the top (north): the
        // upper-right quarter only
        image.canvas.arc(10, 10, 110, 110, 110, 60, 60, 10);
        auto blackIn = [&](int x0, int y0, int x1, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    n += image.canvas.pixel(x, y) == QColor(Qt::black);
            return n;
        };
        QVERIFY(blackIn(62, 0, 120, 58) > 50);
        QCOMPARE(blackIn(0, 62, 58, 120), 0);
        QCOMPARE(blackIn(0, 0, 58, 58), 0);
    }
};

QTEST_GUILESS_MAIN(TestCanvas)
#include "test_canvas.moc"
