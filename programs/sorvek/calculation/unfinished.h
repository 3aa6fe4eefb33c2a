#pragma once
// A work table is calculated beside itself: its new files are built in the
// folder "NAME.~vypocet" next to it and moved over the old ones only when
// they are whole; the folder goes last. While the folder is there (a kill,
// a failure or "Zruš" during the table's calculation), the table holds what
// an earlier calculation left and is not printed.
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace sorvek {

// The folder of the table's calculation under way (`tabulka`: its path).
inline QString SlozkaVypoctu(const QString& tabulka)
{
    const QFileInfo f(tabulka);
    return f.dir().filePath(f.completeBaseName() + QStringLiteral(".~vypocet"));
}

// The message that the table's last calculation did not finish, else empty.
inline QString NedokoncenyVypocet(const QString& tabulka)
{
    if (!QFileInfo(SlozkaVypoctu(tabulka)).isDir())
        return {};
    return QStringLiteral("Poslední výpočet tabulky %1 nebyl dokončen (byl přerušen nebo selhal), tabulka se proto "
                          "netiskne. Spusťte výpočet znovu.")
        .arg(QDir::toNativeSeparators(tabulka));
}

} // namespace sorvek
