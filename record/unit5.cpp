#include "record/unit5.h"

TForm5::TForm5(QWidget* parent) : TForm(parent) {
    setupUi(this);
    // Tab leaves the list for "&Schließen", as in any dialog; a line has no use
    // for tab characters.
    Memo1->setTabChangesFocus(true);
    finishLayout();
}

void TForm5::AddLine(const QString& line) {
    Memo1->appendPlainText(line);
}
