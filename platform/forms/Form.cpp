/*
 * Wraps a Qt dialog as a form measured in twips, with load, activate, resize and unload hooks.
 * Geometry setters turn twips into pixels and keep the request in a memo, so that the getters can
 * give back the number asked for. Controls are built from a table of rows; a container's row must
 * precede the rows that name it, since each is looked up among the controls already registered.
 * Several setters and showing the window run Load first, which calls Form_Load once, and no other
 * hook runs before Load has begun. Both closing the window and done() pass through confirmUnload,
 * where Form_Unload can refuse.
 */
#include "platform/forms/Form.h"

#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QWindowStateChangeEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// Any value but the two sizable styles counts as fixed, BorderNone included. This decides both
// which border metric frame() takes and whether the size is pinned.
bool isFixedBorder(qint16 style)
{
    return style != Form::BorderSizable && style != Form::BorderSizableToolWindow;
}

// A caption shows an access key when it holds an "&" that is not doubled.
bool hasAccessKey(const QString& caption)
{
    // Stopping one short of the end keeps i + 1 in range, so a lone "&" at the end is no access
    // key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (caption.at(i + 1) != QLatin1Char('&')) {
                return true;
            }
            // Steps over the second "&" of a pair: "A&&B" has no key, while in "A&&&B" the scan
            // resumes at the third "&", finds "B" after it and returns true.
            ++i;
        }
    }
    return false;
}

} // namespace

Form::Form(QWidget* parent) : QDialog(parent)
{
    // layoutClient uses m_client without a null test, so it must exist before any resize event can
    // arrive.
    m_client = new QWidget(this);
    applyWindowFlags();
}

Form::~Form() = default;

void Form::Load()
{
    if (m_Loaded) {
        return;
    }
    // Set before the hook runs, because Form_Load may call setters that call Load again; they then
    // return at once instead of recursing.
    m_Loaded = true;
    Form_Load();
}

// The frame is worked out from system metrics, not asked of the window, so it is known before the
// form is shown. With a border of 4 and a caption of 23 the margins are left 4, top 27, right 4,
// bottom 4, which makes Height() 31 pixels more than height().
QMargins Form::frame() const
{
    if (m_BorderStyle == BorderNone) {
        return {};
    }
    const bool sizable = !isFixedBorder(m_BorderStyle);
    const int border = Metrics::systemMetric(sizable ? Metrics::SM_CXFRAME : Metrics::SM_CXDLGFRAME);
    return QMargins(border, Metrics::systemMetric(Metrics::SM_CYCAPTION) + border, border, border);
}

int Form::menuBarPixels() const
{
    if (m_menuBar == nullptr) {
        return 0;
    }
    const QList<QAction*> items = m_menuBar->actions();
    // Asks the titles, not the bar, whether they are visible, since layoutClient sets the bar's
    // own visibility from this result. A bar whose titles are all hidden takes no height.
    const bool shown = std::any_of(items.begin(), items.end(),
                                   [](const QAction* item) { return item->isVisible(); });
    return shown ? Metrics::systemMetric(Metrics::SM_CYMENU) : 0;
}

void Form::layoutClient()
{
    const int menu = menuBarPixels();
    if (m_menuBar != nullptr) {
        m_menuBar->setGeometry(0, 0, width(), menu);
        m_menuBar->setVisible(menu > 0);
    }
    m_client->setGeometry(0, menu, width(), qMax(0, height() - menu));
}

qint32 Form::Left() const
{
    // Pixels alone would lose the request: at 15 twips per pixel, 100 twips is no whole number of
    // pixels and would read back as a multiple of 15.
    return roundToLong(m_leftMemo.read(pos().x(), Metrics::twipsPerPixelX()));
}

void Form::setLeft(qint32 twips)
{
    // Form_Load may place the form itself; running it first lets the caller's value win. The same
    // holds for the other setters that begin with Load().
    Load();
    const int pixels = Metrics::twipsToPixelsX(twips);
    // The memo holds what was asked for; a handler that moves or sizes the
    // form meanwhile makes it stale, and the real value is read instead.
    m_leftMemo.write(twips, pixels, Metrics::twipsPerPixelX());
    move(pixels, pos().y());
}

qint32 Form::Top() const
{
    return roundToLong(m_topMemo.read(pos().y(), Metrics::twipsPerPixelY()));
}

void Form::setTop(qint32 twips)
{
    Load();
    const int pixels = Metrics::twipsToPixelsY(twips);
    m_topMemo.write(twips, pixels, Metrics::twipsPerPixelY());
    move(pos().x(), pixels);
}

qint32 Form::Width() const
{
    const QMargins f = frame();
    const int outer = width() + f.left() + f.right();
    return roundToLong(m_widthMemo.read(outer, Metrics::twipsPerPixelX()));
}

void Form::setWidth(qint32 twips)
{
    Load();
    const QMargins f = frame();
    const int client = qMax(0, Metrics::twipsToPixelsX(twips) - f.left() - f.right());
    // Records the outer size after clamping, the same sum Width() passes to the memo. With borders
    // of 4 and 4, a request for 5 pixels gives client 0 and outer 8.
    m_widthMemo.write(twips, client + f.left() + f.right(), Metrics::twipsPerPixelX());
    applyClientSize(QSize(client, height()));
}

qint32 Form::Height() const
{
    const QMargins f = frame();
    // The menu bar lies inside the widget, so height() already counts it and only the frame is
    // added.
    const int outer = height() + f.top() + f.bottom();
    return roundToLong(m_heightMemo.read(outer, Metrics::twipsPerPixelY()));
}

void Form::setHeight(qint32 twips)
{
    Load();
    const QMargins f = frame();
    const int client = qMax(0, Metrics::twipsToPixelsY(twips) - f.top() - f.bottom());
    m_heightMemo.write(twips, client + f.top() + f.bottom(), Metrics::twipsPerPixelY());
    applyClientSize(QSize(width(), client));
}

qint32 Form::ScaleWidth() const
{
    return Metrics::pixelsToTwipsX(width());
}

qint32 Form::ScaleHeight() const
{
    // Takes off what setClientSize adds for the menu bar. Both ask for the bar's height when
    // called, so a first title shown later makes this smaller while the window keeps its size.
    return Metrics::pixelsToTwipsY(qMax(0, height() - menuBarPixels()));
}

void Form::setClientSize(qint32 scaleWidth, qint32 scaleHeight)
{
    applyClientSize(QSize(Metrics::twipsToPixelsX(scaleWidth),
                          Metrics::twipsToPixelsY(scaleHeight) + menuBarPixels()));
}

void Form::applyClientSize(const QSize& size)
{
    if (isFixedBorder(m_BorderStyle)) {
        // A plain resize() would be held to the limits of the previous fixed size; this moves the
        // limits along with the size.
        setFixedSize(size);
    } else {
        resize(size);
    }
}

void Form::setBorderStyle(qint16 style)
{
    // Must be stored first, as applyWindowFlags reads it.
    m_BorderStyle = style;
    applyWindowFlags();
    if (isFixedBorder(style)) {
        setFixedSize(size());
    } else {
        // Lifts the limits that a fixed style set earlier; without this the window would stay
        // locked to its old size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags;
    switch (m_BorderStyle) {
    case BorderNone:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case BorderFixedSingle:
        // CustomizeWindowHint turns off the default title bar hints, so only the ones listed apply
        // and there is no minimise or maximise button.
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case BorderFixedDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowCloseButtonHint;
        break;
    case BorderFixedToolWindow:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowCloseButtonHint;
        break;
    case BorderSizableToolWindow:
        flags = Qt::Tool;
        break;
    default:
        flags = Qt::Window;
        break;
    }
    // The flags are built from nothing each time, so the topmost hint has to be put back here or a
    // change of border would drop it.
    flags.setFlag(Qt::WindowStaysOnTopHint, m_Topmost);
    // Read before setWindowFlags, which hides the widget. The show() below passes through
    // setVisible, and so through Load.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) {
        show();
    }
}

qint16 Form::WindowState() const
{
    const Qt::WindowStates states = windowState();
    // Tested first because a window minimised from the maximised state can carry both flags; it
    // then reads as minimised.
    if (states & Qt::WindowMinimized) {
        return StateMinimized;
    }
    if (states & Qt::WindowMaximized) {
        return StateMaximized;
    }
    return StateNormal;
}

void Form::setWindowState(qint16 state)
{
    switch (state) {
    case StateMinimized:
        QWidget::setWindowState(Qt::WindowMinimized);
        break;
    case StateMaximized:
        QWidget::setWindowState(Qt::WindowMaximized);
        break;
    default:
        QWidget::setWindowState(Qt::WindowNoState);
        break;
    }
}

QString Form::Caption() const
{
    return windowTitle();
}

void Form::setCaption(const QString& caption)
{
    Load();
    setWindowTitle(caption);
}

QIcon Form::Icon() const
{
    return windowIcon();
}

void Form::setIcon(const QIcon& icon)
{
    Load();
    setWindowIcon(icon);
}

void Form::setVisible(bool visible)
{
    if (visible) {
        Load();
        // A form shown again after closing counts as open once more, so its next close asks
        // Form_Unload again.
        m_Unloaded = false;
    }
    QDialog::setVisible(visible);
}

void Form::setTopmost(bool on)
{
    // Kept as well as applied, so that applyWindowFlags can set the hint again later.
    m_Topmost = on;
    if (isVisible() && windowHandle() != nullptr) {
        // Changing the widget's flags would hide the window; the native
        // window takes the hint as it is.
        windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
    }
}

double Form::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    // The widest line counts, and a CR before the LF is not measured: "ab" CR LF "abcd" gives the
    // width of "abcd". An empty text is one empty line and gives 0.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString bare = line;
        if (bare.endsWith(QLatin1Char('\r'))) {
            bare.chop(1);
        }
        widest = qMax(widest, metrics.horizontalAdvance(bare));
    }
    return widest * Metrics::twipsPerPixelX();
}

// --- controls ---

void Form::registerControl(QObject* object, ControlKind kind)
{
    if (object == nullptr) {
        return;
    }
    detail::setControlKind(object, kind);
    // The list holds QPointers, so a destroyed control leaves a null entry, which the lookups
    // skip.
    m_controls.append(object);
}

QList<Control> Form::controls() const
{
    QList<Control> list;
    for (const QPointer<QObject>& object : m_controls) {
        if (object) {
            list.append(Control(object.data()));
        }
    }
    return list;
}

Control Form::control(const QString& name) const
{
    // Names match without regard to case and the first one registered wins; a later control with
    // an equal name cannot be reached this way.
    for (const QPointer<QObject>& object : m_controls) {
        if (object && equalsNoCase(object->objectName(), name)) {
            return Control(object.data());
        }
    }
    return {};
}

QWidget* Form::containerFor(const ControlRow& row) const
{
    if (row.container == nullptr || *row.container == '\0') {
        return m_client;
    }
    QWidget* container = control(QString::fromUtf8(row.container)).widget();
    // An unknown name, or a container that is no widget, falls back to the client area, so the
    // control is still created.
    return container ? container : m_client;
}

void Form::PopupMenu(const QString& Menu, qint32 X, qint32 Y)
{
    auto* item = qobject_cast<QAction*>(control(Menu).object());
    QMenu* menu = item != nullptr ? item->menu<QMenu*>() : nullptr;
    if (menu == nullptr) {
        return;
    }
    const QPoint at(Metrics::twipsToPixelsX(X), Metrics::twipsToPixelsY(Y));
    // X and Y count from the client area's corner, below the menu bar. exec() returns only once
    // the menu has closed.
    menu->exec(m_client->mapToGlobal(at));
}

QAction* Form::createMenuItem(const ControlRow& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    const bool topLevel = row.container == nullptr || *row.container == '\0';
    QMenu* parentMenu = nullptr;
    if (!topLevel) {
        QAction* parentItem = qobject_cast<QAction*>(control(QString::fromUtf8(row.container)).object());
        if (parentItem == nullptr) {
            // Without its parent the item is not created or registered, so rows that name it as
            // their container are dropped in turn.
            return nullptr;
        }
        parentMenu = parentItem->menu<QMenu*>();
        // The submenu is made when the first child row arrives, so an item without children stays
        // a plain command.
        if (parentMenu == nullptr) {
            parentMenu = new QMenu(this);
            parentItem->setMenu(parentMenu);
        }
    }
    QAction* item = nullptr;
    if (topLevel) {
        if (m_menuBar == nullptr) {
            m_menuBar = new QMenuBar(this);
        }
        // A menu-bar title drops down its own menu, filled by the rows after it.
        QMenu* menu = new QMenu(caption, this);
        item = menu->menuAction();
        m_menuBar->addAction(item);
        // Showing or hiding a title can make the bar appear or vanish, which moves the client
        // area.
        connect(item, &QAction::visibleChanged, this, &Form::layoutClient);
    } else {
        // A separator keeps no text: styles draw a separator's text as a
        // section title, so "-" would show beside the line.
        const bool separator = caption == QLatin1String("-");
        item = new QAction(separator ? QString() : caption, parentMenu);
        item->setSeparator(separator);
        parentMenu->addAction(item);
    }
    // Rows further on find their parent by this name through control().
    item->setObjectName(QString::fromUtf8(row.name));
    item->setVisible((row.flags & Hidden) == 0);
    item->setEnabled((row.flags & Disabled) == 0);
    return item;
}

void Form::createWidget(const ControlRow& row)
{
    QWidget* widget = createControlWidget(row, containerFor(row));
    if (widget == nullptr) {
        return;
    }
    registerControl(widget, row.kind);
    if (row.flags & CancelButton) {
        // The last row with this flag decides; if its widget is no button, the form has no cancel
        // button.
        m_cancelButton = qobject_cast<QAbstractButton*>(widget);
    }
}

void Form::createControls(std::span<const ControlRow> rows)
{
    for (const ControlRow& row : rows) {
        if (row.kind == ControlKind::MenuItem) {
            if (QAction* item = createMenuItem(row)) {
                registerControl(item, ControlKind::MenuItem);
            }
        } else {
            createWidget(row);
        }
    }

    // The tab order follows the tab indexes; a label's access key moves the
    // focus to the next control after it that takes the focus from Tab.
    QList<std::pair<qint16, QWidget*>> ordered;
    for (const ControlRow& row : rows) {
        // A negative index keeps a control out of the order. Labels are let in, as their place
        // decides which control their access key reaches.
        QWidget* widget = row.tabIndex >= 0 ? control(QString::fromUtf8(row.name)).widget() : nullptr;
        if (widget != nullptr) {
            ordered.append({row.tabIndex, widget});
        }
    }
    // Stable, so controls with equal indexes keep the order of their rows.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        // Qt puts the second widget right after the first, so the pairs must run from front to
        // back: A-B, then B-C.
        QWidget::setTabOrder(ordered.at(i - 1).second, ordered.at(i).second);
    }
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(ordered.at(i).second);
        if (label == nullptr || !hasAccessKey(label->text())) {
            continue;
        }
        for (qsizetype j = i + 1; j < ordered.size(); ++j) {
            // With a label at 0, a control that takes no Tab focus at 1 and an edit box at 2, the
            // label's key goes to the edit box.
            if (ordered.at(j).second->focusPolicy() & Qt::TabFocus) {
                label->setBuddy(ordered.at(j).second);
                break;
            }
        }
    }
    layoutClient();
}

// --- events ---

bool Form::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && m_Loaded) {
        Form_Activate();
    }
    // A window restored from the task bar keeps its size, so no resize event
    // comes; the form still hears of it, as a layout skipped while minimised
    // must run now.
    if (event->type() == QEvent::WindowStateChange && m_Loaded) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Only leaving the minimised state counts here; other changes of size reach the hook
        // through resizeEvent.
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            Form_Resize();
        }
    }
    return handled;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Done before the hook, so Form_Resize finds the client area already at its new size.
    layoutClient();
    if (m_Loaded) {
        Form_Resize();
    }
}

bool Form::confirmUnload()
{
    // A form never loaded, or already unloaded, has nothing to ask, so a repeated close does not
    // run Form_Unload twice.
    if (!m_Loaded || m_Unloaded) {
        return true;
    }
    qint16 Cancel = 0;
    Form_Unload(Cancel);
    if (Cancel != 0) {
        return false;
    }
    // Set only after consent: a refused close leaves the form as it was, and the next attempt asks
    // again. m_Loaded stays true, so showing the form again does not repeat Form_Load.
    m_Unloaded = true;
    return true;
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closing hides the window, which ends a modal loop; the object stays.
    if (confirmUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form::done(int result)
{
    // On refusal the base call is skipped, so the dialog stays open and a modal loop goes on.
    if (confirmUnload()) {
        QDialog::done(result);
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Caught before QDialog, whose own handling of Esc would reject the dialog. Esc with a
    // modifier still goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc presses the cancel button and does nothing on a form without one.
        if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled()) {
            m_cancelButton->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace platform
