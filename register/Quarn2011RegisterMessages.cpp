// Message boxes, file dialogs and the about box of the register control.
#include "register/Quarn2011Register.h"

#include "register/frmQuarn2011RegisterAbout.h"

void Quarn2011Register::ShowQuarnAboutBox(const QString& Program, qint32 AppMajor,
                                          qint32 AppMinor, qint32 AppRevision,
                                          const QString& CreationDate, const QString& Description,
                                          const QString& Disclaimer, qint32 Top, qint32 Left)
{
    frmQuarn2011RegisterAbout form;
    common::ShowQuarnAboutBox(common::Variant::Register, form,
                              qobject_cast<platform::Form*>(window()),
                              {Program, AppMajor, AppMinor, AppRevision, CreationDate, Description,
                               Disclaimer, Top, Left});
}
