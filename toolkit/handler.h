// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/conversion.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <new>

// Shows a failed handler's message in a German message box parented to the
// window in which it happened.
void reportHandlerError(QWidget* window, const QString& message) noexcept;

// Every event handler body runs inside this. Qt's GUI libraries are built
// without exception support, so nothing may unwind through a Qt frame: the
// handler stops at the failing step, the steps already done stay done, the
// pupil reads what went wrong and the program goes on.
template <class Body> void runHandler(QWidget* window, Body&& body) noexcept {
    try {
        body();
    } catch (const ConversionError& e) {
        reportHandlerError(window, e.message());
    } catch (const std::bad_alloc&) {
        reportHandlerError(window, QStringLiteral("Nicht genügend Arbeitsspeicher."));
    } catch (const std::exception& e) {
        reportHandlerError(window, QString::fromUtf8(e.what()));
    } catch (...) {
        reportHandlerError(window, QStringLiteral("Unbekannter Fehler."));
    }
}

// Connects a control's signal - a mouse press, move or release, a changed
// value - to a handler body that takes the signal's arguments and runs inside
// runHandler, reported in the window that holds the receiver. The receiver
// also ends the connection when it goes.
template <class Sender, class Signal, class Body>
void onSignal(Sender* sender, Signal signal, QWidget* receiver, Body body) {
    QObject::connect(sender, signal, receiver, [receiver, body](auto... args) {
        runHandler(receiver->window(), [&] { body(args...); });
    });
}
