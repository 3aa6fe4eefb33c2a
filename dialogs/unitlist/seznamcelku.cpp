#include "dialogs/unitlist/seznamcelku.h"

#include "forest/base/registrace.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/stringlist.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace dialogs {

const framework::TEnumInfo& AnoNeRozhodniSeSamEnum()
{
    static const framework::TEnumInfo info{QStringLiteral("TAnoNeRozhodniSeSam"),
                                           {QStringLiteral("Ano"), QStringLiteral("Ne"), QStringLiteral("RozhodniSeSam")}};
    return info;
}

QString AnoNeNaText(TAnoNeRozhodniSeSam value)
{
    switch (value) {
    case TAnoNeRozhodniSeSam::Ano: return QStringLiteral("tisknout");
    case TAnoNeRozhodniSeSam::Ne: return QStringLiteral("netisknout");
    default: return QStringLiteral("podle dat");
    }
}

TAnoNeRozhodniSeSam TextNaAnoNe(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("netisknout"))
        return TAnoNeRozhodniSeSam::Ne;
    if (lower == QLatin1String("tisknout"))
        return TAnoNeRozhodniSeSam::Ano;
    return TAnoNeRozhodniSeSam::RozhodniSeSam;
}

VARDO_DESCRIBE(TpolozkaSeznamuCelku)
{
    c.Integer("LHC_KOD_Sc", &Self::LHC_KOD_Sc);
    c.String("LHC_NAZ_Sc", &Self::LHC_NAZ_Sc);
    c.String("TypDatLHP_St_SC", &Self::TypDatLHP_St_SC);
    c.String("TypMapyLHP_St_SC", &Self::TypMapyLHP_St_SC);
    c.String("adresarObecnychDat_Sc", &Self::adresarObecnychDat_Sc);
    c.String("AdresarMapy_SC", &Self::AdresarMapy_SC);
    c.String("AdresarRastru_SC", &Self::AdresarRastru_SC);
    c.String("AdresarVrstevnic_SC", &Self::AdresarVrstevnic_SC);
    c.String("AdresarPomDat_SC", &Self::AdresarPomDat_SC);
    c.String("AdresarSpolecnychPomDat_SC", &Self::AdresarSpolecnychPomDat_SC);
    c.String("LHP_OD_Sc", &Self::LHP_OD_Sc);
    c.String("LHP_DO_Sc", &Self::LHP_DO_Sc);
    c.Integer("LHC_KOD_ID_Sc", &Self::LHC_KOD_ID_Sc);
    c.Boolean("ZobrazovatRastry_SC", &Self::ZobrazovatRastry_SC);
    c.Boolean("ZobrazovatRastryNahore_SC", &Self::ZobrazovatRastryNahore_SC);
    c.Boolean("ZobrazovatVrstevnice_SC", &Self::ZobrazovatVrstevnice_SC);
    c.Boolean("NacitatMapuCelLHC_SC", &Self::NacitatMapuCelLHC_SC);
    c.Boolean("NacitatVrstevnice_SC", &Self::NacitatVrstevnice_SC);
    c.Boolean("SouvisleZobrazeni_SC", &Self::SouvisleZobrazeni_SC);
    c.Integer("VirtualScale_SC", &Self::VirtualScale_SC);
    c.Boolean("Viditelny", &Self::Viditelny);
    c.Enum("VychDo40_SC", AnoNeRozhodniSeSamEnum(), &Self::VychDo40_SC).NotStored();
    c.Enum("RamcSmern_SC", AnoNeRozhodniSeSamEnum(), &Self::RamcSmern_SC).NotStored();
    c.Enum("AdresaNeniSoucastiJmena_SC", AnoNeRozhodniSeSamEnum(), &Self::AdresaNeniSoucastiJmena_SC).NotStored();
    c.String("VychDo40Str_SC", &Self::GetVychDo40Str, &Self::SetVychDo40Str);
    c.String("RamcSmerStr_SC", &Self::GetRamcSmerStr, &Self::SetRamcSmerStr);
    c.String("AdresaNeniSoucastiJmenaStr_SC", &Self::GetAdresaNeniSoucastiJmenaStr,
             &Self::SetAdresaNeniSoucastiJmenaStr);
    c.String("ColorStr_SC", &Self::GetColorStr, &Self::SetColorStr);
    c.Boolean("Osnovy_SC", &Self::Osnovy_SC);
    c.Integer("LHC_KOD_P0110_SC", &Self::LHC_KOD_P0110_SC);
    c.Integer("LHC_KOD_nebo_P0110_KOD_SC", &Self::GetLHC_KOD_nebo_P0110_KOD).NotStored();
    c.String("Odkornene_SC1", &Self::Odkornene_SC1);
    c.Boolean("LHEvidence_SC", &Self::LHEvidence_SC);
    c.Boolean("NasobneRastry_SC", &Self::NasobneRastry_SC);
}

namespace {

struct TBarva {
    qint32 Hodnota;
    const char* Nazev;
};
const TBarva barvy[] = {{32768, "zelená"}, {65535, "žlutá"}, {12632256, "šedá"}, {16777215, "bílá"}};

} // namespace

QString TpolozkaSeznamuCelku::GetColorStr() const
{
    for (const TBarva& b : barvy)
        if (b.Hodnota == Barva)
            return QString::fromUtf8(b.Nazev);
    return QStringLiteral("neznam");
}

void TpolozkaSeznamuCelku::SetColorStr(const QString& text)
{
    Barva = 16777215;
    for (const TBarva& b : barvy)
        if (text == QString::fromUtf8(b.Nazev))
            Barva = b.Hodnota;
}

VARDO_DESCRIBE(TpolozkaSeznamuCelkuMN)
{
    c.Object("ProhledavaneDisky", &Self::GetProhledavaneDisky).NotStored();
    c.Object("NacitaneFormaty", &Self::GetNacitaneFormaty).NotStored();
    c.String("AdresarPomDatu", &Self::AdresarPomDatu).NotStored();
    c.Boolean("KontrolovatSdileni", &Self::KontrolovatSdileni).NotStored();
    c.Boolean("MistoRozhodnutiDokumenty", &Self::MistoRozhodnutiDokumenty).NotStored();
    c.String("TriditLHC", &Self::TriditLHC).NotStored();
    c.String("AdresaMojeMapSQL", &Self::AdresaMojeMapSQL).NotStored();
}

TpolozkaSeznamuCelkuMN::TpolozkaSeznamuCelkuMN()
{
    SetTridaPrvku(&TpolozkaSeznamuCelku::StaticClass());
    SetPredponaName(QStringLiteral("POL_LHC"));
}

TpolozkaSeznamuCelkuMN::~TpolozkaSeznamuCelkuMN()
{
    framework::Free(disky_);
    framework::Free(formaty_);
}

framework::TStringListElement* TpolozkaSeznamuCelkuMN::Seznam(framework::TStringListElement*& list,
                                                               const QString& section)
{
    if (!list)
        list = VytvorSeznamZIni(QDir(platform::ProgramDir()).filePath(QStringLiteral("vzv.ini")), section);
    return list;
}

framework::TStringListElement* TpolozkaSeznamuCelkuMN::GetProhledavaneDisky()
{
    return Seznam(disky_, QStringLiteral("ProhledavaneDisky"));
}

framework::TStringListElement* TpolozkaSeznamuCelkuMN::GetNacitaneFormaty()
{
    return Seznam(formaty_, QStringLiteral("NacitaneFormaty"));
}

VARDO_DESCRIBE(TAdresarRastru)
{
    c.String("adresarRastru", &Self::adresarRastru);
    c.String("BarvaRastru", &Self::GetBarvaRastru, &Self::SetBarvaRastru);
    c.String("VrstvaRastru", &Self::VrstvaRastru);
}

QString TAdresarRastru::GetBarvaRastru()
{
    if (!barva_.isEmpty() && !barva_.startsWith(u'$'))
        barva_.prepend(u'$');
    return barva_;
}

VARDO_DESCRIBE(TAdresarRastruMN) {}

TAdresarRastruMN::TAdresarRastruMN()
{
    SetTridaPrvku(&TAdresarRastru::StaticClass());
    SetPredponaName(QStringLiteral("AdrRastr"));
}

VARDO_DESCRIBE(TObdelniky)
{
    c.String("AdresarMapy1", &Self::AdresarMapy1);
    c.Object("RecEnti", &Self::GetRecEnti).NotStored();
}

framework::TRectEntity* TObdelniky::GetRecEnti()
{
    if (!rect_) {
        auto* found = static_cast<framework::TRectEntity*>(FindElementByClass(&framework::TRectEntity::StaticClass()));
        if (!found) {
            found = new framework::TRectEntity;
            SetNextElement(found);
        }
        rect_ = found;
    }
    return rect_.Get();
}

VARDO_DESCRIBE(TObdelnikyMN) {}

TObdelnikyMN::TObdelnikyMN()
{
    SetTridaPrvku(&TObdelniky::StaticClass());
    SetPredponaName(QStringLiteral("OBDEL"));
}

void RegisterUnitListClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    forest::RegisterForestBaseClasses();
    for (const framework::TClassInfo* cls :
         {&TObdelniky::StaticClass(), &TObdelnikyMN::StaticClass(), &TpolozkaSeznamuCelkuMN::StaticClass(),
          &TpolozkaSeznamuCelku::StaticClass(), &TAdresarRastru::StaticClass(), &TAdresarRastruMN::StaticClass()})
        framework::RegisterElementClass(*cls);
}

framework::TStringListElement* VytvorSeznamZIni(const QString& fileName, const QString& section)
{
    auto* list = new framework::TStringListElement;
    const platform::IniFile ini(fileName);
    if (!QFileInfo::exists(fileName) || !ini.SectionExists(section)) {
        platform::Ui().Warn(QStringLiteral("Chybí soubor \"%1\" nebo v něm sekce \"%2\".").arg(fileName, section));
        return list;
    }
    for (const QString& key : ini.ReadSection(section))
        list->AddItem(key, ini.ReadString(section, key, QString()));
    return list;
}

} // namespace dialogs
