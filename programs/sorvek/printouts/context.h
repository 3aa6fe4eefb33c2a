#pragma once
// What every printout of the output tables reads besides its work table:
// the directories, the open unit's code, name and validity years, the
// report language, the texts of the computed unit as the last check read
// them from Sorvek.ini, and where messages and print jobs go.
#include "platform/print/printer.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
}

namespace sorvek {

class TCilTisku;

// The seven slots of the felling indicators, one per record of TABULKAE.DB.
struct TSlotEtatu {
    double PLocha = 0, PrumObm = 0, PrumObnD = 0, PloMytV = 0, ZasMytV = 0, TVzProcVEt = 0, TVUmis = 0, TOzProc = 0,
           TOUmis = 0, NPasHaV = 0;
};
using TSlotyEtatu = std::array<TSlotEtatu, 7>;

class TSestavy {
public:
    QString AdresarTabulek, AdresarProgramu, AdresarDat;
    QString LhcKod, LhcNazev, LhcOd, LhcDo; // the open unit
    int JazykSestav = 0;                     // 0 Czech, 1 German
    bool JeOsnova = false;
    forest::TLesniCelek* Celek = nullptr;    // the unit held, when any
    // Opens and binds the unit of AdresarDat when none is held.
    std::function<void()> PripojCelek;

    // The computed unit as the last check of any table read it.
    QString VypLHC_KOD, VypLHC_NAZ, VypLHC_OD, VypLHC_DO, VypTypDat;
    QString VypLES_URAD, VypLES_OBL, VypLES_URAD1, VypLES_OBL1, VypLES_URAD2;
    // Base line width of table 1, kept from one drawing to the next.
    double ZakladniSirkaCary = 0;
    // The felling indicators as the last drawing of table 7 read them.
    TSlotyEtatu SlotyEtatu{};
    // Rows per printed page of table 3 (Sorvek.ini [Sestavy]).
    int PocetRadkuNaStranceA3 = 38;

    // A message box (the batch writes "MSG: ").
    std::function<void(const QString&)> Zprava;
    // The print notice shown (true) and closed (false) around a job.
    std::function<void(bool)> Oznameni;

    bool Nemecky() const { return JazykSestav == 1; }
    // Czech or German text by the report language.
    QString T(const char* cesky, const char* nemecky) const;
    QString Platnost() const { return VypLHC_OD + QLatin1Char('-') + VypLHC_DO; }
    QString Tabulka(const QString& soubor) const;
    QString SorvekIni() const;

    // The computed-table check: the keys of `prefix` ("A1" … "A6") read
    // into the computed-unit texts, true when every work table named
    // exists and the four texts equal the open unit's.
    bool JeVypoctena(const QString& prefix, const QStringList& soubory);
    bool JeVypoctenaTabulka1();
    bool JeVypoctenaTabulka2();
    bool JeVypoctenaTabulka3();
    bool JeVypoctenaTabulka4();
    bool JeVypoctenaTabulka5();
    bool JeVypoctenaTabulka6();
    // "Dosud nebyl proveden výpočet !!!"
    void HlaseniNespocteno();
    void Hlas(const QString& text);

    // The 17 row texts of table 1 in the report language.
    QStringList TextyKategorii() const;

    // Where print jobs go: the process's printer unless a batch set a PDF.
    TCilTisku& Cil();
    void NastavCil(std::unique_ptr<TCilTisku> cil);

    TSestavy();
    ~TSestavy();

private:
    std::unique_ptr<TCilTisku> cil_;
};

extern const QString kNespocteno;

} // namespace sorvek

namespace platform::db {
class TTable;
}

namespace sorvek {
// Throws std::exception with the message when the last calculation of the
// work table at `tabulka` did not finish: such a table is not printed.
void OverDokonceniVypoctu(const QString& tabulka);
// Opens a work table of `s` for reading, shared, so that a print works
// while a data form holds it; refused as above.
void OtevriPracovni(const TSestavy& s, platform::db::TTable& t, const QString& soubor);
} // namespace sorvek
