/*
 * Turns a button's "kind" property into an enum value and gives the button the style's matching
 * standard icon. TForm::finishLayout() calls applyKind() once, while a click asks kind() again,
 * which reads the property afresh.
 */
#include "toolkit/tbitbtn.h"

#include <QStyle>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

TBitBtn::Kind TBitBtn::kind() const {
    const QString name = property("kind").toString();
    if (name == QLatin1String("OK"))
        return Kind::OK;
    if (name == QLatin1String("Cancel"))
        return Kind::Cancel;
    if (name == QLatin1String("Close"))
        return Kind::Close;
    if (name == QLatin1String("Abort"))
        return Kind::Abort;
    // An unset property gives an empty string and "ok" differs in case, so both end here.
    return Kind::Custom;
}

void TBitBtn::applyKind() {
    QStyle::StandardPixmap glyph;
    switch (kind()) {
    case Kind::OK:
        glyph = QStyle::SP_DialogOkButton;
        break;
    case Kind::Cancel:
        glyph = QStyle::SP_DialogCancelButton;
        break;
    case Kind::Close:
        glyph = QStyle::SP_DialogCloseButton;
        break;
    case Kind::Abort:
        glyph = QStyle::SP_BrowserStop;
        break;
    default:
        // Returning early leaves the button's present icon untouched.
        return;
    }
    setIcon(style()->standardIcon(glyph, nullptr, this));
}
