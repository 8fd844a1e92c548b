// Byte viewer and list-box tab positions of the register control.
#include "register/Quarn2011Register.h"

#include "common/ListBoxTabs.h"
#include "register/frmQuarn2011RegisterDialog.h"
#include "register/frmQuarn2011RegisterView.h"

void Quarn2011Register::ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns,
                                               QList<qint32>& ColumnWidths, bool CalculateWidths,
                                               qint32 ColumnSpace)
{
    // Texts are measured in the list's own font on the hidden host form.
    frmQuarn2011RegisterDialog measure;
    common::ListBoxTabPositionsSet(ListObject, Columns, ColumnWidths, CalculateWidths, ColumnSpace,
                                   measure);
}

void Quarn2011Register::ViewBinary(qint32 Top, qint32 Left, const QString& Caption,
                                   const QString& Buffer, qint32 Bytes)
{
    frmQuarn2011RegisterView form;
    form.setTop(Top);
    form.setLeft(Left);
    form.setCaption(Caption);
    form.LoadTextBox(Buffer, Bytes);
    form.setIcon(Icon());
    form.exec();
}
