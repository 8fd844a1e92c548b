// Form metrics and layout members of the register control.
#include "register/Quarn2011Register.h"

#include "common/FormMetrics.h"

qint32 Quarn2011Register::CaptionHeight()
{
    // The common:: qualifier matters here and in the other wrappers of this group: inside the
    // class, an unqualified CaptionHeight() would find this member again and recurse without end.
    return common::CaptionHeight();
}

qint32 Quarn2011Register::DialogWidth()
{
    return common::DialogWidth();
}

qint32 Quarn2011Register::SizableWidth()
{
    return common::SizableWidth();
}

qint32 Quarn2011Register::MenuHeight()
{
    return common::MenuHeight();
}

qint32 Quarn2011Register::FormMarginX()
{
    return common::FormMarginX();
}

qint32 Quarn2011Register::FormMarginY()
{
    return common::FormMarginY();
}

qint32 Quarn2011Register::ScreenLeft()
{
    return common::ScreenLeft();
}

qint32 Quarn2011Register::ScreenTop()
{
    return common::ScreenTop();
}

qint32 Quarn2011Register::ScreenWidth()
{
    return common::ScreenWidth();
}

qint32 Quarn2011Register::ScreenHeight()
{
    return common::ScreenHeight();
}

// Takes the form by non-const reference, so a caller must already have a platform::Form to pass;
// this member cannot be called with none.
void Quarn2011Register::AdjustFormPosition(platform::Form& FormToAdjust)
{
    common::AdjustFormPosition(FormToAdjust);
}

// AlignRight is handed on unchanged, and this member stores neither widget pointer.
void Quarn2011Register::AlignLabel(QWidget* LabelToAlign, QWidget* AnchorControl, bool AlignRight)
{
    common::AlignLabel(LabelToAlign, AnchorControl, AlignRight);
}

void Quarn2011Register::SetupFormQuarnSize(QWidget* ControlRight, QWidget* ControlBottom)
{
    common::SetupFormQuarnSize(ControlRight, ControlBottom);
}
