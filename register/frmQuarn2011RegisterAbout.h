#pragma once

#include "common/AboutForm.h"

// The register library's about box, with its logo and designed texts.
class frmQuarn2011RegisterAbout : public common::AboutForm {
    Q_OBJECT

public:
    frmQuarn2011RegisterAbout();

    // The library's logo beside the title.
    static QPixmap Logo();
};
