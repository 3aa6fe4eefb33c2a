#include "dialogs/utils/inivalues.h"

#include "platform/ini/inifile.h"

namespace dialogs {

QString ReadIniValue(const QString& fileName, const QString& section, const QString& key,
                     const QString& defaultValue)
{
    return platform::IniFile(fileName).ReadString(section, key, defaultValue);
}

void WriteIniValue(const QString& fileName, const QString& section, const QString& key, const QString& value)
{
    platform::IniFile(fileName).WriteString(section, key, value);
}

} // namespace dialogs
