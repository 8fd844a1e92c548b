/*
 * Common ground for the tests of the web-help control: an access struct that forwards to private
 * members, a log that turns signals into lines of text, and two fixtures that build controls
 * around a fake browser. Quarn2011WebHelpTest sets the scale and the browser factory first;
 * create, place or placeOnForm then make a control with the log attached during construction.
 * Quarn2011WebHelpPlacedTest adds one ready control with an empty log. A control still raises
 * events while it is destroyed, so a log has to outlive the controls it listens to.
 */
#pragma once

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/network/UrlReader.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "webhelp/core/Quarn2011WebHelp.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QApplication>
#include <QDateTime>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The tests read and set private state through it.
struct Quarn2011WebHelpTestAccess {
    using W = Quarn2011WebHelp;

    static bool stopFlag(const W& control) { return control.m_StopFlag; }
    // Changes the flag alone, without the browser stop and the status text that come with Cancel.
    static void setStopFlag(W& control, bool on) { control.m_StopFlag = on; }
    // The mark of a table run under way, which the table generator sets.
    static void setPageTableRunning(W& control, bool on) { control.m_PageTableRunning = on; }
    // FullPath and ErrorMessage are handed on by reference, so after the call the caller's own
    // strings hold what the control left in them.
    static bool pageCreateFilePath(W& control, const QString& FilePath, QString& FullPath,
                                   QString& ErrorMessage)
    {
        return control.PageCreateFilePath(FilePath, FullPath, ErrorMessage);
    }
    static QString pageFontStart(const W& control, qint32 FontType)
    {
        return control.PageFontStart(FontType);
    }
    static QString pageFontEnd(const W& control, qint32 FontType)
    {
        return control.PageFontEnd(FontType);
    }
    static QString pageCreateBlock(const W& control, const QString& Text, qint32 FontType)
    {
        return control.PageCreateBlock(Text, FontType);
    }
    static QString pageCreatePageTitle(W& control, const QString& Title)
    {
        return control.PageCreatePageTitle(Title);
    }
    // The sorts a table run calls, which leave StopFlag as it is.
    static void sortNumericInRun(W& control, const QList<double>& Values, QList<qint32>& Pointers,
                                 qint32 NumberSort, bool SortUp)
    {
        // Values is const, so the resulting order can come back only through Pointers, the
        // caller's own list. The same holds for the other sorts below.
        control.SortNumericInRun(Values, Pointers, NumberSort, SortUp);
    }
    static void sortDateInRun(W& control, const QList<QDateTime>& Values, QList<qint32>& Pointers,
                              qint32 NumberSort, bool SortUp)
    {
        control.SortDateInRun(Values, Pointers, NumberSort, SortUp);
    }
    static void sortTextInRun(W& control, const QStringList& Values, QList<qint32>& Pointers,
                              qint32 NumberSort, bool SortUp)
    {
        control.SortTextInRun(Values, Pointers, NumberSort, SortUp);
    }
    // The keys object belongs to the caller, so a test can pass the same one to several sorts and
    // look at it in between.
    static void sortTextKeysInRun(W& control, Quarn2011WebHelpSort::TextSortKeys& Keys,
                                  const QStringList& Values, QList<qint32>& Pointers,
                                  qint32 NumberSort, bool SortUp)
    {
        control.SortTextKeysInRun(Keys, Values, Pointers, NumberSort, SortUp);
    }
    static qint32 lastProgress(const W& control) { return control.m_LastProgress; }
    static qint32 lastProgressMax(const W& control) { return control.m_LastProgressMax; }
    static bool clockRunning(const W& control) { return control.m_ClockRunning; }
    // Sets only the mark; tmrClock is neither started nor stopped by it. clockTimerActive asks the
    // timer itself, so a test can tell the two apart.
    static void setClockRunning(W& control, bool on) { control.m_ClockRunning = on; }
    // The download clock reads `clock` instead of the monotonic clock.
    static void setClockMilliseconds(W& control, std::function<qint64()> clock)
    {
        // The control keeps the callable from here on. Whatever it captures by reference has to
        // live for as long as the control may read its clock.
        control.m_ClockMilliseconds = std::move(clock);
    }
    static bool clockTimerActive(const W& control) { return control.tmrClock->isActive(); }
    static void registrySaveSettingIfSet(W& control, const QString& Section, const QString& Key,
                                         const QString& Value)
    {
        control.RegistrySaveSettingIfSet(Section, Key, Value);
    }
    // Returned by reference, so one accessor both reads and sets the member. The reference is good
    // only while the control lives; the other accessors here that return a reference follow the
    // same rule.
    static qint32& browserOffset(W& control) { return control.m_BrowserOffset; }
    static bool& helpPageLoading(W& control) { return control.m_HelpPageLoading; }
    static QString helpPageCurrent(const W& control) { return control.m_HelpPageCurrent; }
    // The control's live timer, not a copy: a test can start it, stop it or ask for its interval.
    static QTimer& helpTimer(W& control) { return *control.tmrHelp; }
    // The last save's outcome as "NewFile ErrorFound BytesWritten", e.g.
    // "True False 120".
    static QString helpPageSaveResult(const W& control)
    {
        const auto& result = control.m_HelpPageSaveResult;
        // Spelled out by hand, since QString::number would write a bool as 1 or 0.
        const auto text = [](bool on) {
            return on ? QStringLiteral("True") : QStringLiteral("False");
        };
        return text(result.NewFile) + QLatin1Char(' ') + text(result.ErrorFound) +
               QLatin1Char(' ') + QString::number(result.BytesWritten);
    }
    static void storeHelpRefreshURL(W& control, const QString& value)
    {
        control.storeHelpRefreshURL(value);
    }
    static bool pageWaiting(const W& control) { return control.m_PageWaiting; }
    // The list is passed on by reference: the caller's own pages hold the result, beside the
    // returned bool.
    static bool printSelectedPagesSort(W& control, QStringList& pages)
    {
        return control.PrintSelectedPagesSort(pages);
    }
    static bool refreshPending(const W& control) { return control.m_RefreshPending; }
    // Calls the handler with the character code itself, so a test needs neither a key event nor
    // the focus in the address field.
    static void keyPress(W& control, qint16 KeyAscii) { control.txtURL_KeyPress(KeyAscii); }
    // The container's reports of an asynchronous read, as if the reader sent them.
    static void readProgress(W& control, const platform::AsyncReadReport& report)
    {
        control.UserControl_AsyncReadProgress(report);
    }
    static void readComplete(W& control, const platform::AsyncReadReport& report)
    {
        control.UserControl_AsyncReadComplete(report);
    }
    static qint32& separatePageFields(W& control) { return control.m_SeparatePageFields; }
    // The table generator's work state and its private operations.
    static void tableWorkStart(W& control, qint32 NumberColumns)
    {
        // Puts the work state in place that m_TableWork points to. Accessors which go straight
        // through that pointer, such as setColumnHidden, sortPageText, setSortTotalsOn and
        // setLegendStart, need this call or a run under way beforehand.
        control.PageCreateTableWorkStart(NumberColumns);
    }
    // Asks whether a work state exists at all, which makes it the check to use before the
    // accessors that need one.
    static bool tableWorkHeld(const W& control) { return control.m_TableWork != nullptr; }
    static void setColumnHidden(W& control, qint32 Column, bool hidden)
    {
        // Writes into the work state without asking whether there is one, so tableWorkStart comes
        // first.
        control.m_TableWork->ColumnHidden[Column] = hidden;
    }
    // The reference points into the work state and ends with it, so fetch it again after another
    // tableWorkStart.
    static platform::StringTable& sortPageText(W& control)
    {
        return control.m_TableWork->SortPageText;
    }
    // Overwrites the five link texts together; a test that cares about one of them still decides
    // the other four.
    static void setSeparateLinks(W& control, const QString& first, const QString& previous,
                                 const QString& next, const QString& last, const QString& all)
    {
        control.m_LinkSeparateFirst = first;
        control.m_LinkSeparatePrevious = previous;
        control.m_LinkSeparateNext = next;
        control.m_LinkSeparateLast = last;
        control.m_LinkSeparateAll = all;
    }
    // RowCounter is the caller's variable throughout: what one call leaves in it is what the next
    // one starts from, so a test can build several rows with the same counter.
    static qint32 tableNewRow(W& control, qint32& RowCounter, qint32 NumberColumns,
                              platform::StringTable& Texts, platform::StringTable& Tags)
    {
        return control.PageCreateTableNewRow(RowCounter, NumberColumns, Texts, Tags);
    }
    // CellCounter is changed in place like a row counter, while Row is a plain value and stays as
    // the caller has it.
    static void tableAddCell(W& control, qint32 Row, qint32& CellCounter)
    {
        control.PageCreateTableAddCell(Row, CellCounter);
    }
    static qint32 tableSpaceRowCount(QWHSpaceType SpaceType)
    {
        // A static member of the control, so the count can be tested without creating one.
        return W::PageCreateTableSpaceRowCount(SpaceType);
    }
    static void tableSpaceRows(W& control, qint32& RowCounter, qint32 NumberColumns,
                               platform::StringTable& Texts, platform::StringTable& Tags,
                               QWHSpaceType SpaceType, const QString& Top, const QString& Bottom,
                               const QString& Gap)
    {
        control.PageCreateTableSpaceRows(RowCounter, NumberColumns, Texts, Tags, SpaceType, Top,
                                         Bottom, Gap);
    }
    // The four texts as "body VALIGN|header VALIGN|body ALIGN|header ALIGN".
    static QString tableAlignments(const W& control)
    {
        QString texts[4];
        // The control fills four separate strings in this order. Joined by bars they can be
        // compared in one expectation, and an empty one still keeps its place: "a||c|d" means that
        // the second text is empty.
        control.PageCreateTableAlignments(texts[0], texts[1], texts[2], texts[3]);
        return QStringList{texts[0], texts[1], texts[2], texts[3]}.join(QLatin1Char('|'));
    }
    // CellText and CellTags are the two arguments the control can write to; the other texts are
    // input.
    static void tableCell(W& control, const QString& Text, QString& CellText, QString& CellTags,
                          bool RightAligned, const QString& Align, const QString& VAlign,
                          bool AddLeftRight)
    {
        control.PageCreateTableCell(Text, CellText, CellTags, RightAligned, Align, VAlign,
                                    AddLeftRight);
    }
    static void tableCellColour(const W& control, platform::StringTable& Tags, qint32 Row,
                                qint32 PatternRow, qint32 Cell, qint32 Column)
    {
        // The control is const here, so the colour is looked for in Tags, the caller's table.
        control.PageCreateTableCellColour(Tags, Row, PatternRow, Cell, Column);
    }
    static void tableColumnColour(const W& control, platform::StringTable& Tags, qint32 Row,
                                  qint32 Cell, qint32 Column)
    {
        control.PageCreateTableColumnColour(Tags, Row, Cell, Column);
    }
    static QString tableHeaderCell(W& control, qint32 Column, const QStringList& ColumnNames,
                                   const QString& PagePath, bool LinkUp, const QString& Anchor)
    {
        return control.PageCreateTableHeaderCell(Column, ColumnNames, PagePath, LinkUp, Anchor);
    }
    static QString tableSortFileName(const W& control, const QString& FilePath,
                                     const QStringList& ColumnNames, qint32 Column,
                                     const QString& Suffix, const QString& Anchor)
    {
        return control.PageCreateTableSortFileName(FilePath, ColumnNames, Column, Suffix, Anchor);
    }
    static QString tableRNHeaderCell(W& control, const QString& PagePath, const QString& ToolTip,
                                     const QString& Anchor)
    {
        return control.PageCreateTableRNHeaderCell(PagePath, ToolTip, Anchor);
    }
    static void tableHeaderRow(W& control, bool MainPage, qint32& RowCounter, qint32& HeaderRow,
                               qint32 NumberColumns, const QStringList& ColumnNames,
                               QStringList& HeaderTextDown, QStringList& HeaderTextUp,
                               platform::StringTable& Texts, platform::StringTable& Tags,
                               platform::StringTable& Plain, const QString& RecordLinkPath,
                               const QString& SortLinkPath, const QString& HeaderAlign,
                               const QString& HeaderVAlign, const QString& Anchor)
    {
        // Of this long list, the arguments passed by plain reference can carry results:
        // RowCounter, HeaderRow, the two header text lists and the tables Texts, Tags and Plain.
        // The others are input only.
        control.PageCreateTableHeaderRow(MainPage, RowCounter, HeaderRow, NumberColumns,
                                         ColumnNames, HeaderTextDown, HeaderTextUp, Texts, Tags,
                                         Plain, RecordLinkPath, SortLinkPath, HeaderAlign,
                                         HeaderVAlign, Anchor);
    }
    static void tableTitles(W& control, const QString& TitleType, const QString& Title,
                            const QString& Body, const QString& SortBy, bool SortUp,
                            const QString& TopAnchorText, qint32 RecordNumber)
    {
        control.PageCreateTableTitles(TitleType, Title, Body, SortBy, SortUp, TopAnchorText,
                                      RecordNumber);
    }
    static void tableClear(W& control) { control.PageCreateTableClear(); }
    static void tableHeaderLinks(W& control, bool SortedPage, bool SeparatePage, qint32 Position,
                                 const QString& CSVPath, qint32& RowCounter, qint32 CellsPerRow,
                                 platform::StringTable& Texts, platform::StringTable& Tags,
                                 platform::StringTable& Plain)
    {
        // RowCounter and the three tables come back changed in the caller's variables, so a test
        // passes the same ones on to the next step of the page.
        control.PageCreateTableHeaderLinks(SortedPage, SeparatePage, Position, CSVPath, RowCounter,
                                           CellsPerRow, Texts, Tags, Plain);
    }
    static qint32& hiddenButtonCount(W& control) { return control.m_HiddenButtonCount; }
    // The hidden names in their slots, 1 to the count.
    static QStringList hiddenButtons(const W& control)
    {
        // The names stand in slots 1 to the count and slot 0 is passed over: with a count of 2,
        // mid(1, 2) gives slots 1 and 2. A slot beyond the count does not show, even if a text is
        // still in it.
        return control.m_HiddenButtons.mid(1, control.m_HiddenButtonCount);
    }
    static bool notHidden(const W& control, const QString& name)
    {
        return control.DialogHTMLFragmentNotHidden(name);
    }
    // The editor bridge, on the window that a run would hold.
    static void attachEditor(W& control, frmQuarn2011WebHelpHTMLFragment* window)
    {
        control.EditFormAttach(window);
    }
    static void editFormSetup(W& control, const QString& Mode, qint32 Top, qint32 Left,
                              const QString& DirectoryFragment, qint32 Height, qint32 Width)
    {
        control.EditFormSetup(Mode, Top, Left, DirectoryFragment, Height, Width);
    }
    static void editFormLoadSettings(W& control, bool FullEdit)
    {
        control.EditFormLoadSettings(FullEdit);
    }
    static void editFormLoadParameters(W& control) { control.EditFormLoadParameters(); }
    static void editFormSaveSettings(W& control) { control.EditFormSaveSettings(); }
    // The remembered find settings: text, find-to, replacement, case, words.
    static void setLastFind(W& control, const QString& find, const QString& findTo,
                            const QString& replace, bool matchCase, bool wholeWords)
    {
        control.m_FindText = find;
        control.m_FindToText = findTo;
        control.m_ReplaceText = replace;
        control.m_FindMatchCase = matchCase;
        control.m_FindWholeWords = wholeWords;
    }
    static QString lastFind(const W& control)
    {
        // Uses the order of setLastFind, so the values "a", "b", "c", true and false read back as
        // "a|b|c|True|False".
        return QStringList{control.m_FindText, control.m_FindToText, control.m_ReplaceText,
                           control.m_FindMatchCase ? QStringLiteral("True")
                                                   : QStringLiteral("False"),
                           control.m_FindWholeWords ? QStringLiteral("True")
                                                    : QStringLiteral("False")}
            .join(QLatin1Char('|'));
    }
    static bool& searchLoaded(W& control) { return control.m_SearchCache.Loaded; }
    // The help-page editor as the toolbar's Edit action runs it.
    static QString helpPageEdit(W& control, const QString& InputString, qint32 Top, qint32 Left,
                                const QString& Title)
    {
        // The member also takes these four settings. They start empty, and whatever it may leave
        // in them is dropped, so a test sees the returned text alone.
        QString FontFace;
        QString FontSize;
        QString FontColour;
        QString DirectoryFragment;
        return control.DialogHTMLFragmentHelpPage(InputString, Top, Left, Title, FontFace,
                                                  FontSize, FontColour, DirectoryFragment);
    }
    static bool editWriteRescue(W& control, const QString& Path, const QString& Text)
    {
        return control.EditWriteRescue(Path, Text);
    }
    static QString editFilePath(const W& control) { return control.m_EditFilePath; }
    // Open means that the control holds a window; whether that window is visible is not asked.
    static bool editorOpen(const W& control) { return !control.frmHTMLFragment.isNull(); }
    static QList<qint32> helpEditorRectangle(const W& control)
    {
        // Left, top, width, height: the same order as the arguments of setHelpEditorRectangle, so
        // what was set can be compared directly with what is read. Note that other accessors here
        // take Top before Left.
        return {control.m_HelpEditLeft, control.m_HelpEditTop, control.m_HelpEditWidth,
                control.m_HelpEditHeight};
    }
    static void setHelpEditorRectangle(W& control, qint32 left, qint32 top, qint32 width,
                                       qint32 height)
    {
        control.m_HelpEditLeft = left;
        control.m_HelpEditTop = top;
        control.m_HelpEditWidth = width;
        control.m_HelpEditHeight = height;
    }
    // The editor's ten lists, in a fixed order.
    static QList<QStringList*> editorLists(W& control)
    {
        // Pointers to the control's own lists, so that one loop can fill, clear or compare them.
        // The position identifies the list, from the mail addresses at 0 to the insert names at 9;
        // reordering them would change what a test that goes by index looks at. They must not be
        // used after the control is gone.
        return {&control.m_EditHTMLEMailAddresses, &control.m_EditHTMLEMailNames,
                &control.m_EditHTMLImageNames,     &control.m_EditHTMLImageURLs,
                &control.m_EditHTMLLinkNames,      &control.m_EditHTMLLinkTargets,
                &control.m_EditHTMLLinkTitles,     &control.m_EditHTMLLinkURLs,
                &control.m_EditHTMLInserts,        &control.m_EditHTMLInsertNames};
    }
    // The parameter list as "name=value" pairs, 1 to the count, and its caption.
    static QStringList editParameters(const W& control)
    {
        QStringList pairs;
        // Parameters are numbered from 1, so the loop includes the count itself. A count of 0
        // gives an empty list.
        for (qint32 n = 1; n <= control.EditHTMLParameterCount(); ++n) {
            pairs << control.EditHTMLParameterName(n) + QLatin1Char('=') +
                         control.EditHTMLParameterValue(n);
        }
        return pairs;
    }
    static QString editParametersCaption(const W& control)
    {
        return control.EditHTMLParametersCaption();
    }
    static qint32 indexCount(const W& control) { return control.m_IndexCount; }
    // Separate from the count, so a test can follow the room set aside and the entries in use
    // independently.
    static qint32 indexCapacity(const W& control) { return control.m_IndexCapacity; }
    // Entry `i` of the help index as "hyperlink|name|indent|extra|character".
    static QString indexEntry(const W& control, qint32 i)
    {
        // value(i) returns an empty default for an index with no entry, so a missing entry reads
        // as "||||" and does not stop the test. The indent field is the word "indent" when it is
        // on and empty when it is off.
        return QStringList{control.m_IndexHyperlink.value(i), control.m_IndexName.value(i),
                           control.m_IndexIndent.value(i) ? QStringLiteral("indent") : QString(),
                           control.m_IndexExtra.value(i), control.m_IndexCharacter.value(i)}
            .join(QLatin1Char('|'));
    }
    // A custom button made as ButtonAdd makes one, without its checks, so
    // that it may also carry a name ButtonAdd refuses.
    static QPushButton* addCustomButton(W& control, const QString& name)
    {
        QPushButton* button = control.newToolbarButton("cmdButton", QString());
        // The two lists must grow together. cmdButton has the template as element 0 and
        // m_ButtonNames has no entry for it, so the button at index n has its name at index n - 1;
        // customButtonName relies on this shift.
        control.cmdButton.append(button);
        control.m_ButtonNames.append(name);
        return button;
    }
    static void dialogPosition(W& control, qint32& Top, qint32& Left, qint32 Marker)
    {
        // Top and Left are references: the position a caller passes in is also where the control
        // puts its answer.
        control.DialogPosition(Top, Left, Marker);
    }
    static void dialogPositionUnderButton(W& control, QWidget* Button, qint32 Marker, qint32& Top,
                                          qint32& Left)
    {
        // The control's own argument order differs from this function's: the marker comes before
        // the position there as well, but Top and Left are results, so their values before the
        // call are not what a test should check.
        control.DialogPositionUnderButton(Button, Marker, Top, Left);
    }
    static void searchDialogPreset(W& control, frmQuarn2011WebHelpSearch& form)
    {
        control.SearchDialogPreset(form);
    }
    // The table generator's totals and record-order pages.
    static double valueFromHTML(const QString& Text) { return W::ValueFromHTML(Text); }
    static QString hoursMinutesSecondsBlank(qint32 Seconds)
    {
        return W::HoursMinutesSecondsBlank(Seconds);
    }
    // The total formats of columns 1 to NumberColumns, in a run's new work state.
    static QStringList tableTotalFormats(W& control, qint32 NumberRows, qint32 NumberColumns,
                                         const platform::StringTable& CellValues)
    {
        // Starts a new work state first, so that the formats do not depend on an earlier call. It
        // replaces the state a test may have prepared, so set hidden columns and the like through
        // another path.
        control.PageCreateTableWorkStart(NumberColumns);
        control.PageCreateTableTotalFormats(NumberRows, NumberColumns, CellValues);
        // Slot 0 is left out, which puts the format of column 1 at element 0 of the result.
        return control.m_TableWork->Totals.TotalFormatColumn.mid(1);
    }
    static bool tableRecordPage(W& control, const Quarn2011WebHelpTableWork::TableRun& Run,
                                const QString& PagePath, bool SortUp,
                                const QString& RecordLinkPath, QString& ErrorMessage)
    {
        // The bool is the control's own verdict, and ErrorMessage carries its text back to the
        // caller; a test usually wants to look at both.
        return control.PageCreateTableRecordPage(Run, PagePath, SortUp, RecordLinkPath,
                                                 ErrorMessage);
    }
    static QString tableAttributes(const W& control) { return control.PageCreateTableAttributes(); }
    static bool tableSortable(const W& control, qint32 NumberColumns)
    {
        return control.PageCreateTableSortable(NumberColumns);
    }
    static bool tableSortedPages(W& control, const Quarn2011WebHelpTableWork::TableRun& Run,
                                 bool RebuildAll, QString& ErrorMessage)
    {
        return control.PageCreateTableSortedPages(Run, RebuildAll, ErrorMessage);
    }
    static bool tableSeparatePages(W& control, const QString& FilePath, const QString& Title,
                                   qint32 NumberRows, qint32 NumberColumns,
                                   const QStringList& ColumnNames,
                                   const platform::StringTable& CellValues, QString& ErrorMessage)
    {
        return control.PageCreateTableSeparatePages(FilePath, Title, NumberRows, NumberColumns,
                                                    ColumnNames, CellValues, ErrorMessage);
    }
    // The text of the run's first page that was built but not written.
    static QString tableWriteError(const W& control)
    {
        // Asks for the work state first, unlike the setters around it. Without one the answer is
        // empty, the same as for a run with no such page; tableWorkHeld tells the two cases apart.
        return control.m_TableWork ? control.m_TableWork->WriteError : QString();
    }
    // Whether the last save of the table run wrote its file.
    static bool lastSaveNewFile(const W& control) { return control.m_HelpPageSaveResult.NewFile; }
    using TableTotalKind = W::TableTotalKind;
    static void tableTotalsAdd(W& control, qint32 Column, const QString& CellText, bool SortLevel)
    {
        control.PageCreateTableTotalsAdd(Column, CellText, SortLevel);
    }
    static void tableTotalsReset(W& control, bool All) { control.PageCreateTableTotalsReset(All); }
    static void setSortTotalsOn(W& control, bool on)
    {
        // Needs a work state, so tableWorkStart comes first.
        control.m_TableWork->Totals.SortTotalsOn = on;
    }
    static void setLegendStart(W& control, qint32 Cell)
    {
        control.m_TableWork->Totals.LegendStart = Cell;
    }
    // One total row of Kind into the sorted page's tables, from row RowCounter + 1.
    static void tableSortPageTotalGroup(W& control, TableTotalKind Kind, qint32& RowCounter,
                                        qint32 NumberColumns, const QStringList& ColumnNames,
                                        bool Below, const QString& AboveTopColour)
    {
        // The row goes into the work state's own SortPageText and SortPageTag, so its text can be
        // read afterwards through sortPageText. A work state must be held. The empty braces and
        // the null pointer fill arguments that this call for a sorted page does without.
        auto& work = *control.m_TableWork;
        control.PageCreateTableTotalGroup(Kind, RowCounter, NumberColumns, ColumnNames, {},
                                          work.SortPageText, work.SortPageTag, nullptr, Below,
                                          AboveTopColour);
    }
    // The run's working state; null when none is held.
    static const Quarn2011WebHelpTableWork::TableWorkState* tableWork(const W& control)
    {
        // A read-only view: the control stays the owner, and the pointer is stale once the state
        // is replaced or released.
        return control.m_TableWork.get();
    }
    // cmdButton, element 0 the template.
    static QList<QPushButton*> customButtons(const W& control) { return control.cmdButton; }
    // The name a custom button was added with; "" for any other button.
    static QString customButtonName(const W& control, const QPushButton* button)
    {
        // indexOf gives -1 for a button that is not in the list and 0 for the template, and both
        // are refused by index >= 1. A custom button at index 3 has its name at index 2.
        const qsizetype index = control.cmdButton.indexOf(button);
        return index >= 1 ? control.m_ButtonNames.value(index - 1) : QString();
    }
};

// The events a host hears, one text each, in order.
class EventLog {
public:
    // The control is both sender and context, so the connections end with it. The handlers hold
    // the address of this log, which therefore must be neither moved nor destroyed while the
    // control lives.
    void listen(Quarn2011WebHelp& control)
    {
        using namespace Qt::StringLiterals;
        QObject::connect(&control, &Quarn2011WebHelp::StatusTextChange, &control,
                         [this](const QString& text) { entries << u"StatusTextChange "_s + text; });
        QObject::connect(&control, &Quarn2011WebHelp::propertyChanged, &control,
                         [this](const QString& name) { entries << u"propertyChanged "_s + name; });
        // Makes one handler for each event name. The name is captured by value because the
        // parameter is gone by the time a mouse event arrives.
        const auto mouse = [this](const QString& event) {
            return [this, event](qint16 button, qint16 shift, float x, float y) {
                // Gives texts such as "MouseDown 1 0 150 300": button, shift state, x and y. Whole
                // coordinates come out without a decimal point, since arg formats a floating-point
                // number in its short form.
                entries << u"%1 %2 %3 %4 %5"_s.arg(event).arg(button).arg(shift).arg(x).arg(y);
            };
        };
        QObject::connect(&control, &Quarn2011WebHelp::MouseDown, &control, mouse(u"MouseDown"_s));
        QObject::connect(&control, &Quarn2011WebHelp::MouseMove, &control, mouse(u"MouseMove"_s));
        QObject::connect(&control, &Quarn2011WebHelp::MouseUp, &control, mouse(u"MouseUp"_s));
    }
    // The browser pane's events besides the status texts (not DownloadTime).
    void listenBrowser(Quarn2011WebHelp& control)
    {
        using namespace Qt::StringLiterals;
        using W = Quarn2011WebHelp;
        // The unnamed bool is a reference that the sender can read back after the signal. The log
        // leaves it as it came, so listening does not change the outcome.
        QObject::connect(&control, &W::BeforeNavigate2, &control,
                         [this](const QString& url, const QString& frame, bool&) {
                             entries << u"BeforeNavigate2 "_s + url + u" "_s + frame;
                         });
        QObject::connect(&control, &W::NavigateComplete2, &control,
                         [this](const QString& url) { entries << u"NavigateComplete2 "_s + url; });
        QObject::connect(&control, &W::DocumentComplete, &control,
                         [this](const QString& url, const QString& title) {
                             entries << u"DocumentComplete "_s + url + u" "_s + title;
                         });
        // The address arrives as a changeable reference; the log only reads it.
        QObject::connect(&control, &W::HelpPageComplete, &control,
                         [this](QString& url, const QString& title) {
                             entries << u"HelpPageComplete "_s + url + u" "_s + title;
                         });
        QObject::connect(&control, &W::RefreshComplete, &control,
                         [this](const QString& url, const QString& title) {
                             entries << u"RefreshComplete "_s + url + u" "_s + title;
                         });
        QObject::connect(&control, &W::DownloadBegin, &control,
                         [this] { entries << u"DownloadBegin"_s; });
        QObject::connect(&control, &W::DownloadComplete, &control,
                         [this] { entries << u"DownloadComplete"_s; });
        // Short number form: 50 gives "ProgressChange 50" and 12.5 gives "ProgressChange 12.5".
        QObject::connect(&control, &W::ProgressChange, &control, [this](float percent) {
            entries << u"ProgressChange "_s + QString::number(percent);
        });
        QObject::connect(&control, &W::TitleChange, &control,
                         [this](const QString& text) { entries << u"TitleChange "_s + text; });
        // A bool is written as a number, so the entries read "BackState 1" or "BackState 0". The
        // reference is left unchanged, here and for ForwardState.
        QObject::connect(&control, &W::BackState, &control, [this](bool& enable) {
            entries << u"BackState "_s + QString::number(enable);
        });
        QObject::connect(&control, &W::ForwardState, &control, [this](bool& enable) {
            entries << u"ForwardState "_s + QString::number(enable);
        });
        // Qt lets a handler take fewer arguments than the signal has, so this one records just
        // that the event came.
        QObject::connect(&control, &W::NewWindow2, &control,
                         [this] { entries << u"NewWindow2"_s; });
    }
    // PullProgress as "code message percent", PullError as "error code message".
    void listenPull(Quarn2011WebHelp& control)
    {
        using namespace Qt::StringLiterals;
        // Code 2 with the message "Read" at 50 percent becomes "2 Read 50".
        QObject::connect(&control, &Quarn2011WebHelp::PullProgress, &control,
                         [this](qint32 code, const QString& message, float percent) {
                             entries << u"%1 %2 %3"_s.arg(code).arg(message).arg(percent);
                         });
        // The leading word keeps errors apart from progress lines in the same list, and lets
        // starting("error") pick them out.
        QObject::connect(&control, &Quarn2011WebHelp::PullError, &control,
                         [this](qint32 code, const QString& message) {
                             entries << u"error %1 %2"_s.arg(code).arg(message);
                         });
    }
    // The entries that begin with `prefix`.
    QStringList starting(const QString& prefix) const
    {
        // Keeps the order in which the events came. An empty prefix matches each entry and so
        // returns a copy of the whole log.
        QStringList found;
        for (const QString& entry : entries) {
            if (entry.startsWith(prefix)) {
                found << entry;
            }
        }
        return found;
    }

    // Public so that tests can compare it as a whole, clear it between steps and append marks of
    // their own.
    QStringList entries;
};

// Controls with the fake browser component, at 15 twips per pixel.
class Quarn2011WebHelpTest : public ::testing::Test {
protected:
    // Runs before a control is made, because the browser has to come from this factory and the
    // expected coordinates rest on this scale.
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        // The fake gets the parent it is asked for, and Qt deletes it with that parent; browsers
        // only watches it. The function holds this fixture's address, so it must not stay
        // installed once the fixture is gone.
        platform::setBrowserComponentFactory([this](QWidget* parent) {
            auto* fake = new quarntest::FakeBrowserComponent(parent);
            browsers.append(fake);
            return fake;
        });
    }
    void TearDown() override
    {
        // The form goes first because it owns a control, which is then destroyed while the factory
        // and the scale are still in place.
        hostForm.reset();
        // Takes out the function that refers to this fixture, so that a later test cannot call
        // into a destroyed object.
        platform::setBrowserComponentFactory({});
        platform::Metrics::setTwipsPerPixel(0, 0);
    }

    // A control as the host's container makes it, with the host listening
    // from the start.
    std::unique_ptr<Quarn2011WebHelp> create(EventLog& log)
    {
        // Without a parent widget, the returned pointer is the control's only owner. The callback
        // runs during construction, which is how the log hears the Initialise text raised before
        // the constructor returns.
        return std::make_unique<Quarn2011WebHelp>(
            nullptr, [&log](Quarn2011WebHelp& control) { log.listen(control); });
    }

    // A newly placed control, the host listening to its status texts and
    // `listens` events, once its first page has loaded; the log is empty.
    std::unique_ptr<Quarn2011WebHelp>
    place(EventLog& log, void (EventLog::*listens)(Quarn2011WebHelp&) = nullptr)
    {
        auto control = create(log);
        // A pointer to one of the log's own members, such as &EventLog::listenBrowser; null adds
        // no events beyond those of listen. It is called before the first page starts, so events
        // of that page are heard too and go with the clear below.
        if (listens) {
            (log.*listens)(*control);
        }
        control->UserControl_InitProperties();
        // The wait has to come before the clear. In the other order, late events of the first page
        // would land in the log and look like results of the test's own steps.
        quarntest::waitUntil([&control] { return !control->Busy(); });
        log.entries.clear();
        return control;
    }

    // A new control on a host form of its own, the form's client area as
    // wide and 400 pixels high; the host listens from the start. The form,
    // shown, owns the control and replaces the last one; it goes in
    // TearDown, which the log must outlive (a member of the fixture).
    Quarn2011WebHelp& placeOnForm(EventLog& log, int widthPixels = 600)
    {
        // The new form is made first, then the assignment deletes the old one together with its
        // control. That control still writes to the log it was given, so this log must be alive
        // too.
        hostForm = std::make_unique<platform::Form>();
        // A plain new, since the form's client area is the parent and deletes the control. The
        // returned reference is valid until the next placeOnForm or TearDown.
        auto* control = new Quarn2011WebHelp(hostForm->clientArea(),
                                             [&log](Quarn2011WebHelp& made) { log.listen(made); });
        // Unlike place, nothing here waits for the first page or clears the log, so the log still
        // holds the texts of the life cycle when the reference is returned.
        control->UserControl_InitProperties();
        control->resize(widthPixels, 400);
        hostForm->resize(widthPixels, 400);
        hostForm->show();
        return *control;
    }

    quarntest::FakeBrowserComponent* browserOf(Quarn2011WebHelp& control) const
    {
        // Has to match both the object name and the fake's type; if no child does, the result is
        // null.
        return control.findChild<quarntest::FakeBrowserComponent*>(QStringLiteral("brwBrowser"));
    }

    // One entry for each browser made in this test, the newest last. An entry turns null when its
    // browser is deleted, which lets a test check that a control took its browser along.
    QList<QPointer<quarntest::FakeBrowserComponent>> browsers;
    // Null until placeOnForm is called.
    std::unique_ptr<platform::Form> hostForm;
};

inline void sendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The point is in pixels within the target, and the global position is worked out from it.
    // sendEvent delivers at once, so the event can live on the stack and its effects can be
    // checked as soon as the function returns.
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

// A placed control whose first page has loaded, the host listening to its
// browser pane's events; the log and the fake's navigations start empty.
class Quarn2011WebHelpPlacedTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        // First, because place needs the fake's factory to be installed.
        Quarn2011WebHelpTest::SetUp();
        control = place(log, &EventLog::listenBrowser);
        browser = browserOf(*control);
        // Drops the about:blank that InitProperties navigated to, so that a test counts only its
        // own navigations.
        browser->navigations.clear();
    }
    void TearDown() override
    {
        // The control has to go before the base class takes the factory and the scale away, and
        // while log can still receive its last status text.
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    // Declared before control on purpose: members are destroyed in reverse order, so the log
    // outlives the control even without TearDown.
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
    // Belongs to the control and is not to be used after control.reset().
    quarntest::FakeBrowserComponent* browser = nullptr;
};

// Searches the children at any depth, so a button inside the toolbar is found from the control
// itself. The result is null if no child has both the name and the type, so a wrong type looks the
// same as a missing widget.
template <class T> T* child(const QObject& control, const char* name)
{
    return control.findChild<T*>(QString::fromLatin1(name));
}

// Whether Stop, Refresh, Back and Forward are enabled, as "SRBF" with "-" for
// each one that is not.
inline QString navigationButtonStates(const Quarn2011WebHelp& control)
{
    QString states;
    const char* names[] = {"cmdStop2", "cmdRefresh", "cmdBack", "cmdNext"};
    // letters[i] goes with names[i], so the two arrays have to keep the same order. With only
    // Refresh and Back enabled the result is "-RB-".
    const char letters[] = "SRBF";
    for (int i = 0; i < 4; ++i) {
        // isEnabled takes the parents into account, so a disabled control gives "----" whatever
        // its buttons were set to. The four buttons must exist, since the pointer is used
        // directly.
        states += child<QPushButton>(control, names[i])->isEnabled() ? QLatin1Char(letters[i])
                                                                      : QLatin1Char('-');
    }
    return states;
}
