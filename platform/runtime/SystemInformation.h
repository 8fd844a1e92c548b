#pragma once

#include <QObject>

namespace platform {

// The platform's system-information control, an invisible control that a
// user control holds: it reports the screen's work area (the primary screen
// without the desktop's panels) in twips, read from the screen at each call.
class SystemInformation : public QObject {
    Q_OBJECT

public:
    explicit SystemInformation(QObject* parent = nullptr) : QObject(parent) {}

    float WorkAreaLeft() const;
    float WorkAreaTop() const;
    float WorkAreaWidth() const;
    float WorkAreaHeight() const;
};

} // namespace platform
