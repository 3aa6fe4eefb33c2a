/*
 * Collects text in memory, converts it to Windows-1250 in large blocks and passes it to a
 * temporary file. Platform file errors leave here as std::runtime_error.
 */
#include "programs/quindar/xml/vystup.h"

#include "platform/text/codepage.h"

#include <stdexcept>

namespace quindar {

namespace {

constexpr qsizetype kVelikostBufferu = 1 << 18;

[[noreturn]] void Chyba(const std::exception& e) { throw std::runtime_error(e.what()); }

} // namespace

TVystupXml::TVystupXml(const QString& soubor)
{
    try {
        soubor_ = std::make_unique<platform::TTemporaryFile>(soubor);
    } catch (const platform::FileError& e) {
        Chyba(e);
    }
    // The spare room lets a text that crosses the limit usually fit without a new allocation.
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
    // Must follow Zapis, which marks the line as open.
    rozepsany_ = false;
}

void TVystupXml::Vyprazdni()
{
    try {
        soubor_->Write(platform::ToCp1250(buffer_));
    } catch (const platform::FileError& e) {
        Chyba(e);
    }
    // Reached after a successful write; when the write throws, the text stays in the buffer.
    buffer_.clear();
}

void TVystupXml::Dokonci()
{
    Vyprazdni();
    try {
        soubor_->MoveOverTarget();
    } catch (const platform::FileError& e) {
        Chyba(e);
    }
}

} // namespace quindar
