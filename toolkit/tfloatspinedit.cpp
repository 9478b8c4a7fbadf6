#include "toolkit/tfloatspinedit.h"

TFloatSpinEdit::TFloatSpinEdit(QWidget* parent) : QDoubleSpinBox(parent) {}
