// SPDX-License-Identifier: GPL-3.0-or-later
// On a dark desktop every text a window shows on its background reads well:
// where a layout keeps a light background of its own, its texts stay dark.
// Each visible label's text colour is measured against the background it
// stands on, as the window draws it, at the contrast normal text needs
// (4.5 : 1, relative luminance as the web's accessibility guidelines define it).

#include "tests/support/app.h"

#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {

// The colours of a dark desktop style, as GNOME's dark theme hands them to Qt.
QPalette darkPalette() {
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(145, 145, 144));
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(145, 145, 144));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(145, 145, 144));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(145, 145, 144));
    return palette;
}

double luminance(const QColor& colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background a text stands on: the colour most of its rectangle shows.
QColor background(const QImage& window, const QRect& rect) {
    QHash<QRgb, int> counts;
    const QRect inside = rect & window.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[window.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most);
}

// Every visible text of the window that it draws straight on its own
// background: labels and the captions of radio buttons and check boxes.
void verifyTextsRead(QDialog* dialog) {
    // Pixels of the window in logical coordinates.
    const QImage shot =
        dialog->grab().toImage().scaled(dialog->size()).convertToFormat(QImage::Format_RGB32);
    int checked = 0;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget))
            text = static_cast<QAbstractButton*>(widget)->text();
        else
            continue;
        if (!widget->isVisible() || text.trimmed().isEmpty())
            continue;
        const QColor ink = widget->palette().color(widget->foregroundRole());
        const QRect rect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        const QColor paper = background(shot, rect);
        const double ratio = contrast(ink, paper);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1 \"%2\": %3 on %4, %5 : 1")
                                .arg(widget->objectName(), text, ink.name(), paper.name())
                                .arg(ratio, 0, 'f', 2)));
        ++checked;
    }
    QVERIFY(checked > 0);
}

} // namespace

class TestDarkDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setPalette(darkPalette());
        support::startProgram();
    }

    void textsRead_data() {
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("newTask");
        // clang-format off
        QTest::newRow("Schwierigkeitsgrad") << &Ui::MainWindow::actionDifficulty << "";
        QTest::newRow("Addieren") << &Ui::MainWindow::actionAddition << "newTaskButton";
        QTest::newRow("Geschicktes Rechnen") << &Ui::MainWindow::actionCleverAddition << "";
        QTest::newRow("Flächenberechnungen") << &Ui::MainWindow::actionStaircaseArea << "newTaskButton";
        QTest::newRow("Flächenumrechnungen") << &Ui::MainWindow::actionAreaConversion << "newTaskButton";
        QTest::newRow("Mit Klammern rechnen") << &Ui::MainWindow::actionBrackets << "newTaskButton";
        QTest::newRow("Achsenspiegelung") << &Ui::MainWindow::actionAxisReflection << "";
        QTest::newRow("Winkelarten") << &Ui::MainWindow::actionAngleTypes << "";
        QTest::newRow("Geraden zeichnen") << &Ui::MainWindow::actionLineDrawing << "";
        QTest::newRow("Kürzen") << &Ui::MainWindow::actionReduce << "";
        QTest::newRow("Erweitern") << &Ui::MainWindow::actionExtend << "";
        QTest::newRow("Vergleichen") << &Ui::MainWindow::actionCompare << "";
        QTest::newRow("Division") << &Ui::MainWindow::actionDecimalDivision << "newTaskButton";
        QTest::newRow("Subtrahieren") << &Ui::MainWindow::actionMultipleSubtraction << "newTaskButton";
        // clang-format on
    }
    void textsRead() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QString, newTask);
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            // The texts of a task are on show once one is set.
            if (auto* button = dialog->findChild<QAbstractButton*>(newTask);
                button && button->isVisible())
                QVERIFY(support::click(button));
            verifyTextsRead(dialog);
        }));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestDarkDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_darkdesktop.moc"
