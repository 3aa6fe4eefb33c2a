#pragma once
// Exporting a whole unit into a directory of exchange files: PP.FST, BZL.FST,
// JP.FST, OST.FST, MAJ.FST, the unit's code list cis_018.FST and LHC.FST,
// then KATALOG.FST. The unit header starts the
// export, then each compartment is given as it loads, so one walk of the
// store serves every file. Every file is written beside its target and
// renamed in when the export finishes; an abandoned or failed export leaves
// no half-written file.
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace storage {
class TZapisovacDatFST;
}

namespace forest {

class TLHC;
class TOddeleni;

// The columns of each file, in the order the records carry them.
QStringList SloupceLHC_FST();
QStringList SloupcePP_FST();
QStringList SloupceBZL_FST();
QStringList SloupceJP_FST();
QStringList SloupceOST_FST();

class TExportCelkuFST {
public:
    // `rok` is the catalogue's year line ("1999", "2000").
    TExportCelkuFST(const QString& adresar, const QString& rok);
    ~TExportCelkuFST();
    TExportCelkuFST(const TExportCelkuFST&) = delete;
    TExportCelkuFST& operator=(const TExportCelkuFST&) = delete;

    // Creates the directory and the record files. False with a Czech message
    // when the unit has no felling maximum (ETAT_TO -1; nothing is written)
    // or the directory cannot be made. `adresarStandardu` names the data in
    // the message.
    bool Zacni(TLHC& lhc, const QString& adresarStandardu, QString& chyba);
    // The records of one loaded compartment of the unit.
    void PridejOddeleni(TOddeleni& oddeleni);
    // Writes every file with its record count, MAJ.FST, cis_018.FST, LHC.FST and last
    // KATALOG.FST. False with a message naming the file that failed.
    bool Dokonci(QString& chyba);

private:
    struct TMajitel {
        QString Kod, Druh, Katastr, Nazev;
    };

    QString adresar_;
    QString rok_;
    TLHC* lhc_ = nullptr;
    std::unique_ptr<storage::TZapisovacDatFST> pp_, bzl_, jp_, ost_;
    std::vector<TMajitel> majitele_;
    QHash<QString, int> znameMajitele_;
};

} // namespace forest
