#pragma once
// The text files of the management-set directory beside PHS.POM: PHS.TXT
// (the same three tables for spreadsheets: tabs for the vertical lines, no
// horizontal lines) and PopisPHS.TXT (the free description of the PHS).
// Each is written beside and renamed in.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace forest {
class TCiselVardo;
}

namespace jastrel {

// PHS.TXT made from the bytes of PHS.POM.
QByteArray PhsTxtZPhsPom(const QByteArray& phsPom);

// Writes PHS.TXT; when it cannot, " PHS.TXT ponechán původní." is shown,
// the old file stays and the answer is false.
bool UlozPhsTxt(const forest::TCiselVardo& kontejner, const QString& adresarPHS);

// Writes the description, one line a line; throws platform::FileError.
void UlozPopis(const QStringList& popis, const QString& adresarPHS);
// The lines of PopisPHS.TXT; nothing when the file does not exist.
std::optional<QStringList> NactiPopis(const QString& adresarPHS);

} // namespace jastrel
