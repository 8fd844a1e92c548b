#include "app/frmQuarn2011TLMain.h"
#include "platform/Application.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    platform::prepareApplication(platform::ApplicationKind::Program);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarn2011VL"));

    frmQuarn2011TLMain window;
    window.show();
    if (platform::quitAfterStart()) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
