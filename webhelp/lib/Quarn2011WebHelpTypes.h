#pragma once

#include <QtGlobal>

// The enumerations of the web-help control's interface, 32-bit values in
// their published order. Members and events that take them store the plain
// number, so a host may pass any value (a combination of the header-link
// flags among them).

enum QWHSearchLocation : qint32 {
    qwhSearchNone = 0,
    qwhSearchLocal = 1,
    qwhSearchRemote = 2,
    qwhSearchLocalRemote = 3,
};

enum QWHFontType : qint32 {
    qwhFontBody = 0,
    qwhFontTitle = 1,
    qwhFontSubTitle = 2,
    qwhFontHeader = 3,
    qwhFontFooter = 4,
    qwhFontTable = 5,
    qwhFontTableHeader = 6,
};

enum QWHPatternType : qint32 {
    qwhPatternNone = 0,
    qwhPatternRows = 1,
    qwhPatternColumns = 2,
    qwhPatternCheckers = 3,
    qwhPatternAll = 4,
};

enum QWHSpaceType : qint32 {
    qwhSpaceNone = 0,
    qwhSpaceSpace = 1,
    qwhSpaceHalf = 2,
    qwhSpaceLine = 3,
    qwhSpaceLineDouble = 4,
    qwhSpaceLineThick = 5,
    qwhSpaceLineThinThick = 6,
    qwhSpaceLineThickThin = 7,
};

// Bit flags: Top is both top flags, Bottom both bottom flags.
enum QWHHeaderLinksPosition : qint32 {
    qwhHeaderLinksTop = 3,
    qwhHeaderLinksTopAbove = 1,
    qwhHeaderLinksTopBelow = 2,
    qwhHeaderLinksBottom = 12,
    qwhHeaderLinksBottomAbove = 4,
    qwhHeaderLinksBottomBelow = 8,
};

enum QBTabStopType : qint32 {
    qbTabStopAll = 0,
    qbTabStopTextBox = 1,
    qbTabStopTextBoxLocked = 2,
    qbTabStopCommandButton = 3,
    qbTabStopVisibleEnabled = 4,
    qbTabStopHiddenDisabled = 5,
    qbTabStopCheckBox = 6,
    qbTabStopComboBox = 7,
    qbTabStopComboBoxLocked = 8,
    qbTabStopHScrollBar = 9,
    qbTabStopVScrollBar = 10,
    qbTabStopListBox = 11,
    qbTabStopOptionButton = 12,
    qbTabStopPictureBox = 13,
};
