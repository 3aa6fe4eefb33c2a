#include "framework/model/modelfile.h"

#include <QFile>
#include <QFileInfo>

namespace framework {

QByteArray ReadWholeFile(const QString& fileName, const QString& nameText)
{
    if (fileName.isEmpty())
        throw EBadStreamName(nameText + fileName + QStringLiteral(" !"));
    if (!QFileInfo(fileName).isFile())
        throw EBadStream(QStringLiteral("Soubor ") + fileName + QStringLiteral(" neexistuje!"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBadStream(QStringLiteral("Soubor ") + fileName + QStringLiteral(" nelze číst: ") + file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EBadStream(QStringLiteral("Soubor ") + fileName + QStringLiteral(" nelze číst: ") + file.errorString());
    return bytes;
}

} // namespace framework
