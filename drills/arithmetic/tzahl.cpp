// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/tzahl.h"

#include "runtime/handler.h"
#include "runtime/numbertext.h"

TZahl::TZahl(QWidget* parent) : TImage(parent) {
    // The number is written in the same family as every text of the window.
    QFont tileFont = font();
    tileFont.setFamily(QStringLiteral("Sans"));
    setFont(tileFont);
    setAccessibleDescription(
        QStringLiteral("Zahlenkärtchen; mit der linken Maustaste in die Klammern ziehen"));
    // The tile drags itself; its handlers run like every window's, and come
    // before anything else connected to the tile.
    connect(this, &TImage::mouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        runHandler(window(), [&] { MouseDown(button, x, y); });
    });
    connect(this, &TImage::mouseMove, this, [this](Qt::MouseButtons, int x, int y) {
        runHandler(window(), [&] { MouseMove(x, y); });
    });
    connect(this, &TImage::mouseUp, this,
            [this](Qt::MouseButton, int, int) { runHandler(window(), [&] { MouseUp(); }); });
}

void TZahl::Bilden(std::int32_t value, std::uint16_t Nr, bool Neu) {
    Wert = value;
    move(homePosition(Nr));
    if (Neu) {
        resize(TileWidth, TileHeight);
        // An open hand tells the pupil the card can be picked up.
        setCursor(Qt::OpenHandCursor);
        setEnabled(true);
        show();
    }
    TCanvas& canvas = Canvas();
    canvas.Pen = TCanvas::PenSettings{};
    canvas.Brush = TCanvas::BrushSettings{};
    // The white card with its frame also wipes the previous number.
    canvas.Rectangle(0, 0, TileWidth, TileHeight);
    canvas.Font.Size = 18;
    canvas.TextOut(8, 10, IntToStr(Wert));
    setAccessibleName(QStringLiteral("Zahl %1").arg(Wert));
}

void TZahl::MouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton)
        return;
    Imove = true;
    Mausclpos = QPoint(x, y);
    // The card in the pupil's hand lies above the others.
    raise();
    setCursor(Qt::ClosedHandCursor);
}

void TZahl::MouseMove(int x, int y) {
    if (Imove)
        move(pos() + QPoint(x, y) - Mausclpos);
}

void TZahl::MouseUp() {
    Imove = false;
    setCursor(Qt::OpenHandCursor);
}
