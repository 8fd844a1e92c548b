#pragma once

#include <QWidget>

// The register control: a small control that a host places on a form and
// whose members are the base utility library (settings, text files, FTP,
// paths and files, message boxes, form layout).
class Quarn2011Register : public QWidget {
    Q_OBJECT

public:
    explicit Quarn2011Register(QWidget* parent = nullptr);
};
