/*
 * Drives the link, e-mail and image dialogs and checks the HTML they return, the histories they
 * offer and how their forms are laid out. A test fills the boxes in a first callback, plays the
 * user in a second one and, after OK, reads the result from the form's Return fields. History
 * entries are added to a form before it is shown; its list sorts them by name, and a chosen row
 * fills the boxes from the entry it belongs to. The helpers in the middle present the three
 * dialogs through one common view, so that the keyboard and mouse rules are tested once for all of
 * them.
 */
#include "platform/runtime/Runtime.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/dialogs/ListClicks.h"
#include "webhelp/dialogs/DialogProtocol.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpEMail.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpImage.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLink.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using platform::Control;
using quarntest::DialogTestHost;
namespace Helper = Quarn2011WebHelpHelperSubs;

// A row is one string with its columns parted by tabs, so expected values spell out empty columns
// too: "n01\tu01.html\t\t" has a name and a URL but no title and no target.
QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        rows.append(list->item(row)->text());
    }
    return rows;
}

// The editor's steps for a dialog with a history: the frame shown, the
// list's columns laid out, the form as tall as the frame needs.
void showHistory(DialogProtocol& form, QGroupBox* fraPrevious, QListWidget* lisPrevious,
                 qint32 columns)
{
    // The frame is hidden when the form has been loaded, so a history shows only after this step.
    fraPrevious->setVisible(true);
    // One place more than there are columns: 4 columns take 5 zeros.
    QList<qint32> widths(columns + 1, 0);
    Helper::ListBoxTabPositionsSet(lisPrevious, columns, widths, true, 2);
    form.FitHeightTo(fraPrevious);
}

// The height rule of the dialogs: the form ends below `frame`.
qint32 heightBelow(QWidget* frame)
{
    // A position or height that isn't known counts as 0. The frame's bottom edge is measured in
    // the form's own units, not in pixels, like the helper values added to it.
    return qint32(Control(frame).Top().value_or(0) + Control(frame).Height().value_or(0)) +
           Helper::CaptionHeight() + Helper::FormMarginY() + 2 * Helper::DialogWidth();
}

// A click with the mouse on the row that begins with `text`.
void clickRow(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchStartsWith);
    // The text must fit exactly one row. Callers end it with the tab after the name, so that a
    // name can't match a longer one beginning alike; the match disregards case. On failure nothing
    // is clicked.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    quarntest::clickRow(list, list->row(found.constFirst()));
}

// Holds just the host, which records file dialogs and message boxes for the whole test; loops over
// cases clear the record where they count it.
class LinkDialogsTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

// Link and image cut a URL that is not an Internet address to its file
// name unless the full URL is asked for.
TEST_F(LinkDialogsTest, TheFullURLRuleOfLinkAndImage)
{
    static const struct {
        const char* name;
        const char* typed;
        bool full;
        const char* url;
    } cases[] = {
        {"a local path", " /home/u/site/a.html ", false, "a.html"},
        {"a local path, full", "/home/u/site/a.html", true, "/home/u/site/a.html"},
        {"http in capitals", "HTTP://x/y/z.html", false, "HTTP://x/y/z.html"},
        {"https, full", "https://x/a", true, "https://x/a"},
        {"ftp", "ftp://x/a", false, "ftp://x/a"},
        {"gopher in mixed case", "Gopher://x/a", false, "Gopher://x/a"},
        {"a web address without its scheme", "www.x.com/a/b.html", false, "b.html"},
        {"a relative path", "sub/page.html", false, "page.html"},
        {"a file: URL", "file:///home/u/a.html", false, "a.html"},
        {"a backslash path", "pics\\a.gif", false, "a.gif"},
        {"a bare name", "page.html", false, "page.html"},
        {"empty", "  ", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString url = QString::fromUtf8(c.url);
        // The option letters tell the caller which boxes were ticked; "F" is the one for the full
        // URL.
        const QString options = c.full ? QStringLiteral("F") : QString();

        frmQuarn2011WebHelpLink link;
        host.show(
            link,
            [&](frmQuarn2011WebHelpLink& f) {
                f.txtLink->setText(QString::fromUtf8(c.typed));
                f.chkFullLink->setChecked(c.full);
            },
            [](frmQuarn2011WebHelpLink& f) { f.cmdOK->click(); });
        EXPECT_TRUE(link.ReturnValue);
        // For blank input the returned URL stays empty, while the tag takes the word "url" in its
        // place: <A HREF="url"></A>.
        EXPECT_EQ(link.ReturnLinkURL, url);
        EXPECT_EQ(
            link.ReturnLink,
            QStringLiteral("<A HREF=\"%1\"></A>").arg(url.isEmpty() ? QStringLiteral("url") : url));
        EXPECT_EQ(link.ReturnLinkOptions, options);

        // The same inputs go through the image dialog, so that both keep one rule. Only the tag
        // and the word for an empty URL, "image", differ.
        frmQuarn2011WebHelpImage image;
        host.show(
            image,
            [&](frmQuarn2011WebHelpImage& f) {
                f.txtImage->setText(QString::fromUtf8(c.typed));
                f.chkFullLink->setChecked(c.full);
            },
            [](frmQuarn2011WebHelpImage& f) { f.cmdOK->click(); });
        EXPECT_TRUE(image.ReturnValue);
        EXPECT_EQ(image.ReturnImageURL, url);
        EXPECT_EQ(
            image.ReturnImage,
            QStringLiteral("<IMG SRC=\"%1\">").arg(url.isEmpty() ? QStringLiteral("image") : url));
        EXPECT_EQ(image.ReturnImageOptions, options);
    }
}

TEST_F(LinkDialogsTest, TheLinkCarriesTargetThenTitleAndItsTextInBoldThenItalic)
{
    static const struct {
        const char* name;
        const char* boxes[4]; // URL, name, target, title
        bool full, bold, italic;
        const char* link;
        const char* options;
    } cases[] = {
        {"everything",
         {"u", " name ", " t ", "ti"},
         false,
         true,
         true,
         "<A HREF=\"u\" TARGET=\"t\" TITLE=\"ti\"><B><I>name</I></B></A>",
         "BI"},
        {"everything with the full URL",
         {"/x/u", "name", "t", "ti"},
         true,
         true,
         true,
         "<A HREF=\"/x/u\" TARGET=\"t\" TITLE=\"ti\"><B><I>name</I></B></A>",
         "FBI"},
        {"italic alone, a title alone",
         {"u", "n", "", "ti"},
         false,
         false,
         true,
         "<A HREF=\"u\" TITLE=\"ti\"><I>n</I></A>",
         "I"},
        {"an empty name gives a link without text",
         {"u", "", "t", ""},
         false,
         true,
         false,
         "<A HREF=\"u\" TARGET=\"t\"><B></B></A>",
         "B"},
        {"values written as typed",
         {"a\"b.html", "<b>", "_top\"", ""},
         false,
         false,
         false,
         "<A HREF=\"a\"b.html\" TARGET=\"_top\"\"><b></A>",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpLink form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpLink& f) {
                f.txtLink->setText(QString::fromUtf8(c.boxes[0]));
                f.txtName->setText(QString::fromUtf8(c.boxes[1]));
                f.txtTarget->setText(QString::fromUtf8(c.boxes[2]));
                f.txtTitle->setText(QString::fromUtf8(c.boxes[3]));
                // Set in every case, also to false, so that a result never depends on a box's
                // initial state.
                f.chkFullLink->setChecked(c.full);
                f.chkBold->setChecked(c.bold);
                f.chkItalic->setChecked(c.italic);
            },
            [](frmQuarn2011WebHelpLink& f) { f.cmdOK->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnLink, QString::fromUtf8(c.link));
        EXPECT_EQ(form.ReturnLinkOptions, QString::fromUtf8(c.options));
        // Name, target and title come back one by one as well, trimmed but without any tags: "
        // name " returns as "name" even where the link holds <B><I>name</I></B>.
        EXPECT_EQ(form.ReturnLinkName, platform::trimBlanks(QString::fromUtf8(c.boxes[1])));
        EXPECT_EQ(form.ReturnLinkTarget, platform::trimBlanks(QString::fromUtf8(c.boxes[2])));
        EXPECT_EQ(form.ReturnLinkTitle, platform::trimBlanks(QString::fromUtf8(c.boxes[3])));
    }
    // Counted over all cases: no input, not even an empty name, makes the dialog ask or complain.
    EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);
}

TEST_F(LinkDialogsTest, TheEMailLinkShowsTheNameElseTheAddress)
{
    // The text is the name if there is one, else the address. "E-MailAddress" stands in for a
    // missing address inside the mailto: part but is never shown as text, so with both boxes empty
    // the link has no text at all.
    static const struct {
        const char* name;
        const char* address;
        const char* text;
        bool bold, italic;
        const char* link;
        const char* options;
    } cases[] = {
        {"an address alone", " a@b.com ", "", false, false,
         "<A HREF=\"mailto:a@b.com\">a@b.com</A>", ""},
        {"with a name", "a@b.com", " Ann ", true, false,
         "<A HREF=\"mailto:a@b.com\"><B>Ann</B></A>", "B"},
        {"an empty address", "", "Ann", false, true,
         "<A HREF=\"mailto:E-MailAddress\"><I>Ann</I></A>", "I"},
        {"both empty", "", "", false, false, "<A HREF=\"mailto:E-MailAddress\"></A>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpEMail form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpEMail& f) {
                f.txtEMail->setText(QString::fromUtf8(c.address));
                f.txtName->setText(QString::fromUtf8(c.text));
                f.chkBold->setChecked(c.bold);
                f.chkItalic->setChecked(c.italic);
            },
            [](frmQuarn2011WebHelpEMail& f) { f.cmdOK->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnEMail, QString::fromUtf8(c.link));
        EXPECT_EQ(form.ReturnEMailOptions, QString::fromUtf8(c.options));
        EXPECT_EQ(form.ReturnEMailAddress, platform::trimBlanks(QString::fromUtf8(c.address)));
        EXPECT_EQ(form.ReturnEMailName, platform::trimBlanks(QString::fromUtf8(c.text)));
    }
}

TEST_F(LinkDialogsTest, AnEncodedEMailLinkIsOneScriptBlockWithTheAddressInPieces)
{
    // An empty name makes the address itself the visible text, so it has to be split there too.
    // The second name holds a backslash and a closing script tag, both of which mean something
    // inside a script.
    static const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"the address as text", ""},
        {"a name that could end the script", "C:\\x </SCRIPT><B>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpEMail form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpEMail& f) {
                f.txtEMail->setText(QStringLiteral("ann.lee@mail.example.org"));
                f.txtName->setText(QString::fromUtf8(c.text));
                f.chkEncode->setChecked(true);
                f.chkBold->setChecked(true);
                f.chkItalic->setChecked(true);
            },
            [](frmQuarn2011WebHelpEMail& f) { f.cmdOK->click(); });
        const QString& script = form.ReturnEMail;
        EXPECT_TRUE(script.startsWith(QStringLiteral("<SCRIPT language=")));
        EXPECT_TRUE(script.endsWith(QStringLiteral("</SCRIPT>")));
        // HTML ends a script at the first closing tag, in capitals or not, even inside a string.
        // The only one may therefore be the block's own; the one in the name has to be written
        // differently.
        EXPECT_EQ(script.count(QStringLiteral("</SCRIPT>"), Qt::CaseInsensitive), 1);
        EXPECT_FALSE(script.contains(QStringLiteral("ann.lee@mail")));
        // The address is broken at each "." and "@" into strings joined by "+", so "ann.lee@mail"
        // appears nowhere in one piece.
        EXPECT_TRUE(script.contains(QStringLiteral("ann' + '.' + 'lee' + '@' + 'mail' + '.")));
        // For the name C:\x </SCRIPT><B> the script must hold the backslash doubled and the
        // closing tag as <\/SCRIPT>, which the script reads back as the same characters. The colon
        // is split off like the dots.
        if (*c.text != '\0') {
            // A lone backslash would escape the character after it.
            EXPECT_TRUE(script.contains(QStringLiteral("C' + ':' + '\\\\x <\\/SCRIPT>")));
        }
        EXPECT_EQ(form.ReturnEMailAddress, QStringLiteral("ann.lee@mail.example.org"));
        // The caller gets address and name as typed, without the splitting or the added
        // backslashes.
        EXPECT_EQ(form.ReturnEMailName, QString::fromUtf8(c.text));
        // "E" for encoding stands before the letters for bold and italic.
        EXPECT_EQ(form.ReturnEMailOptions, QStringLiteral("EBI"));
    }
}

TEST_F(LinkDialogsTest, TheImageTagHasItsAttributesInAFixedOrderAsTyped)
{
    // An empty box leaves out its attribute and the others keep their order: SRC, ALT, HEIGHT,
    // WIDTH, BORDER. Sizes are text, not numbers, so " 50% " is trimmed to "50%" and "x" is taken
    // too. "pics/a.gif" becomes "a.gif" because the full URL isn't asked for.
    static const struct {
        const char* name;
        const char* boxes[5]; // URL, name, height, width, border
        const char* tag;
    } cases[] = {
        {"height and border, no width",
         {"pics/a.gif", " n ", "10", "", "0"},
         "<IMG SRC=\"a.gif\" ALT=\"n\" HEIGHT=\"10\" BORDER=\"0\">"},
        {"all four, any text",
         {"a.gif", "A \"b\"", " 50% ", "x", "2"},
         "<IMG SRC=\"a.gif\" ALT=\"A \"b\"\" HEIGHT=\"50%\" WIDTH=\"x\" BORDER=\"2\">"},
        {"a width alone", {"a.gif", "", "", "7", ""}, "<IMG SRC=\"a.gif\" WIDTH=\"7\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpImage form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpImage& f) {
                // Has to follow the order of the case's boxes, with height before width; a swap
                // here would put a value into the wrong box.
                QLineEdit* boxes[] = {f.txtImage, f.txtName, f.txtHeight, f.txtWidth,
                                      f.txtBorderWidth};
                for (int i = 0; i < 5; ++i) {
                    boxes[i]->setText(QString::fromUtf8(c.boxes[i]));
                }
            },
            [](frmQuarn2011WebHelpImage& f) { f.cmdOK->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnImage, QString::fromUtf8(c.tag));
        // The URL isn't among these four because it may be cut; the others come back as typed,
        // apart from the blanks around them.
        EXPECT_EQ((QStringList{form.ReturnImageName, form.ReturnImageHeight, form.ReturnImageWidth,
                               form.ReturnImageBorder}),
                  (QStringList{platform::trimBlanks(QString::fromUtf8(c.boxes[1])),
                               platform::trimBlanks(QString::fromUtf8(c.boxes[2])),
                               platform::trimBlanks(QString::fromUtf8(c.boxes[3])),
                               platform::trimBlanks(QString::fromUtf8(c.boxes[4]))}));
    }
}

TEST_F(LinkDialogsTest, TheHistoryKeepsTheFirstFiftyEntriesWithAURLOrAName)
{
    // The form is never shown here: the history list is filled as entries are added.
    frmQuarn2011WebHelpLink form;
    // Only the URL and the name decide; a title and a target alone are nothing.
    form.AddLink(QString(), QString(), QStringLiteral("title"), QStringLiteral("target"));
    // The numbers are padded to two digits, so the list's order by name is also the order of
    // adding; without that, "n10" would come before "n2". The 51st entry is one too many and is
    // dropped, while the first ones stay.
    for (int i = 1; i <= 51; ++i) {
        form.AddLink(QStringLiteral("u%1.html").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("n%1").arg(i, 2, 10, QLatin1Char('0')), QString(), QString());
    }
    const QStringList rows = rowsOf(form.lisPrevious);
    // Exactly 50 also proves that the entry without URL and name took no place; had it been kept,
    // "n50" would be missing at the end.
    ASSERT_EQ(rows.size(), 50);
    EXPECT_EQ(rows.constFirst(), QStringLiteral("n01\tu01.html\t\t"));
    EXPECT_EQ(rows.constLast(), QStringLiteral("n50\tu50.html\t\t"));

    frmQuarn2011WebHelpEMail email;
    // The same rule for e-mail: both empty adds nothing, either one alone makes a row. The row
    // without a name sorts first.
    email.AddEMail(QString(), QString());
    email.AddEMail(QStringLiteral("a@b"), QString());
    email.AddEMail(QString(), QStringLiteral("name only"));
    EXPECT_EQ(rowsOf(email.lisPrevious), (QStringList{"\ta@b", "name only\t"}));
}

TEST_F(LinkDialogsTest, HistoryRowsShowLongNamesCutAndSortWithoutRegardToCase)
{
    // 26 letters and 4 digits, the longest name shown whole. One character more and the row shows
    // the first 28 with "..." after them.
    const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
    const QString thirtyOne = thirty + QLatin1Char('4');
    // The same four names in two orders must give one result. "ALPHB" tells the sort rules apart:
    // by character code it would come before "Alpha", since "L" is less than "l"; without regard
    // to case it comes after.
    static const QStringList orders[] = {{"beta", "Alpha", "gamma", "ALPHB"},
                                         {"ALPHB", "gamma", "Alpha", "beta"}};
    for (const QStringList& order : orders) {
        SCOPED_TRACE(order.join(u' ').toStdString());
        frmQuarn2011WebHelpImage form;
        for (const QString& name : order) {
            form.AddImage(name + QStringLiteral(".gif"), name);
        }
        EXPECT_EQ(rowsOf(form.lisPrevious), (QStringList{"Alpha\tAlpha.gif", "ALPHB\tALPHB.gif",
                                                         "beta\tbeta.gif", "gamma\tgamma.gif"}));
    }
    frmQuarn2011WebHelpEMail form;
    // Two entries whose names agree in their first 30 characters, one on each side of the limit.
    // The shortened one moves ahead although it was added last, so rows are sorted by what they
    // show.
    form.AddEMail(QStringLiteral("a@b"), thirty);
    form.AddEMail(QStringLiteral("c@d"), thirtyOne);
    // "." sorts before the digits it replaces.
    EXPECT_EQ(rowsOf(form.lisPrevious), (QStringList{thirty.left(28) + QStringLiteral("...\tc@d"),
                                                     thirty + QStringLiteral("\ta@b")}));
}

TEST_F(LinkDialogsTest, AClickOnAHistoryRowFillsTheBoxesFromItsOwnEntry)
{
    frmQuarn2011WebHelpLink form;
    // Added out of name order, so that row positions and entry numbers differ.
    form.AddLink(QStringLiteral("/s/z.html"), QStringLiteral("Zulu"), QStringLiteral("zt"),
                 QStringLiteral("_blank"));
    form.AddLink(QStringLiteral("a.html"), QStringLiteral("alpha"), QStringLiteral("at"),
                 QStringLiteral("main"));
    form.AddLink(QStringLiteral("m.html"), QStringLiteral("Mike"), QString(), QString());
    // Filled by the callbacks and checked once the dialog has closed. The flags start as false, so
    // a script that never ran would fail.
    QStringList afterAdds;
    QStringList first;
    QStringList second;
    bool focusOnURL = false;
    bool boxesTicked = false;
    host.show(
        form,
        [&](frmQuarn2011WebHelpLink& f) {
            showHistory(f, f.fraPrevious, f.lisPrevious, 4);
            // Ticked before any row is chosen, to show later that an entry fills the text boxes
            // and leaves the check boxes alone.
            f.chkBold->setChecked(true);
            f.chkFullLink->setChecked(true);
            // Adding entries and laying out the list must not choose a row, so both boxes are
            // still empty here.
            afterAdds = {f.txtLink->text(), f.txtName->text()};
        },
        [&](frmQuarn2011WebHelpLink& f) {
            // Puts the focus somewhere else first; otherwise it might be in the URL box already
            // and the check would prove nothing.
            f.txtName->setFocus();
            // The rows read alpha, Mike, Zulu. Zulu stands last but was added first, so taking the
            // row's position for the entry's number would fill in Mike's values.
            clickRow(f.lisPrevious, QStringLiteral("Zulu\t"));
            focusOnURL = f.focusWidget() == f.txtLink;
            first = {f.txtLink->text(), f.txtName->text(), f.txtTitle->text(), f.txtTarget->text()};
            clickRow(f.lisPrevious, QStringLiteral("alpha\t"));
            second = {f.txtLink->text(), f.txtName->text(), f.txtTitle->text(),
                      f.txtTarget->text()};
            boxesTicked = f.chkBold->isChecked() && f.chkFullLink->isChecked();
            // OK after the second click: the link must be made from alpha's values with nothing
            // left of Zulu's.
            f.cmdOK->click();
        });
    EXPECT_EQ(afterAdds, (QStringList{"", ""}));
    EXPECT_TRUE(focusOnURL);
    EXPECT_EQ(first, (QStringList{"/s/z.html", "Zulu", "zt", "_blank"}));
    EXPECT_EQ(second, (QStringList{"a.html", "alpha", "at", "main"}));
    EXPECT_TRUE(boxesTicked);
    // The target comes before the title in the tag, although an entry is added with the title
    // first. Bold is still on from before the clicks.
    EXPECT_EQ(form.ReturnLink,
              QStringLiteral("<A HREF=\"a.html\" TARGET=\"main\" TITLE=\"at\"><B>alpha</B></A>"));

    // The image's size boxes keep what the caller put there; the e-mail's
    // check boxes too.
    frmQuarn2011WebHelpImage image;
    // "bee" is added first but listed second, so this list too has rows and entries in different
    // order.
    image.AddImage(QStringLiteral("b.gif"), QStringLiteral("bee"));
    image.AddImage(QStringLiteral("a.gif"), QStringLiteral("ant"));
    QStringList imageBoxes;
    bool imageFull = false;
    host.show(
        image,
        [](frmQuarn2011WebHelpImage& f) {
            showHistory(f, f.fraPrevious, f.lisPrevious, 2);
            f.txtHeight->setText(QStringLiteral("10"));
            f.chkFullLink->setChecked(true);
        },
        [&](frmQuarn2011WebHelpImage& f) {
            // An image entry holds just a URL and a name, so the height of 10 has nothing to
            // replace it and must survive the click.
            clickRow(f.lisPrevious, QStringLiteral("bee\t"));
            imageBoxes = {f.txtImage->text(), f.txtName->text(), f.txtHeight->text()};
            imageFull = f.chkFullLink->isChecked();
            f.cmdCancel->click();
        });
    EXPECT_EQ(imageBoxes, (QStringList{"b.gif", "bee", "10"}));
    EXPECT_TRUE(imageFull);

    frmQuarn2011WebHelpEMail email;
    // "zed" is the first entry but the second row, after "why".
    email.AddEMail(QStringLiteral("z@z"), QStringLiteral("zed"));
    email.AddEMail(QStringLiteral("y@y"), QStringLiteral("why"));
    QStringList emailBoxes;
    bool emailEncode = false;
    host.show(
        email,
        [](frmQuarn2011WebHelpEMail& f) {
            showHistory(f, f.fraPrevious, f.lisPrevious, 2);
            f.chkEncode->setChecked(true);
        },
        [&](frmQuarn2011WebHelpEMail& f) {
            clickRow(f.lisPrevious, QStringLiteral("zed\t"));
            emailBoxes = {f.txtEMail->text(), f.txtName->text()};
            emailEncode = f.chkEncode->isChecked();
            f.cmdCancel->click();
        });
    EXPECT_EQ(emailBoxes, (QStringList{"z@z", "zed"}));
    EXPECT_TRUE(emailEncode);
}

// What the user sees of one of the three history dialogs: its list, and the
// URL and name boxes that a chosen row fills.
struct HistoryView {
    // The pointers belong to a form that lives only while the dialog is shown, so a test copies
    // texts out in its script and keeps no view. Keys are sent to the form, which passes them to
    // the widget with the focus.
    QWidget* form;
    QListWidget* list;
    QLineEdit* url;
    QLineEdit* name;
};
using HistoryUser = std::function<void(const HistoryView&)>;
// Entries as (URL, name).
using HistoryEntries = QList<std::pair<QString, QString>>;

// The three overloads give the dialogs' differently named add methods one name, so the template
// below can fill any of them. A link entry gets an empty title and target, which the common tests
// don't look at.
void addEntry(frmQuarn2011WebHelpLink& f, const QString& url, const QString& name)
{
    f.AddLink(url, name, QString(), QString());
}
void addEntry(frmQuarn2011WebHelpEMail& f, const QString& url, const QString& name)
{
    f.AddEMail(url, name);
}
void addEntry(frmQuarn2011WebHelpImage& f, const QString& url, const QString& name)
{
    f.AddImage(url, name);
}

// Shows a `Dialog` with its history as the editor does, with the focus in
// its URL box, and lets `user` play it before Cancel.
template <class Dialog, QLineEdit* Dialog::*UrlBox, qint32 Columns>
void showHistoryDialog(DialogTestHost& host, const HistoryEntries& entries, const HistoryUser& user)
{
    // Entries go in before the form is shown, as the editor does it, and each call starts with a
    // new form, so no choice or focus carries over.
    Dialog form;
    for (const auto& [url, name] : entries) {
        addEntry(form, url, name);
    }
    host.show(
        form, [](Dialog& f) { showHistory(f, f.fraPrevious, f.lisPrevious, Columns); },
        [&](Dialog& f) {
            (f.*UrlBox)->setFocus();
            // The URL box has a different name in each dialog and comes in as a pointer to a
            // member; the list and the name box are called the same in all three. The script needs
            // no closing step, since Cancel follows.
            user({&f, f.lisPrevious, f.*UrlBox, f.txtName});
            f.cmdCancel->click();
        });
}

// Every instance of the template has the same signature, whatever its dialog type, so a test can
// loop over all three. The link's history has 4 columns, with title and target; the other two have
// 2.
const struct {
    const char* name;
    void (*show)(DialogTestHost&, const HistoryEntries&, const HistoryUser&);
} kHistoryDialogs[] = {
    {"link", &showHistoryDialog<frmQuarn2011WebHelpLink, &frmQuarn2011WebHelpLink::txtLink, 4>},
    {"e-mail",
     &showHistoryDialog<frmQuarn2011WebHelpEMail, &frmQuarn2011WebHelpEMail::txtEMail, 2>},
    {"image", &showHistoryDialog<frmQuarn2011WebHelpImage, &frmQuarn2011WebHelpImage::txtImage, 2>},
};

// Tab until the focus is in the list, as the user reaches it; the boxes
// between are passed over untouched.
void tabIntoList(const HistoryView& view)
{
    // The limit of 12 keeps a list that Tab can't reach from looping for ever. From the link's URL
    // box it takes 7 steps. The form's focusWidget() names its focused child even while the window
    // isn't the active one.
    for (int step = 0; step < 12 && view.form->focusWidget() != view.list; ++step) {
        quarntest::typeKey(view.form, Qt::Key_Tab);
    }
    // A failure ends this helper alone; the calling script goes on.
    ASSERT_EQ(view.form->focusWidget(), view.list);
}

// URL first, then name: the order in which entries are written, so an expected value reads like
// the entry.
QStringList boxes(const HistoryView& view)
{
    return {view.url->text(), view.name->text()};
}

TEST_F(LinkDialogsTest, TheArrowKeysChooseAHistoryRowAndTabChoosesNone)
{
    for (const auto& dialog : kHistoryDialogs) {
        SCOPED_TRACE(dialog.name);
        QStringList afterTab;
        // -1 is no possible count, so the check for 0 can't pass unless the script has run.
        int selectedAfterTab = -1;
        QStringList afterDown;
        bool focusOnURL = false;
        QStringList afterUp;
        dialog.show(host, {{"b.html", "bravo"}, {"a.html", "alpha"}, {"c.html", "charlie"}},
                    [&](const HistoryView& view) {
                        // The list reads alpha, bravo, charlie. Arriving by Tab makes alpha the
                        // current row but selects nothing, so the boxes stay empty.
                        tabIntoList(view);
                        afterTab = boxes(view);
                        selectedAfterTab = int(view.list->selectedItems().size());
                        // Down moves from alpha to bravo, and this move is a choice: it fills the
                        // boxes and sends the focus to the URL box.
                        quarntest::typeKey(view.form, Qt::Key_Down);
                        afterDown = boxes(view);
                        focusOnURL = view.form->focusWidget() == view.url;
                        // The choice took the focus away from the list, so the second arrow key
                        // needs a new way in. The current row is still bravo, and Up leads to
                        // alpha.
                        tabIntoList(view);
                        quarntest::typeKey(view.form, Qt::Key_Up);
                        afterUp = boxes(view);
                    });
        // Tab makes the first row current, and chooses nothing.
        EXPECT_EQ(afterTab, (QStringList{"", ""}));
        EXPECT_EQ(selectedAfterTab, 0);
        EXPECT_EQ(afterDown, (QStringList{"b.html", "bravo"}));
        EXPECT_TRUE(focusOnURL);
        // alpha can be chosen now, though it was passed over when Tab first made it current.
        EXPECT_EQ(afterUp, (QStringList{"a.html", "alpha"}));
    }
}

TEST_F(LinkDialogsTest, AOneEntryHistoryIsChosenBySpaceOrByTheMouse)
{
    for (const auto& dialog : kHistoryDialogs) {
        SCOPED_TRACE(dialog.name);
        QStringList afterTabAndDown;
        QStringList afterSpace;
        dialog.show(host, {{"only.html", "only"}}, [&](const HistoryView& view) {
            tabIntoList(view);
            // With a single row Down has nowhere to go. The row is current already, so no change
            // tells the dialog of a choice and the boxes stay empty.
            quarntest::typeKey(view.form, Qt::Key_Down);
            afterTabAndDown = boxes(view);
            // Space selects the current row without moving, which makes it the keyboard's way to
            // choose a lone entry.
            quarntest::typeKey(view.form, Qt::Key_Space);
            afterSpace = boxes(view);
        });
        EXPECT_EQ(afterTabAndDown, (QStringList{"", ""}));
        EXPECT_EQ(afterSpace, (QStringList{"only.html", "only"}));

        // Tabbed into first, then clicked: the click chooses the current row.
        QStringList afterClick;
        dialog.show(host, {{"only.html", "only"}}, [&](const HistoryView& view) {
            tabIntoList(view);
            // This click doesn't change the current row either, as Tab has made row 0 current. A
            // dialog that waits for a change of row alone would miss it.
            quarntest::clickRow(view.list, 0);
            afterClick = boxes(view);
        });
        EXPECT_EQ(afterClick, (QStringList{"only.html", "only"}));
    }
}

TEST_F(LinkDialogsTest, ARowWithoutAnEntryOfItsOwnChangesNothing)
{
    frmQuarn2011WebHelpImage form;
    form.AddImage(QStringLiteral("a.gif"), QStringLiteral("ant"));
    // Typed in before a row is touched; a row that can't be matched to an entry must neither
    // overwrite nor clear it.
    form.txtImage->setText(QStringLiteral("kept.gif"));
    // The row keeps the number of its entry, counted from 1. With one entry, 0 and -1 lie below
    // the range and 2 just above it.
    for (const int number : {0, 2, -1}) {
        SCOPED_TRACE(number);
        // Leaves no row current, so that setting row 0 below is a change each time round and the
        // dialog does look at the number.
        form.lisPrevious->setCurrentRow(-1);
        form.lisPrevious->item(0)->setData(Qt::UserRole, number);
        form.lisPrevious->setCurrentRow(0);
        EXPECT_EQ(form.txtImage->text(), QStringLiteral("kept.gif"));
        EXPECT_EQ(form.txtName->text(), QString());
    }
}

// The browse buttons open the file dialog under themselves, start where the
// caller's folders say, and put the chosen path whole into the box.
TEST_F(LinkDialogsTest, TheBrowseButtonsStartInTheFragmentsFolderAndTakeThePathWhole)
{
    // The start folder is the fragment's folder if given, else the folder part of the box's path,
    // else the run folder. The file name is taken from the box in any case: " /home/u/pics/a.gif "
    // gives "a.gif" even when the fragment's folder wins.
    static const struct {
        const char* name;
        const char* fragment;
        const char* box;
        const char* directory; // the start folder
        const char* fileName;  // in the dialog's name box
    } cases[] = {
        {"the fragment's folder first", "/srv/frag", " /home/u/pics/a.gif ", "/srv/frag", "a.gif"},
        {"else the folder of the box's path", "", "/home/u/pics/a.gif", "/home/u/pics/", "a.gif"},
        {"else the run folder", "", "", "/opt/run", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts exactly two requests further down, so those of the case before have to
        // go.
        host.dialogs.fileDialogs.clear();
        // Answers the file dialog with a path that has blanks in it, to show that it arrives
        // unchanged.
        host.dialogs.onFileDialog = [](const platform::FileDialogRequest&) {
            return std::optional<QString>(QStringLiteral("/home/u/My Site/p 1.html"));
        };
        frmQuarn2011WebHelpLink link;
        host.show(
            link,
            [&](frmQuarn2011WebHelpLink& f) {
                f.DirectoryFragment = QString::fromUtf8(c.fragment);
                f.DirectoryRun = QStringLiteral("/opt/run");
                f.txtLink->setText(QString::fromUtf8(c.box));
            },
            [](frmQuarn2011WebHelpLink& f) {
                f.cmdLink->click();
                f.cmdCancel->click();
            });
        // Browsing puts in the full path; cutting it to the file name is left to OK, which isn't
        // pressed here.
        EXPECT_EQ(link.txtLink->text(), QStringLiteral("/home/u/My Site/p 1.html"));

        // Without a handler the file dialog ends as if the user had cancelled it.
        host.dialogs.onFileDialog = {};
        frmQuarn2011WebHelpImage image;
        bool focusOnURL = false;
        host.show(
            image,
            [&](frmQuarn2011WebHelpImage& f) {
                f.DirectoryFragment = QString::fromUtf8(c.fragment);
                f.DirectoryRun = QStringLiteral("/opt/run");
                f.txtImage->setText(QString::fromUtf8(c.box));
            },
            [&](frmQuarn2011WebHelpImage& f) {
                // Moves the focus away from the URL box, so the check shows that browsing brings
                // it back even after a cancel.
                f.txtName->setFocus();
                f.cmdImage->click();
                focusOnURL = f.focusWidget() == f.txtImage;
                f.cmdCancel->click();
            });
        // A cancel keeps the box as it was.
        EXPECT_EQ(image.txtImage->text(), QString::fromUtf8(c.box));
        EXPECT_TRUE(focusOnURL);

        // The link's request was made first and the image's second; the checks by index below rely
        // on that.
        ASSERT_EQ(host.dialogs.fileDialogs.size(), 2);
        for (const platform::FileDialogRequest& request : host.dialogs.fileDialogs) {
            EXPECT_EQ(request.mode, platform::FileDialogRequest::Open);
            // A folder taken from the box keeps its last slash, "/home/u/pics/", while given
            // folders are passed on as they are.
            EXPECT_EQ(request.directory, QString::fromUtf8(c.directory));
            EXPECT_EQ(request.fileName, QString::fromUtf8(c.fileName));
            EXPECT_EQ(request.filterIndex, 1);
            EXPECT_EQ(request.defaultExt, QString());
            // The owner has to be topmost in both dialogs' requests.
            EXPECT_TRUE(request.owner.topmost);
        }
        EXPECT_EQ(host.dialogs.fileDialogs.at(0).title, QStringLiteral("Choose Link File"));
        EXPECT_EQ(host.dialogs.fileDialogs.at(0).filter,
                  QStringLiteral("HTML Files|*.html; *.htm|AllFiles|*.*"));
        EXPECT_EQ(host.dialogs.fileDialogs.at(1).title, QStringLiteral("Choose Image File"));
        EXPECT_EQ(host.dialogs.fileDialogs.at(1).filter,
                  QStringLiteral("Gif Files (*.gif)|*.gif|Jpeg Files (*.jpeg)|*.jpeg; *.jpg|"
                                 "BitMap Files (*.bmp)|*.bmp|AllFiles|*.*"));
    }
}

TEST_F(LinkDialogsTest, TheBrowseDialogOpensUnderTheButtonCountedWithoutItsFrame)
{
    frmQuarn2011WebHelpLink form;
    QPoint expected;
    // The expected place is worked out inside the script because it depends on where the form
    // stands while it is shown.
    host.show(form, {}, [&](frmQuarn2011WebHelpLink& f) {
        // Top: the button's top in its frame, its height, the caption, 120.
        const qint32 top = f.Top() + 600 + 288 + Helper::CaptionHeight() + 120;
        const qint32 left = f.Left() + 4440 - 1200;
        // The form counts 15 units to a pixel and the request wants pixels. The 4440 - 1200 = 3240
        // units to the right of the form's left edge are 216 pixels.
        expected = QPoint(left / 15, top / 15);
        f.cmdLink->click();
        f.cmdCancel->click();
    });
    ASSERT_EQ(host.dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(host.dialogs.fileDialogs.constFirst().owner.position, expected);
}

TEST_F(LinkDialogsTest, TheLoadStepEndsTheFormBelowTheMainFrameAndFitsTheBrowseButtons)
{
    // None of the three is ever shown: the layout must be complete once a form has been
    // constructed.
    frmQuarn2011WebHelpLink link;
    frmQuarn2011WebHelpEMail email;
    frmQuarn2011WebHelpImage image;
    EXPECT_EQ(link.Height(), heightBelow(link.fraLink));
    EXPECT_EQ(email.Height(), heightBelow(email.fraLink));
    EXPECT_EQ(image.Height(), heightBelow(image.fraFormat));
    // isHidden() asks whether the frame itself was hidden; isVisible() would be false anyway for a
    // form that isn't shown.
    EXPECT_TRUE(link.fraPrevious->isHidden());
    EXPECT_TRUE(email.fraPrevious->isHidden());
    // Where a caption widened the main frame, the history frame lines up with it.
    EXPECT_EQ(link.fraPrevious->geometry().right(), link.fraLink->geometry().right());
    EXPECT_EQ(image.fraPrevious->geometry().right(), image.fraFormat->geometry().right());
    // right() is the last column inside the list, hence the + 1. The 120 units are 8 pixels, so
    // the list ends 8 pixels before its frame does.
    EXPECT_EQ(link.lisPrevious->geometry().right() + 1 + 120 / 15, link.fraPrevious->width());

    // The first pair names its type, from which the type of the whole list follows; bare braces
    // alone would leave it open.
    for (const auto& [button, box] : {std::pair<QWidget*, QWidget*>{link.cmdLink, link.txtLink},
                                      {image.cmdImage, image.txtImage}}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // A width of 4320 units is 288 pixels. The button takes its height from the box and is
        // left out of the Tab order.
        EXPECT_EQ(Control(box).Width(), 4320);
        EXPECT_EQ(Control(button).Height(), Control(box).Height());
        EXPECT_EQ(Control(button).TabStop(), false);
        EXPECT_TRUE(button->font().bold());
    }
    // The size labels stand left of their boxes, centred on them.
    for (const auto& [label, box] :
         {std::pair<QWidget*, QWidget*>{image.lblHeight, image.txtHeight},
          {image.lblWidth, image.txtWidth},
          {image.lblBorderWidth, image.txtBorderWidth}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // The label ends 8 pixels (120 units) before its box begins; + 1 turns the last column
        // inside the label into the first one after it.
        EXPECT_EQ(label->geometry().right() + 1 + 120 / 15, box->geometry().left());
        EXPECT_EQ(label->geometry().center().y(), box->geometry().center().y());
    }
    EXPECT_EQ(image.cmdOK->toolTip(), QStringLiteral("Create the HTML for the image."));
    EXPECT_EQ(email.cmdOK->toolTip(), QStringLiteral("Create the HTML for the link."));
}

// The editor's way to show a history, with a few entries; with
// QUARN_SCREENSHOT_DIR set the three dialogs are saved as they show.
TEST_F(LinkDialogsTest, WithAHistoryTheFormGrowsToShowItsFrame)
{
    // The entries vary on purpose: a full path, a web address, and a name of more than 30
    // characters without title or target, which the list has to shorten.
    frmQuarn2011WebHelpLink link;
    link.AddLink(QStringLiteral("/home/u/site/index.html"), QStringLiteral("Home"),
                 QStringLiteral("Start page"), QStringLiteral("_top"));
    link.AddLink(QStringLiteral("https://example.org/docs/"), QStringLiteral("documentation"),
                 QString(), QStringLiteral("_blank"));
    link.AddLink(QStringLiteral("contact.html"),
                 QStringLiteral("A rather long name for the contact page"), QString(), QString());
    QRect frame;
    QStringList visited;
    host.show(
        link,
        [](frmQuarn2011WebHelpLink& f) {
            showHistory(f, f.fraPrevious, f.lisPrevious, 4);
            f.txtName->setText(QStringLiteral("Home"));
        },
        [&](frmQuarn2011WebHelpLink& f) {
            // Taken while the dialog is up; an empty rectangle would mean the frame was never laid
            // out.
            frame = f.fraPrevious->geometry();
            f.txtLink->setFocus();
            // The name is noted before Tab is pressed, so the list begins with the URL box. Nine
            // notes cover the eight stops and the first one again, which shows that the order
            // closes into a ring.
            for (int step = 0; step < 9; ++step) {
                visited.append(f.focusWidget()->objectName());
                DialogTestHost::pressKey(&f, Qt::Key_Tab);
            }
            f.cmdCancel->click();
        });
    EXPECT_FALSE(frame.isEmpty());
    // Tab runs through the main frame's inputs, then the history; no button.
    EXPECT_EQ(visited, (QStringList{"txtLink", "chkFullLink", "txtName", "chkBold", "chkItalic",
                                    "txtTitle", "txtTarget", "lisPrevious", "txtLink"}));
    // The form now ends below the history frame; without a history it ends below the main frame,
    // by the same rule.
    EXPECT_EQ(link.Height(), heightBelow(link.fraPrevious));

    frmQuarn2011WebHelpEMail email;
    email.AddEMail(QStringLiteral("ann@example.org"), QStringLiteral("Ann"));
    // An entry without a name, so its row begins with an empty column.
    email.AddEMail(QStringLiteral("bob@example.org"), QString());
    host.show(
        email, [](frmQuarn2011WebHelpEMail& f) { showHistory(f, f.fraPrevious, f.lisPrevious, 2); },
        [](frmQuarn2011WebHelpEMail& f) { f.cmdCancel->click(); });
    EXPECT_EQ(email.Height(), heightBelow(email.fraPrevious));

    frmQuarn2011WebHelpImage image;
    image.AddImage(QStringLiteral("/home/u/site/pics/logo.gif"), QStringLiteral("Logo"));
    image.AddImage(QStringLiteral("banner.jpg"), QStringLiteral("banner"));
    host.show(
        image,
        [](frmQuarn2011WebHelpImage& f) {
            showHistory(f, f.fraPrevious, f.lisPrevious, 2);
            // Filled in before the form shows, as a caller would do for an image that already has
            // sizes.
            f.txtHeight->setText(QStringLiteral("32"));
            f.txtBorderWidth->setText(QStringLiteral("0"));
        },
        [](frmQuarn2011WebHelpImage& f) { f.cmdCancel->click(); });
    // The same growth for the image dialog, whose main frame is a different one from that of the
    // other two.
    EXPECT_EQ(image.Height(), heightBelow(image.fraPrevious));
}

} // namespace
