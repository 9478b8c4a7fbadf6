// SPDX-License-Identifier: GPL-3.0-or-later
// At a screen scale of 2 every window keeps its layout in logical pixels and
// the drawing surfaces stay crisp: drawn at the device pixel ratio, never
// scaled up and blurred.

#include "tests/support/app.h"

#include "drills/measurement/areawindow.h"
#include "geometry/geometryboardwindow.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QSet>
#include <QTest>

namespace {

// The distinct colours of a picture: a blurred, scaled-up drawing has many
// in-between shades, a crisp one only its pens' and brushes' colours.
QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return colours;
}

} // namespace

class TestHidpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        support::startProgram();
        QCOMPARE(support::mainWindow().devicePixelRatioF(), 2.0);
    }

    void paperIsCrispAndKeepsItsPlace() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [](QDialog*) {
            QCOMPARE(support::windows().area.paperImage->geometry(), QRect(26, 20, 699, 491));
            const QPixmap shot = support::windows().area.paperImage->grab();
            QCOMPARE(shot.devicePixelRatio(), 2.0);
            const QImage image = shot.toImage();
            QCOMPARE(image.size(), QSize(1398, 982));
            // The vertical paper line at x = 20 covers both device columns.
            QCOMPARE(QColor(image.pixel(39, 300)), QColor(Qt::white));
            QCOMPARE(QColor(image.pixel(40, 300)), QColor(Qt::black));
            QCOMPARE(QColor(image.pixel(41, 300)), QColor(Qt::black));
            QCOMPARE(QColor(image.pixel(42, 300)), QColor(Qt::white));
            QVERIFY2(coloursOf(image).size() <= 3,
                     qPrintable(QString::number(coloursOf(image).size())));
        }));
    }

    void boardIsCrisp() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCuboidDrawing, [](QDialog*) {
            QCOMPARE(support::windows().geometryBoard.boardSurface->size(), QSize(832, 555));
            const QImage image = support::windows().geometryBoard.boardSurface->grab().toImage();
            QCOMPARE(image.size(), QSize(1664, 1110));
            // Grid lines and text only: black and white, no blur. The start
            // point's letters are drawn without antialiasing too.
            QVERIFY2(coloursOf(image).size() <= 2,
                     qPrintable(QString::number(coloursOf(image).size())));
        }));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHidpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
