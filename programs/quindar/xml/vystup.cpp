#include "programs/quindar/xml/vystup.h"

#include "platform/text/codepage.h"

#include <stdexcept>

namespace quindar {

namespace {

constexpr qsizetype kVelikostBufferu = 1 << 18;

[[noreturn]] void Chyba(const QSaveFile& soubor)
{
    throw std::runtime_error(
        QStringLiteral("Nelze zapsat soubor \"%1\": %2").arg(soubor.fileName(), soubor.errorString()).toStdString());
}

} // namespace

TVystupXml::TVystupXml(const QString& soubor) : soubor_(soubor)
{
    if (!soubor_.open(QIODevice::WriteOnly))
        Chyba(soubor_);
    buffer_.reserve(kVelikostBufferu + 4096);
}

void TVystupXml::Zapis(const QString& text)
{
    buffer_ += text;
    rozepsany_ = true;
    if (buffer_.size() >= kVelikostBufferu)
        Vyprazdni();
}

void TVystupXml::ZapisRadek(const QString& text)
{
    Zapis(text);
    buffer_ += QLatin1String("\r\n");
    rozepsany_ = false;
}

void TVystupXml::Vyprazdni()
{
    const QByteArray bajty = platform::ToCp1250(buffer_);
    if (soubor_.write(bajty) != bajty.size())
        Chyba(soubor_);
    buffer_.clear();
}

void TVystupXml::Dokonci()
{
    Vyprazdni();
    if (!soubor_.commit())
        Chyba(soubor_);
}

} // namespace quindar
