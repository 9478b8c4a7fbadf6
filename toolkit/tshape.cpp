#include "toolkit/tshape.h"

TShape::TShape(QWidget* parent) : QWidget(parent) {}
