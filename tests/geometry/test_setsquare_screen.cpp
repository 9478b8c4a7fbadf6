// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen scaled by 2, what the window shows after the set square is
// turned or dragged - repainted only where it changed, around the angle
// answers' panel that stands in front of the board - is exactly the picture
// of the window drawn whole.

#include "tests/geometry/boardfixture.h"
#include "tests/support/app.h"

#include "geometry/geometryboardwindow.h"
#include "geometry/setsquare.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <functional>

using boardfixture::drawnWhole;
using boardfixture::onScreen;

namespace {

const QString On = QStringLiteral("&Geodreieck an");

// The first device pixel where two pictures differ, for the failure message.
QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first difference at device pixel %1, %2").arg(x).arg(y);
    return QString();
}

// Runs body on the angle quiz board with the set square switched on.
void onAngleBoard(const std::function<void()>& body) {
    QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog*) {
        // The screen holds the window once it is exposed and first painted,
        // which a busy machine may do a moment after showing it.
        QVERIFY(QTest::qWaitForWindowExposed(&support::windows().geometryBoard));
        QTRY_VERIFY(!onScreen().isNull());
        QVERIFY(support::windows().geometryBoard.angleAnswerPanel->isVisible());
        if (support::windows().geometryBoard.setSquareButton->text() == On)
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
        QVERIFY(support::windows().geometryBoard.setSquare);
        // The panel covers part of the set square, so what lies beneath it is
        // repainted as a region of several rectangles.
        QVERIFY(support::windows().geometryBoard.setSquare->geometry().intersects(
            support::windows().geometryBoard.angleAnswerPanel->geometry()));
        body();
    }));
}

} // namespace

class TestSetsquareScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        support::startProgram();
        QCOMPARE(support::mainWindow().devicePixelRatioF(), 2.0);
    }

    void turnShowsTheWholePicture_data() {
        // clang-format off
        QTest::addColumn<int>("angle");
        for (int angle : {0, 30, 45, 90, 133, 271, 360})
            QTest::addRow("%d degrees", angle) << angle;
        // clang-format on
    }

    void turnShowsTheWholePicture() {
        SKIP_ON_WAYLAND(WAYLAND_SCREEN_PIXELS);
        QFETCH(int, angle);
        onAngleBoard([&] {
            support::windows().geometryBoard.setSquareAngleSpinBox->setValue(angle);
            support::windows().geometryBoard.setSquare->repaint();
            // Repaints still queued (the spin edit's, the board's) reach the
            // screen through the event loop; on a busy machine that takes a
            // moment, so wait for the picture to settle.
            QTRY_VERIFY2(onScreen() == drawnWhole(),
                         qPrintable(firstDifference(onScreen(), drawnWhole())));
        });
    }

    void dragShowsTheWholePicture() {
        SKIP_ON_WAYLAND(WAYLAND_SCREEN_PIXELS);
        onAngleBoard([&] {
            support::windows().geometryBoard.setSquareAngleSpinBox->setValue(45);
            const QPoint grab(10, 10);
            QWindow* window = support::windows().geometryBoard.windowHandle();
            QPoint at = support::windows().geometryBoard.setSquareHandle->pos() + grab;
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            for (const QPoint step : {QPoint(40, 30), QPoint(60, -20), QPoint(-15, 45)}) {
                const QRect before = support::windows().geometryBoard.setSquare->geometry() |
                                     support::windows().geometryBoard.setSquareHandle->geometry();
                at += step;
                QTest::mouseMove(window, at);
                support::windows().geometryBoard.repaint(
                    before | support::windows().geometryBoard.setSquare->geometry() |
                    support::windows().geometryBoard.setSquareHandle->geometry());
                QTRY_VERIFY2(onScreen() == drawnWhole(),
                             qPrintable(firstDifference(onScreen(), drawnWhole())));
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        });
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSetsquareScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_setsquare_screen.moc"
