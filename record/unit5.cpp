#include "record/unit5.h"

TForm5::TForm5(QWidget* parent) : TForm(parent) {
    setupUi(this);
    finishLayout();
}

void TForm5::AddLine(const QString& line) {
    Memo1->appendPlainText(line);
}
