#include "forest/codelists/majetky.h"

#include "forest/codelists/mnozina.h"
#include "forest/codelists/oznaceniporostu.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

namespace forest {

namespace {

QString BezMezer(const QString& text) { return QString(text).remove(QLatin1Char(' ')); }

QString JmenoSeznamuOLH(int n) { return QStringLiteral("MajPoPorostechOLH%1MN").arg(n); }

bool JeSeznamOLH(framework::TElement* e)
{
    for (int n = 1; n <= 3; ++n)
        if (e->Name() == JmenoSeznamuOLH(n))
            return true;
    return false;
}

// The stand records of a list, in list order.
template <class Visit>
void ProZaznamy(TMajPoPorostechMN* seznam, Visit visit)
{
    if (!seznam)
        return;
    for (int i = 0; i < seznam->GetCount(); ++i)
        if (auto* z = dynamic_cast<TMajPoPorostech*>(seznam->GetElement(i)))
            visit(z);
}

QString SpojNazvy(TMajPoPorostechMN* seznam)
{
    QStringList nazvy;
    ProZaznamy(seznam, [&](TMajPoPorostech* z) { nazvy << z->GetODD_DIL_POR(); });
    return QLatin1Char(' ') + nazvy.join(QLatin1Char(' '));
}

double NaCtyriMista(double x) { return double(platform::RoundHalfEven(x * 10000)) / 10000; }

} // namespace

// Stand records.

VARDO_DESCRIBE(TMajPoPorostech)
{
    c.Integer("MAJ_DRUH", &Self::MAJ_DRUH);
    c.Integer("MAJ_KOD", &Self::MAJ_KOD);
    c.Integer("ODD", &Self::ODD);
    c.String("DIL", &Self::DIL);
    c.String("POR", &Self::POR);
    c.String("PSK", &Self::GetPSK, &Self::SetPSK);
    c.Integer("JP", &Self::JP);
    c.Integer("KU_KOD", &Self::KU_KOD);
    c.String("OLH", &Self::OLH);
    c.String("ODD_DIL_POR", &Self::GetODD_DIL_POR).NotStored();
}

void TMajPoPorostech::SetPSK(const QString& psk) { PSK_ = BezMezer(psk); }

QString TMajPoPorostech::GetODD_DIL_POR() const
{
    return QString::number(ODD) + DIL + POR + PSK_ + (JP != 0 ? QString::number(JP) : QString());
}

VARDO_DESCRIBE(TMajPoPorostechMN) {}
TMajPoPorostechMN::TMajPoPorostechMN() { NastavMnozinu<TMajPoPorostech>(*this, "MajPoPor"); }

TMajPoPorostech* NajdiMajPoPorostech(qint32 odd, const QString& dil, const QString& por, TMajPoPorostechMN* seznam,
                                     const QString& psk)
{
    TMajPoPorostech* nalezeny = nullptr;
    const QString hledanaPsk = BezMezer(psk);
    ProZaznamy(seznam, [&](TMajPoPorostech* z) {
        if (z->ODD == odd && z->DIL == dil && z->POR == por && BezMezer(z->GetPSK()) == hledanaPsk)
            nalezeny = z;
    });
    return nalezeny;
}

// Owners.

VARDO_DESCRIBE(Tmajetky)
{
    c.String("MAJ_KOD_C", &Self::MAJ_KOD_C);
    c.String("MAJ_KOD_C0", &Self::GetMAJ_KOD_C0, &Self::MAJ_KOD_C0_zapsany);
    c.String("KU_KOD_C", &Self::KU_KOD_C);
    c.String("MAJ_NAZ_C", &Self::MAJ_NAZ_C);
    c.String("MAJ_NAZ_C1", &Self::GetMAJ_NAZ_C1, &Self::MAJ_NAZ_C);
    c.String("MAJ_NAZ_C2", &Self::GetMAJ_NAZ_C2, &Self::SetMAJ_NAZ_C2);
    c.String("MAJ_NAZ_C_DBF", &Self::MAJ_NAZ_C, &Self::SetMAJ_NAZ_C_DBF).NotStored();
    c.String("MAJ_DRUH_C", &Self::MAJ_DRUH_C);
    c.String("LV_C", &Self::LV_C);
    c.String("PARCIS_C", &Self::PARCIS_C);
    c.String("PARPOD_C", &Self::PARPOD_C);
    c.String("PARDIL_C", &Self::PARDIL_C);
    c.String("PARVYM_C", &Self::PARVYM_C);
    c.String("DRUH_POZ_C", &Self::DRUH_POZ_C);
    c.String("PUPFL_C", &Self::PUPFL_C);
    c.Integer("TEZB_VYP_C", &Self::TEZB_VYP_C);
    c.Integer("TEZB_MAX_C", &Self::TEZB_MAX_C);
    c.Float("LesniPoz_C", &Self::GetLesniPoz_C, &Self::LesniPoz_C);
    c.Float("JinePoz_C", &Self::GetJinePoz_C, &Self::JinePoz_C);
    c.String("RodneCis_C", &Self::RodneCis_C);
    c.String("JmePrijm_C", &Self::JmePrijm_C);
    c.String("ICO_C", &Self::ICO_C);
    c.String("ObchodJm_C", &Self::ObchodJm_C);
    c.String("Zastupce_C", &Self::Zastupce_C);
    c.Integer("PSC_C", &Self::PSC_C);
    c.String("PSC_txt_C", &Self::GetPSC_txt_C, &Self::SetPSC_txt_C);
    c.String("AdrObec_C", &Self::AdrObec_C);
    c.String("AdrUlice_C", &Self::AdrUlice_C);
    c.String("AdrCDomu_C", &Self::AdrCDomu_C);
    c.String("Obec_C", &Self::Obec_C);
    c.String("OSTATNI_C", &Self::OSTATNI_C);
    c.Integer("KOD_C", &Self::KOD_C);
    c.Integer("DOPLKOD_C", &Self::DOPLKOD_C);
    c.String("CISJEDN_C", &Self::CISJEDN_C);
    c.String("DATVYDANI_C", &Self::DATVYDANI_C);
    c.String("UZIVATEL_C", &Self::UZIVATEL_C);
    c.String("ZADATEL_C", &Self::ZADATEL_C);
    c.String("CISORG_C", &Self::CISORG_C);
    c.String("ODB_SPR_C", &Self::ODB_SPR_C);
    c.String("OLH_C", &Self::ODB_SPR_C).NotStored();
    c.String("NAJDATE_C", &Self::NAJDATE_C);
    c.String("NAJPLAT_C", &Self::NAJPLAT_C);
    c.String("CJ_ROZHOD_C", &Self::CJ_ROZHOD_C);
    c.String("NAHRADA_C", &Self::NAHRADA_C);
    c.String("POZN_C", &Self::POZN_C);
    c.String("UZIV_C", &Self::UZIV_C);
    c.String("DOHODA_C", &Self::DOHODA_C);
    c.String("LES_URAD_nazev_C1", &Self::LES_URAD_nazev_C1);
    c.String("CjOU_C", &Self::CjOU_C);
    c.String("JmePrijmZpln_C", &Self::JmePrijmZpln_C);
    c.String("PSCZpln_C", &Self::PSCZpln_C);
    c.String("EMailZpln_C", &Self::EMailZpln_C);
    c.String("ObecZpln_C", &Self::ObecZpln_C);
    c.String("TelefonZpln_C", &Self::TelefonZpln_C);
    c.String("UliceZpln_C", &Self::UliceZpln_C);
    c.String("CDomuZpln_C", &Self::CDomuZpln_C);
    c.String("FaxZpln_C", &Self::FaxZpln_C);
    c.String("VPred_C", &Self::VPred_C);
    c.String("DnePred_C", &Self::DnePred_C);
    c.String("PrilohyPred_C", &Self::PrilohyPred_C);
    c.String("ZastOU_C", &Self::ZastOU_C);
    c.Integer("TEZB_VYCH_C", &Self::TEZB_VYCH_C);
    c.Integer("ZAS_CEL_C", &Self::ZAS_CEL_C);
    c.String("PoznamkaDoMapy_C", &Self::PoznamkaDoMapy_C);
    c.String("OLH1_C", &Self::OLH1_C);
    c.String("OLH2_C", &Self::OLH2_C);
    c.String("OLH3_C", &Self::OLH3_C);
    c.String("NamePorostu", &Self::GetNamePorostu).NotStored();
    c.String("NamePorostuOLH1", &Self::NamePorostuOLHn<1>, &Self::SetNamePorostuOLHn<1>).NotStored();
    c.String("NamePorostuOLH2", &Self::NamePorostuOLHn<2>, &Self::SetNamePorostuOLHn<2>).NotStored();
    c.String("NamePorostuOLH3", &Self::NamePorostuOLHn<3>, &Self::SetNamePorostuOLHn<3>).NotStored();
}

QString Tmajetky::GetMAJ_KOD_C0() const { return dialogs::PadLeft(MAJ_KOD_C, 10, QLatin1Char('0')); }

QString Tmajetky::GetMAJ_NAZ_C1() const { return MAJ_NAZ_C.size() >= 255 ? MAJ_NAZ_C.left(254) : MAJ_NAZ_C; }

QString Tmajetky::GetMAJ_NAZ_C2() const { return MAJ_NAZ_C.mid(254); }

void Tmajetky::SetMAJ_NAZ_C_DBF(const QString& text) { MAJ_NAZ_C = dialogs::DbfTextToWin(text); }

double Tmajetky::GetLesniPoz_C() const { return NaCtyriMista(LesniPoz_C); }

double Tmajetky::GetJinePoz_C() const { return NaCtyriMista(JinePoz_C); }

QString Tmajetky::GetPSC_txt_C() const
{
    const QString text = PSC_txt.isEmpty() ? QString::number(PSC_C) : PSC_txt;
    return BezMezer(text) == QLatin1String("0") ? QString() : text;
}

void Tmajetky::SetPSC_txt_C(const QString& text)
{
    PSC_txt = text;
    PSC_C = dialogs::DigitsToInt(dialogs::CopyBeforeFirst(text, QLatin1Char('@')));
}

TMajPoPorostechMN* Tmajetky::GetMajPoPorostech()
{
    if (TMajPoPorostechMN* seznam = porosty_.Get())
        return seznam;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* seznam = dynamic_cast<TMajPoPorostechMN*>(GetElement(i)); seznam && !JeSeznamOLH(seznam))
            return (porosty_ = seznam).Get();
    auto* seznam = new TMajPoPorostechMN;
    SetNextElement(seznam);
    porosty_ = seznam;
    return seznam;
}

TMajPoPorostechMN* Tmajetky::SeznamOLH(int n)
{
    return dynamic_cast<TMajPoPorostechMN*>(FindElementByName(JmenoSeznamuOLH(n)));
}

TMajPoPorostechMN* Tmajetky::ZajistiSeznamOLH(int n)
{
    if (TMajPoPorostechMN* seznam = SeznamOLH(n))
        return seznam;
    auto* seznam = new TMajPoPorostechMN;
    seznam->SetName(JmenoSeznamuOLH(n));
    SetNextElement(seznam);
    return seznam;
}

QString Tmajetky::GetNamePorostu()
{
    TMajPoPorostechMN* seznam = GetMajPoPorostech();
    if (seznam->PocetPrvku() > 100)
        return QStringLiteral("příliš mnoho");
    return SpojNazvy(seznam);
}

QString Tmajetky::GetNamePorostuOLH(int n)
{
    TMajPoPorostechMN* seznam = SeznamOLH(n);
    return seznam ? SpojNazvy(seznam) : QString();
}

void Tmajetky::SetNamePorostuOLH(int n, const QString& text)
{
    const QString stavajici = GetNamePorostuOLH(n);
    if (text == stavajici)
        return;
    const QString novy = text.trimmed();
    if (ChybiPorostZeSeznamu(stavajici, novy)) {
        platform::Ui().Error(QStringLiteral("V porostech OLH nelze mazat, pokud chcete ubrat porost, zapište jej k "
                                            "novému OLH. Oddělujte mezerou."));
        return;
    }
    TMajPoPorostechMN* vlastni = GetMajPoPorostech();
    const QStringList polozky = novy.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<TOznaceniPorostu> casti;
    for (const QString& polozka : polozky) {
        TOznaceniPorostu c;
        const QString chyba = KontrolaOznaceniPorostu(polozka, c);
        if (!chyba.isEmpty()) {
            platform::Ui().Error(QStringLiteral("Chyba při vkládání porostu u OLH%1:\"").arg(n) + chyba + QLatin1Char('"'));
            return;
        }
        if (!NajdiMajPoPorostech(c.ODD, c.DIL, c.POR, vlastni, c.PSK))
            platform::Ui().Warn(QStringLiteral(" Porost \"") + polozka + QStringLiteral("\" nepatří majiteli."));
        casti.push_back(c);
    }
    for (const TOznaceniPorostu& c : casti) {
        TMajPoPorostech* zaznam = NajdiMajPoPorostech(c.ODD, c.DIL, c.POR, vlastni, c.PSK);
        if (!zaznam)
            continue;
        TMajPoPorostechMN* cil = ZajistiSeznamOLH(n);
        if (NajdiMajPoPorostech(c.ODD, c.DIL, c.POR, cil, c.PSK))
            continue;
        cil->SetNextElement(zaznam);
        for (int jiny = 1; jiny <= 3; ++jiny)
            if (TMajPoPorostechMN* seznam = jiny == n ? nullptr : SeznamOLH(jiny))
                seznam->SetElementToRemove(zaznam);
    }
}

// The owners of a unit.

VARDO_DESCRIBE(TmajetkyMN) { c.String("TridenoPodle", &Self::TridenoPodle); }
TmajetkyMN::TmajetkyMN() { NastavMnozinu<Tmajetky>(*this, "CiMaj"); }

Tmajetky* TmajetkyMN::NajdiMajetek(const QString& druh, const QString& kod)
{
    Tmajetky* nalezeny = nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* m = dynamic_cast<Tmajetky*>(GetElement(i));
            m && m->MAJ_DRUH_C.trimmed() == druh.trimmed() && m->MAJ_KOD_C.trimmed() == kod.trimmed())
            nalezeny = m;
    return nalezeny;
}

QString TmajetkyMN::OLHProPorost(const QString& druh, const QString& kod, qint32 odd, const QString& dil,
                                 const QString& por, const QString& psk)
{
    Tmajetky* m = NajdiMajetek(druh, kod);
    if (!m)
        return {};
    QString olh = m->ODB_SPR_C;
    const QString* dalsi[3] = {&m->OLH1_C, &m->OLH2_C, &m->OLH3_C};
    for (int n = 1; n <= 3; ++n)
        if (NajdiMajPoPorostech(odd, dil, por, m->SeznamOLH(n), psk))
            olh = *dalsi[n - 1];
    return olh;
}

TMajPoPorostech* NajdiMajiteleAPorost(TmajetkyMN* majetky, qint32 odd, const QString& dil, const QString& psk,
                                      const QString& por, Tmajetky*& majitel)
{
    majitel = nullptr;
    TMajPoPorostech* nalezeny = nullptr;
    if (!majetky)
        return nullptr;
    for (int i = 0; i < majetky->GetCount(); ++i)
        if (auto* m = dynamic_cast<Tmajetky*>(majetky->GetElement(i)))
            if (TMajPoPorostech* z = NajdiMajPoPorostech(odd, dil, por, m->GetMajPoPorostech(), psk)) {
                nalezeny = z;
                majitel = m;
            }
    return nalezeny;
}

} // namespace forest
