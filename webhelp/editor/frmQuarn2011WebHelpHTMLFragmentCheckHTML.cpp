// The bracket check: colours the edit box by how its angle brackets nest.
// Display only: the text, the selection and the undo steps stay as they were.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/Controls.h"
#include "platform/forms/EditBox.h"

#include <QLatin1String>

namespace {

using F = frmQuarn2011WebHelpHTMLFragment;
using platform::Control;

constexpr qint16 kDefaultPointer = 0;
constexpr qint16 kHourglassPointer = 11;

} // namespace

QList<F::CheckHTMLRun> frmQuarn2011WebHelpHTMLFragment::CheckHTMLColours(QStringView text)
{
    QList<CheckHTMLRun> runs;
    const auto paint = [&runs](qint32 start, qint32 length, qint32 colour) {
        if (length <= 0) {
            return;
        }
        if (!runs.isEmpty() && runs.last().colour == colour) {
            runs.last().length += length;
        } else {
            runs.append({start, length, colour});
        }
    };
    const qint32 size = qint32(text.size());
    // The depth is never reset: after a stray ">" the rest of the text shows
    // one level off, as the user is meant to see.
    qint32 depth = 0;
    // The first position after the last bracket handled.
    qint32 stretchStart = 0;
    for (qint32 i = 0; i < size; ++i) {
        const QChar c = text[i];
        qint32 bracket = CheckHTMLBlack;
        qint32 stretch = CheckHTMLBlack;
        if (c == u'<') {
            ++depth;
            bracket = depth == 1 ? CheckHTMLBlue : (depth == 0 ? CheckHTMLBlack : CheckHTMLRed);
            stretch = depth == 1 ? CheckHTMLBlack : CheckHTMLRed;
        } else if (c == u'>') {
            --depth;
            bracket = (depth == 0 || depth == 1) ? CheckHTMLBlue : CheckHTMLRed;
            stretch = depth == 0 ? CheckHTMLBlue : CheckHTMLRed;
        } else {
            continue;
        }
        paint(stretchStart, i - stretchStart, stretch);
        paint(i, 1, bracket);
        stretchStart = i + 1;
    }
    // The text after the last bracket stays black: no bracket follows to
    // give it a colour.
    paint(stretchStart, size - stretchStart, CheckHTMLBlack);
    return runs;
}

void frmQuarn2011WebHelpHTMLFragment::mnuPopupCheckHTML_Click()
{
    if (rtfFragment->TextLength() < 1) {
        return;
    }
    // The box stays shown: hiding the widget that has the focus would move
    // the focus, and with its drawing off it does not flicker either.
    Control(this).setMousePointer(kHourglassPointer);
    Quarn2011WebHelpHelperSubs::RepaintOff(rtfFragment);

    // The positions of the box, one per line end.
    QString text = rtfFragment->Text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QList<CheckHTMLRun> runs = CheckHTMLColours(text);

    rtfFragment->clearColours();
    for (const CheckHTMLRun& run : runs) {
        if (run.colour == CheckHTMLBlack) {
            continue;
        }
        // Coloured beside the selection, which so stays as the user made
        // it, caret end included.
        rtfFragment->setColour(run.start, run.length, run.colour);
    }

    Quarn2011WebHelpHelperSubs::RepaintOn(rtfFragment);
    rtfFragment->update();
    Control(this).setMousePointer(kDefaultPointer);
    platform::Beep();
}
