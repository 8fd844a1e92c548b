// The editor window's layout: the frame and edit box fill the window, the
// buttons of the mode stand in one column at the right edge.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/Controls.h"

#include <QLatin1String>

namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// Design places the layout never changes.
constexpr qint32 kFrameLeft = 120;
constexpr qint32 kFrameTop = 120;
constexpr qint32 kHelpTop = 360;
constexpr qint32 kSaveTop = 960;
// Also the width of four cells of 360, the grid on which the small buttons stand.
constexpr qint32 kColumnWidth = 1440;
constexpr qint32 kRowHeight = 240;
constexpr qint32 kGap = 120;
constexpr qint32 kHostButtonHeight = 360;
constexpr qint32 kSwatchSize = 120;

// One half of a pair row. The long caption is used only when the button stands alone and has the
// whole column.
struct PairButton {
    const char* name;
    const char* longCaption;
    bool HTMLFragmentButtonFlags::*flag;
};
struct PairRow {
    PairButton first;
    PairButton second;
};
// Each entry shares one row of the HTML column, the first button on the left. The order here is
// the order down the window.
constexpr PairRow kPairs[] = {
    {{"cmdLink", "Link...", &HTMLFragmentButtonFlags::ButtonVisibleLink},
     {"cmdReference", "Reference...", &HTMLFragmentButtonFlags::ButtonVisibleRef}},
    {{"cmdImage", "Image...", &HTMLFragmentButtonFlags::ButtonVisibleImage},
     {"cmdLine", "Line...", &HTMLFragmentButtonFlags::ButtonVisibleLine}},
    {{"cmdTable", "Table...", &HTMLFragmentButtonFlags::ButtonVisibleTable},
     {"cmdList", "List...", &HTMLFragmentButtonFlags::ButtonVisibleList}},
};

// One of the small-button rows: up to four buttons with their column.
struct RowButton {
    const char* name;
    int column;
    bool HTMLFragmentButtonFlags::*flag;
};

// The style-sheet column: each button, and how far the row cursor moves on
// after it (0: by the button's height).
struct StyleRow {
    const char* name;
    qint32 advance;
};
// Measured from the first row, the tops come to 0, 360, 600, 840, 1080, 1440, 1800 and 2160, and
// the Inserts button follows at 2400.
constexpr StyleRow kStyleRows[] = {
    {"cmdReference", 360}, {"cmdFont", 0},      {"cmdBackground", 0}, {"cmdLayout", 0},
    {"cmdLayers", 360},    {"cmdAddRule", 360}, {"cmdComment", 360},  {"cmdFind", 0},
};

// The height of a host button for a caption wrapped to `textHeight`: 240
// for one line, 120 more for each further step of 120.
qint32 hostButtonHeight(qint32 textHeight)
{
    // A text height of 195 fits the first room of 200 and gives 240. A height of 390 needs two
    // steps, 200 to 320 to 440, and gives 480.
    qint32 room = 200;
    while (textHeight > room) {
        room += 120;
    }
    return room + 40;
}

// Works out one layout from the input. Y is a cursor that each row method places its buttons at
// and then moves down. Only the fields that were set in the result say anything; the others leave
// a control as it is. The cursor and result are not reset, so an instance serves for one run.
class Arranger {
public:
    // The input is kept by reference and must outlive the run.
    explicit Arranger(const F::LayoutInput& input) : in(input) {}

    // The order matters: frameAndBox() sets the left edge that the columns start from, saveRow()
    // sets the cursor for the rows of the mode, and those rows leave parametersTop for
    // hostButtons().
    F::Layout run()
    {
        frameAndBox();
        X[0] = *at("cmdOK").Left;
        for (int i = 1; i < 4; ++i) {
            X[i] = X[0] + 360 * i;
        }
        saveRow();
        // "A" is the plain text mode and "C" the style-sheet mode; every other value gets the HTML
        // buttons.
        if (in.EditType == QLatin1String("A")) {
            textRows();
        } else if (in.EditType == QLatin1String("C")) {
            styleRows();
        } else {
            htmlRows();
        }
        hostButtons();
        return out;
    }

private:
    F::LayoutPlace& at(const char* name) { return out[QString::fromLatin1(name)]; }
    bool flag(bool HTMLFragmentButtonFlags::*member) const { return in.Flags.*member; }
    // The designed width from the control table, or the full column for a name that is not in it.
    static qint32 widthOf(const char* name)
    {
        for (const platform::ControlRow& row : F::controlRows()) {
            if (qstrcmp(row.name, name) == 0) {
                return row.width;
            }
        }
        return kColumnWidth;
    }
    void place(const char* name, qint32 left, qint32 top)
    {
        F::LayoutPlace& p = at(name);
        p.Left = left;
        p.Top = top;
    }

    void frameAndBox()
    {
        const auto& m = in.Metrics;
        // With a width of 9000, a border of 60 and a margin of 120, the column starts at 9000 -
        // 1440 - 120 - 120 = 7320. The frame is then 7320 - 120 - 240 = 6960 wide and the box
        // inside it 6720.
        const qint32 x0 = in.Width - kColumnWidth - 2 * m.SizableWidth - m.FormMarginX;
        // Set even when negative, because run() reads it back without a test.
        at("cmdOK").Left = x0;
        // A size that comes out negative (a minimised window) keeps the last.
        const qint32 frameWidth = x0 - kFrameLeft - 2 * kGap;
        const qint32 innerWidth = frameWidth - 2 * kGap;
        if (frameWidth >= 0) {
            at("fraFragment").Width = frameWidth;
        }
        // Tested apart from the frame: a frame width of 100 is still usable while the inner width,
        // -140, is not.
        if (innerWidth >= 0) {
            at("lblHelp").Width = innerWidth;
            at("rtfFragment").Width = innerWidth;
        }
        // Stays empty when the help text's height cannot be measured because the inner width is
        // negative; the box then keeps its top and height.
        std::optional<qint32> boxTop;
        if (!in.HelpHeight) {
            boxTop = kHelpTop;
        } else if (innerWidth >= 0) {
            // The box starts below the wrapped help text: a help height of 400 gives 360 + 400 +
            // 120 = 880.
            boxTop = kHelpTop + in.HelpHeight(innerWidth) + kGap;
        }
        if (boxTop) {
            at("rtfFragment").Top = *boxTop;
        }
        const qint32 frameHeight =
            in.Height - kFrameTop - 2 * m.SizableWidth - m.FormMarginY - m.CaptionHeight;
        if (frameHeight >= 0) {
            at("fraFragment").Height = frameHeight;
            // The box takes what the frame has left below its top, less one margin, and keeps its
            // last height if that would be negative.
            if (boxTop && frameHeight - *boxTop - m.FormMarginY >= 0) {
                at("rtfFragment").Height = frameHeight - *boxTop - m.FormMarginY;
            }
        }
    }

    // Leaves the cursor below the buttons shown. With both Save and Load, Load stands at 1320 and
    // the rows start at 1800; with one of them they start at 1440, with neither at 960.
    void saveRow()
    {
        Y = kSaveTop;
        const bool save = flag(&HTMLFragmentButtonFlags::ButtonVisibleSaveAs);
        const bool load = flag(&HTMLFragmentButtonFlags::ButtonVisibleLoadInsert);
        F::LayoutPlace& first = at("cmdSave");
        first.Left = X[0];
        first.Visible = save;
        // The second save button is placed only when the input asks for it, two cells to the right
        // of the first.
        if (in.SaveSaveAs) {
            F::LayoutPlace& second = at("cmdSave(2)");
            second.Left = X[2];
            second.Visible = save;
        }
        F::LayoutPlace& loadButton = at("cmdLoad");
        loadButton.Left = X[0];
        loadButton.Visible = load;
        if (save && load) {
            Y += 360;
            loadButton.Top = Y;
            Y += 480;
        } else if (load) {
            loadButton.Top = Y;
            Y += 480;
        } else if (save) {
            Y += 480;
        }
    }

    // Parameters one row below the Inserts place when there are any, else
    // hidden with its bottom on the Inserts button's.
    void parametersBelowInserts()
    {
        // The cursor is still on the Inserts row here; the callers place that button without
        // moving on.
        fragmentTop = Y;
        if (in.NumberParameters >= 1) {
            at("cmdParameters").Visible = true;
            Y += kRowHeight;
            place("cmdParameters", X[0], Y);
            parametersTop = Y;
        } else {
            parkParameters();
        }
        // One row of 240 and a gap of 120. From an Inserts button at 2400 the next free place is
        // 3000 with Parameters and 2760 without.
        Y += 360;
    }
    // Needs fragmentTop to be set. The two buttons are equally high, so lining up their bottoms
    // gives equal tops. The top is also recorded, since hostButtons() measures from it even when
    // the button is hidden.
    void parkParameters()
    {
        F::LayoutPlace& p = at("cmdParameters");
        p.Visible = false;
        parametersTop = fragmentTop + kRowHeight - kRowHeight;
        p.Top = parametersTop;
    }

    void textRows()
    {
        place("cmdFind", X[0], Y);
        Y += kRowHeight;
        place("cmdFragment", X[0], Y);
        parametersBelowInserts();
    }

    void styleRows()
    {
        for (const StyleRow& row : kStyleRows) {
            place(row.name, X[0], Y);
            Y += row.advance > 0 ? row.advance : kRowHeight;
        }
        place("cmdFragment", X[0], Y);
        parametersBelowInserts();
    }

    // Places every button, hidden ones too, but moves the cursor only if at least one is visible,
    // so a row without buttons takes no space. A hidden button in a visible row leaves its cell
    // empty.
    void buttonRow(std::initializer_list<RowButton> buttons)
    {
        bool any = false;
        for (const RowButton& b : buttons) {
            place(b.name, X[b.column], Y);
            at(b.name).Visible = flag(b.flag);
            any = any || flag(b.flag);
        }
        if (any) {
            Y += kRowHeight;
        }
    }

    // A button of its own row: shown and placed when `shown`, else hidden
    // where it stands.
    void singleRow(const char* name, bool shown, qint32 advance = kRowHeight)
    {
        at(name).Visible = shown;
        if (shown) {
            place(name, X[0], Y);
            Y += advance;
        }
    }

    // Two visible buttons stand side by side at their designed widths, the second starting where
    // the first ends. One alone moves to the left edge and takes the full column and its long
    // caption. With neither, the cursor stays.
    void pairRow(const PairRow& pair)
    {
        const bool first = flag(pair.first.flag);
        const bool second = flag(pair.second.flag);
        at(pair.first.name).Visible = first;
        at(pair.second.name).Visible = second;
        if (first && second) {
            const qint32 firstWidth = widthOf(pair.first.name);
            place(pair.first.name, X[0], Y);
            at(pair.first.name).Width = firstWidth;
            place(pair.second.name, X[0] + firstWidth, Y);
            at(pair.second.name).Width = widthOf(pair.second.name);
        } else if (first || second) {
            const PairButton& alone = first ? pair.first : pair.second;
            place(alone.name, X[0], Y);
            at(alone.name).Width = kColumnWidth;
            at(alone.name).Caption = QString::fromLatin1(alone.longCaption);
        } else {
            return;
        }
        Y += kRowHeight;
    }

    // Adds space only if the cursor has moved since Y0, so a group with no visible button leaves
    // no double gap. With `renew` the next group is counted from here.
    void gap(bool renew)
    {
        if (Y != Y0) {
            Y += kGap;
        }
        if (renew) {
            Y0 = Y;
        }
    }

    void htmlRows()
    {
        using B = HTMLFragmentButtonFlags;
        Y0 = Y;
        buttonRow({{"cmdStartPara", 0, &B::ButtonVisiblePara},
                   {"cmdEndPara", 1, &B::ButtonVisibleEndPara},
                   {"cmdBreak", 3, &B::ButtonVisibleBreak}});
        buttonRow({{"cmdBold", 0, &B::ButtonVisibleB},
                   {"cmdItalic", 1, &B::ButtonVisibleI},
                   {"cmdUnderline", 2, &B::ButtonVisibleU},
                   {"cmdAttributes", 3, &B::ButtonVisibleAtt}});
        buttonRow({{"cmdCentre", 0, &B::ButtonVisibleCentre},
                   {"cmdSpace", 2, &B::ButtonVisibleSp},
                   {"cmdSpecial", 3, &B::ButtonVisibleAnd}});
        gap(true);
        // The swatch is centred on the second colour button's cell.
        F::LayoutPlace& swatch = at("picColour");
        swatch.Left = X[3] + (360 - kSwatchSize) / 2;
        // Taken before buttonRow() moves the cursor off this row. The swatch sits (360 - 120) / 2
        // = 120 into the cell and (240 - 120) / 2 = 60 below the row's top.
        swatch.Top = Y + (kRowHeight - kSwatchSize) / 2;
        swatch.Visible = flag(&B::ButtonVisibleColour2);
        buttonRow({{"cmdFont", 0, &B::ButtonVisibleFont},
                   {"cmdFontColour", 2, &B::ButtonVisibleColour1},
                   {"cmdFontColour2", 3, &B::ButtonVisibleColour2}});
        buttonRow({{"cmdSize", 0, &B::ButtonVisibleSize},
                   {"cmdFontIncrease", 2, &B::ButtonVisiblePlus1},
                   {"cmdFontDecrease", 3, &B::ButtonVisibleMinus1}});
        gap(false);
        // The advance of 360 already contains the gap, so the next group restarts Y0 without
        // calling gap().
        singleRow("cmdComment", flag(&B::ButtonVisibleComment), 360);
        Y0 = Y;
        for (const PairRow& pair : kPairs) {
            pairRow(pair);
        }
        singleRow("cmdGeneral", flag(&B::ButtonVisibleGeneral));
        singleRow("cmdEMail", flag(&B::ButtonVisibleEMail));
        singleRow("cmdEncode", flag(&B::ButtonVisibleEncode));
        gap(true);
        singleRow("cmdFind", flag(&B::ButtonVisibleFind));
        const bool inserts = in.FullEdit && flag(&B::ButtonVisibleInsert);
        // When hidden, the Inserts button stays where it stands, so its present top from the input
        // is what the parked Parameters button lines up with.
        fragmentTop = inserts ? Y : in.FragmentTop;
        singleRow("cmdFragment", inserts);
        const bool parameters = in.NumberParameters >= 1 && flag(&B::ButtonVisibleParameters);
        // Read before singleRow(), which moves the cursor past the button.
        if (parameters) {
            parametersTop = Y;
        }
        singleRow("cmdParameters", parameters);
        if (!parameters) {
            parkParameters();
        }
        gap(false);
    }

    // The host's two buttons come last and grow with their captions. A caption height that is
    // absent hides the button.
    void hostButtons()
    {
        qint32 refreshTop = 0;
        qint32 refreshHeight = kHostButtonHeight;
        F::LayoutPlace& refresh = at("cmdRefresh");
        if (!in.RefreshCaptionHeight) {
            refresh.Visible = false;
            // Hidden, the button keeps its bottom on that of Parameters: a top of 2000 there gives
            // 2000 + 240 - 360 = 1880.
            refreshTop = parametersTop + kRowHeight - kHostButtonHeight;
            refresh.Top = refreshTop;
        } else {
            refresh.Visible = true;
            refreshHeight = hostButtonHeight(*in.RefreshCaptionHeight);
            refresh.Height = refreshHeight;
            place("cmdRefresh", X[0], Y);
            refreshTop = Y;
            Y += refreshHeight + kGap;
        }
        F::LayoutPlace& action = at("cmdAction");
        if (!in.ActionCaptionHeight) {
            action.Visible = false;
            // Hidden, it shares the bottom of the Refresh button, whatever height that has.
            action.Top = refreshTop + refreshHeight - kHostButtonHeight;
        } else {
            action.Height = hostButtonHeight(*in.ActionCaptionHeight);
            place("cmdAction", X[0], Y);
        }
    }

    const F::LayoutInput& in;
    F::Layout out;
    qint32 X[4] = {};
    qint32 Y = 0;
    // The cursor as it was at the start of the current group of rows; gap() compares against it.
    qint32 Y0 = 0;
    qint32 fragmentTop = 0;
    qint32 parametersTop = 0;
};

} // namespace

// Moves no control itself: the places are returned for the caller to apply. Each call uses a new
// Arranger, so nothing carries over from an earlier layout.
F::Layout frmQuarn2011WebHelpHTMLFragment::Arrange(const LayoutInput& input)
{
    return Arranger(input).run();
}
