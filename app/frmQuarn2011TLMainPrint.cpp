#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011VLPrint.h"
#include "platform/runtime/Beep.h"
#include "platform/runtime/Waits.h"
#include "platform/browser/BrowserSettings.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QEventLoop>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace G = Quarn2011TLGlobals;

namespace {

constexpr char kMain[] = "Main";
constexpr char kPrintBackground[] = "Print_Background";
constexpr char kPageSetup[] = "PageSetup";
constexpr char kHeader[] = "header";
constexpr char kFooter[] = "footer";
// A print system that never answers must not hold the program for good.
constexpr qint32 kPrintTimeoutMs = 5 * 60 * 1000;

// One of the browser's settings as it was before a print: a value that was
// never stored goes back to never stored, which the browser reads otherwise
// than an empty one (no header, say, against its default header).
struct SavedSetting {
    SavedSetting(Quarn2011WebHelp& browser, const QString& key, const QString& name)
        : key(key), name(name), value(browser.BrowserGetSetting(key, name)),
          stored(platform::browserSettingStored(key, name))
    {
    }
    void restore(Quarn2011WebHelp& browser) const
    {
        if (stored) {
            browser.BrowserSetSetting(key, name, value);
        } else {
            platform::removeBrowserSetting(key, name);
        }
    }

    QString key;
    QString name;
    QString value;
    bool stored = false;
};

struct PrintOutcome {
    bool success = false;
    QString errorText;
};

// One print of the browser's page, waited for with the event loop running
// until the browser reports its end (or the browser goes).
PrintOutcome printOnce(Quarn2011WebHelp& browser)
{
    PrintOutcome outcome;
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&browser, &Quarn2011WebHelp::printFinished, &loop,
                     [&](bool success, const QString& errorText) {
                         if (!finished) {
                             finished = true;
                             outcome = {success, errorText};
                             loop.quit();
                         }
                     });
    QObject::connect(&browser, &QObject::destroyed, &loop, &QEventLoop::quit);
    browser.PrintPage();
    if (!finished) {
        QTimer::singleShot(kPrintTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!finished) {
        outcome.errorText = QStringLiteral("The print did not finish within 5 minutes.");
    } else if (!outcome.success && outcome.errorText.isEmpty()) {
        outcome.errorText = QStringLiteral("The page could not be printed.");
    }
    return outcome;
}

} // namespace

void frmQuarn2011TLMain::PrintCurrentPage(qint16 Index)
{
    Quarn2011WebHelp* browser = QZWeb.value(Index);
    if (browser == nullptr || G::Busy) {
        return;
    }
    const QPointer<frmQuarn2011TLMain> self(this);

    // 1, 2
    G::DialogOK = false;
    G::Busy = true;
    LoadHelpPage(QStringLiteral("TL2003Print"));

    // 3 to 5: placing the dialog loads it.
    {
        frmQuarn2011VLPrint dialog(this);
        dialog.setIcon(Icon());
        dialog.setLeft(PopupLeft(Index, QStringLiteral("Print")));
        dialog.setTop(PopupTop(Index));
        dialog.LoadFromSettings();
        m_QZRegister->AdjustFormPosition(dialog);
        dialog.exec();
    }
    if (!self) {
        return;
    }

    // 6 to 8
    if (G::DialogOK) {
        if (G::Settings.PrintMethod == QLatin1String("C")) {
            // The copy command refuses to start while a print runs.
            G::Busy = false;
            mnuEditCopy_Click();
        } else {
            PrintPageCopies(*browser);
        }
        if (!self) {
            return;
        }
    }

    // 9
    LoadHelpPage(QStringLiteral("TL2003Home"));
    G::Busy = false;
    if (std::exchange(m_PrintCloseRequested, false)) {
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

void frmQuarn2011TLMain::PrintPageCopies(Quarn2011WebHelp& Browser)
{
    const QPointer<frmQuarn2011TLMain> self(this);
    const QPointer<Quarn2011WebHelp> browser(&Browser);
    // The settings as they are now: the waits let other code run.
    const G::StartupSettings settings = G::Settings;
    QString errorText;
    {
        const SavedSetting header{Browser, QLatin1String(kPageSetup), QLatin1String(kHeader)};
        const SavedSetting footer{Browser, QLatin1String(kPageSetup), QLatin1String(kFooter)};
        const SavedSetting background{Browser, QLatin1String(kMain),
                                      QLatin1String(kPrintBackground)};
        // The page setup goes back after the last copy however the copies end.
        const auto restore = qScopeGuard([&] {
            if (browser) {
                header.restore(*browser);
                footer.restore(*browser);
                background.restore(*browser);
            }
            platform::Beep();
        });

        LoadHelpPage(QStringLiteral("TL2003Print2"));
        // With the browser's own header and footer the page setup stays as it
        // is; where it holds none, the browser prints its defaults.
        if (settings.PrintFileHeaders != QLatin1String("Y")) {
            Browser.BrowserSetHeader(QString());
            Browser.BrowserSetFooter(QString());
        } else if (settings.PrintFileHeadersType == QLatin1String("U")) {
            Browser.BrowserSetHeader(settings.PrintFileHeadersHeader);
            Browser.BrowserSetFooter(settings.PrintFileHeadersFooter);
        }
        Browser.BrowserSetSetting(QLatin1String(kMain), QLatin1String(kPrintBackground),
                                  settings.PrintFileBackground == QLatin1String("Y")
                                      ? QStringLiteral("yes")
                                      : QStringLiteral("no"));

        const qint32 copies = std::max(settings.PrintFileCopies, 1);
        for (qint32 copy = 1;; ++copy) {
            const PrintOutcome outcome = printOnce(Browser);
            if (!self || !browser) {
                return;
            }
            if (!outcome.success) {
                errorText = outcome.errorText;
                break;
            }
            if (copy >= copies) {
                break;
            }
            platform::waitMilliseconds(PrintCopyGapMs);
            if (!self || !browser) {
                return;
            }
        }
        platform::Beep();
    }
    if (!errorText.isEmpty()) {
        m_QZRegister->MessageError(errorText);
    }
}

bool frmQuarn2011TLMain::PrintHoldsUnload()
{
    if (!G::Busy) {
        return false;
    }
    m_PrintCloseRequested = true;
    return true;
}
