#pragma once

#include <QMainWindow>

// The program's main window.
class frmQuarn2011TLMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmQuarn2011TLMain(QWidget* parent = nullptr);
};
