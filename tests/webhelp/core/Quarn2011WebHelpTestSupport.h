#pragma once

#include "platform/AbstractBrowserComponent.h"
#include "platform/Controls.h"
#include "platform/Metrics.h"
#include "tests/support/FakeBrowserComponent.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The tests read and set private state through it.
struct Quarn2011WebHelpTestAccess {
    using W = Quarn2011WebHelp;

    static bool stopFlag(const W& control) { return control.m_StopFlag; }
    static qint32 lastProgress(const W& control) { return control.m_LastProgress; }
    static qint32 lastProgressMax(const W& control) { return control.m_LastProgressMax; }
    static bool clockRunning(const W& control) { return control.m_ClockRunning; }
    static void setClockRunning(W& control, bool on) { control.m_ClockRunning = on; }
    // The download clock reads `clock` instead of the monotonic clock.
    static void setClockMilliseconds(W& control, std::function<qint64()> clock)
    {
        control.m_ClockMilliseconds = std::move(clock);
    }
    static bool clockTimerActive(const W& control) { return control.tmrClock->isActive(); }
    static void registrySaveSettingIfSet(W& control, const QString& Section, const QString& Key,
                                         const QString& Value)
    {
        control.RegistrySaveSettingIfSet(Section, Key, Value);
    }
    static qint32& browserOffset(W& control) { return control.m_BrowserOffset; }
    static qint32& separatePageFields(W& control) { return control.m_SeparatePageFields; }
    static qint32& hiddenButtonCount(W& control) { return control.m_HiddenButtonCount; }
    static bool& searchLoaded(W& control) { return control.m_SearchLoaded; }
    static QList<qint32> helpEditorRectangle(const W& control)
    {
        return {control.m_HelpEditLeft, control.m_HelpEditTop, control.m_HelpEditWidth,
                control.m_HelpEditHeight};
    }
    static void setHelpEditorRectangle(W& control, qint32 left, qint32 top, qint32 width,
                                       qint32 height)
    {
        control.m_HelpEditLeft = left;
        control.m_HelpEditTop = top;
        control.m_HelpEditWidth = width;
        control.m_HelpEditHeight = height;
    }
    // The editor's ten lists, in a fixed order.
    static QList<QStringList*> editorLists(W& control)
    {
        return {&control.m_EditHTMLEMailAddresses, &control.m_EditHTMLEMailNames,
                &control.m_EditHTMLImageNames,     &control.m_EditHTMLImageURLs,
                &control.m_EditHTMLLinkNames,      &control.m_EditHTMLLinkTargets,
                &control.m_EditHTMLLinkTitles,     &control.m_EditHTMLLinkURLs,
                &control.m_EditHTMLInserts,        &control.m_EditHTMLInsertNames};
    }
    static qint32 indexCount(const W& control) { return control.m_IndexCount; }
    static qint32 indexCapacity(const W& control) { return control.m_IndexCapacity; }
    // Entry `i` of the help index as "hyperlink|name|indent|extra|character".
    static QString indexEntry(const W& control, qint32 i)
    {
        return QStringList{control.m_IndexHyperlink.value(i), control.m_IndexName.value(i),
                           control.m_IndexIndent.value(i) ? QStringLiteral("indent") : QString(),
                           control.m_IndexExtra.value(i), control.m_IndexCharacter.value(i)}
            .join(QLatin1Char('|'));
    }
    // A custom button as the button members add one: the next cmdButton
    // element, made like the template, and its name.
    static QPushButton* addCustomButton(W& control, const QString& name)
    {
        auto* button = new QPushButton(control.picToolbar);
        button->setObjectName(QStringLiteral("cmdButton"));
        // For the tests to tell the custom buttons apart.
        button->setAccessibleName(name);
        button->hide();
        control.cmdButton.append(button);
        control.m_ButtonNames.append(name);
        return button;
    }
};

// The events a host hears, one text each, in order.
class EventLog {
public:
    void listen(Quarn2011WebHelp& control)
    {
        using namespace Qt::StringLiterals;
        QObject::connect(&control, &Quarn2011WebHelp::StatusTextChange, &control,
                         [this](const QString& text) { entries << u"StatusTextChange "_s + text; });
        QObject::connect(&control, &Quarn2011WebHelp::propertyChanged, &control,
                         [this](const QString& name) { entries << u"propertyChanged "_s + name; });
        const auto mouse = [this](const QString& event) {
            return [this, event](qint16 button, qint16 shift, float x, float y) {
                entries << u"%1 %2 %3 %4 %5"_s.arg(event).arg(button).arg(shift).arg(x).arg(y);
            };
        };
        QObject::connect(&control, &Quarn2011WebHelp::MouseDown, &control, mouse(u"MouseDown"_s));
        QObject::connect(&control, &Quarn2011WebHelp::MouseMove, &control, mouse(u"MouseMove"_s));
        QObject::connect(&control, &Quarn2011WebHelp::MouseUp, &control, mouse(u"MouseUp"_s));
    }

    QStringList entries;
};

// Controls with the fake browser component, at 15 twips per pixel.
class Quarn2011WebHelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::setBrowserComponentFactory([this](QWidget* parent) {
            auto* fake = new quarntest::FakeBrowserComponent(parent);
            browsers.append(fake);
            return fake;
        });
    }
    void TearDown() override
    {
        platform::setBrowserComponentFactory({});
        platform::Metrics::setTwipsPerPixel(0, 0);
    }

    // A control as the host's container makes it, with the host listening
    // from the start.
    std::unique_ptr<Quarn2011WebHelp> create(EventLog& log)
    {
        return std::make_unique<Quarn2011WebHelp>(
            nullptr, [&log](Quarn2011WebHelp& control) { log.listen(control); });
    }

    quarntest::FakeBrowserComponent* browserOf(Quarn2011WebHelp& control) const
    {
        return control.findChild<quarntest::FakeBrowserComponent*>(QStringLiteral("brwBrowser"));
    }

    QList<QPointer<quarntest::FakeBrowserComponent>> browsers;
};

template <class T> T* child(const QObject& control, const char* name)
{
    return control.findChild<T*>(QString::fromLatin1(name));
}
