#include "forest/codelists/ciselvardo.h"

#include "forest/base/souboryvrd.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>

namespace forest {

VARDO_DESCRIBE(TCiselVardo) {}

template <class T>
T* TCiselVardo::Pridej(framework::TWeakRef<T>& ref, const char* jmeno)
{
    auto* sada = new T;
    if (jmeno)
        sada->SetName(QString::fromLatin1(jmeno));
    SetNextElement(sada);
    ref = sada;
    return sada;
}

TCiselVardo::TCiselVardo()
{
    Pridej(HospSoubPhs_);
    Pridej(LesTypPhs_);
    Pridej(DrKtgPhs_);
    Pridej(SpecPodHSPhs_);
    Pridej(ProbirkaPhs_);
    Pridej(CisHs_);
    Pridej(MZDHospSoub_);
    Pridej(OrgUr_[0], "OrgUr1MN");
    Pridej(OrgUr_[1], "OrgUr2MN");
    Pridej(OrgUr_[2], "OrgUr3MN");
    Pridej(CisSCHUMN_, "CisSCHUMN");
    Pridej(OLH_);
    Pridej(katastryMN_, "katastryMN");
    Pridej(majetky_);
    Pridej(TypRozhodnuti_);
}

void TCiselVardo::SetMajetky(TmajetkyMN* sada)
{
    if (!sada || sada == majetky_.Get())
        return;
    majetky_ = sada;
    SetNextElement(sada);
}

// Management-set rule files.

namespace {

// Answers whether the user was told why the set stays empty (a missing
// file when asked to report it, or a file that cannot be read as the set).
template <class T>
bool NahradSadu(TCiselVardo& kontejner, framework::TWeakRef<T>& ref, const QString& adresar, const char* soubor,
                bool hlasitChybejici)
{
    if (T* stara = ref.Get())
        kontejner.FreeElement(stara);
    const QString cesta = platform::ResolveInDir(adresar, QString::fromLatin1(soubor));
    framework::TElement* koren = NactiSouborVrd(cesta, hlasitChybejici);
    T* sada = dynamic_cast<T*>(koren);
    const bool ohlaseno = koren ? !sada : hlasitChybejici || QFileInfo::exists(cesta);
    if (koren && !sada) {
        platform::Ui().Error(QStringLiteral("Soubor \"") + cesta + QStringLiteral("\" neobsahuje množinu ") +
                             T::StaticClass().Name() + QStringLiteral("; pravidla z něj se nepoužijí."));
        framework::Free(koren);
    }
    if (!sada)
        sada = new T;
    kontejner.SetNextElement(sada);
    ref = sada;
    return ohlaseno;
}

constexpr const char* kHsPhs = "HsPhs.Vrd";
constexpr const char* kLTPhs = "LTPhs.Vrd";
constexpr const char* kDrKtgPhs = "DrKtgPhs.Vrd";
constexpr const char* kSpecPPhs = "SpecPPhs.Vrd";
constexpr const char* kCisHsPhs = "CisHsPhs.Vrd";

} // namespace

void TCiselVardo::NactiPHS(const QString& adresar, bool hlasitChybejici)
{
    ohlaseneChybejici_.clear();
    const auto nahrad = [&](auto& ref, const char* soubor) {
        using T = std::remove_pointer_t<decltype(ref.Get())>;
        if (NahradSadu(*this, ref, adresar, soubor, hlasitChybejici))
            ohlaseneChybejici_.insert(T::StaticClass().Name());
    };
    nahrad(HospSoubPhs_, kHsPhs);
    nahrad(LesTypPhs_, kLTPhs);
    nahrad(DrKtgPhs_, kDrKtgPhs);
    nahrad(SpecPodHSPhs_, kSpecPPhs);
    nahrad(CisHs_, kCisHsPhs);
}

bool TCiselVardo::OhlasitChybejiciSadu(const QString& trida)
{
    if (ohlaseneChybejici_.contains(trida))
        return false;
    ohlaseneChybejici_.insert(trida);
    return true;
}

void TCiselVardo::UlozPHS(const QString& adresar)
{
    const std::pair<framework::TElement*, const char*> sady[] = {
        {HospSoubPhs(), kHsPhs}, {LesTypPhs(), kLTPhs}, {DrKtgPhs(), kDrKtgPhs},
        {SpecPodHSPhs(), kSpecPPhs}, {CisHs(), kCisHsPhs},
    };
    for (const auto& [sada, soubor] : sady)
        if (sada)
            UlozSouborVrd(sada, platform::ResolveInDir(adresar, QString::fromLatin1(soubor)), 2);
}

QString TCiselVardo::ZasahDlePHS(qint32 hs, qint32 vek)
{
    auto* radek = CisHs() ? dynamic_cast<TCisHs*>(CisHs()->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"),
                                                                                      QString::number(hs)))
                          : nullptr;
    return radek ? radek->ZasahProVek(vek) : QStringLiteral("neni soubor");
}

// Decision types.

void TCiselVardo::NactiTypyRozhodnuti(const QString& tabulka)
{
    TTypRozhodnutiMN* typy = TypRozhodnuti();
    QString krok = QStringLiteral("1");
    QString pkod;
    try {
        platform::db::TTable t(QStringLiteral("TypyRozhodnuti"));
        t.SetTableName(tabulka);
        t.SetTableType(platform::db::TTableType::ttParadox);
        t.SetReadOnly(true);
        t.SetExclusive(false);
        krok = QStringLiteral("2");
        t.Open();
        const platform::db::TField* typDokum = t.FindField(QStringLiteral("Typ_Dokum"));
        const platform::db::TField* kod = t.FindField(QStringLiteral("Kod"));
        const platform::db::TField* popis = t.FindField(QStringLiteral("Popis"));
        auto text = [](const platform::db::TField* pole) { return pole ? pole->AsString() : QString(); };
        krok = QStringLiteral("3");
        for (t.First(); !t.Eof(); t.Next()) {
            krok = QStringLiteral("4");
            typy->SetNovyPrvek(text(typDokum) + QLatin1Char('-') + text(kod));
            auto* typ = typy->Aktualni<TTypRozhodnuti>();
            if (!typ)
                continue;
            pkod = typ->Kod;
            krok = QStringLiteral("5");
            if (typDokum)
                typ->Typ_Dokum = typDokum->AsString();
            krok = QStringLiteral("6");
            if (kod)
                typ->Kod = kod->AsString();
            krok = QStringLiteral("7");
            if (popis)
                typ->Popis = popis->AsString();
            krok = QStringLiteral("8");
        }
        krok = QStringLiteral("9");
        t.Close();
    } catch (const std::exception&) {
        platform::Ui().Error(QStringLiteral("Problémy v tabulce \"") + tabulka +
                             QStringLiteral("\". Volejte horkou linku. Pkod=") + pkod + QStringLiteral(" Krok=") + krok);
    }
}

} // namespace forest
