/*
 * Collects name and value pairs in two parallel lists and hands them to a modal form that is built
 * anew for each showing. Show passes the stored pairs to ShowProperties, which can also be given a
 * caller's lists and then leaves the stored ones alone. The icon and the minimum size are kept
 * between showings, so they have to be set before the showing they are meant for.
 */
#include "webhelp/help/Quarn2011Properties.h"

#include "platform/registry/PropertyBag.h"
#include "webhelp/help/frmQuarn2011Properties.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QIcon>

namespace {

constexpr qint32 kCapacityStep = 1000;
constexpr char kIconName[] = "Icon";

} // namespace

Quarn2011Properties::Quarn2011Properties(QWidget* parent) : QWidget(parent)
{
    hide();
}

void Quarn2011Properties::UserControl_ReadProperties(const platform::PropertyBag& PropBag)
{
    const QVariant value = PropBag.ReadProperty(QString::fromLatin1(kIconName));
    m_Icon = value.typeId() == QMetaType::QPixmap ? value.value<QPixmap>() : QPixmap();
}

void Quarn2011Properties::UserControl_WriteProperties(platform::PropertyBag& PropBag) const
{
    PropBag.WriteProperty(QString::fromLatin1(kIconName),
                          m_Icon.isNull() ? QVariant() : QVariant(m_Icon));
}

void Quarn2011Properties::AddProperty(const QString& Name, const QString& Value)
{
    if (PropertyCount >= PropertyCapacity) {
        PropertyCapacity += kCapacityStep;
        // One element more than the capacity, because slot 0 is not used: the first pair raises
        // the capacity from 0 to 1000 and the lists to 1001 elements, so index 1000 is valid.
        PropertyNames.resize(PropertyCapacity + 1);
        PropertyValues.resize(PropertyCapacity + 1);
    }
    ++PropertyCount;
    PropertyNames[PropertyCount] = Name;
    PropertyValues[PropertyCount] = Value;
}

void Quarn2011Properties::ClearProperties()
{
    PropertyCount = 0;
    PropertyCapacity = 0;
    PropertyNames.clear();
    PropertyValues.clear();
}

void Quarn2011Properties::SetHeightWidth(qint32 Height, qint32 Width)
{
    MinimumHeight = Height;
    MinimumWidth = Width;
}

void Quarn2011Properties::Show(qint32 Top, qint32 Left, const QString& Title)
{
    ShowProperties(Top, Left, Title, PropertyCount, PropertyNames, PropertyValues);
}

void Quarn2011Properties::ShowProperties(qint32 Top, qint32 Left, const QString& Title,
                                         qint32 Count, const QStringList& Names,
                                         const QStringList& Values)
{
    // Over the host's window, where there is one.
    frmQuarn2011Properties form(parentWidget() != nullptr ? parentWidget()->window() : nullptr);
    form.FillProperties(Count, Names, Values);
    form.setCaption(Title);
    form.setLeft(Left);
    form.setTop(Top);
    if (form.Width() < MinimumWidth) {
        form.setWidth(MinimumWidth);
    }
    if (form.Height() < MinimumHeight) {
        form.setHeight(MinimumHeight);
    }
    form.setIcon(QIcon(m_Icon));
    // Comes after the size was raised to the minimum, so that the position is worked out for the
    // final size, and before exec, which blocks until the form is closed.
    Quarn2011WebHelpHelperSubs::AdjustFormPosition(form);
    form.exec();
}
