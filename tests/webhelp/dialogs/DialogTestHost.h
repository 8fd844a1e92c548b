#pragma once

#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace quarntest {

// The caller's side of the dialog protocol, for the tests of the dialog
// forms and of their callers. The test creates the form (step 1) and lets it
// go (step 9); show() plays steps 2 to 8. Message boxes and standard dialogs
// that the dialog opens are answered by `dialogs` (OK, and cancelled, unless
// its handlers say otherwise) and recorded there.
//
// With QUARN_SCREENSHOT_DIR set, every dialog shown is saved there as
// <form name>-<test name>[-<n>].png once it is up, before the script runs.
class DialogTestHost {
public:
    // The caller's values of steps 2 to 4.
    qint32 Top = 1440;
    qint32 Left = 1440;
    QIcon Icon;
    bool DialogOnTop = false;
    QString ProgramName = QStringLiteral("Dialog Test");

    ScriptedDialogs dialogs;

    // Places the form (Top, then Left), gives it the icon, DialogOnTop and
    // ProgramName, runs `fill` for the start values, moves it inside the work
    // area and shows it modally. `script` runs once it is up, from its modal
    // loop, and plays the user: it closes the dialog, at once or through
    // timers. A dialog still open 5 seconds later fails the test and is
    // closed, so that no test hangs.
    template <class Dialog>
    void show(Dialog& form, const std::type_identity_t<std::function<void(Dialog&)>>& fill,
              const std::type_identity_t<std::function<void(Dialog&)>>& script)
    {
        form.setTop(Top);
        form.setLeft(Left);
        form.setIcon(Icon);
        form.DialogOnTop = DialogOnTop;
        form.ProgramName = ProgramName;
        if (fill) {
            fill(form);
        }
        Quarn2011WebHelpHelperSubs::AdjustFormPosition(form);
        whenModalShows([this, &form, script](QWidget*) {
            saveScreenshot(form);
            if (script) {
                script(form);
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &form, [&form] {
            ADD_FAILURE() << "the dialog was left open: " << form.objectName().toStdString();
            form.done(0);
        });
        guard.start(5000);
        form.exec();
        guard.stop();
    }

    // Enter, Esc and other keys as the user types them: to the widget that
    // has the focus in the dialog.
    static void pressKey(QWidget* form, Qt::Key key)
    {
        QWidget* target = form->focusWidget() != nullptr ? form->focusWidget() : form;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }

    // A double-click on a row of a shown list, with the mouse.
    static void doubleClickRow(QListWidget* list, int row)
    {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QWidget* viewport = list->viewport();
        const QPointF global = viewport->mapToGlobal(QPointF(at));
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }

private:
    void saveScreenshot(QWidget& form)
    {
        const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
        if (dir.isEmpty()) {
            return;
        }
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        QString name = form.objectName();
        if (test != nullptr) {
            name += QLatin1Char('-') + QString::fromLatin1(test->name());
        }
        if (const int shot = ++m_shots[name]; shot > 1) {
            name += QLatin1Char('-') + QString::number(shot);
        }
        QDir().mkpath(dir);
        form.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    QHash<QString, int> m_shots;
};

// Runs `answer` on the next modal window, which must be a `Dialog` (a dialog
// that the one under test opens); any other window fails the test and is
// closed.
template <class Dialog> void whenDialogShows(std::function<void(Dialog&)> answer)
{
    whenModalShows([answer = std::move(answer)](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "another window came up: " << modal->objectName().toStdString();
            modal->close();
            return;
        }
        answer(*dialog);
    });
}

// The texts of a list's rows, from the first.
inline QStringList listRows(const QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        rows.append(list->item(row)->text());
    }
    return rows;
}

// The screen of the dialog tests: 15 twips per pixel and 1280 by 1024
// pixels, put back afterwards with the installed fonts.
class DialogTest : public testing::Test {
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
        platform::Screen::setTestFonts(std::nullopt);
    }
};

} // namespace quarntest
