#pragma once
// Checks of the TLH files of stand descriptions before they are read.
#include "framework/kernel/persistent.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace forest {
class TOddeleni;
class TOwPopisText;
} // namespace forest

namespace ostrapa {

// Every file must exist and hold whole records of 801 bytes; false with a
// Czech message naming the first that does not. A line whose length byte
// exceeds 88 is reported in `zpravy` (the reader cuts it to 88 characters).
bool ZkontrolujSouboryTLH(const QStringList& soubory, QStringList& zpravy, QString& chyba);

// The records of the chosen TLH files, read whole before a transfer, and
// the transfer's step that appends them to the stands.
class TPopisyTLH {
public:
    TPopisyTLH();
    ~TPopisyTLH();
    // Checks the files (ZkontrolujSouboryTLH) and reads them.
    bool Nacti(const QStringList& soubory, QStringList& zpravy, QString& chyba);
    // Appends to every stand of the compartment its subcompartment's record
    // (forest::PridejPopisyPorostu); the object must outlive the step.
    std::function<bool(forest::TOddeleni&, QString&)> Krok() const;

private:
    std::vector<framework::TOwned<forest::TOwPopisText>> popisy_;
    std::vector<forest::TOwPopisText*> texty_;
};

} // namespace ostrapa
