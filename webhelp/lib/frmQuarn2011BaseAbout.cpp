/*
 * Supplies the shared about form with this control's name, logo, description and warranty text.
 */
#include "webhelp/lib/frmQuarn2011BaseAbout.h"

frmQuarn2011BaseAbout::frmQuarn2011BaseAbout()
    : common::AboutForm(
          QStringLiteral("frmQuarn2011BaseAbout"), Logo(),
          QStringLiteral("The web-help control: a browser with a toolbar, help pages with an "
                         "index and a search, an HTML editor and page generators for the "
                         "programs that host it."),
          QStringLiteral("The web-help control comes as it stands, with no warranty of any "
                         "kind; whoever uses it does so at their own risk."))
{
}

QPixmap frmQuarn2011BaseAbout::Logo()
{
    // Made on the first call and then reused; a QPixmap needs the GUI application to exist, so it
    // cannot be a namespace-level constant.
    static const QPixmap logo = common::AboutLogo(QStringLiteral("QW"), QColor(0x2E, 0x8B, 0x57));
    return logo;
}
