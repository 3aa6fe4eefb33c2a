#pragma once
// The list of forest units as a user configured it for display and
// printing: one item per unit with its directories and options, the raster
// directories with their colour and layer, and a holder of a rectangle.
// Model files and scripts create these classes by name; their behaviour is
// in the property accessors.
#include "forest/base/lesnimnozina.h"

namespace framework {
class TRectEntity;
class TStringListElement;
} // namespace framework

namespace dialogs {

enum class TAnoNeRozhodniSeSam : quint8 { Ano, Ne, RozhodniSeSam };
const framework::TEnumInfo& AnoNeRozhodniSeSamEnum();
// "tisknout", "netisknout", "podle dat".
QString AnoNeNaText(TAnoNeRozhodniSeSam value);
// Case ignored; any other text is RozhodniSeSam.
TAnoNeRozhodniSeSam TextNaAnoNe(const QString& text);

class TpolozkaSeznamuCelku : public forest::TObecnyLesniPrvek {
    VARDO_CLASS(TpolozkaSeznamuCelku, TObecnyLesniPrvek)
public:
    qint32 LHC_KOD_Sc = 0;
    QString LHC_NAZ_Sc, TypDatLHP_St_SC, TypMapyLHP_St_SC, adresarObecnychDat_Sc, AdresarMapy_SC, AdresarRastru_SC,
        AdresarVrstevnic_SC, AdresarPomDat_SC, AdresarSpolecnychPomDat_SC, LHP_OD_Sc, LHP_DO_Sc;
    qint32 LHC_KOD_ID_Sc = 0;
    bool ZobrazovatRastry_SC = false, ZobrazovatRastryNahore_SC = false, ZobrazovatVrstevnice_SC = false,
         NacitatMapuCelLHC_SC = false, NacitatVrstevnice_SC = false, SouvisleZobrazeni_SC = false;
    qint32 VirtualScale_SC = 0;
    bool Viditelny = false;
    TAnoNeRozhodniSeSam VychDo40_SC = TAnoNeRozhodniSeSam::Ano, RamcSmern_SC = TAnoNeRozhodniSeSam::Ano,
                        AdresaNeniSoucastiJmena_SC = TAnoNeRozhodniSeSam::Ano;
    qint32 Barva = 0; // the unit's colour ($00BBGGRR)
    bool Osnovy_SC = false;
    qint32 LHC_KOD_P0110_SC = 0;
    QString Odkornene_SC1;
    bool LHEvidence_SC = false, NasobneRastry_SC = false;

    QString GetVychDo40Str() const { return AnoNeNaText(VychDo40_SC); }
    void SetVychDo40Str(const QString& t) { VychDo40_SC = TextNaAnoNe(t); }
    QString GetRamcSmerStr() const { return AnoNeNaText(RamcSmern_SC); }
    void SetRamcSmerStr(const QString& t) { RamcSmern_SC = TextNaAnoNe(t); }
    QString GetAdresaNeniSoucastiJmenaStr() const { return AnoNeNaText(AdresaNeniSoucastiJmena_SC); }
    void SetAdresaNeniSoucastiJmenaStr(const QString& t) { AdresaNeniSoucastiJmena_SC = TextNaAnoNe(t); }
    QString GetColorStr() const;
    void SetColorStr(const QString& text);
    qint32 GetLHC_KOD_nebo_P0110_KOD() const { return LHC_KOD_P0110_SC != 0 ? LHC_KOD_P0110_SC : LHC_KOD_Sc; }
};

class TpolozkaSeznamuCelkuMN : public forest::TLesniMnozina {
    VARDO_CLASS(TpolozkaSeznamuCelkuMN, TLesniMnozina)
public:
    TpolozkaSeznamuCelkuMN();
    ~TpolozkaSeznamuCelkuMN() override;
    // The entries of the section of that name in vzv.ini beside the
    // program, built on the first read.
    framework::TStringListElement* GetProhledavaneDisky();
    framework::TStringListElement* GetNacitaneFormaty();
    QString AdresarPomDatu, TriditLHC, AdresaMojeMapSQL;
    bool KontrolovatSdileni = false, MistoRozhodnutiDokumenty = false;

private:
    framework::TStringListElement* Seznam(framework::TStringListElement*& list, const QString& section);
    framework::TStringListElement* disky_ = nullptr;
    framework::TStringListElement* formaty_ = nullptr;
};

class TAdresarRastru : public forest::TObecnyLesniPrvek {
    VARDO_CLASS(TAdresarRastru, TObecnyLesniPrvek)
public:
    QString adresarRastru, VrstvaRastru;
    // Hexadecimal digits read back with "$" in front (and are kept so).
    QString GetBarvaRastru();
    void SetBarvaRastru(const QString& text) { barva_ = text; }

private:
    QString barva_;
};

class TAdresarRastruMN : public forest::TLesniMnozina {
    VARDO_CLASS(TAdresarRastruMN, TLesniMnozina)
public:
    TAdresarRastruMN();
};

class TObdelniky : public forest::TObecnyLesniPrvek {
    VARDO_CLASS(TObdelniky, TObecnyLesniPrvek)
public:
    QString AdresarMapy1;
    // The first owned rectangle, made and appended when there is none.
    framework::TRectEntity* GetRecEnti();

private:
    framework::TWeakRef<framework::TRectEntity> rect_;
};

class TObdelnikyMN : public forest::TLesniMnozina {
    VARDO_CLASS(TObdelnikyMN, TLesniMnozina)
public:
    TObdelnikyMN();
};

// Registers the six classes (once).
void RegisterUnitListClasses();
// The entries of a section of an INI file as named items; a missing file
// or section is reported and leaves the list empty.
framework::TStringListElement* VytvorSeznamZIni(const QString& fileName, const QString& section);

} // namespace dialogs
