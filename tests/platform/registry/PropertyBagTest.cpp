/*
 * Checks which values a PropertyBag keeps and whether they survive being saved and loaded, then
 * hands it damaged and foreign bytes. WriteProperty compares a value with its default and stores
 * it only if they differ; ReadProperty falls back on a default of its own. The helpers further
 * down build the bytes of a bag without using save(), so that load() can be given contents that
 * WriteProperty and save() would not produce. A load that fails leaves the bag empty.
 */
#include "platform/registry/PropertyBag.h"
#include "tests/support/TestSupport.h"

#include <QBitArray>
#include <QColor>
#include <QDataStream>
#include <QDate>
#include <QElapsedTimer>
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
    // Values are compared across types but text by case. The float 0.75 equals the text "0.75",
    // and it is exact in binary, so no rounding blurs the row. "abc" must not equal 0, although a
    // failed conversion to a number yields 0.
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
        bag.WriteProperty(u"Name"_s, row.value, row.defaultValue);
        EXPECT_EQ(bag.contains(u"name"_s), row.stored);
        // The default given here differs from those of the rows, which shows that a dropped value
        // leaves no trace of the default it was written with.
        const QVariant back = bag.ReadProperty(u"NAME"_s, u"read default"_s);
        EXPECT_EQ(back, row.stored ? row.value : QVariant(u"read default"_s));
    }
}

TEST(PropertyBag, ALaterWriteOfTheDefaultRemovesTheValue)
{
    PropertyBag bag;
    bag.WriteProperty(u"ProgramName"_s, u"Mine"_s, u"Quarn"_s);
    bag.WriteProperty(u"Other"_s, 1, 0);
    // The same name in another case replaces the value, but the entry keeps its first spelling and
    // its place in the order.
    bag.WriteProperty(u"PROGRAMNAME"_s, u"Theirs"_s, u"Quarn"_s);
    EXPECT_EQ(bag.names(), (QStringList{u"ProgramName"_s, u"Other"_s}));
    EXPECT_EQ(bag.ReadProperty(u"ProgramName"_s), QVariant(u"Theirs"_s));
    // Merely skipping the store would leave "Theirs" behind, so writing the default has to remove
    // the entry.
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
    // 2^40 needs more than 32 bits, so a reader that narrows whole numbers fails here.
    bag.WriteProperty(u"Size"_s, qint64(1) << 40, qint64(0));
    bag.WriteProperty(u"Icon"_s, QPixmap::fromImage(image));

    quarntest::TempDir dir;
    ASSERT_TRUE(bag.saveToFile(dir.file(u"form.bag"_s)));
    PropertyBag other;
    ASSERT_TRUE(other.loadFromFile(dir.file(u"form.bag"_s)));
    // Compares the spelling and the order of the names as well as their presence.
    EXPECT_EQ(other.names(), bag.names());
    EXPECT_EQ(other.ReadProperty(u"Text"_s), QVariant(u"caf\u00E9"_s));
    EXPECT_EQ(other.ReadProperty(u"Ratio"_s), QVariant(0.5f));
    EXPECT_EQ(other.ReadProperty(u"Flag"_s), QVariant(true));
    EXPECT_EQ(other.ReadProperty(u"Count"_s), QVariant(qint32(-7)));
    EXPECT_EQ(other.ReadProperty(u"Size"_s), QVariant(qint64(1) << 40));
    const QVariant icon = other.ReadProperty(u"Icon"_s);
    ASSERT_EQ(icon.typeId(), QMetaType::QPixmap);
    // A pixmap may hold its pixels in another format, and images of different formats do not
    // compare equal, hence the conversion back to that of the original.
    EXPECT_EQ(icon.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32), image);

    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // Taking 3 bytes off the end cuts into the closing quint32, after all the values have been
    // read.
    const Row broken[] = {
        {"empty", QByteArray()},
        {"not a bag", "hello world, this is text"},
        {"cut short", bag.save().left(bag.save().size() - 3)},
    };
    for (const Row& row : broken) {
        SCOPED_TRACE(row.name);
        // Starts from a filled bag, so that being empty afterwards proves that the failed load
        // cleared it.
        PropertyBag loaded = bag;
        EXPECT_FALSE(loaded.load(row.bytes));
        EXPECT_TRUE(loaded.isEmpty());
    }
}

namespace {

// A bag of `count` values as save() lays it out, of which only the first is
// there: the name "A" and then `value`, the bytes of a streamed QVariant.
QByteArray bagHolding(const QByteArray& value, qint32 count = 1)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes how QString and QVariant are laid out, so the bytes do not change with the Qt that
    // runs the test.
    out.setVersion(QDataStream::Qt_6_4);
    // The name is streamed as its length in bytes, 2, and then as UTF-16. The same number that
    // opens the bag closes it.
    out << quint32(0x51504247) << qint32(1) << count << u"A"_s;
    // Written raw, because streaming the array would put a length in front of it.
    out.writeRawData(value.constData(), int(value.size()));
    out << quint32(0x51504247);
    return bytes;
}

QByteArray streamed(const QVariant& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << value;
    return bytes;
}

// A QVariant header (type, null flag) and the raw bytes that follow it.
QByteArray variantHeader(quint32 type, const QByteArray& rest)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Needs no stream version, as plain integers are laid out alike in all of them.
    out << type << qint8(0);
    return bytes + rest;
}

} // namespace

// Bags come from files that anyone may have changed: only the kinds of value
// that the controls write are read, and nothing in the bytes can make the
// reader crash or reserve memory that the bytes do not fill.
TEST(PropertyBag, LoadsOnlyTheKindsOfValueItWrites)
{
    const QByteArray fixture =
        quarntest::readAll(quarntest::fixture(u"faults/property-bag-bit-array.bag"_s));
    // Makes sure that the fixture is whole, since a file cut short would be refused for another
    // reason.
    ASSERT_EQ(fixture.size(), 35);
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    // In the rows written in hex the length comes first. 7FFFFFFE announces 2147483646 bytes where
    // four or two follow; it is even, so the odd-length rule cannot be what refuses it. A length
    // of 3 cannot hold whole UTF-16 units. The last row spells out the entire bag, because
    // bagHolding() writes only a sound name.
    const Row refused[] = {
        {"a bit array of length -4", fixture},
        {"a bit array", bagHolding(streamed(QBitArray(3, true)))},
        {"a list of texts", bagHolding(streamed(QStringList{u"a"_s}))},
        {"a date", bagHolding(streamed(QDate(2011, 1, 1)))},
        {"no value", bagHolding(streamed(QVariant()))},
        {"a type of the host's own",
         bagHolding(variantHeader(QMetaType::User, QByteArray::fromHex("0000000454797065")))},
        {"a text past the end",
         bagHolding(variantHeader(QMetaType::QString, QByteArray::fromHex("7FFFFFFE00610062")))},
        {"a text of an odd length",
         bagHolding(variantHeader(QMetaType::QString, QByteArray::fromHex("00000003006100")))},
        {"a name past the end", QByteArray::fromHex("5150424700000001000000017FFFFFFE0041")},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        PropertyBag bag;
        bag.WriteProperty(u"Kept"_s, u"x"_s);
        EXPECT_FALSE(bag.load(row.bytes));
        EXPECT_TRUE(bag.isEmpty());
    }

    // A count of two thousand million values with one there.
    QElapsedTimer clock;
    clock.start();
    PropertyBag bag;
    EXPECT_FALSE(bag.load(bagHolding(streamed(u"text"_s), 0x7FFFFFFF)));
    EXPECT_TRUE(bag.isEmpty());
    // The limit is in milliseconds. Work or memory sized by the count instead of by the bytes at
    // hand would show up here.
    EXPECT_LT(clock.elapsed(), 1000);
    // The same bag with its true count loads.
    ASSERT_TRUE(bag.load(bagHolding(streamed(u"text"_s))));
    EXPECT_EQ(bag.ReadProperty(u"a"_s), QVariant(u"text"_s));
}
