/*
 * Gives the shared about form this library's name, texts, logo and window icon.
 */
#include "register/frmQuarn2011RegisterAbout.h"

#include "register/Qorn2011RegisterResources.h"

frmQuarn2011RegisterAbout::frmQuarn2011RegisterAbout()
    : common::AboutForm(
          QStringLiteral("frmQuarn2011RegisterAbout"), Logo(),
          QStringLiteral("The register control: settings with a backup file, text and CSV "
                         "files, FTP transfers, paths and files, message boxes and form "
                         "layout for the programs that host it."),
          QStringLiteral("This software is provided as it is, without warranty of any kind. "
                         "Its authors are not liable for any damage that comes from its use."))
{
    setWindowIcon(QIcon(QString::fromLatin1(Qorn2011RegisterResources::AboutIcon)));
}

QPixmap frmQuarn2011RegisterAbout::Logo()
{
    // A QPixmap needs a running QGuiApplication, so the logo is drawn at the first call and not at
    // program start; later calls hand out the same picture.
    static const QPixmap logo = common::AboutLogo(QStringLiteral("QR"), QColor(0x2E, 0x5E, 0xAA));
    return logo;
}
