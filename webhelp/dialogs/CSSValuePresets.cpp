#include "webhelp/dialogs/CSSValuePresets.h"

#include "platform/forms/Form.h"

#include <QComboBox>

void CSSValuePresetsFill(const platform::Form& form, QComboBox* combo)
{
    combo->clear();
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer a typed value stays as typed: "10" is not
    // completed to "10pt", nor "BOLD" turned into the row "bold" by Enter.
    combo->setCompleter(nullptr);
    combo->addItem(QString());
    for (const CSSValuePresetRow& row : CSSValuePresets) {
        if (form.Name() == QLatin1String(row.Form) &&
            combo->objectName() == QLatin1String(row.Combo)) {
            for (const char* value : row.Values) {
                combo->addItem(QString::fromLatin1(value));
            }
            return;
        }
    }
}
