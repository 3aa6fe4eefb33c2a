#pragma once
// Qt's own texts in Czech: the buttons and labels of the standard file,
// folder and print dialogs and of the message boxes, from the
// distribution's Qt translations (qtbase_cs).
class QCoreApplication;

namespace platform {

// Loads Qt's Czech translations into the application (once); false when
// the translations are not installed (the dialogs then stay in English).
bool InstallQtTranslations(QCoreApplication& app);

} // namespace platform
