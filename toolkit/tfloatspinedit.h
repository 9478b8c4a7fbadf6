#pragma once

#include <QDoubleSpinBox>

class TFloatSpinEdit : public QDoubleSpinBox {
    Q_OBJECT
  public:
    explicit TFloatSpinEdit(QWidget* parent = nullptr);
};
