// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/handler.h"

#include <QMessageBox>
#include <QWidget>

// Holds runHandler's catch clause at a modal error box until the pupil closes it.
void reportHandlerError(QWidget* window, const QString& message) noexcept {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), message, QMessageBox::Ok,
                    window);
    box.setObjectName(QStringLiteral("conversionErrorBox"));
    // Spins a nested event loop, so timers and repaints still run meanwhile.
    box.exec();
}
