#pragma once

#include "platform/forms/EditBox.h"

#include <QString>

#include <gtest/gtest.h>

namespace quarntest {

// A box's text and selection written as one text: "|" is the caret, "[" and
// "]" the ends of the selection. Positions count each CR LF as one, as the
// box does.
struct Marked {
    QString text;
    qint32 start = 0;
    qint32 length = 0;
};

inline qint32 boxCount(const QString& text)
{
    return qint32(text.size() - text.count(QLatin1String("\r\n")));
}

inline Marked parseMarked(const QString& marked)
{
    Marked result;
    const qsizetype caret = marked.indexOf(QLatin1Char('|'));
    if (caret >= 0) {
        result.text = QString(marked).remove(caret, 1);
        result.start = boxCount(marked.left(caret));
        return result;
    }
    const qsizetype open = marked.indexOf(QLatin1Char('['));
    const qsizetype close = marked.indexOf(QLatin1Char(']'));
    EXPECT_TRUE(open >= 0 && close > open) << marked.toStdString();
    result.text = QString(marked).remove(close, 1).remove(open, 1);
    result.start = boxCount(marked.left(open));
    result.length = boxCount(marked.mid(open + 1, close - open - 1));
    return result;
}

inline void setMarked(platform::EditBox& box, const QString& marked)
{
    const Marked m = parseMarked(marked);
    box.setText(m.text);
    box.setSelStart(m.start);
    box.setSelLength(m.length);
}

inline void expectMarked(const platform::EditBox& box, const QString& marked)
{
    const Marked m = parseMarked(marked);
    EXPECT_EQ(box.Text(), m.text);
    EXPECT_EQ(box.SelStart(), m.start);
    EXPECT_EQ(box.SelLength(), m.length);
}

} // namespace quarntest
