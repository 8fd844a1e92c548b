/*
 * Lays out the browser pane and its toolbar whenever the control is resized, computing in twips
 * and converting to pixels for the embedded browser. UserControl_Resize sizes the pane, works out
 * the toolbar height, turns the toolbar format or a built-up default into two name groups, and
 * looks each name up through toolbarButton. Left names are placed from the left margin onwards,
 * right names from the right edge back. The browser's rectangle is collected along the way and
 * applied once at the end. The button row's top, height and width stay in members, which
 * ToolbarButtonSizePosition hands out afterwards.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/FormMetrics.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/Controls.h"
#include "platform/Metrics.h"
#include "platform/Runtime.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::Control;
using platform::roundToLong;
namespace Metrics = platform::Metrics;

// Buttons are never narrower than this (twips).
constexpr qint32 kMinimumButtonWidth = 360;
// Between the address box and the Go button (twips).
constexpr qint32 kGoButtonGap = 120;

// The default format's left group without the buttons that depend on the
// index page, the search and the custom buttons.
constexpr char kDefaultLeftStart[] = "Open Space Back Forward Space Stop Refresh Home";
// The leading space matters: this text is appended directly to the names before it, and without it
// "Print" would fuse with the last of them.
constexpr char kDefaultLeftEnd[] = " Space Print Full";
constexpr char kDefaultRight[] = "Close";

// The names of one group of a toolbar format, cut at the spaces and
// lower-cased; runs of spaces separate like one.
QStringList formatNames(QStringView group)
{
    QStringList names;
    // An empty group gives an empty list rather than one empty name, so the layout loops simply do
    // nothing for it.
    for (QStringView name : group.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        names.append(platform::trimBlanks(name).toLower());
    }
    return names;
}

// The left and right groups of a toolbar format: the first "/" splits them;
// without one, every name is in the left group.
struct ToolbarGroups {
    QStringList left;
    QStringList right;
};

// For example, "Back Home / Close" gives left {"back", "home"} and right {"close"}. Any further
// "/" stays in the text of the right group.
ToolbarGroups ToolbarFormatGroups(const QString& format)
{
    const qsizetype slash = format.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        return {formatNames(platform::trimBlanks(format)), {}};
    }
    return {formatNames(platform::trimBlanks(QStringView(format).left(slash))),
            formatNames(platform::trimBlanks(QStringView(format).mid(slash + 1)))};
}

// The embedded browser is no control of the forms layer, so the layout
// places it in pixels; a height that would be negative keeps the old one.
class BrowserPlacement {
public:
    // Starts from the current geometry, so an edge that no setter changes keeps its value. A null
    // browser is allowed: the setters then work on an empty rectangle and apply() does nothing.
    explicit BrowserPlacement(QWidget* browser)
        : m_browser(browser), m_geometry(browser ? browser->geometry() : QRect())
    {
    }
    void apply() const
    {
        if (m_browser) {
            m_browser->setGeometry(m_geometry);
        }
    }

    void setLeft(double twips) { m_geometry.moveLeft(Metrics::twipsToPixelsX(twips)); }
    // A negative width keeps the old one, as with the height.
    void setWidth(double twips)
    {
        if (twips >= 0) {
            m_geometry.setWidth(Metrics::twipsToPixelsX(twips));
        }
    }
    // The bottom edge is rounded on its own, so that a browser that reaches
    // the bottom of the pane ends exactly there.
    void setTopHeight(double top, double height)
    {
        // With 15 twips to the pixel and rounding to nearest, top 100 and height 100 give a top of
        // 7 and a bottom of 13, so the height is 6. Rounding the height by itself would give 7 and
        // overshoot by one pixel.
        const int topPixels = Metrics::twipsToPixelsY(top);
        m_geometry.moveTop(topPixels);
        if (height >= 0) {
            m_geometry.setHeight(Metrics::twipsToPixelsY(top + height) - topPixels);
        }
    }

private:
    QWidget* m_browser;
    QRect m_geometry;
};

} // namespace

void Quarn2011WebHelp::UserControl_Resize()
{
    const double tppx = Metrics::twipsPerPixelX();
    const double tppy = Metrics::twipsPerPixelY();
    // Two pixels expressed in twips, for example 30 at 15 twips per pixel.
    const qint32 border = roundToLong(2 * tppy);

    Control pane(picBrowser);
    pane.setLeft(0);
    pane.setTop(0);
    pane.setWidth(float(width() * tppx));
    pane.setHeight(float(height() * tppy));
    const float paneWidth = pane.Width().value_or(0);
    const float paneHeight = pane.Height().value_or(0);

    BrowserPlacement browser(brwBrowser);
    browser.setLeft(0);
    picTest->hide();
    picTest->setBorderStyle(false);
    // Cleared before the toolbar branch, so that a hidden toolbar reports zeros instead of the
    // sizes of an earlier layout.
    m_ToolbarLaidTop = 0;
    m_ToolbarLaidHeight = 0;
    m_ToolbarLaidWidth = 0;

    if (!m_ToolbarVisible) {
        // Also while the stop frame shows: without a toolbar there is no
        // room kept for it.
        browser.setTopHeight(0, paneHeight);
    } else {
        const qint32 w = std::max(m_ToolbarButtonWidth, kMinimumButtonWidth);
        // picTest serves as a hidden measure: a button is at least as high as it plus five pixels,
        // whatever height is configured. Its border is switched off above, before this reading.
        const qint32 minimumHeight = roundToLong(5 * tppy + Control(picTest).Height().value_or(0));
        const qint32 h = std::max(m_ToolbarButtonHeight, minimumHeight);

        Control toolbar(picToolbar);
        picToolbar->setBorderStyle(false);
        toolbar.setHeight(float(m_ToolbarHeight));
        // The height the toolbar's content takes up. With h = 375, border = 30 and an address box
        // 285 high, it grows from 405 to 720 once the address row is added.
        qint32 need = h + border;
        Control address(txtURL);
        if (m_ToolbarAddressVisible) {
            txtURL->show();
            lblURL->show();
            cmdURL->setVisible(m_ToolbarAddressButton);
            need = roundToLong(address.Height().value_or(0) + need + border);
        } else {
            txtURL->hide();
            lblURL->hide();
            cmdURL->hide();
        }
        m_ToolbarLaidHeight = h;
        m_ToolbarLaidWidth = w;
        // The configured toolbar height is a lower bound: it is raised when the rows need more,
        // never reduced to fit them.
        if (toolbar.Height().value_or(0) < need) {
            toolbar.setHeight(float(need));
        }
        const float toolbarHeight = toolbar.Height().value_or(0);
        browser.setTopHeight(toolbarHeight + m_BrowserOffset,
                             paneHeight - toolbarHeight - m_BrowserOffset);
        toolbar.setLeft(0);
        toolbar.setWidth(paneWidth);
        toolbar.setTop(0);

        ToolbarGroups groups;
        // Only the default list leaves out Index and Search when they have no use; a custom format
        // is taken as written.
        if (m_ToolbarFormat.isEmpty()) {
            QString left = QString::fromLatin1(kDefaultLeftStart);
            if (!IndexPage().isEmpty()) {
                left += QStringLiteral(" Index");
            }
            if (m_SearchLocation != qwhSearchNone) {
                left += QStringLiteral(" Search");
            }
            left += QString::fromLatin1(kDefaultLeftEnd);
            if (!m_ButtonNames.isEmpty()) {
                left += QStringLiteral(" Space");
                for (const QString& name : m_ButtonNames) {
                    left += QLatin1Char(' ') + name;
                }
            }
            groups = {formatNames(left), formatNames(QString::fromLatin1(kDefaultRight))};
        } else {
            groups = ToolbarFormatGroups(m_ToolbarFormat);
        }

        qint32 x = m_ToolbarButtonMargin;
        // Centres the content vertically: a toolbar height of 900 with need = 720 puts the button
        // row at 90.
        const qint32 rowTop = roundToLong((toolbarHeight - need) / 2.0);
        m_ToolbarLaidTop = rowTop;
        // Everything is hidden first and place() shows what gets a position, so buttons dropped
        // from the format, or without room, do not linger from the previous layout.
        for (QPushButton* button : std::as_const(cmdButton)) {
            button->hide();
        }
        for (const auto& [name, button] : std::as_const(m_ToolbarButtonNames)) {
            button->hide();
        }
        const auto place = [&](QPushButton* button, qint32 left) {
            Control placed(button);
            placed.setLeft(float(left));
            placed.setWidth(float(w));
            placed.setHeight(float(h));
            placed.setTop(float(rowTop));
            button->show();
            address.setTop(float(rowTop + h + border));
        };

        for (const QString& name : std::as_const(groups.left)) {
            if (name == QLatin1String("space")) {
                // A space widens the gap without using a button's width. Names that match no
                // button take no room at all.
                x += m_ToolbarButtonSpace;
            } else if (QPushButton* button = toolbarButton(name)) {
                // A name listed twice moves the same button again, and its earlier slot stays
                // empty.
                place(button, x);
                x += w;
            }
        }
        // The limit for the right group, which keeps one space's width clear of the left buttons.
        const qint32 leftEnd =
            groups.left.isEmpty() ? m_ToolbarButtonSpace : x + m_ToolbarButtonSpace;

        const qint32 rightEdge =
            roundToLong(toolbar.Width().value_or(0) - 2 * tppx - m_ToolbarButtonMargin);
        x = rightEdge;
        // Runs backwards so that the last name ends up outermost. With rightEdge = 6000, w = 1000
        // and leftEnd = 4500, the last button goes to 5000; the next would start at 4000, so the
        // loop stops and the remaining names stay hidden.
        for (qsizetype i = groups.right.size() - 1; i >= 0 && x > leftEnd; --i) {
            const QString& name = groups.right.at(i);
            if (name == QLatin1String("space")) {
                x -= m_ToolbarButtonSpace;
            } else if (QPushButton* button = toolbarButton(name)) {
                x -= w;
                if (x <= leftEnd) {
                    break;
                }
                place(button, x);
            }
        }

        if (m_ToolbarAddressVisible) {
            Control label(lblURL);
            common::AlignLabel(lblURL, txtURL);
            // Set after AlignLabel, here and below, so that the margin decides the label's final
            // left edge. The address box is positioned from that edge, so this must come first.
            label.setLeft(float(m_ToolbarButtonMargin));
            address.setLeft(label.Left().value_or(0) + label.Width().value_or(0) +
                            common::FormMarginX());
            const float addressLeft = address.Left().value_or(0);
            if (m_ToolbarAddressButton) {
                Control go(cmdURL);
                go.setLeft(rightEdge - go.Width().value_or(0));
                go.setHeight(float(h));
                common::AlignLabel(lblURL, txtURL);
                label.setLeft(float(m_ToolbarButtonMargin));
                // The box fills what is left before the Go button: with the button at 8310 and the
                // box starting at 1000, its width is 8310 - 1000 - 120 = 7190.
                address.setWidth(go.Left().value_or(0) - addressLeft - kGoButtonGap);
            } else {
                address.setWidth(rightEdge - addressLeft);
            }
            txtURL->setReadOnly(m_ToolbarAddressLocked);
        }
        // A custom format is not checked against the index page, so the button is disabled here
        // when there is none.
        cmdIndex->setEnabled(!IndexPage().isEmpty());
    }

    picToolbar->setVisible(m_ToolbarVisible);
    browser.setWidth(paneWidth);
    // The browser widget moves only now, in one step, after its top, height and width are all
    // settled.
    browser.apply();
    emit StatusTextChange(QStringLiteral("Web Help - Resize"));
}

// "space" is a gap, not a button; built-in names come before custom ones.
QPushButton* Quarn2011WebHelp::toolbarButton(const QString& name) const
{
    // This comparison is case-sensitive, and names from a format arrive in lower case, so the keys
    // of m_ToolbarButtonNames must be lower case to match.
    for (const auto& [builtIn, button] : m_ToolbarButtonNames) {
        if (builtIn == name) {
            return button;
        }
    }
    // Custom name k belongs to cmdButton[k + 1]; element 0 is never returned for a custom name.
    // The second condition keeps the index in range when there are more names than buttons.
    for (qsizetype k = 0; k < m_ButtonNames.size() && k + 1 < cmdButton.size(); ++k) {
        if (platform::equalsNoCase(m_ButtonNames.at(k), name)) {
            return cmdButton.at(k + 1);
        }
    }
    // Callers take null as an unknown name and skip it.
    return nullptr;
}

// Returns the values in twips from the latest UserControl_Resize, so changed toolbar settings show
// up here only after another layout pass.
void Quarn2011WebHelp::ToolbarButtonSizePosition(qint32& Top, qint32& Height, qint32& Width) const
{
    Top = m_ToolbarLaidTop;
    Height = m_ToolbarLaidHeight;
    Width = m_ToolbarLaidWidth;
}
