// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/tzahl.h"

#include "runtime/numbertext.h"

TZahl::TZahl(QWidget* parent) : TImage(parent) {
    // The number is written in the same family as every text of the window.
    QFont tileFont = font();
    tileFont.setFamily(QStringLiteral("Sans"));
    setFont(tileFont);
    setAccessibleDescription(
        QStringLiteral("Zahlenkärtchen; mit der linken Maustaste in die Klammern ziehen"));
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
    if (button == Qt::LeftButton) {
        Imove = true;
        Mausclpos = QPoint(x, y);
        // The card in the pupil's hand lies above the others.
        raise();
        setCursor(Qt::ClosedHandCursor);
    }
    TImage::MouseDown(button, x, y);
}

void TZahl::MouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!Imove)
        return;
    move(pos() + QPoint(x, y) - Mausclpos);
    TImage::MouseMove(buttons, x, y);
}

void TZahl::MouseUp(Qt::MouseButton button, int x, int y) {
    Imove = false;
    setCursor(Qt::OpenHandCursor);
    TImage::MouseUp(button, x, y);
}
