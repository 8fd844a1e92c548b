#pragma once

#include <QWidget>

// The library's private property-list control: it keeps name and value pairs
// and shows them in a modal list. The web-help control holds one instance,
// QZProperty, which is never visible at run time; only its members are used.
class Quarn2011Properties : public QWidget {
    Q_OBJECT

public:
    explicit Quarn2011Properties(QWidget* parent = nullptr);
};
