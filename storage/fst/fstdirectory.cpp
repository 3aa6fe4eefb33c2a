/*
 * Asks the user for the exchange directory and remembers the answer in vzv.ini as the starting
 * point of the next choice.
 */
#include "storage/fst/fstdirectory.h"

#include "platform/fs/atomicfile.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace storage {

QString VyhledejAdresarPlava(const QString& adresarNastaveni)
{
    const QString sekce = QStringLiteral("DATABASE");
    const QString klic = QStringLiteral("IS_VKT");
    platform::IniFile vzv(QDir(adresarNastaveni).filePath(QStringLiteral("vzv.ini")));
    QString zacatek = vzv.ReadString(sekce, klic);
    // A stored path that is now a plain file is turned down as well.
    if (zacatek.isEmpty() || !QFileInfo(zacatek).isDir())
        zacatek = QStringLiteral("C:\\");
    const QString vybrany = platform::Ui().ChooseDirectory(QStringLiteral("Vyhledej adresář PLAVA ."), zacatek);
    // A cancel returns before the write, so the stored directory stays as it was. The caller must
    // compare with this text, since the result is not empty.
    if (vybrany.isEmpty())
        return QStringLiteral("NicSeNavybralo");
    try {
        vzv.WriteString(sekce, klic, vybrany);
    } catch (const platform::FileError& e) {
        // The choice holds for this time even when it cannot be remembered.
        platform::Ui().Warn(QString::fromUtf8(e.what()));
    }
    return vybrany;
}

} // namespace storage
