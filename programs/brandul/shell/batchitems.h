#pragma once
// One item of a batch run on a form, as a user would do it: NAME=VALUE
// sets a control (check and radio buttons TRUE/FALSE, an edit's text
// through its change handlers, a combo box by item index), radek=N makes
// row N of the selection current, and any other item clicks the button or
// menu item of that name.
#include <QString>

class QWidget;

namespace brandul {

class TBatchInteraction;

// False with a Czech message on an unknown control or a bad value.
bool RunBatchItem(QWidget& form, TBatchInteraction& answers, const QString& item, QString& chyba);
// Sets a control of `form` (the generic part of RunBatchItem, also used
// to fill dialogs).
bool SetControl(QWidget& form, const QString& name, const QString& value, QString& chyba);

} // namespace brandul
