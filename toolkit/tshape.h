/*
 * Declares a widget class whose parent, if given, owns it.
 */
#pragma once

#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
  public:
    explicit TShape(QWidget* parent = nullptr);
};
