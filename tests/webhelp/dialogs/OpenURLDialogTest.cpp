/*
 * Checks the address dialog's two ways of filling its box, typing and browsing, and what it
 * returns on OK and on Cancel. The file dialog is replaced by a handler on the host that answers
 * from the case table, and the request it received is inspected afterwards. Values that depend on
 * the open form are copied out in the second callback, before the form closes.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/browsing/frmQuarn2011WebHelpOpenURL.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using quarntest::DialogTestHost;

class OpenURLDialogTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

TEST_F(OpenURLDialogTest, OKReturnsTheAddressAsTyped)
{
    // Neither an empty address nor one with outer spaces is refused or trimmed.
    static const char* const typed[] = {"", "  http://example.test/a page.htm  ",
                                        "file:///tmp/x.htm"};
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        frmQuarn2011WebHelpOpenURL form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpOpenURL& f) { f.txtURL->setText(QString::fromUtf8(text)); },
            [](frmQuarn2011WebHelpOpenURL& f) {
                // With the focus in the address box, Return has to accept the dialog just as OK
                // would.
                f.txtURL->setFocus();
                DialogTestHost::pressKey(&f, Qt::Key_Return);
            });
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnURL, QString::fromUtf8(text));
    }
}

TEST_F(OpenURLDialogTest, BrowseReplacesTheAddressWithAPickedFileAndKeepsItWhenCancelled)
{
    static const struct {
        const char* label;
        const char* typed;
        // No value means the file dialog was cancelled, while "" is an answer without a name. Both
        // must leave the typed address as it was.
        std::optional<const char*> picked;
        // The file dialog's name box and start folder ("" for any).
        const char* name;
        const char* directory;
        const char* after;
    } cases[] = {
        {"cancelled", "http://example.test/", std::nullopt, "", "", "http://example.test/"},
        {"a file picked", "/srv/help/old.htm", "/srv/help/new page.htm", "old.htm", "/srv/help/",
         "/srv/help/new page.htm"},
        // The file dialog starts in the run folder while there is no address.
        {"picked from the run folder", "", "/opt/run/index.htm", "", "/opt/run",
         "/opt/run/index.htm"},
        {"an empty answer", "typed", "", "typed", "", "typed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The host outlives each case, so requests from the previous one are dropped to keep the
        // count below at one.
        host.dialogs.fileDialogs.clear();
        host.dialogs.onFileDialog =
            [&c](const platform::FileDialogRequest&) -> std::optional<QString> {
            if (!c.picked) {
                return std::nullopt;
            }
            return QString::fromUtf8(*c.picked);
        };
        frmQuarn2011WebHelpOpenURL form;
        form.DirectoryRun = QStringLiteral("/opt/run");
        QString afterBrowse;
        bool addressFocused = false;
        host.show(
            form,
            [&](frmQuarn2011WebHelpOpenURL& f) { f.txtURL->setText(QString::fromUtf8(c.typed)); },
            [&](frmQuarn2011WebHelpOpenURL& f) {
                f.cmdURL->click();
                // Taken before Cancel, to show that the picked file reaches the box at once and
                // not on closing.
                afterBrowse = f.txtURL->text();
                addressFocused = f.focusWidget() == f.txtURL;
                f.cmdCancel->click();
            });
        EXPECT_EQ(afterBrowse, QString::fromUtf8(c.after));
        EXPECT_TRUE(addressFocused);
        // Cancel decides the result even when a file was picked.
        EXPECT_FALSE(form.ReturnValue);
        ASSERT_EQ(host.dialogs.fileDialogs.size(), 1);
        const platform::FileDialogRequest& asked = host.dialogs.fileDialogs.first();
        EXPECT_EQ(asked.mode, platform::FileDialogRequest::Open);
        // A typed path is split for the request: "/srv/help/old.htm" gives the name "old.htm" and
        // the folder "/srv/help/". A web address ending in a slash gives an empty name.
        EXPECT_EQ(asked.fileName, QString::fromUtf8(c.name));
        EXPECT_TRUE(asked.filter.startsWith(QStringLiteral("All Files|")))
            << asked.filter.toStdString();
        EXPECT_EQ(asked.filterIndex, 1);
        EXPECT_EQ(asked.title, QString());
        EXPECT_EQ(asked.defaultExt, QString());
        // The folder is compared just where the case names one, so the web address and the bare
        // word "typed" leave it open.
        if (*c.directory != '\0') {
            EXPECT_EQ(asked.directory, QString::fromUtf8(c.directory));
        }
    }
}

} // namespace
