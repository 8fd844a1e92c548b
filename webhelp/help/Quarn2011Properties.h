#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace platform {
class PropertyBag;
}

// The library's private property-list control: it keeps name and value pairs
// and shows them in a modal list, frmQuarn2011Properties. The web-help
// control holds one instance, QZProperty, which is never visible; only its
// members are used. The toolbar's Properties action gives it the control's
// Icon and calls ShowProperties with the title "Page Properties", placed
// with DialogPositionUnderButton (cmdProperties,
// GetControlPositionMarker::PageProperties).
class Quarn2011Properties : public QWidget {
    Q_OBJECT

public:
    explicit Quarn2011Properties(QWidget* parent = nullptr);

    // Icon, its only persisted value, under the name "Icon"; none by default.
    void UserControl_ReadProperties(const platform::PropertyBag& PropBag);
    void UserControl_WriteProperties(platform::PropertyBag& PropBag) const;

    // Appends a pair as given; room grows in steps of 1000 pairs.
    void AddProperty(const QString& Name, const QString& Value);
    // Empties the list and gives its room back.
    void ClearProperties();
    // The smallest size (twips) the list opens with; 0 sets no minimum.
    void SetHeightWidth(qint32 Height, qint32 Width);
    // ShowProperties with the control's own list.
    void Show(qint32 Top, qint32 Left, const QString& Title);
    // Shows Names and Values 1 to Count (missing entries empty) in a modal
    // list captioned Title, its top left corner at Top and Left (screen
    // twips) but inside the work area, at least as large as SetHeightWidth
    // asked; returns when it has been closed. Names show in bold with a ":"
    // appended where they have none; values wrap and each row is as high as
    // its value needs.
    void ShowProperties(qint32 Top, qint32 Left, const QString& Title, qint32 Count,
                        const QStringList& Names, const QStringList& Values);

    QPixmap Icon() const { return m_Icon; }
    void setIcon(const QPixmap& value) { m_Icon = value; }

private:
    friend struct Quarn2011PropertiesTestAccess;

    // Pairs 1 to PropertyCount, in slots 1 to PropertyCapacity.
    QStringList PropertyNames;
    QStringList PropertyValues;
    qint32 PropertyCount = 0;
    qint32 PropertyCapacity = 0;
    qint32 MinimumHeight = 0;
    qint32 MinimumWidth = 0;
    QPixmap m_Icon;
};
