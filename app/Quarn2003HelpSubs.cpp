/*
 * Finds the help folder, sets the start values of help pages and of the help editor, and loads the
 * requested help page into a web-help control. ShowPendingHelpPage stores the folder it finds in
 * HelpDirectory, which AddHelpDirectory then puts in front of bare page names. The editor options
 * live in HelpEditorSettings, and one table of member pointers drives the copying to and from a
 * control. That copying carries whatever the struct holds, so InitEditorDefaults has to run first
 * if the defaults are to reach a control.
 */
#include "app/Quarn2003HelpSubs.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/forms/Screen.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <variant>

namespace Quarn2003HelpSubs {

namespace {

namespace G = Quarn2011TLGlobals;
using W = Quarn2011WebHelp;

constexpr qint32 kMajorVersion = 2011;
constexpr QLatin1StringView kSeparator("/");

// Written into the meta data of every help page the program creates.
constexpr char kHelpAuthor[] = "Varnel Browser Help";
constexpr char kHelpCompany[] = "Quarn";

// One editor option of HelpEditorSettings and the control property it goes to.
template <typename T> struct EditorRow {
    // A pointer to a member, not to a value: it is joined with HelpEditorSettings and a control
    // only at the moment of use, so one table serves both directions.
    T HelpEditorValues::*value;
    T (W::*get)() const;
    void (W::*set)(T);
};
template <typename T> struct EditorTextRow {
    T HelpEditorValues::*value;
    T (W::*get)() const;
    // Text setters take a const reference and number setters a plain value. These are different
    // pointer types, hence two row templates and a variant over them.
    void (W::*set)(const T&);
};
using EditorOption = std::variant<EditorRow<qint32>, EditorTextRow<QString>>;
using V = HelpEditorValues;

// In the order in which the options are written to the control.
const std::array<EditorOption, 20> kEditorOptions{
    EditorRow<qint32>{&V::EditHTMLHeight, &W::EditHTMLHeight, &W::setEditHTMLHeight},
    EditorRow<qint32>{&V::EditHTMLWidth, &W::EditHTMLWidth, &W::setEditHTMLWidth},
    EditorRow<qint32>{&V::EditHTMLColour, &W::EditHTMLColour, &W::setEditHTMLColour},
    EditorTextRow<QString>{&V::EditHTMLFontColour, &W::EditHTMLFontColour,
                           &W::setEditHTMLFontColour},
    EditorTextRow<QString>{&V::EditHTMLFontFace, &W::EditHTMLFontFace, &W::setEditHTMLFontFace},
    EditorTextRow<QString>{&V::EditHTMLFontSize, &W::EditHTMLFontSize, &W::setEditHTMLFontSize},
    EditorTextRow<QString>{&V::EditHTMLLineColour, &W::EditHTMLLineColour,
                           &W::setEditHTMLLineColour},
    EditorTextRow<QString>{&V::EditHTMLLineHeight, &W::EditHTMLLineHeight,
                           &W::setEditHTMLLineHeight},
    EditorTextRow<QString>{&V::EditHTMLLineOptions, &W::EditHTMLLineOptions,
                           &W::setEditHTMLLineOptions},
    EditorTextRow<QString>{&V::EditHTMLLineWidth, &W::EditHTMLLineWidth, &W::setEditHTMLLineWidth},
    EditorTextRow<QString>{&V::EditHTMLLinkOptions, &W::EditHTMLLinkOptions,
                           &W::setEditHTMLLinkOptions},
    EditorRow<qint32>{&V::EditHTMLListItems, &W::EditHTMLListItems, &W::setEditHTMLListItems},
    EditorTextRow<QString>{&V::EditHTMLListOptions, &W::EditHTMLListOptions,
                           &W::setEditHTMLListOptions},
    EditorTextRow<QString>{&V::EditHTMLTableBlank, &W::EditHTMLTableBlank,
                           &W::setEditHTMLTableBlank},
    EditorRow<qint32>{&V::EditHTMLTableColumns, &W::EditHTMLTableColumns,
                      &W::setEditHTMLTableColumns},
    EditorTextRow<QString>{&V::EditHTMLTableFont, &W::EditHTMLTableFont, &W::setEditHTMLTableFont},
    EditorTextRow<QString>{&V::EditHTMLTableOptions, &W::EditHTMLTableOptions,
                           &W::setEditHTMLTableOptions},
    EditorRow<qint32>{&V::EditHTMLTablePadding, &W::EditHTMLTablePadding,
                      &W::setEditHTMLTablePadding},
    EditorRow<qint32>{&V::EditHTMLTableRows, &W::EditHTMLTableRows, &W::setEditHTMLTableRows},
    EditorRow<qint32>{&V::EditHTMLTableSpacing, &W::EditHTMLTableSpacing,
                      &W::setEditHTMLTableSpacing},
};

qint32 lastPosition(const QString& Text, QChar Character)
{
    // lastIndexOf counts from 0 and gives -1 for no match, so adding 1 turns "a.b.c" and "." into
    // 4, and a text without the character into 0.
    return qint32(Text.lastIndexOf(Character) + 1);
}

// A candidate that exists and that no stranger could have filled.
bool usableHelpFolder(Quarn2011WebHelp& Control, const QString& Candidate)
{
    // The existence test comes first, so the second check is made only for a folder that is there.
    return Control.DirectoryExists(Candidate) && platform::isTrustedEntry(Candidate);
}

} // namespace

QString HelpFolderName(qint32 MajorVersion)
{
    QString suffix;
    // 2004 and 2005 share the folder of 2003, so 2005 gives "QuarnHelp2003/" and 2002 gives
    // "QuarnHelp2002/". Other versions, 2011 among them, get no suffix: "QuarnHelp/".
    if (MajorVersion == 2004 || MajorVersion == 2005) {
        suffix = QStringLiteral("2003");
    } else if (MajorVersion == 2002 || MajorVersion == 2003) {
        suffix = QString::number(MajorVersion);
    }
    return QStringLiteral("QuarnHelp") + suffix + kSeparator;
}

QString FindHelpDirectory(Quarn2011WebHelp& Control)
{
    QString start = Control.DirectoryRun();
    if (start.isEmpty()) {
        start = QCoreApplication::applicationDirPath();
    }
    // Every candidate is absolute, so that the folder found never depends on
    // the folder the program was started from; the root is "" here.
    start = Control.RemoveLastBackslash(QDir::cleanPath(QFileInfo(start).absoluteFilePath()));
    // The "/" in front is needed because the paths it is joined to end without one; the root, held
    // as "", then gives "/QuarnHelp/".
    const QString folderName = kSeparator + HelpFolderName(kMajorVersion);

    QString current = start;
    while (true) {
        const QString candidate = current + folderName;
        if (usableHelpFolder(Control, candidate)) {
            return candidate;
        }
        // The root's own candidate "/QuarnHelp/" is the last one.
        if (current.isEmpty()) {
            break;
        }
        // Goes up one folder: in "/opt/app" the last "/" is at position 5, so 4 characters stay,
        // "/opt". There it is at position 1, so "" stays, which is the root. The path gets shorter
        // on each pass, so the loop ends.
        current.truncate(LastBackslashPosition(current) - 1);
    }
    return start + folderName;
}

void InitHelpPageDefaults(Quarn2011WebHelp& Control)
{
    // Runs before the setters, so that the values below are the ones that stand.
    Control.HelpPageInitialise();
    Control.setHelpBackground(QString());
    Control.setHelpBackgroundColour(QStringLiteral("#FFFFFF"));
    Control.setHelpLinkActiveColour(QStringLiteral("#FF0000"));
    Control.setHelpLinkColour(QStringLiteral("#0000FF"));
    Control.setHelpLinkVisibleColour(QStringLiteral("#800080"));
    Control.setHelpAuthor(QString::fromLatin1(kHelpAuthor));
    Control.setHelpCompany(QString::fromLatin1(kHelpCompany));
    Control.setHelpFont(Control.CreateFontStart(QStringLiteral("Arial, Helvetica"),
                                                QStringLiteral("-2"), QString()));
    // Takes the product code as it is at the time of the call; frmQuarn2011TLMain::Form_Load sets
    // it, and before that it is empty.
    Control.setHelpTitle(G::ProductCode);
    Control.setHelpPageWidth(80);
}

void InitEditorDefaults()
{
    // Height and width become 70 percent of the screen's work area in twips: at 15 twips per
    // pixel, 1080 pixels are 16200 twips and give 11340.
    HelpEditorValues& v = HelpEditorSettings;
    v.EditHTMLHeight =
        qint32(platform::roundHalfEven(0.7 * double(platform::Screen::workAreaTwips().height())));
    v.EditHTMLWidth =
        qint32(platform::roundHalfEven(0.7 * double(platform::Screen::workAreaTwips().width())));
    v.EditHTMLColour = 16711680;
    v.EditHTMLFontColour = QStringLiteral("BLUE");
    v.EditHTMLFontFace = QStringLiteral("Arial, Helvetica");
    v.EditHTMLFontSize = QStringLiteral("-2");
    v.EditHTMLLineColour = QStringLiteral("RED");
    v.EditHTMLLineHeight = QStringLiteral("4");
    v.EditHTMLLineOptions = QStringLiteral("PC");
    v.EditHTMLLineWidth = QStringLiteral("60%");
    v.EditHTMLLinkOptions = QStringLiteral("B");
    v.EditHTMLListItems = 2;
    v.EditHTMLListOptions = QStringLiteral("L");
    v.EditHTMLTableBlank = QStringLiteral("&nbsp;");
    v.EditHTMLTableColumns = 2;
    v.EditHTMLTableFont = QString();
    v.EditHTMLTableOptions = QStringLiteral("FL");
    v.EditHTMLTablePadding = 5;
    v.EditHTMLTableRows = 2;
    v.EditHTMLTableSpacing = 5;
}

void WriteHelpEditorSettings(Quarn2011WebHelp& Control)
{
    // The table's size is fixed at 20. A row removed without lowering that number would leave an
    // entry of null member pointers for this loop to call through.
    for (const EditorOption& option : kEditorOptions) {
        std::visit(
            [&Control](const auto& row) { (Control.*row.set)(HelpEditorSettings.*row.value); },
            option);
    }
}

void ReadHelpEditorSettings(Quarn2011WebHelp& Control)
{
    for (const EditorOption& option : kEditorOptions) {
        std::visit(
            [&Control](const auto& row) { HelpEditorSettings.*row.value = (Control.*row.get)(); },
            option);
    }
}

void ShowPendingHelpPage(Quarn2011WebHelp& Control)
{
    if (G::Settings.ShowHelp != QLatin1String("Y")) {
        return;
    }
    // Has to come before AddHelpDirectory below, which reads HelpDirectory.
    HelpDirectory = FindHelpDirectory(Control);
    QString path = PendingHelpPage;
    if (LastSlashPosition(path) == 0) {
        path = AddHelpDirectory(path);
        // The dot is looked for in the requested name and not in the path, because a folder such
        // as "/opt/app.d/QuarnHelp/" has dots of its own. "VL2003Home" gets ".html";
        // "VL2003Home.html" stays as it is.
        if (LastDotPosition(PendingHelpPage) == 0 && !path.isEmpty()) {
            path += QStringLiteral(".html");
        }
    }
    // An internet address skips the file test; an empty request stays empty through
    // AddHelpDirectory and ends here.
    if (path.isEmpty() || (!Control.FileInternet(path) && !Control.FileExists(path))) {
        return;
    }
    if (path.compare(Control.FilePathFromURL(Control.LocationURL()), Qt::CaseInsensitive) != 0) {
        QString ignored;
        Control.LoadURL(path, ignored);
    }
}

QString AddHelpDirectory(const QString& Name)
{
    return Name.isEmpty() ? QString() : HelpDirectory + Name;
}

qint32 LastBackslashPosition(const QString& Text)
{
    return lastPosition(Text, QLatin1Char('/'));
}

qint32 LastDotPosition(const QString& Text)
{
    return lastPosition(Text, QLatin1Char('.'));
}

qint32 LastSlashPosition(const QString& Text)
{
    return lastPosition(Text, QLatin1Char('/'));
}

} // namespace Quarn2003HelpSubs
