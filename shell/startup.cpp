// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "shell/fonts.h"
#include "shell/mainwindow.h"
#include "toolkit/placement.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

void registerAppIcon(QApplication& app) {
    Q_INIT_RESOURCE(zifferion);
    app.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
}

void loadGermanQtTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

AfterFirstFrame::AfterFirstFrame(QWidget* window, std::function<void()> work)
    : QObject(window), m_window(window), m_work(std::move(work)) {
    qApp->installEventFilter(this);
    QTimer::singleShot(1000, this, &AfterFirstFrame::run);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // Posted from the paint, the work runs once the frame is on screen.
        if (watched == m_window)
            QTimer::singleShot(0, this, &AfterFirstFrame::run);
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        run();
        break;
    default:
        break;
    }
    return false;
}

void AfterFirstFrame::run() {
    if (m_done)
        return;
    m_done = true;
    qApp->removeEventFilter(this);
    m_work();
    deleteLater();
}

std::unique_ptr<MainWindow> startProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("zifferion"));
    // The desktop finds name and icon through the desktop entry. A display
    // name would make Qt add " — Zifferion" to every title bar, and a title
    // bar shows exactly the window's caption.
    QApplication::setDesktopFileName(QStringLiteral("de.zifferion.Zifferion"));
    // The menu lives in the window, as in every drill's screenshots; asking
    // the desktop for a global menu bar would only slow start-up down.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    registerAppIcon(app);
    loadGermanQtTexts(app);
    resolveLayoutFonts();
    auto window = std::make_unique<MainWindow>();
    placement::place(window.get());
    window->show();
    // The main window shows nothing but its menu, so its first frame needs
    // none of the other twelve windows: they are built right after it.
    new AfterFirstFrame(window.get(), [main = window.get()] { main->windows(); });
    return window;
}
