/*
 * Checks a store of named values from three sides: which writes it keeps, how a later write
 * changes what it holds, and whether it survives being saved and loaded. Values go in with a
 * default to compare against and are looked up again through contains, names and ReadProperty. The
 * last test sends one bag through a file into another and then feeds damaged bytes to load.
 */
#include "platform/PropertyBag.h"
#include "tests/support/TestSupport.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;

TEST(PropertyBag, DropsValuesEqualToTheirDefault)
{
    struct Row {
        const char* name;
        QVariant value;
        QVariant defaultValue;
        bool stored;
    };
    // Value and default are compared across types: 0.75f equals the text "0.75" and the whole
    // number 2 equals 2.0, so neither is stored. Text that is no number does not count as zero, so
    // "abc" against 0 is kept.
    const Row rows[] = {
        {"text equal", u"Quarn"_s, u"Quarn"_s, false},
        {"text differs in case", u"quarn"_s, u"Quarn"_s, true},
        {"empty text", QString(), QString(), false},
        {"number equal to its text", 0.75f, u"0.75"_s, false},
        {"number differs from its text", 0.5f, u"0.75"_s, true},
        {"whole numbers", qint32(0), qint32(0), false},
        {"whole number against a double", qint32(2), 2.0, false},
        {"Boolean equal", false, false, false},
        {"Boolean differs", true, false, true},
        {"text that is no number", u"abc"_s, 0, true},
        {"nothing", QVariant(), QVariant(), false},
        {"a value without default", u"x"_s, QVariant(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PropertyBag bag;
        // Written as Name, asked for as name and read as NAME: a stored row passes only if names
        // match without regard to case.
        bag.WriteProperty(u"Name"_s, row.value, row.defaultValue);
        EXPECT_EQ(bag.contains(u"name"_s), row.stored);
        const QVariant back = bag.ReadProperty(u"NAME"_s, u"read default"_s);
        // A dropped value reads as if never written: the reader gets its own default, not the one
        // given at the write.
        EXPECT_EQ(back, row.stored ? row.value : QVariant(u"read default"_s));
    }
}

TEST(PropertyBag, ALaterWriteOfTheDefaultRemovesTheValue)
{
    PropertyBag bag;
    bag.WriteProperty(u"ProgramName"_s, u"Mine"_s, u"Quarn"_s);
    bag.WriteProperty(u"Other"_s, 1, 0);
    // Another spelling replaces the value in place. The first spelling and its position before
    // Other are kept.
    bag.WriteProperty(u"PROGRAMNAME"_s, u"Theirs"_s, u"Quarn"_s);
    EXPECT_EQ(bag.names(), (QStringList{u"ProgramName"_s, u"Other"_s}));
    EXPECT_EQ(bag.ReadProperty(u"ProgramName"_s), QVariant(u"Theirs"_s));
    // Merely skipping this write would leave "Theirs" behind, so equality with the default has to
    // remove the entry.
    bag.WriteProperty(u"ProgramName"_s, u"Quarn"_s, u"Quarn"_s);
    EXPECT_EQ(bag.names(), QStringList{u"Other"_s});
    EXPECT_EQ(bag.ReadProperty(u"ProgramName"_s, u"Quarn"_s), QVariant(u"Quarn"_s));
}

TEST(PropertyBag, SavedBagLoadsIntoAnother)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    PropertyBag bag;
    bag.WriteProperty(u"Text"_s, u"caf\u00E9"_s, QString());
    bag.WriteProperty(u"Ratio"_s, 0.5f, u"0.75"_s);
    bag.WriteProperty(u"Flag"_s, true, false);
    bag.WriteProperty(u"Count"_s, qint32(-7), qint32(0));
    bag.WriteProperty(u"Icon"_s, QPixmap::fromImage(image));

    quarntest::TempDir dir;
    ASSERT_TRUE(bag.saveToFile(dir.file(u"form.bag"_s)));
    PropertyBag other;
    ASSERT_TRUE(other.loadFromFile(dir.file(u"form.bag"_s)));
    EXPECT_EQ(other.names(), bag.names());
    EXPECT_EQ(other.ReadProperty(u"Text"_s), QVariant(u"caf\u00E9"_s));
    EXPECT_EQ(other.ReadProperty(u"Ratio"_s), QVariant(0.5f));
    EXPECT_EQ(other.ReadProperty(u"Flag"_s), QVariant(true));
    EXPECT_EQ(other.ReadProperty(u"Count"_s), QVariant(qint32(-7)));
    const QVariant icon = other.ReadProperty(u"Icon"_s);
    ASSERT_EQ(icon.typeId(), QMetaType::QPixmap);
    // QImage equality also compares the pixel format, and a pixmap may hand back another one,
    // hence the conversion first.
    EXPECT_EQ(icon.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32), image);

    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row broken[] = {
        {"empty", QByteArray()},
        {"not a bag", "hello world, this is text"},
        {"cut short", bag.save().left(bag.save().size() - 3)},
    };
    for (const Row& row : broken) {
        SCOPED_TRACE(row.name);
        // Starting from a full copy shows that a failed load empties the bag instead of keeping
        // the old values.
        PropertyBag loaded = bag;
        EXPECT_FALSE(loaded.load(row.bytes));
        EXPECT_TRUE(loaded.isEmpty());
    }
}
