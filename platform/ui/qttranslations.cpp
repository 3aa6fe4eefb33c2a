/*
 * Loads Qt's Czech texts and marks the application object with a property, so that a repeated call
 * returns true without installing a second translator.
 */
#include "platform/ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool InstallQtTranslations(QCoreApplication& app)
{
    static const char* const kInstalled = "vardoQtTranslations";
    if (app.property(kInstalled).toBool())
        return true;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    // Set only after success, so a failed load can be tried again.
    app.setProperty(kInstalled, true);
    return true;
}

} // namespace platform
