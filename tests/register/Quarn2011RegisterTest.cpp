/*
 * Covers the life of the register control's properties: the defaults of a new instance, the trip
 * through a property bag into another instance, and the signal raised by a set. The helpers build
 * a control either by initialising it or by reading a bag, the two ways a host obtains one, and
 * the tests compare the getters afterwards. Icons are compared as images, since pixmaps have no
 * equality of their own. The last test holds the control to the size of its picture inside a host
 * widget.
 */
#include "register/Quarn2011Register.h"

#include "platform/registry/PropertyBag.h"
#include "register/Qorn2011RegisterResources.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Both sides of a comparison go through one pixel format, because images with the same picture in
// different formats can compare as unequal.
QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The expected icon is loaded from the same resource path each time, so the tests follow a changed
// picture without an edit.
QImage aboutIcon()
{
    return imageOf(QPixmap(QString::fromLatin1(Qorn2011RegisterResources::AboutIcon)));
}

// A control as the host's container makes it: initialised, then either new
// or loaded from the bag saved with the host's form.
std::unique_ptr<Quarn2011Register> newControl()
{
    auto control = std::make_unique<Quarn2011Register>();
    control->UserControl_InitProperties();
    return control;
}

// Reads the bag without calling UserControl_InitProperties first, so a value the bag lacks has to
// come from the read's own default and not from initialisation.
std::unique_ptr<Quarn2011Register> loadedControl(const QByteArray& saved)
{
    platform::PropertyBag bag;
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function with a
    // result does not allow.
    EXPECT_TRUE(bag.load(saved));
    auto control = std::make_unique<Quarn2011Register>();
    control->UserControl_ReadProperties(bag);
    return control;
}

// Writes into an empty bag, so the bytes hold nothing but what this control chose to write.
QByteArray saved(Quarn2011Register& control)
{
    platform::PropertyBag bag;
    control.UserControl_WriteProperties(bag);
    return bag.save();
}

} // namespace

TEST(Quarn2011Register, NewInstanceHasTheDefaults)
{
    const auto control = newControl();
    EXPECT_EQ(control->ProgramName(), u"Quarn"_s);
    EXPECT_EQ(control->FormSizeRatio(), 0.75f);
    EXPECT_FALSE(control->Icon().isNull());
    EXPECT_EQ(imageOf(control->Icon()), aboutIcon());
    EXPECT_EQ(control->ReadWriteIncrement(), 0);
    EXPECT_EQ(control->DirectoryRun(), QString());
    EXPECT_EQ(control->ProgramAuthor(), QString());
    EXPECT_EQ(control->ProgramCompany(), QString());
    EXPECT_EQ(control->RegistryApp(), QString());
    EXPECT_EQ(control->RegistryBackupFile(), QString());
    EXPECT_FALSE(control->RegistryBackupLoad());

    const QStringList filter = control->RegisterDefaultFileFilter().split(u'|');
    // Ten pairs of label and pattern, labels at even indexes and patterns at odd ones. The size is
    // asserted because the lookups below, up to index 19, would run past the end of a shorter
    // list.
    ASSERT_EQ(filter.size(), 20);
    EXPECT_EQ(filter[0], u"All Files"_s);
    EXPECT_EQ(filter[1], u"*.*"_s);
    EXPECT_EQ(filter[4], u"CSV FIles (*.csv)"_s);
    EXPECT_EQ(filter[12], u"HTML Files"_s);
    EXPECT_EQ(filter[13], u"*.html; *.htm; *.shtml; *.chm"_s);
    EXPECT_EQ(filter[19], u"*.doc"_s);
}

TEST(Quarn2011Register, SavedPropertiesLoadIntoAnotherInstance)
{
    // Unchanged: only the icon differs from the bag's defaults.
    const auto fresh = newControl();
    platform::PropertyBag bag;
    fresh->UserControl_WriteProperties(bag);
    // A property equal to its default is left out of the bag. The icon alone is written, so the
    // name, ratio and load flag checked below come from the defaults used on reading.
    EXPECT_EQ(bag.names(), QStringList{u"Icon"_s});
    const auto same = loadedControl(bag.save());
    EXPECT_EQ(same->ProgramName(), u"Quarn"_s);
    EXPECT_EQ(same->FormSizeRatio(), 0.75f);
    EXPECT_EQ(imageOf(same->Icon()), aboutIcon());
    EXPECT_FALSE(same->RegistryBackupLoad());

    const auto control = newControl();
    // Each value differs from its default, so a property lost on the way would show up as the
    // default in the loaded control.
    control->setDirectoryRun(u"/opt/quarn"_s);
    control->setFormSizeRatio(0.5f);
    control->setProgramAuthor(u"An Author"_s);
    control->setProgramCompany(u"A Company"_s);
    control->setProgramName(u"Mine"_s);
    control->setRegistryApp(u"My App"_s);
    control->setRegistryBackupFile(u"/home/u/backup.ini"_s);
    control->setRegistryBackupLoad(true);
    control->setReadWriteIncrement(250);
    const auto loaded = loadedControl(saved(*control));
    EXPECT_EQ(loaded->DirectoryRun(), u"/opt/quarn"_s);
    EXPECT_EQ(loaded->FormSizeRatio(), 0.5f);
    EXPECT_EQ(loaded->ProgramAuthor(), u"An Author"_s);
    EXPECT_EQ(loaded->ProgramCompany(), u"A Company"_s);
    EXPECT_EQ(loaded->ProgramName(), u"Mine"_s);
    EXPECT_EQ(loaded->RegistryApp(), u"My App"_s);
    EXPECT_EQ(loaded->RegistryBackupFile(), u"/home/u/backup.ini"_s);
    EXPECT_TRUE(loaded->RegistryBackupLoad());
    EXPECT_EQ(imageOf(loaded->Icon()), aboutIcon());
    // Not persisted.
    EXPECT_EQ(loaded->ReadWriteIncrement(), 0);
}

TEST(Quarn2011Register, MissingAndUnreadableBagValues)
{
    platform::PropertyBag bag;
    bag.WriteProperty(u"ProgramAuthor"_s, u"Someone"_s);
    auto control = loadedControl(bag.save());
    // A bag without them: no icon, and the read defaults.
    EXPECT_TRUE(control->Icon().isNull());
    EXPECT_EQ(control->ProgramName(), u"Quarn"_s);
    EXPECT_EQ(control->FormSizeRatio(), 0.75f);
    EXPECT_EQ(control->ProgramAuthor(), u"Someone"_s);

    // Values of the wrong kind leave their fields as they were.
    platform::PropertyBag wrong;
    // A text that is no number, a picture in place of a text, and a text in place of a picture.
    // DirectoryRun is of the right kind and must still be taken from the same bag.
    wrong.WriteProperty(u"FormSizeRatio"_s, u"abc"_s);
    wrong.WriteProperty(u"ProgramName"_s, QPixmap(2, 2));
    wrong.WriteProperty(u"Icon"_s, u"not a picture"_s);
    wrong.WriteProperty(u"DirectoryRun"_s, u"/run"_s);
    // 0.6 and "Before" are neither the defaults (0.75 and "Quarn") nor values in the bag, so a
    // read that fell back to a default would be noticed.
    control->setFormSizeRatio(0.6f);
    control->setProgramName(u"Before"_s);
    control->setIcon(QPixmap(QString::fromLatin1(Qorn2011RegisterResources::AboutIcon)));
    control->UserControl_ReadProperties(wrong);
    EXPECT_EQ(control->FormSizeRatio(), 0.6f);
    EXPECT_EQ(control->ProgramName(), u"Before"_s);
    EXPECT_EQ(imageOf(control->Icon()), aboutIcon());
    EXPECT_EQ(control->DirectoryRun(), u"/run"_s);
}

TEST(Quarn2011Register, EverySetAnnouncesItsProperty)
{
    Quarn2011Register control;
    QStringList announced;
    QObject::connect(&control, &Quarn2011Register::propertyChanged, &control,
                     [&](const QString& name) { announced.append(name); });
    // Pairs a property's name with a call of its setter; a new property needs a row here to be
    // covered.
    struct Row {
        const char* name;
        std::function<void(Quarn2011Register&)> set;
    };
    const Row rows[] = {
        {"DirectoryRun", [](Quarn2011Register& c) { c.setDirectoryRun(u"/x"_s); }},
        {"FormSizeRatio", [](Quarn2011Register& c) { c.setFormSizeRatio(0.5f); }},
        {"Icon", [](Quarn2011Register& c) { c.setIcon(QPixmap()); }},
        {"ProgramAuthor", [](Quarn2011Register& c) { c.setProgramAuthor(u"a"_s); }},
        {"ProgramCompany", [](Quarn2011Register& c) { c.setProgramCompany(u"c"_s); }},
        {"ProgramName", [](Quarn2011Register& c) { c.setProgramName(u"n"_s); }},
        {"ReadWriteIncrement", [](Quarn2011Register& c) { c.setReadWriteIncrement(10); }},
        {"RegistryApp", [](Quarn2011Register& c) { c.setRegistryApp(u"app"_s); }},
        {"RegistryBackupFile", [](Quarn2011Register& c) { c.setRegistryBackupFile(u"f"_s); }},
        {"RegistryBackupLoad", [](Quarn2011Register& c) { c.setRegistryBackupLoad(true); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row so that the comparison of the whole list also catches a second
        // announcement or one under another name.
        announced.clear();
        row.set(control);
        EXPECT_EQ(announced, QStringList{QString::fromLatin1(row.name)});
    }

    // Reading the bag announces nothing; a new instance announces its icon.
    announced.clear();
    // This control has a live connection, so a setter used inside the read would add a name to the
    // list.
    platform::PropertyBag bag;
    bag.WriteProperty(u"ProgramName"_s, u"Loaded"_s);
    control.UserControl_ReadProperties(bag);
    EXPECT_EQ(announced, QStringList());
    control.UserControl_InitProperties();
    EXPECT_EQ(announced, QStringList{u"Icon"_s});
}

TEST(Quarn2011Register, KeepsThePictureSize)
{
    QWidget host;
    // The host widget owns the control and deletes it, so the raw pointer must not be deleted
    // here.
    auto* control = new Quarn2011Register(&host);
    control->UserControl_InitProperties();
    host.resize(400, 300);
    host.show();
    // One size larger than the picture, one smaller and one equal to it.
    for (const QSize size : {QSize(200, 100), QSize(1, 1), QSize(16, 15)}) {
        SCOPED_TRACE(size.width());
        // Tries both ways a host can size a widget; after either route the control has to be back
        // at 16 by 15.
        control->resize(size);
        control->setGeometry(10, 10, size.width(), size.height());
        EXPECT_EQ(control->size(), QSize(16, 15));
    }
    const auto* picture = control->findChild<QLabel*>(u"picRegister"_s);
    // Asserted because the next lines dereference the pointer, and findChild gives null when no
    // label has that object name.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 16, 15));
    EXPECT_EQ(picture->pixmap().size(), QSize(16, 15));
}
