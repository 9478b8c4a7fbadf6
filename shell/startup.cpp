// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startup.h"

#include "drills/arithmetic/bracketwindow.h"
#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/signedarithmeticwindow.h"
#include "drills/fractions/comparefractionswindow.h"
#include "drills/fractions/reduceextendwindow.h"
#include "drills/measurement/areawindow.h"
#include "drills/measurement/unitconversionwindow.h"
#include "drills/written/writtensheetwindow.h"
#include "geometry/geometryboardwindow.h"
#include "record/difficultydialog.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "record/session.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "toolkit/placement.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

void RegisterAppIcon(QApplication& app) {
    Q_INIT_RESOURCE(zifferion);
    app.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
}

void LoadGermanQtTexts(QApplication& app) {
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

void StartProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("zifferion"));
    // The desktop finds name and icon through the desktop entry. A display
    // name would make Qt add " — Zifferion" to every title bar, and a title
    // bar shows exactly the window's caption.
    QApplication::setDesktopFileName(QStringLiteral("de.zifferion.Zifferion"));
    // The menu lives in the window, as in every drill's screenshots; asking
    // the desktop for a global menu bar would only slow start-up down.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    RegisterAppIcon(app);
    LoadGermanQtTexts(app);
    if (!Form1)
        Form1 = new MainWindow;
    placement::place(Form1);
    Form1->show();
    // The main window shows nothing but its menu, so its first frame needs
    // none of the other twelve windows: they are built right after it.
    if (!Form13)
        new AfterFirstFrame(Form1, CreateRemainingForms);
}

void CreateForms() {
    if (!Form1)
        Form1 = new MainWindow;
    CreateRemainingForms();
}

void CreateRemainingForms() {
    // Each window's creation handler may rely on those before it, so they
    // come in their fixed order, and only once.
    static bool creating = false;
    if (creating || Form13)
        return;
    creating = true;
    // The learner record comes first: every window after the main one shows
    // it, changes it or counts in it.
    LearnerSession = new Session;
    Form2 = new DifficultyDialog(*LearnerSession);
    Form3 = new SignedArithmeticWindow(*LearnerSession);
    Form4 = new ScoreTableWindow(*LearnerSession);
    Form5 = new ErrorListWindow(*LearnerSession);
    Form6 = new CleverAdditionWindow(*LearnerSession);
    Form7 = new AreaWindow(*LearnerSession);
    Form8 = new UnitConversionWindow(*LearnerSession);
    Form9 = new BracketWindow(*LearnerSession);
    Form10 = new GeometryBoardWindow;
    Form11 = new ReduceExtendWindow(*LearnerSession);
    Form12 = new CompareFractionsWindow;
    Form13 = new WrittenSheetWindow;
    creating = false;
}

template <class T> static void destroy(T*& form) {
    delete form;
    form = nullptr;
}

void DestroyForms() {
    destroy(Form13);
    destroy(Form12);
    destroy(Form11);
    destroy(Form10);
    destroy(Form9);
    destroy(Form8);
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    // Every window but the main one shows the record, so it outlives them.
    destroy(LearnerSession);
    destroy(Form1);
}
