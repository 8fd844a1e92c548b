#pragma once

#include "common/AboutForm.h"

// The web-help library's about box, with its logo and designed texts.
class frmQuarn2011BaseAbout : public common::AboutForm {
    Q_OBJECT

public:
    frmQuarn2011BaseAbout();

    // The library's logo beside the title.
    static QPixmap Logo();
};
