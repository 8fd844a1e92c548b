#pragma once

#include "webhelp/core/Quarn2011WebHelp.h"

#include <QTimer>

#include <functional>

// The private state of the web-help control that its tests read and set; one
// definition for every test file of the control.
struct Quarn2011WebHelpTestAccess {
    static bool stopFlag(const Quarn2011WebHelp& control) { return control.m_StopFlag; }
    static qint32 lastProgress(const Quarn2011WebHelp& control) { return control.m_LastProgress; }
    static qint32 lastProgressMax(const Quarn2011WebHelp& control)
    {
        return control.m_LastProgressMax;
    }

    // The download clock reads `clock` instead of the monotonic clock.
    static void setClockMilliseconds(Quarn2011WebHelp& control, std::function<qint64()> clock)
    {
        control.m_ClockMilliseconds = std::move(clock);
    }
    static bool clockTimerActive(const Quarn2011WebHelp& control)
    {
        return control.tmrClock->isActive();
    }
    static void registrySaveSettingIfSet(Quarn2011WebHelp& control, const QString& Section,
                                         const QString& Key, const QString& Value)
    {
        control.RegistrySaveSettingIfSet(Section, Key, Value);
    }
};
