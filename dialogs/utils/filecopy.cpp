#include "dialogs/utils/filecopy.h"

#include "platform/fs/atomicfile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace dialogs {

quint8 KopirujSoubor(const QString& zdroj, const QString& cil)
{
    const QFileInfo zdrojInfo(zdroj);
    const QFileInfo cilInfo(cil);
    if (zdrojInfo.absoluteFilePath().compare(cilInfo.absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        platform::Ui().Warn(QStringLiteral("Soubor \"%1\" nelze kopírovat na sebe sama.").arg(zdroj));
        return kKopieHotova;
    }
    if (!cilInfo.absoluteDir().exists())
        return kKopieCestaNeexistuje;
    const qint64 stary = cilInfo.exists() ? cilInfo.size() : 0;
    const QStorageInfo disk(cilInfo.absolutePath());
    if (disk.isValid() && disk.bytesAvailable() + stary < zdrojInfo.size())
        return kKopieMaloMista;
    QFile vstup(zdroj);
    if (!vstup.open(QIODevice::ReadOnly)) {
        platform::Ui().Warn(QStringLiteral("Nelze otevřít soubor \"%1\"").arg(zdroj));
        return kKopieZdrojNelzeOtevrit;
    }
    try {
        platform::TTemporaryFile vystup(cil); // a copy not written whole is removed
        constexpr qint64 kBlok = 35000;
        for (;;) {
            const QByteArray blok = vstup.read(kBlok);
            if (blok.isEmpty())
                break;
            vystup.Write(blok);
        }
        vystup.MoveOverTarget();
        return kKopieHotova;
    } catch (const platform::FileError&) {
        return kKopieNeuplnyZapis;
    }
}

QString BezKoncovehoLomitka(QString& cesta)
{
    if (cesta.endsWith(QLatin1Char('\\')) || cesta.endsWith(QLatin1Char('/')))
        cesta.chop(1);
    return cesta;
}

QString FormatIntWidth(qint64 hodnota, int sirka, bool nuly)
{
    if (!nuly)
        return QString::number(hodnota).rightJustified(sirka, QLatin1Char(' '));
    // Precision as width: the digits padded with zeros after the sign.
    QString cislice = QString::number(hodnota < 0 ? -hodnota : hodnota).rightJustified(sirka, QLatin1Char('0'));
    if (hodnota < 0)
        cislice.prepend(QLatin1Char('-'));
    return cislice.rightJustified(sirka, QLatin1Char(' '));
}

} // namespace dialogs
