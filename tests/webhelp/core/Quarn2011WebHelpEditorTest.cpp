/*
 * Covers the settings a host hands to the control's HTML editor: ten indexed string lists and one
 * list of name=value parameters. The two follow different rules. An indexed setter announces its
 * property even when the index is out of range and the text is dropped, while the parameter list
 * is filled by clear and add calls that announce nothing. Announcements are collected from
 * propertyChanged, and the parameter list is read through the test access class.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

class Quarn2011WebHelpEditorTest : public quarntest::WebHelpControlFixture {
protected:
    // Recording starts only when a test calls this, so changes made earlier are not counted. The
    // control is also the context object, which ends the connection when the control is destroyed.
    void listen()
    {
        QObject::connect(control.get(), &W::propertyChanged, control.get(),
                         [this](const QString& name) { announced << name; });
    }

    QStringList announced;
};

TEST_F(Quarn2011WebHelpEditorTest, ListEntriesOutsideTheListReadEmptyAndAreDroppedButAnnounced)
{
    // Member function pointers let one loop drive all the lists. The size is the highest valid
    // index, counting from 1: 50 for addresses, images and links, 10 for inserts.
    static const struct {
        const char* name;
        QString (W::*get)(qint16) const;
        void (W::*set)(qint16, const QString&);
        qint16 size;
    } lists[] = {
        {"EditHTMLEMailAddresses", &W::EditHTMLEMailAddresses, &W::setEditHTMLEMailAddresses, 50},
        {"EditHTMLEMailNames", &W::EditHTMLEMailNames, &W::setEditHTMLEMailNames, 50},
        {"EditHTMLImageNames", &W::EditHTMLImageNames, &W::setEditHTMLImageNames, 50},
        {"EditHTMLImageURLs", &W::EditHTMLImageURLs, &W::setEditHTMLImageURLs, 50},
        {"EditHTMLLinkNames", &W::EditHTMLLinkNames, &W::setEditHTMLLinkNames, 50},
        {"EditHTMLLinkTargets", &W::EditHTMLLinkTargets, &W::setEditHTMLLinkTargets, 50},
        {"EditHTMLLinkTitles", &W::EditHTMLLinkTitles, &W::setEditHTMLLinkTitles, 50},
        {"EditHTMLLinkURLs", &W::EditHTMLLinkURLs, &W::setEditHTMLLinkURLs, 50},
        {"EditHTMLInserts", &W::EditHTMLInserts, &W::setEditHTMLInserts, 10},
        {"EditHTMLInsertNames", &W::EditHTMLInsertNames, &W::setEditHTMLInsertNames, 10},
    };
    listen();
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        const QString name = QString::fromLatin1(list.name);
        announced.clear();
        // Both ends of the range and the values just outside them. For a list of 10 these are -1,
        // 0, 1, 10 and 11, of which only 1 and 10 are stored. The cast is needed because the sum
        // is an int, which braces would not narrow.
        const qint16 entries[] = {-1, 0, 1, list.size, qint16(list.size + 1)};
        for (const qint16 x : entries) {
            (control.get()->*list.set)(x, name + QString::number(x));
        }
        // Five calls give five announcements, including the three whose text was dropped.
        EXPECT_EQ(announced, QStringList(std::size(entries), name));
        EXPECT_EQ((control.get()->*list.get)(-1), QString());
        EXPECT_EQ((control.get()->*list.get)(0), QString());
        EXPECT_EQ((control.get()->*list.get)(1), name + u"1"_s);
        EXPECT_EQ((control.get()->*list.get)(list.size), name + QString::number(list.size));
        EXPECT_EQ((control.get()->*list.get)(list.size + 1), QString());
    }
    // Each list keeps its own entries.
    EXPECT_EQ(control->EditHTMLImageURLs(50), u"EditHTMLImageURLs50"_s);
    // Image URLs were written after image names at the same indexes, so shared storage would show
    // the URL text here.
    EXPECT_EQ(control->EditHTMLImageNames(50), u"EditHTMLImageNames50"_s);
}

TEST_F(Quarn2011WebHelpEditorTest, TheParameterListHoldsAtMost200PairsAndAnnouncesNothing)
{
    listen();
    control->EditHTMLParametersClear(u"Fields..."_s);
    for (int n = 1; n <= 200; ++n) {
        control->EditHTMLParametersAdd(u"name%1"_s.arg(n), u"value%1"_s.arg(n));
    }
    // Pair 201 is dropped without an error, and the last entry remains name200=value200.
    control->EditHTMLParametersAdd(u"extra"_s, u"dropped"_s);
    EXPECT_EQ(Access::editParameters(*control).size(), 200);
    EXPECT_EQ(Access::editParameters(*control).last(), u"name200=value200"_s);
    EXPECT_EQ(Access::editParametersCaption(*control), u"Fields..."_s);

    // Clearing without an argument empties the caption as well as the list; "Fields..." does not
    // survive it.
    control->EditHTMLParametersClear();
    control->EditHTMLParametersAdd(u"Client"_s, u"Quarn Ltd"_s);
    EXPECT_EQ(Access::editParameters(*control), QStringList{u"Client=Quarn Ltd"_s});
    EXPECT_EQ(Access::editParametersCaption(*control), QString());
    EXPECT_TRUE(announced.isEmpty()) << announced.join(u' ').toStdString();

    // A new placement starts with none.
    control->UserControl_InitProperties();
    // The list still held the Client pair before this call, so the emptiness comes from the
    // initialisation.
    EXPECT_TRUE(Access::editParameters(*control).isEmpty());
}

} // namespace
