#pragma once
// One export run as the buttons of the main window do it: the variant's
// template, the PLAVAXML directory, the template's copy, the model's
// switches and the writer. The window and the headless command share it.
#include <QString>

#include <functional>

namespace forest {
class TLesniCelek;
}

namespace quindar {

class TMapaExportu;

enum class TVarianta { Numerika, Mapa, Ostatni };

struct TVolbyVarianty {
    TVarianta Varianta = TVarianta::Numerika;
    // For the state forest enterprise (Button3, Button4).
    bool ProGMB = false;
    QString TypPlava = QStringLiteral("2010");
    QString KU_DATUM = QStringLiteral("30.6.2009");
    // "V XML odkorněno": stocks and felling volumes without bark.
    bool Odkorneno = true;
    // "Exportovat mzd pod 80 let, je-li těžební procento".
    bool MzdPod80 = true;
    // "Neexportovat zrušene statuty ochany přirody".
    bool SmazZruseneZvlSt = true;
    // A template instead of the variant's; empty: the variant's beside the
    // program.
    QString Sablona;
    TMapaExportu* Mapa = nullptr;
    QString AdresarProgramu;
    std::function<void(const QString&)> RadkaPrubehu;
    std::function<void(const QString&)> Hlaseni;
};

struct TVysledekExportu {
    // 0 done, 1 refused or failed (Zprava says why), 4 done with errors.
    int Kod = 1;
    QString Zprava;
    QString SouborXml;
    int Chyby = 0;
};

// The template file of the variant for a park edition or not.
QString SablonaVarianty(TVarianta varianta, bool park);
// The chosen directory with "/PLAVAXML" appended unless its last nine
// characters already name it (any letter case, either separator).
QString AdresarPlavaXml(const QString& zvoleny);

// The export into the PLAVAXML directory of `zvolenyAdresar`: nothing is
// written when the template is missing or does not declare DATAISLH, when
// the directory cannot be made or when an outline is to be exported with
// its other land.
TVysledekExportu SpustExport(forest::TLesniCelek& celek, const QString& zvolenyAdresar, const TVolbyVarianty& volby);

} // namespace quindar
