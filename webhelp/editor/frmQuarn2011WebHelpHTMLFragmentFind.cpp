// Find and replace in the edit box: the dialog, the search from the
// selection, one replacement and Replace All.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/EditBox.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFind.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

using platform::EditBox;

// The colour that marks a replacement on the screen (128, 128, 0).
constexpr qint32 kReplacedColour = 0x008080;

struct Match {
    qint32 start = 0;
    qint32 length = 0;
};

// The search from a position once its first find text M is known: a plain
// search is M itself; a block search runs to the first find-to text after
// it, from the last find text before that, so that nested blocks give the
// innermost one. `find(text, from)` is the first match at or after `from`,
// or -1.
template <class Finder>
std::optional<Match> searchFrom(const Finder& find, qint32 M, const QString& Find,
                                const QString& FindTo)
{
    const qint32 findLength = qint32(EditBox::PositionForm(Find).size());
    if (FindTo.isEmpty()) {
        return Match{M, findLength};
    }
    const qint32 T = find(FindTo, M + findLength);
    if (T < 0) {
        return std::nullopt;
    }
    qint32 last = M;
    for (qint32 Q = M;;) {
        const qint32 R = find(Find, Q);
        if (R < 0 || R >= T) {
            break;
        }
        last = R;
        Q = R + findLength;
    }
    return Match{last, T - last + qint32(EditBox::PositionForm(FindTo).size())};
}

} // namespace

void frmQuarn2011WebHelpHTMLFragment::cmdFind_Click()
{
    rtfFragment->setFocus();
    frmQuarn2011WebHelpFind dialog(this);
    dialog.Load();
    dialog.txtFind->setText(ReturnFind.isEmpty() ? rtfFragment->SelText() : ReturnFind);
    dialog.txtFindTo->setText(ReturnFindTo);
    dialog.txtReplace->setText(ReturnReplace);
    dialog.chkCase->setChecked(ReturnFindCase);
    dialog.chkWord->setChecked(ReturnFindWords);
    if (!openDialog(dialog, cmdFind)) {
        return;
    }
    ReturnFind = dialog.ReturnFind;
    ReturnFindTo = dialog.ReturnFindTo;
    ReturnReplace = dialog.ReturnReplace;
    ReturnFindMode = dialog.ReturnFindMode;
    ReturnFindCase = dialog.ReturnFindCase;
    ReturnFindWords = dialog.ReturnFindWords;
    if (ReturnFindMode == QLatin1String("F")) {
        if (!FindNext()) {
            platform::Beep();
        }
    } else if (ReturnFindMode == QLatin1String("R")) {
        ReplaceNext(false);
    } else if (ReturnFindMode == QLatin1String("A")) {
        ReplaceAll();
    }
}

bool frmQuarn2011WebHelpHTMLFragment::FindNext()
{
    const qint32 S = rtfFragment->SelStart();
    const qint32 N = rtfFragment->SelLength();
    const auto find = [this](const QString& text, qint32 from) {
        return rtfFragment->Find(text, from, ReturnFindCase, ReturnFindWords);
    };
    qint32 M = find(ReturnFind, S);
    // Only a selection that begins with a match is passed over, so that a
    // repeated find moves on while a caret before a match finds it.
    if (M == S && N >= 1) {
        M = find(ReturnFind, S + qint32(EditBox::PositionForm(ReturnFind).size()));
    }
    const std::optional<Match> match =
        M < 0 ? std::nullopt : searchFrom(find, M, ReturnFind, ReturnFindTo);
    if (!match) {
        rtfFragment->setSelStart(S);
        rtfFragment->setSelLength(N);
        m_LastFound.reset();
        return false;
    }
    rtfFragment->setSelStart(match->start);
    rtfFragment->setSelLength(match->length);
    m_LastFound = FoundMatch{match->start, match->length,  rtfFragment->SelText(), ReturnFind,
                             ReturnFindTo, ReturnFindCase, ReturnFindWords};
    return true;
}

// The match that the last search selected is the one replaced while it is
// still selected as found; otherwise the next one is searched first.
void frmQuarn2011WebHelpHTMLFragment::ReplaceNext(bool Colour)
{
    const bool foundSelected =
        m_LastFound && m_LastFound->start == rtfFragment->SelStart() &&
        m_LastFound->length == rtfFragment->SelLength() &&
        m_LastFound->text == rtfFragment->SelText() && m_LastFound->find == ReturnFind &&
        m_LastFound->findTo == ReturnFindTo && m_LastFound->matchCase == ReturnFindCase &&
        m_LastFound->wholeWords == ReturnFindWords;
    if (!foundSelected && !FindNext()) {
        platform::Beep();
        return;
    }
    m_LastFound.reset();
    const qint32 P = rtfFragment->SelStart();
    rtfFragment->setSelText(ReturnReplace);
    rtfFragment->setSelStart(P);
    rtfFragment->setSelLength(qint32(EditBox::PositionForm(ReturnReplace).size()));
    if (Colour) {
        rtfFragment->setSelColor(kReplacedColour);
    }
}

// Every match is found in the text as it stood, each search going on after
// the previous replacement as if it were already made; the replacements
// then go in as one undo step. Searching the box after each edit would read
// its whole text again per match.
void frmQuarn2011WebHelpHTMLFragment::ReplaceAll()
{
    m_LastFound.reset();
    const qint32 S = rtfFragment->SelStart();
    const qint32 N = rtfFragment->SelLength();
    const QString text = rtfFragment->PositionText();
    const QString replacement = EditBox::PositionForm(ReturnReplace);
    const qint32 replacementLength = qint32(replacement.size());

    struct Edit {
        qint32 oldStart;
        qint32 oldLength;
        qint32 newStart;
    };
    QList<Edit> edits;
    // P is the scan position in the text with the replacements made so far;
    // from there on it equals the old text from oldEnd on, and `before` is
    // the character in front of P there, for the whole-word test.
    qint32 P = 0;
    qint32 oldEnd = 0;
    QChar before;
    for (;;) {
        const QStringView rest = QStringView(text).mid(oldEnd);
        const auto find = [&](const QString& what, qint32 from) {
            const qint32 at =
                EditBox::FindIn(rest, what, from - P, ReturnFindCase, ReturnFindWords, before);
            return at < 0 ? -1 : at + P;
        };
        const qint32 M = find(ReturnFind, P);
        const std::optional<Match> match =
            M < 0 ? std::nullopt : searchFrom(find, M, ReturnFind, ReturnFindTo);
        if (!match) {
            break;
        }
        const qint32 oldStart = oldEnd + (match->start - P);
        edits.append({oldStart, match->length, match->start});
        if (replacementLength > 0) {
            before = replacement.back();
        } else if (match->start > P) {
            before = text.at(oldStart - 1);
        }
        P = match->start + replacementLength;
        oldEnd = oldStart + match->length;
    }

    if (!edits.isEmpty()) {
        // From the last to the first, so that the old positions still hold.
        rtfFragment->beginEdit();
        for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
            rtfFragment->replaceRange(edit->oldStart, edit->oldLength, ReturnReplace);
        }
        rtfFragment->endEdit();
        for (const Edit& edit : std::as_const(edits)) {
            rtfFragment->setColour(edit.newStart, replacementLength, kReplacedColour);
        }
        rtfFragment->setSelStart(edits.first().newStart);
        rtfFragment->setSelLength(replacementLength);
    } else {
        rtfFragment->setSelStart(S);
        rtfFragment->setSelLength(N);
    }
    platform::Beep();
}
