#pragma once

#include "platform/forms/Controls.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/webhelp/editor/MarkedText.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace quarntest {

// The editor window with its protected steps open to the tests.
class EditorWindow : public frmQuarn2011WebHelpHTMLFragment {
public:
    using frmQuarn2011WebHelpHTMLFragment::dialogPosition;
    using frmQuarn2011WebHelpHTMLFragment::frmQuarn2011WebHelpHTMLFragment;
    using frmQuarn2011WebHelpHTMLFragment::openDialog;
    void activate() { Form_Activate(); }

    // Every flag of the hidden-button list set to `on`.
    void setAllFlags(bool on)
    {
        for (const HTMLFragmentHideRow& row : kHTMLFragmentHideNames) {
            this->*row.flag = on;
        }
    }
};

// A control's place and state as the tests compare them.
inline float twipsLeft(QWidget* widget)
{
    return platform::Control(widget).Left().value_or(-1);
}
inline float twipsTop(QWidget* widget)
{
    return platform::Control(widget).Top().value_or(-1);
}
inline float twipsWidth(QWidget* widget)
{
    return platform::Control(widget).Width().value_or(-1);
}
inline float twipsHeight(QWidget* widget)
{
    return platform::Control(widget).Height().value_or(-1);
}
inline bool shown(const QWidget* widget)
{
    return widget != nullptr && !widget->isHidden();
}

// Every command button's caption, tool tip and visibility, to compare two
// moments of one window.
inline QStringList buttonStates(const frmQuarn2011WebHelpHTMLFragment& window)
{
    QStringList states;
    for (const platform::Control& control : window.controls()) {
        if (auto* button = qobject_cast<QPushButton*>(control.object())) {
            states << button->objectName() + QLatin1Char('|') + button->text() + QLatin1Char('|') +
                          button->toolTip() + QLatin1Char('|') +
                          (button->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
        }
    }
    return states;
}

// A key typed into the edit box as the keyboard sends it: press, then
// release.
inline void typeKey(platform::EditBox& box, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(box.findChild<QPlainTextEdit*>(), key, modifiers);
}

// Characters that the edit box gives back as themselves: those that Qt's
// document would take for block separators, and a few that it keeps anyway.
struct KeptCharacter {
    const char* name;
    char16_t character;
};
inline constexpr KeptCharacter kKeptCharacters[] = {
    {"line separator", u'\u2028'},    {"paragraph separator", u'\u2029'},
    {"noncharacter FDD0", u'\uFDD0'}, {"noncharacter FDD1", u'\uFDD1'},
    {"vertical tab", u'\v'},          {"next line", u'\u0085'},
    {"byte-order mark", u'\uFEFF'},
};
// `text` with the character in place of each "#".
inline QString withCharacter(const char* text, char16_t character)
{
    return QString::fromLatin1(text).replace(u'#', QChar(character));
}

// 15 twips per pixel and a screen of 1280 by 1024 pixels, with the window
// metrics of the platform layer.
class EditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::Screen::setTestScreen({0, 0, 1280, 1024});
    }
    void TearDown() override
    {
        platform::Metrics::setTwipsPerPixel(0, 0);
        platform::Screen::setTestScreen({});
    }
};

} // namespace quarntest
