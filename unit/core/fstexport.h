#pragma once
// Exporting a whole unit into a directory of exchange files: the record
// files (BZL.FST, JP.FST, OST.FST, PP.FST and, in the 2000 layout, CPB.FST,
// CPJ.FST, CPP.FST), MAJ.FST, the unit's code list cis_018.FST and LHC.FST,
// then KATALOG.FST. Each record file has its interpreter: the unit header
// starts the export (the interpreters write their headers), then each
// compartment is given as it loads and every interpreter writes its records,
// so one walk of the store serves every file. Every file is written beside
// its target and renamed in when the export finishes; an abandoned or failed
// export leaves no half-written file.
#include "unit/core/fstzapisciselniku.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace storage {
class TZapisovacDatFST;
}

namespace forest {

class TExportStandardPP_FST;
class TLHC;
class TOddeleni;
class TSeznamyStandarduFST;
class tciselnik;

// The columns of each file without the unit's lists (those the sample
// zevlo.ini lists), in the order the records carry them.
QStringList SloupceLHC_FST();
QStringList SloupcePP_FST();
QStringList SloupceBZL_FST();
QStringList SloupceJP_FST();
QStringList SloupceOST_FST();
QStringList SloupceCPP_FST();
QStringList SloupceCPB_FST();
QStringList SloupceCPJ_FST();

class TExportCelkuFST {
public:
    // `rok` is the catalogue's year line ("1999", "2000"; empty for PLAVA 97).
    TExportCelkuFST(const QString& adresar, const QString& rok);
    // With `seznamy` the files carry the columns of the unit's standard and
    // export lists; without, every column of each file. GMB.INI as the
    // standard INI file leaves MAJ.FST out.
    TExportCelkuFST(const QString& adresar, TVerzeFST verze, TSeznamyStandarduFST* seznamy = nullptr);
    ~TExportCelkuFST();
    TExportCelkuFST(const TExportCelkuFST&) = delete;
    TExportCelkuFST& operator=(const TExportCelkuFST&) = delete;

    // With the unit's code lists the set also gets its code-list files
    // (cis_003.FST ...); without, only the unit's own cis_018.FST.
    void NastavCiselnik(tciselnik* ciselnik) { ciselnik_ = ciselnik; }

    // Creates the directory and the record files and writes their headers.
    // False with a Czech message when the unit has no felling maximum
    // (ETAT_TO -1; nothing is written), the directory holds a set of another
    // layout (it shares the file names; nothing is written) or the
    // directory cannot be made.
    // `adresarStandardu` names the data in the message.
    bool Zacni(TLHC& lhc, const QString& adresarStandardu, QString& chyba);
    // The records of one loaded compartment of the unit. For the
    // parcel-part files every stand group, non-forest and other-land row is
    // first given a parcel part.
    void PridejOddeleni(TOddeleni& oddeleni);
    // Writes every file with its record count, MAJ.FST, cis_018.FST, LHC.FST and last
    // KATALOG.FST. False with a message naming the file that failed.
    bool Dokonci(QString& chyba);
    // The closing line of a finished export: the directory and its catalogue.
    QString Zapsano() const;
    // The code-list files left out because their list is not available.
    const QStringList& Upozorneni() const { return upozorneni_; }

private:
    struct TSoubor;

    bool ZapisMajitele(const QString& lhcKod, QString& chyba);

    QString adresar_;
    TVerzeFST verze_;
    TSeznamyStandarduFST* seznamy_ = nullptr;
    tciselnik* ciselnik_ = nullptr;
    QStringList upozorneni_;
    TLHC* lhc_ = nullptr;
    std::vector<std::unique_ptr<TSoubor>> soubory_;
};

} // namespace forest
