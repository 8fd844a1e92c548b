/*
 * Builds the toolbar, lays it out above the browser and passes its clicks and mouse events to the
 * host. One static table describes the built-in buttons, and creation, layout, lookup and clicks
 * all run over it; the custom buttons live in cmdButton, whose element 0 is a hidden template,
 * with their names in m_ButtonNames. createToolbarButtons has to run first, since the layout uses
 * the controls it makes. UserControl_Resize then computes everything anew from the stored
 * settings, and adding or clearing custom buttons ends with a call to it. Positions are in twips,
 * and the browser alone is placed in pixels.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/FormMetrics.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/core/Qorn2011WebHelpResources.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

using platform::Control;
using platform::roundToLong;
using W = Quarn2011WebHelp;
namespace Metrics = platform::Metrics;

// The custom buttons' hidden template, element 0 of cmdButton; the built-in
// buttons are made like it.
constexpr platform::ControlRow kButtonTemplate = {
    platform::ControlKind::CommandButton,  "cmdButton", "", 0, 0, 360, 315, -1, "", "picToolbar",
    platform::NoTabStop | platform::Hidden};
constexpr QSize kBuiltInPictureSize(16, 16);
// The error text in ButtonAddNew spells this number out, so the two have to change together.
constexpr qint32 kMaximumCustomButtons = 100;

// Hands the mouse events of the toolbar and its buttons to the control and
// lets them go on to their receiver.
class ToolbarMouseFilter : public QObject {
public:
    ToolbarMouseFilter(QObject* parent, std::function<void(QWidget*, const QMouseEvent&)> mouse)
        : QObject(parent), m_mouse(std::move(mouse))
    {
    }

protected:
    // The callback runs before the receiver gets the event. The base class returns false, which
    // lets the event go on. The filter is installed on picToolbar and its buttons, so the watched
    // object is a widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            m_mouse(static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget*, const QMouseEvent&)> m_mouse;
};

// Buttons are never narrower than this (twips).
constexpr qint32 kMinimumButtonWidth = 360;
// Between the address box and the Go button (twips).
constexpr qint32 kGoButtonGap = 120;

// The default format's left group without the buttons that depend on the
// index page, the search and the custom buttons.
constexpr char kDefaultLeftStart[] = "Open Space Back Forward Space Stop Refresh Home";
// Starts with a space because it is appended directly to a name such as "Home" or "Search".
constexpr char kDefaultLeftEnd[] = " Space Print Full";
constexpr char kDefaultRight[] = "Close";

// The names of one group of a toolbar format, cut at the spaces and
// lower-cased; runs of spaces separate like one.
QStringList formatNames(QStringView group)
{
    QStringList names;
    for (QStringView name : group.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Lower case is what toolbarButton expects for the built-in names: "Back  SPACE Home"
        // gives back, space, home.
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

// "Back Home/Close" gives back and home on the left and close on the right. A format that starts
// with "/" has an empty left group.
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
    // Starts from the browser's present geometry, so that a value never set, or refused as
    // negative, stays as it is. The setters change the copy only; apply moves the browser once,
    // and does nothing when there is none.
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

// One built-in button: its control, its name in the toolbar format, the name
// it raises ToolbarClick with, its tool tip, its action, and when the
// keyboard focus goes to the browser around a press.
struct Quarn2011WebHelp::ToolbarButton {
    // WhenRun gives the browser the focus only if the host let the action run, Always also after
    // the host stopped it. ButtonClick, which asks no host, makes a difference only for Never.
    enum class FocusAfter : quint8 { Never, WhenRun, Always };

    // A pointer to a member, so that one static table serves all instances of the control.
    QPushButton* W::*control;
    const char* name;
    // Has to be lower case: it is compared exactly with names that have been lower-cased.
    const char* formatName;
    const char* clickName;
    const char* toolTip;
    void (*action)(W&);
    // Applies before ToolbarClick is raised, so the host's handler already finds the focus moved.
    bool focusBefore;
    FocusAfter focusAfter;
};

std::span<const Quarn2011WebHelp::ToolbarButton> Quarn2011WebHelp::toolbarButtons()
{
    using enum ToolbarButton::FocusAfter;
    // Static, so that the returned span stays valid. The lambdas capture nothing, which lets them
    // become plain function pointers; they get the control as their argument.
    static constexpr ToolbarButton rows[] = {
        {&W::cmdBack, "cmdBack", "back", "Back", "Move back.", [](W& w) { w.GoBack(); }, true,
         WhenRun},
        {&W::cmdNext, "cmdNext", "forward", "Forward", "Move forward.", [](W& w) { w.GoForward(); },
         true, WhenRun},
        {&W::cmdStop2, "cmdStop2", "stop", "Stop", "Stop download.", [](W& w) { w.Cancel(); }, true,
         Always},
        {&W::cmdRefresh, "cmdRefresh", "refresh", "Refresh", "Refresh the page.",
         [](W& w) { w.RefreshCompletely(); }, true, Always},
        {&W::cmdHome, "cmdHome", "home", "Home", "Go to the home page.",
         [](W& w) { w.ToolbarHomeAction(); }, true, Always},
        {&W::cmdIndex, "cmdIndex", "index", "Index", "Go to the index page.",
         [](W& w) { w.ToolbarIndexAction(); }, true, Always},
        {&W::cmdSearch, "cmdSearch", "search", "Search", "Search for words and phrases.",
         [](W& w) { w.ToolbarSearchAction(); }, true, WhenRun},
        {&W::cmdOpen, "cmdOpen", "open", "Open", "Open a new page.",
         [](W& w) { w.ToolbarOpenAction(); }, true, WhenRun},
        {&W::cmdPrint, "cmdPrint", "print", "Print", "Print the page.",
         [](W& w) { w.ToolbarPrintAction(); }, true, WhenRun},
        {&W::cmdProperties, "cmdProperties", "properties", "Properties",
         "Display the properties of the page.", [](W& w) { w.ToolbarPropertiesAction(); }, true,
         Always},
        // The platform opens the page in a window of its own, which keeps the focus.
        {&W::cmdFull, "cmdFull", "full", "Full", "Open the current page in a new browser.",
         [](W& w) {
             if (w.brwBrowser) {
                 w.brwBrowser->Navigate(w.LocationURL(), QStringLiteral("_blank"));
             }
         },
         true, Never},
        // The editor takes the focus itself.
        {&W::cmdEdit, "cmdEdit", "edit", "Edit", "Edit the page.",
         [](W& w) { w.ToolbarEditAction(); }, false, Always},
        // For good: the host shows the toolbar again.
        {&W::cmdClose, "cmdClose", "close", "Close", "Close the toolbar.",
         [](W& w) { w.setToolbarVisible(false); }, true, WhenRun},
    };
    return rows;
}

// Sizes the pane, finds the toolbar height, places the left group from the left and the right
// group from the right, then fits in the address row and the browser. It may be called at any time
// after the controls exist, as it carries nothing over from the previous layout except the
// browser's old height when the new one would be negative.
void Quarn2011WebHelp::UserControl_Resize()
{
    const double tppx = Metrics::twipsPerPixelX();
    const double tppy = Metrics::twipsPerPixelY();
    // Two pixels, in twips: 30 where a pixel is 15 twips.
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
    // A hidden toolbar leaves these at 0, and that is what ToolbarButtonSizePosition then reports.
    m_ToolbarLaidTop = 0;
    m_ToolbarLaidHeight = 0;
    m_ToolbarLaidWidth = 0;

    if (!m_ToolbarVisible) {
        // Also while the stop frame shows: without a toolbar there is no
        // room kept for it.
        browser.setTopHeight(0, paneHeight);
    } else {
        const qint32 w = std::max(m_ToolbarButtonWidth, kMinimumButtonWidth);
        // picTest is never shown by this layout; its height serves as a measure. At 15 twips per
        // pixel and a height of 240, a button is at least 75 + 240 = 315 high.
        const qint32 minimumHeight = roundToLong(5 * tppy + Control(picTest).Height().value_or(0));
        const qint32 h = std::max(m_ToolbarButtonHeight, minimumHeight);

        Control toolbar(picToolbar);
        picToolbar->setBorderStyle(false);
        toolbar.setHeight(float(m_ToolbarHeight));
        qint32 need = h + border;
        Control address(txtURL);
        if (m_ToolbarAddressVisible) {
            txtURL->show();
            lblURL->show();
            cmdURL->setVisible(m_ToolbarAddressButton);
            // A button height of 315 and a border of 30 need 345; an address box of 285 brings
            // that to 285 + 345 + 30 = 660.
            need = roundToLong(address.Height().value_or(0) + need + border);
        } else {
            txtURL->hide();
            lblURL->hide();
            cmdURL->hide();
        }
        m_ToolbarLaidHeight = h;
        m_ToolbarLaidWidth = w;
        // The set height is a minimum: 500 grows to the 660 needed, while 900 stays. The height is
        // then read back from the control, so that the browser starts where the toolbar really
        // ends.
        if (toolbar.Height().value_or(0) < need) {
            toolbar.setHeight(float(need));
        }
        const float toolbarHeight = toolbar.Height().value_or(0);
        // The offset is the room StopShow keeps for its frame, and 0 after StopHide. It is added
        // to the top and taken from the height, so the bottom edge stays at the end of the pane.
        browser.setTopHeight(toolbarHeight + m_BrowserOffset,
                             paneHeight - toolbarHeight - m_BrowserOffset);
        toolbar.setLeft(0);
        toolbar.setWidth(paneWidth);
        toolbar.setTop(0);

        ToolbarGroups groups;
        // Without a format of its own the toolbar shows Index only if there is an index page,
        // Search only if a search is set, and the custom buttons after a gap. With a format, a
        // custom button appears only if the format names it.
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
        // Centres the rows in a toolbar higher than needed: (900 - 660) / 2 puts the buttons at
        // 120.
        const qint32 rowTop = roundToLong((toolbarHeight - need) / 2.0);
        m_ToolbarLaidTop = rowTop;
        // All are hidden first and place shows the ones it uses, so a button that has dropped out
        // of the format disappears.
        for (QPushButton* button : std::as_const(cmdButton)) {
            button->hide();
        }
        for (const ToolbarButton& row : toolbarButtons()) {
            (this->*row.control)->hide();
        }
        const auto place = [&](QPushButton* button, qint32 left) {
            Control placed(button);
            placed.setLeft(float(left));
            placed.setWidth(float(w));
            placed.setHeight(float(h));
            placed.setTop(float(rowTop));
            button->show();
            // The address box goes below the button row: with a row top of 120, a height of 315
            // and a border of 30 it lands at 465.
            address.setTop(float(rowTop + h + border));
        };

        // With a margin of 60, a width of 360 and a space of 120, "open space back" puts Open at
        // 60 and Back at 540. A name that belongs to no button is passed over and takes up no
        // room.
        for (const QString& name : std::as_const(groups.left)) {
            if (name == QLatin1String("space")) {
                x += m_ToolbarButtonSpace;
            } else if (QPushButton* button = toolbarButton(name)) {
                place(button, x);
                x += w;
            }
        }
        const qint32 leftEnd =
            groups.left.isEmpty() ? m_ToolbarButtonSpace : x + m_ToolbarButtonSpace;

        // The right limit for both rows, the button margin and two pixels inside the toolbar.
        const qint32 rightEdge =
            roundToLong(toolbar.Width().value_or(0) - 2 * tppx - m_ToolbarButtonMargin);
        x = rightEdge;
        // Runs from the last name to the first, so that the last one ends at the right edge and
        // the earlier ones give way when room is short. With a right edge of 1000, a width of 360
        // and a left end of 300, one button goes to 640; the next would start at 280, so it stays
        // hidden and the loop ends.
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
            // Set after AlignLabel here and again below, so that the margin has the last word on
            // the label's left edge.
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
                // The box fills what lies between the label and Go: with Go at 8400 and the box at
                // 900, its width is 8400 - 900 - 120 = 7380.
                address.setWidth(go.Left().value_or(0) - addressLeft - kGoButtonGap);
            } else {
                address.setWidth(rightEdge - addressLeft);
            }
            txtURL->setReadOnly(m_ToolbarAddressLocked);
        }
        // Set by each layout with a visible toolbar, so a state given to Index through
        // ToolbarButtonEnabledSet lasts only until the next one.
        cmdIndex->setEnabled(!IndexPage().isEmpty());
    }

    picToolbar->setVisible(m_ToolbarVisible);
    browser.setWidth(paneWidth);
    browser.apply();
    emit StatusTextChange(QStringLiteral("Web Help - Resize"));
}

// "space" is a gap, not a button; built-in names come before custom ones.
QPushButton* Quarn2011WebHelp::toolbarButton(const QString& name) const
{
    // The name has to come trimmed and in lower case, as formatNames and ToolbarButtonFromName
    // deliver it. An unknown name gives null.
    for (const ToolbarButton& row : toolbarButtons()) {
        if (QLatin1String(row.formatName) == name) {
            return this->*row.control;
        }
    }
    // Name k belongs to button k + 1, because element 0 is the template. The second bound keeps a
    // name that has no button yet from reading past the list.
    for (qsizetype k = 0; k < m_ButtonNames.size() && k + 1 < cmdButton.size(); ++k) {
        if (platform::equalsNoCase(m_ButtonNames.at(k), name)) {
            return cmdButton.at(k + 1);
        }
    }
    return nullptr;
}

void Quarn2011WebHelp::ToolbarButtonSizePosition(qint32& Top, qint32& Height, qint32& Width) const
{
    // Values of the last layout, in twips; a change of the settings shows here only after
    // UserControl_Resize has run.
    Top = m_ToolbarLaidTop;
    Height = m_ToolbarLaidHeight;
    Width = m_ToolbarLaidWidth;
}

void Quarn2011WebHelp::createToolbarButtons()
{
    // Has to exist before the first newToolbarButton, which installs it on the button it makes.
    m_ToolbarMouseFilter = new ToolbarMouseFilter(
        this, [this](QWidget* source, const QMouseEvent& event) { toolbarMouse(source, event); });
    picToolbar->setMouseTracking(true);
    picToolbar->installEventFilter(m_ToolbarMouseFilter);
    // What the toolbar holds keeps its mouse events: the background raises
    // only its own.
    for (QWidget* child : picToolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setAttribute(Qt::WA_NoMousePropagation);
    }
    cmdButton = {newToolbarButton(kButtonTemplate.name, QString())};
    for (const ToolbarButton& row : toolbarButtons()) {
        QPushButton* button = newToolbarButton(row.name, QString::fromLatin1(row.toolTip));
        button->setIcon(QPixmap(Qorn2011WebHelpResources::ControlPicture(row.name)));
        button->setIconSize(kBuiltInPictureSize);
        this->*row.control = button;
    }
}

// Built-in and custom buttons both come from here and differ in name, tool tip and picture. The
// button starts hidden, as its template does, and is shown when a layout places it.
QPushButton* Quarn2011WebHelp::newToolbarButton(const char* name, const QString& toolTip)
{
    platform::ControlRow row = kButtonTemplate;
    row.name = name;
    auto* button = static_cast<QPushButton*>(platform::createControlWidget(row, picToolbar));
    button->setToolTip(toolTip);
    // Every move over a button reaches the host, also with no button held.
    button->setMouseTracking(true);
    button->setAttribute(Qt::WA_NoMousePropagation);
    button->installEventFilter(m_ToolbarMouseFilter);
    connect(button, &QPushButton::clicked, this, [this, button] { toolbarButton_Click(button); });
    return button;
}

// The host is asked before anything is done: ToolbarClick runs its handlers at once, and a kill
// they set stops the action. If Back is stopped, the browser doesn't get the focus a second time;
// if Home is stopped, it does.
void Quarn2011WebHelp::toolbarButton_Click(QPushButton* button)
{
    for (const ToolbarButton& row : toolbarButtons()) {
        if (this->*row.control != button) {
            continue;
        }
        if (row.focusBefore) {
            focusBrowser();
        }
        bool kill = false;
        emit ToolbarClick(QString::fromLatin1(row.clickName), kill);
        if (!kill) {
            row.action(*this);
        }
        using enum ToolbarButton::FocusAfter;
        if (row.focusAfter == Always || (row.focusAfter == WhenRun && !kill)) {
            focusBrowser();
        }
        return;
    }
    // A custom button's work is the host's, whatever Kill holds.
    const qsizetype index = cmdButton.indexOf(button);
    // This leaves out the template at 0 and the -1 of a button no longer in the list.
    if (index >= 1 && index <= m_ButtonNames.size()) {
        focusBrowser();
        // A copy, since the host may call ButtonClear from its handler and so empty the list while
        // the name is in use.
        const QString name = m_ButtonNames.at(index - 1);
        bool kill = false;
        emit ToolbarClick(name, kill);
    }
}

// Turns positions within a button or the toolbar into positions within the control. With the
// toolbar at 0, 0 and a button at 540, 120, a point at 30, 45 on that button is reported as 570,
// 165.
void Quarn2011WebHelp::toolbarMouse(const QWidget* source, const QMouseEvent& event)
{
    const platform::MouseArguments mouse = platform::mouseArguments(event);
    const Control toolbar(picToolbar);
    double x = toolbar.Left().value_or(0) + mouse.X;
    double y = toolbar.Top().value_or(0) + mouse.Y;
    if (source != picToolbar) {
        const Control button(const_cast<QWidget*>(source));
        x += button.Left().value_or(0);
        y += button.Top().value_or(0);
    }
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    // The second press of a double click is reported as a plain MouseDown.
    case QEvent::MouseButtonDblClick:
        emit MouseDown(mouse.Button, mouse.Shift, float(x), float(y));
        break;
    case QEvent::MouseMove:
        emit MouseMove(mouse.Button, mouse.Shift, float(x), float(y));
        break;
    // The filter passes four event types, so what is left here is the release.
    default:
        emit MouseUp(mouse.Button, mouse.Shift, float(x), float(y));
        break;
    }
}

// The common entry for names given by the host, which may differ in case and have blanks around
// them. Control is null when false is returned.
bool Quarn2011WebHelp::ToolbarButtonFromName(const QString& Button, QPushButton*& Control) const
{
    Control = toolbarButton(platform::trimBlanks(Button).toLower());
    return Control != nullptr;
}

// Checks everything before it adds anything, so a refusal leaves both lists as they were. It does
// no layout: the callers set the picture first and then call UserControl_Resize, which makes the
// button appear.
bool Quarn2011WebHelp::ButtonAddNew(const QString& Name, const QString& ToolTip,
                                    QString& ErrorMessage)
{
    if (m_ButtonNames.size() >= kMaximumCustomButtons) {
        ErrorMessage = QStringLiteral("100 Buttons have already been added.");
        return false;
    }
    const QString name = platform::trimBlanks(Name);
    if (name.isEmpty()) {
        ErrorMessage = QStringLiteral("Name has not been specified.");
        return false;
    }
    const QString lowerName = name.toLower();
    if (std::ranges::any_of(toolbarButtons(), [&](const ToolbarButton& row) {
            return QLatin1String(row.formatName) == lowerName;
        })) {
        ErrorMessage = QStringLiteral("New Button Name [") + Name +
                       QStringLiteral("] conflicts with default Button.");
        return false;
    }
    if (std::ranges::any_of(m_ButtonNames, [&](const QString& added) {
            return platform::equalsNoCase(added, name);
        })) {
        ErrorMessage = QStringLiteral("New Button Name [") + Name +
                       QStringLiteral("] conflicts with existing Button.");
        return false;
    }
    // Name and button are appended as a pair. Lookup and clicks rely on the button list being
    // exactly one longer than the name list.
    m_ButtonNames.append(name);
    cmdButton.append(newToolbarButton(kButtonTemplate.name, platform::trimBlanks(ToolTip)));
    return true;
}

bool Quarn2011WebHelp::ButtonAdd(const QString& Name, const QString& BitMap, const QString& ToolTip,
                                 QString& ErrorMessage)
{
    const QString path = platform::trimBlanks(BitMap);
    // Tested before ButtonAddNew, so that a call without a bitmap doesn't leave a button behind.
    if (path.isEmpty()) {
        ErrorMessage = QStringLiteral("BitMap has not been specified.");
        return false;
    }
    if (!ButtonAddNew(Name, ToolTip, ErrorMessage)) {
        return false;
    }
    // A missing file or one that is no picture gives a null picture: no icon.
    const QPixmap picture(BuildPath(DirectoryRun(), path));
    // last() is the button just added. Its icon keeps the size of the picture, unlike the fixed 16
    // by 16 of the built-in ones.
    cmdButton.last()->setIcon(picture);
    cmdButton.last()->setIconSize(picture.size());
    UserControl_Resize();
    return true;
}

// Takes a ready picture where ButtonAdd loads one from a file; an empty picture isn't refused and
// gives a button without an icon.
bool Quarn2011WebHelp::ButtonAddPicture(const QString& Name, const QPixmap& BitMap,
                                        const QString& ToolTip, QString& ErrorMessage)
{
    if (!ButtonAddNew(Name, ToolTip, ErrorMessage)) {
        return false;
    }
    cmdButton.last()->setIcon(BitMap);
    cmdButton.last()->setIconSize(BitMap.size());
    UserControl_Resize();
    return true;
}

// A host may clear from a custom button's own click: the buttons go once
// the running handlers have returned.
void Quarn2011WebHelp::ButtonClear()
{
    if (m_ButtonNames.isEmpty()) {
        return;
    }
    // Starts at 1, as the template has to stay: without it the numbering of names and buttons
    // would no longer match.
    for (qsizetype i = 1; i < cmdButton.size(); ++i) {
        cmdButton.at(i)->hide();
        cmdButton.at(i)->deleteLater();
    }
    // The pointers leave the list now, although the widgets live until control returns to the
    // event loop, so no lookup can find a button that is about to go.
    cmdButton.resize(1);
    m_ButtonNames.clear();
    UserControl_Resize();
}

// Runs a built-in action as if pressed, but raises no ToolbarClick, so the host can't stop it
// here. The name of a custom button, or one that is unknown, only moves the focus to the browser.
void Quarn2011WebHelp::ButtonClick(const QString& Button)
{
    const QString name = platform::trimBlanks(Button).toLower();
    for (const ToolbarButton& row : toolbarButtons()) {
        if (QLatin1String(row.formatName) == name) {
            row.action(*this);
            // Full opens a window of its own, and taking the focus back would pull it away from
            // there.
            if (row.focusAfter == ToolbarButton::FocusAfter::Never) {
                return;
            }
            break;
        }
    }
    focusBrowser();
}

bool Quarn2011WebHelp::ToolbarButtonEnabled(const QString& Button) const
{
    QPushButton* button = nullptr;
    // The button's own state, also while the whole control is disabled.
    return ToolbarButtonFromName(Button, button) && !button->testAttribute(Qt::WA_ForceDisabled);
}

void Quarn2011WebHelp::ToolbarButtonEnabledSet(const QString& Button, bool State)
{
    // An unknown name is ignored. In ToolbarButtonEnabled it counts as not enabled.
    QPushButton* button = nullptr;
    if (ToolbarButtonFromName(Button, button)) {
        button->setEnabled(State);
    }
}

bool Quarn2011WebHelp::ToolbarButtonVisible(const QString& Button) const
{
    QPushButton* button = nullptr;
    // isHidden looks at the button's own state, so a button the layout has placed counts as
    // visible even while the toolbar or the window isn't shown.
    return ToolbarButtonFromName(Button, button) && !button->isHidden();
}

qint32 Quarn2011WebHelp::ToolbarButtonLeft(const QString& Button) const
{
    QPushButton* button = nullptr;
    // -1 stands for an unknown or hidden button, as 0 can be a real position.
    if (!ToolbarButtonFromName(Button, button) || button->isHidden()) {
        return -1;
    }
    return roundToLong(Control(button).Left().value_or(0));
}

qint32 Quarn2011WebHelp::ToolbarButtonMousePointer(const QString& Button) const
{
    QPushButton* button = nullptr;
    // 0 is returned for an unknown button too, so it can't be told apart from one with the default
    // pointer.
    return ToolbarButtonFromName(Button, button) ? Control(button).MousePointer().value_or(0) : 0;
}

void Quarn2011WebHelp::ToolbarButtonMousePointerSet(const QString& Button, qint32 Value)
{
    QPushButton* button = nullptr;
    // The value has to fit 16 bits, so 40000 is dropped without a message, as is any value for an
    // unknown button.
    if (Value < std::numeric_limits<qint16>::min() || Value > std::numeric_limits<qint16>::max() ||
        !ToolbarButtonFromName(Button, button)) {
        return;
    }
    // A kind the platform refuses is skipped.
    Control(button).setMousePointer(Value);
}
