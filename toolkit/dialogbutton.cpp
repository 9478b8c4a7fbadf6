// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/dialogbutton.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The glyphs of the standard kinds are drawn here rather than looked up in
// the desktop's icon theme: they look the same on every desktop, and the
// theme lookup would cost a noticeable part of start-up.
QPixmap drawGlyph(DialogButton::Kind kind, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setWidthF(2.4);
    switch (kind) {
    case DialogButton::Kind::OK: {
        pen.setColor(QColor(0, 128, 0));
        p.setPen(pen);
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        p.drawPath(tick);
        break;
    }
    case DialogButton::Kind::Cancel:
        pen.setColor(QColor(200, 30, 30));
        p.setPen(pen);
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case DialogButton::Kind::Close:
        pen.setColor(QColor(60, 60, 60));
        pen.setWidthF(1.8);
        p.setPen(pen);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case DialogButton::Kind::Abort:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        pen.setColor(Qt::white);
        pen.setWidthF(2.0);
        p.setPen(pen);
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    case DialogButton::Kind::Custom:
        break;
    }
    return pixmap;
}

QHash<DialogButton::Kind, QIcon>* sharedGlyphs = nullptr;

} // namespace

DialogButton::DialogButton(QWidget* parent) : QPushButton(parent) {}

DialogButton::Kind DialogButton::kind() const {
    const QString name = property("kind").toString();
    if (name == QLatin1String("OK"))
        return Kind::OK;
    if (name == QLatin1String("Cancel"))
        return Kind::Cancel;
    if (name == QLatin1String("Close"))
        return Kind::Close;
    if (name == QLatin1String("Abort"))
        return Kind::Abort;
    return Kind::Custom;
}

void DialogButton::applyKind() {
    const Kind own = kind();
    if (own == Kind::Custom)
        return;
    // A dozen buttons of four kinds: each kind's glyph is drawn once and
    // shared, so start-up does not draw the same antialiased strokes again for
    // every window. The pixmaps go with the application object.
    if (!sharedGlyphs) {
        sharedGlyphs = new QHash<Kind, QIcon>;
        qAddPostRoutine([] {
            delete sharedGlyphs;
            sharedGlyphs = nullptr;
        });
    }
    auto found = sharedGlyphs->find(own);
    if (found == sharedGlyphs->end()) {
        QIcon glyph;
        for (int size : {16, 32, 48})
            glyph.addPixmap(drawGlyph(own, size));
        found = sharedGlyphs->insert(own, glyph);
    }
    setIcon(*found);
}
