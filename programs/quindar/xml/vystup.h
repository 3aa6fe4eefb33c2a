#pragma once
// A text file of the XML export in Windows-1250 with CR LF line ends,
// written beside its target and renamed in only when the whole run ends
// (Dokonci); a run that stops before leaves the old file as it was.
#include "platform/fs/atomicfile.h"

#include <QString>

#include <memory>

namespace quindar {

class TVystupXml {
public:
    // Throws std::runtime_error (Czech) when the file cannot be created.
    explicit TVystupXml(const QString& soubor);
    void Zapis(const QString& text);
    void ZapisRadek(const QString& text);
    // Whether the last text written left its line open.
    bool RozepsanyRadek() const { return rozepsany_; }
    // Writes the rest and renames the file in; throws when it cannot.
    void Dokonci();

private:
    void Vyprazdni();

    std::unique_ptr<platform::TTemporaryFile> soubor_;
    QString buffer_;
    bool rozepsany_ = false;
};

} // namespace quindar
