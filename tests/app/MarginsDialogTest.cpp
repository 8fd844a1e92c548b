/*
 * Opens the capture margins dialog over the global settings and checks its layout, its key filter
 * and what it writes back. The data goes out and back: store() fills the settings, open() makes a
 * dialog that shows them, setTexts() or key events change the boxes, and the way the dialog is
 * closed decides whether stored() finds new values. Settings must therefore be stored before
 * open(). They are global and shared by the tests, so the fixture saves them in SetUp() and puts
 * them back in TearDown().
 */
#include "app/frmQuarn2011VLMargins.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/forms/Controls.h"
#include "register/Quarn2011Register.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
using platform::Control;

// Reads one position or size, chosen by the member pointer, and rounds it to a whole twip, so that
// 1559.9 compares equal to 1560. A property without a value gives -1.
qint32 twips(QWidget* widget, std::optional<float> (Control::*property)() const)
{
    return qint32(std::lround((Control(widget).*property)().value_or(-1)));
}

// The order of the fields is shared with store(), stored() and texts(), and the tables fill them
// by position: the four margins, then height before width.
struct Values {
    qint32 top, left, right, bottom, maxHeight, maxWidth;
    friend bool operator==(const Values&, const Values&) = default;
};

std::ostream& operator<<(std::ostream& os, const Values& v)
{
    return os << v.top << ", " << v.left << ", " << v.right << ", " << v.bottom << " max "
              << v.maxHeight << " x " << v.maxWidth;
}

void store(const Values& v)
{
    G::Settings.CaptureMarginTop = v.top;
    G::Settings.CaptureMarginLeft = v.left;
    G::Settings.CaptureMarginRight = v.right;
    G::Settings.CaptureMarginBottom = v.bottom;
    G::Settings.CaptureMaxHeight = v.maxHeight;
    G::Settings.CaptureMaxWidth = v.maxWidth;
}

Values stored()
{
    const G::StartupSettings& s = G::Settings;
    return {s.CaptureMarginTop,    s.CaptureMarginLeft, s.CaptureMarginRight,
            s.CaptureMarginBottom, s.CaptureMaxHeight,  s.CaptureMaxWidth};
}

// The dialog as the copy window opens it, with the register control's
// services in place.
class MarginsDialogTest : public ::testing::Test {
protected:
    // The register control is set up by a direct call, as no form hosts it here, and is put in
    // G::QZRegister before a dialog is opened. The margins start from 4, 4, 1, 1 without limits,
    // whatever an earlier test left.
    void SetUp() override
    {
        m_saved = G::Settings;
        m_services.UserControl_InitProperties();
        G::QZRegister = &m_services;
        store({4, 4, 1, 1, 0, 0});
    }
    // The dialog goes first, while the register pointer is still set and m_services still exists.
    void TearDown() override
    {
        dialog.reset();
        G::QZRegister = nullptr;
        G::Settings = m_saved;
    }

    // Fills the dialog member anew on each call. The new dialog is built before the assignment
    // destroys the previous one, so two exist for a moment.
    frmQuarn2011VLMargins& open()
    {
        dialog = std::make_unique<frmQuarn2011VLMargins>();
        dialog->setLeft(1200);
        dialog->setTop(900);
        dialog->show();
        return *dialog;
    }

    // The six boxes' texts: top, left, right, bottom, then height, width.
    QStringList texts() const
    {
        QStringList all;
        for (qsizetype i = 1; i <= 4; ++i) {
            all.append(dialog->txtMargin.at(i)->text());
        }
        return all << dialog->txtMaxHeight->text() << dialog->txtMaxWidth->text();
    }

    // Sets the texts without key events, so the digit filter doesn't apply and texts such as "7px"
    // reach OK.
    void setTexts(const QStringList& all)
    {
        // The array counts from 1, so box i takes its text from list place i - 1.
        for (qsizetype i = 1; i <= 4; ++i) {
            dialog->txtMargin.at(i)->setText(all.at(i - 1));
        }
        dialog->txtMaxHeight->setText(all.at(4));
        dialog->txtMaxWidth->setText(all.at(5));
    }

    std::unique_ptr<frmQuarn2011VLMargins> dialog;

private:
    G::StartupSettings m_saved;
    Quarn2011Register m_services;
};

// Only a maximum of 0 is shown as an empty box. A margin of 0 shows "0", and a maximum of -1 shows
// "-1".
TEST_F(MarginsDialogTest, OpensWithTheValuesAndNoLimitAsAnEmptyBox)
{
    struct Case {
        Values values;
        QStringList texts;
    };
    const Case cases[] = {
        {{4, 4, 1, 1, 0, 0}, {"4", "4", "1", "1", "", ""}},
        {{0, 12, 7, 3, 200, 300}, {"0", "12", "7", "3", "200", "300"}},
        {{4, 4, 1, 1, -1, 0}, {"4", "4", "1", "1", "-1", ""}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.values);
        store(row.values);
        open();
        EXPECT_EQ(texts(), row.texts);
        EXPECT_EQ(dialog->Caption(), QStringLiteral("Copy to Bitmap Setup"));
    }
}

TEST_F(MarginsDialogTest, TheMarginBoxesFormACrossInTabOrderWithTheirLabels)
{
    open();
    struct Case {
        qsizetype index;
        const char* caption;
        qint32 left;
        qint32 top;
    };
    const Case cases[] = {
        {1, "Top:", 1560, 360},
        {2, "Left:", 828, 720},
        {3, "Right:", 2292, 720},
        {4, "Bottom:", 1560, 1080},
    };
    // The cross follows from the numbers: Left and Right stand one box width either side of Top
    // (1560 - 732 = 828, 1560 + 732 = 2292), and the rows are 360 twips apart.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.caption);
        QLineEdit* box = dialog->txtMargin.at(row.index);
        QLabel* label = dialog->lblMargin.at(row.index);
        EXPECT_EQ(box->parentWidget(), dialog->fraMargin);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(twips(box, &Control::Left), row.left);
        EXPECT_EQ(twips(box, &Control::Top), row.top);
        EXPECT_EQ(twips(box, &Control::Width), 732);
        EXPECT_EQ(label->text(), QString::fromLatin1(row.caption));
        // Each label ends one form margin left of its box, centred on it.
        EXPECT_EQ(twips(label, &Control::Left) + twips(label, &Control::Width), row.left - 120);
        // One pixel of difference is allowed, since the centre of an even height can't lie on a
        // whole pixel.
        EXPECT_LE(std::abs(label->geometry().center().y() - box->geometry().center().y()), 1);
    }
    // The sum is 1458, the frame height that the next line uses: 120 + 1458 + 120 = 1698 for the
    // top of the second frame.
    EXPECT_EQ(twips(dialog->fraMargin, &Control::Height), 1080 + 288 + 90);
    EXPECT_EQ(twips(dialog->fraMaximum, &Control::Top), 120 + 1458 + 120);
    EXPECT_EQ(twips(dialog->cmdReset, &Control::Top) + twips(dialog->cmdReset, &Control::Height),
              twips(dialog->fraMaximum, &Control::Top) +
                  twips(dialog->fraMaximum, &Control::Height));

    // Tab visits the boxes in index order, then the two maxima.
    QStringList order;
    // The focus chain is a ring, so the walk ends when it is back at the first box. The limit of
    // ten names stops it as well if more boxes turn up than expected.
    QWidget* next = dialog->txtMargin.at(1);
    do {
        if (qobject_cast<QLineEdit*>(next) && (next->focusPolicy() & Qt::TabFocus)) {
            order.append(next->objectName());
        }
        next = next->nextInFocusChain();
    } while (next != dialog->txtMargin.at(1) && order.size() < 10);
    EXPECT_EQ(order, (QStringList{"txtMargin(1)", "txtMargin(2)", "txtMargin(3)", "txtMargin(4)",
                                  "txtMaxHeight", "txtMaxWidth"}));
    // With QUARN_SCREENSHOT_DIR set, the dialog is also saved there.
    const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        dialog->grab().save(dir + QStringLiteral("/capture-margins.png"));
    }
}

void type(QWidget* box, int key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box, &release);
}

TEST_F(MarginsDialogTest, EveryBoxTakesOnlyDigitsAndBackspace)
{
    open();
    struct Key {
        const char* name;
        int key;
        const char* text;
        const char* expected;
    };
    // From "12" with the caret at its end.
    const Key keys[] = {
        {"a letter", Qt::Key_A, "a", "12"},          {"a blank", Qt::Key_Space, " ", "12"},
        {"a minus", Qt::Key_Minus, "-", "12"},       {"a plus", Qt::Key_Plus, "+", "12"},
        {"a point", Qt::Key_Period, ".", "12"},      {"a comma", Qt::Key_Comma, ",", "12"},
        {"a digit", Qt::Key_7, "7", "127"},          {"zero", Qt::Key_0, "0", "120"},
        {"Backspace", Qt::Key_Backspace, "\b", "1"},
    };
    QList<QLineEdit*> boxes = dialog->txtMargin.mid(1);
    boxes << dialog->txtMaxHeight << dialog->txtMaxWidth;
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (const Key& row : keys) {
            SCOPED_TRACE(row.name);
            // setText() also puts the caret at the end, so "7" gives "127", and no key works on
            // the result of the one before.
            box->setText(QStringLiteral("12"));
            type(box, row.key, QString::fromLatin1(row.text));
            EXPECT_EQ(box->text(), QString::fromLatin1(row.expected));
        }
    }
}

TEST_F(MarginsDialogTest, OKStoresTheLeadingNumbersAndAnEmptyBoxAsZero)
{
    struct Case {
        const char* name;
        Values before;
        QStringList texts;
        Values after;
    };
    const Case cases[] = {
        {"as shown", {4, 4, 1, 1, 0, 0}, {"4", "4", "1", "1", "", ""}, {4, 4, 1, 1, 0, 0}},
        {"an empty margin is 0",
         {4, 4, 1, 1, 0, 0},
         {"", "4", "1", "1", "", ""},
         {0, 4, 1, 1, 0, 0}},
        {"a width limit alone",
         {4, 4, 1, 1, 0, 0},
         {"4", "4", "1", "1", "", "300"},
         {4, 4, 1, 1, 0, 300}},
        {"an emptied maximum is no limit",
         {4, 4, 1, 1, 200, 300},
         {"4", "4", "1", "1", "", ""},
         {4, 4, 1, 1, 0, 0}},
        {"pasted text gives its leading number, halves to even",
         {4, 4, 1, 1, 0, 0},
         {"2.5", "3.5", "7px", "x", "640 wide", ""},
         {2, 4, 7, 0, 640, 0}},
        {"a margin too large keeps its value",
         {9, 8, 7, 6, 0, 0},
         {"99999999999", "2147483647", "2147483648", "5", "", ""},
         {9, 2147483647, 7, 5, 0, 0}},
        {"a maximum too large is no limit",
         {4, 4, 1, 1, 200, 300},
         {"4", "4", "1", "1", "99999999999", "2147483648"},
         {4, 4, 1, 1, 0, 0}},
    };
    // 2147483647 is the largest qint32. One more no longer fits, and the two kinds of box then
    // differ: a margin keeps its old value (7 stays 7), a maximum falls to 0, which means no
    // limit. Text without a leading number counts as 0.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        store(row.before);
        open();
        setTexts(row.texts);
        dialog->cmdOK->click();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(stored(), row.after);
    }
}

TEST_F(MarginsDialogTest, ResetRefillsTheBoxesAndOnlyOKStoresThem)
{
    const Values values{9, 8, 7, 6, 200, 300};
    store(values);
    open();
    dialog->cmdReset->click();
    EXPECT_EQ(texts(), (QStringList{"4", "4", "1", "1", "", ""}));
    EXPECT_EQ(stored(), values);
    dialog->cmdCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(stored(), values);

    // Closing the window is a Cancel too.
    open();
    // All six texts differ from the stored values, so a store made on closing would show.
    setTexts({"1", "1", "1", "1", "1", "1"});
    dialog->close();
    EXPECT_EQ(stored(), values);

    open();
    dialog->cmdReset->click();
    dialog->cmdOK->click();
    EXPECT_EQ(stored(), (Values{4, 4, 1, 1, 0, 0}));
}

} // namespace
} // namespace quarntest
