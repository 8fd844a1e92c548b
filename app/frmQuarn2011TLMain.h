#pragma once

#include <QMainWindow>

class Quarn2011WebHelp;

// The program's main window: one web-help control as its browser, filling the
// window, with its toolbar and address row.
class frmQuarn2011TLMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmQuarn2011TLMain(QWidget* parent = nullptr);
    ~frmQuarn2011TLMain() override;

private:
    Quarn2011WebHelp* QZWeb = nullptr;
};
