#pragma once

#include <QWidget>

// The web-help control: an embedded browser under a configurable toolbar and
// address bar, with help pages, an HTML editor and page generators.
class Quarn2011WebHelp : public QWidget {
    Q_OBJECT

public:
    explicit Quarn2011WebHelp(QWidget* parent = nullptr);
};
