// Creation of the data module from the settings files: the data directory
// from vzv.ini (asked when the settings allow), the edition switches and
// options of phs.ini, the mixture rules, the organisation-level tables.
#include "storage/paradox98/settings.h"

#include "forest/model/mzd.h"
#include "forest/model/settings.h"
#include "platform/db/session.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace storage {

using platform::db::TTable;

TNastaveniOvr98& NastaveniOvr98()
{
    static TNastaveniOvr98 nastaveni;
    return nastaveni;
}

TVolbyOvr98& VolbyOvr98()
{
    static TVolbyOvr98 volby;
    return volby;
}

TPravidlaMZD& PravidlaMZD()
{
    static TPravidlaMZD pravidla;
    return pravidla;
}

std::vector<strlt_MZD> VestavenaPravidlaMZD()
{
    // Row number (from 1) and its management set.
    static const std::map<int, qint32> kSoubory = {{1, 13}, {7, 21}, {8, 21}, {70, 1}, {86, 1}, {88, 3}};
    std::vector<strlt_MZD> pravidla;
    int cislo = 0;
    for (const forest::TZakladniRadek& r : forest::ZakladniRadky()) {
        const auto soubor = kSoubory.find(++cislo);
        pravidla.push_back({soubor == kSoubory.end() ? 0 : soubor->second, r.LT, r.HlavniDrevina, r.Podil, r.Dreviny});
    }
    return pravidla;
}

bool JeAno(const QString& hodnota)
{
    QString s = hodnota.toUpper();
    s.remove(QLatin1Char(' '));
    return s == QLatin1String("ANO");
}

namespace {

QString BezMezer(QString s)
{
    s.remove(QLatin1Char(' '));
    return s.toUpper();
}

// A list of codes each followed by "," (and, with `uvod`, preceded by one).
QString SeznamKodu(const QString& text, bool uvod)
{
    QString s = BezMezer(text);
    if (s.isEmpty())
        return s;
    if (!s.endsWith(QLatin1Char(',')))
        s += QLatin1Char(',');
    if (uvod && !s.startsWith(QLatin1Char(',')))
        s.prepend(QLatin1Char(','));
    return s;
}

// The text after the first "=": "PATH=C:\data" gives "C:\data".
QString ZaRovnitkem(const QString& s)
{
    const qsizetype i = s.indexOf(QLatin1Char('='));
    return i < 0 ? s : s.mid(i + 1);
}

// The management-set directory of a stored data path: the path up to and
// including its last backslash, followed by "PHS" (the sibling directory,
// or the subdirectory when the path ends in a backslash).
QString CestaPHS(const QString& data)
{
    QString s = data;
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return s.left(s.lastIndexOf(QLatin1Char('\\')) + 1) + QStringLiteral("PHS");
}

// Opens an organisation-level table of the management-set directory; when
// it is missing it is created (KOD integer, POPIS 20 characters, both
// required) and shown to the user to fill. An existing table that cannot be
// opened is never created anew.
void OtevriOrgUr(const QString& phs, const char* soubor, const QString& popis, const TVytvoreniOvr98& volby)
{
    TTable t;
    t.SetDatabaseName(phs);
    t.SetTableName(QLatin1String(soubor));
    if (!t.Exists()) {
        t.SetTableType(platform::db::TTableType::ttParadox);
        t.FieldDefs().Add(QStringLiteral("KOD"), platform::db::TFieldType::ftInteger, 0, true);
        t.FieldDefs().Add(QStringLiteral("POPIS"), platform::db::TFieldType::ftString, 20, true);
        t.CreateTable();
        t.Open();
        if (volby.VyplnTabulku)
            volby.VyplnTabulku(t, popis);
        t.Close();
        return;
    }
    t.Open();
    t.Close();
}

} // namespace

void NactiMelDrVyhl(const QString& phs)
{
    TPravidlaMZD& p = PravidlaMZD();
    p.Zaznamy.fill(strlt_MZD{});
    p.Nacteno = 0;
    p.Stav = QStringLiteral("PRAZDNY");
    const QString cesta = platform::ResolveInDir(phs, QStringLiteral("MelDRVyhl.DB"));
    if (phs.isEmpty() || !QFileInfo::exists(cesta))
        return;
    TTable t;
    t.SetDatabaseName(phs);
    t.SetTableName(QFileInfo(cesta).fileName());
    t.SetReadOnly(true);
    t.Open();
    for (t.First(); !t.Eof() && p.Nacteno < TPravidlaMZD::kPocet; t.Next()) {
        strlt_MZD& z = p.Zaznamy[size_t(p.Nacteno++)];
        z.oHS = qint32(t.FieldByName(QStringLiteral("oHS")).AsInteger());
        z.LT = SeznamKodu(t.FieldByName(QStringLiteral("LT")).AsString(), false);
        z.hDR = t.FieldByName(QStringLiteral("hDR")).AsString();
        z.p = qint32(t.FieldByName(QStringLiteral("p")).AsInteger());
        z.DR = SeznamKodu(t.FieldByName(QStringLiteral("DR")).AsString(), true);
    }
    t.Close();
    p.Stav = cesta;
}

bool TOvr98::Vytvor(const TVytvoreniOvr98& volby, QString& chyba)
{
    TNastaveniOvr98& n = NastaveniOvr98();
    const bool nejstarsi = JeNejstarsi(volby.Revize);
    const QString programu = platform::ProgramDir();
    const QString ciselnik = volby.AdresarCiselniku.isEmpty() ? platform::ResolveInDir(programu, QStringLiteral("CISELNIK"))
                                                              : volby.AdresarCiselniku;

    // 1. vzv.ini [DATABASE].
    const QString adresarIni = volby.AdresarNastaveni.isEmpty() ? programu : volby.AdresarNastaveni;
    platform::IniFile vzv(platform::ResolveInDir(adresarIni, QStringLiteral("vzv.ini")));
    const QString sekce = QStringLiteral("DATABASE");
    const QString klicDat = n.CistDataNacist ? QStringLiteral("DataNacist") : QStringLiteral("DATA");
    QString data = vzv.ReadString(sekce, klicDat, QStringLiteral("path=\\wzv\\data\\zdroj"));
    n.PristupPHS = vzv.ReadString(sekce, QStringLiteral("PristupPHS"), QStringLiteral("ANO"));
    n.PHS = n.PristupPHS != QLatin1String("NE") && n.PristupPHS != QLatin1String("ne") && n.PristupPHS != QLatin1String("Ne");
    n.Brenk = vzv.ReadString(sekce, QStringLiteral("BRENK"));
    const QString manager = vzv.ReadString(sekce, QStringLiteral("MANAGER"), QStringLiteral("ANO"));
    // 2. The table password is a setting, never shown or logged.
    const QString heslo = vzv.ReadString(sekce, QStringLiteral("HESLO"));
    if (!heslo.isEmpty())
        platform::db::TSession::Default().AddPassword(heslo);

    // 3. The data directory: the host's, else asked, else the stored one.
    QString adresar;
    QString phs;
    if (!volby.Adresar.isEmpty()) {
        adresar = volby.Adresar;
        QDir d(adresar);
        phs = d.cdUp() ? platform::ResolveInDir(d.path(), QStringLiteral("PHS")) : QString();
    } else {
        if (manager != QLatin1String("NE") && !n.BezDotazu) {
            const QString verze = nejstarsi ? QStringLiteral("zevlu98") : QStringLiteral("zevlu");
            const QString titulek = n.CistDataNacist ? QStringLiteral("Vyhledej adresář dat %1 ze kterého budeš načítat.").arg(verze)
                                                     : QStringLiteral("Vyhledej adresář dat %1.").arg(verze);
            const QString start = platform::MapPath(ZaRovnitkem(data));
            const QString zvoleny = volby.VyberAdresar ? volby.VyberAdresar(titulek, start, n.NovyAdresar)
                                                       : platform::Ui().ChooseDirectory(titulek, start);
            if (zvoleny.isEmpty()) {
                // Nothing chosen: the creation fails; the host ends.
                chyba = QStringLiteral("Neúspěšné otevření souboru s údaji.");
                platform::Ui().Error(chyba);
                return false;
            }
            data = QStringLiteral("PATH=") + zvoleny;
            vzv.WriteString(sekce, klicDat, data);
        }
        adresar = platform::MapPath(ZaRovnitkem(data));
        phs = platform::MapPath(CestaPHS(ZaRovnitkem(data)));
    }
    n.Data = adresar;
    phsZNastaveni_ = phs;

    // 7. phs.ini [ObecneParametry]: the edition switches and the options.
    platform::IniFile phsIni(platform::ResolveInDir(phs, QStringLiteral("phs.ini")));
    const QString op = QStringLiteral("ObecneParametry");
    auto prepinac = [&](const char* klic, const char* vychozi) {
        return JeAno(phsIni.ReadString(op, QLatin1String(klic), QLatin1String(vychozi)));
    };
    Edice.NarodniPark = prepinac("VerzeProNarodniPark", "CHYB");
    velbor_ = prepinac("VerzeProVelbor", "CHYB");
    mirtal_ = prepinac("VerzeProMirtal", "CHYB");
    TVolbyOvr98& v = VolbyOvr98();
    if (volby.Revize == TRevizeOvr98::NejstarsiSKatastry)
        v.Katastr6mist9Mist = phsIni.ReadString(op, QStringLiteral("Katastr6mist9Mist"), QStringLiteral("dleDat"));
    if (!nejstarsi) {
        v.Katastr6mist9Mist = phsIni.ReadString(op, QStringLiteral("Katastr6mist9Mist"), QStringLiteral("dleDat"));
        Edice.Kravnik = prepinac("VerzeProKravnik", "CHYB");
        v.ProbirkyZTabulky = prepinac("probirky_Z_Tabulky", "CHYB");
        if (volby.Revize != TRevizeOvr98::BezPrimesi)
            v.ZasetrovatHodnotnePrimesy = prepinac("ZasetrovatHodnotnePrimesy", "CHYB");
        v.PocitatHSdleJastrelPostaru = prepinac("PocitatHSdleJastrelPostaru", "ANO");
        if (volby.Revize == TRevizeOvr98::Uplna)
            v.BON_R_DleVyhlOcen2008 = prepinac("BON_R_DleVyhlOcen2008", "ANO");
        v.DoplnovatKtgZvlOchr = prepinac("DoplnovatKtgZvlOchrZeSamostTabulek", "ANO");
        v.CiselnikZvlStBezOchrPrir = prepinac("CiselnikZvlStBezOchrPrir", "ANO");
        if (!QFileInfo::exists(platform::ResolveInDir(ciselnik, QStringLiteral("ZVL_STBzOchr.DB"))))
            v.CiselnikZvlStBezOchrPrir = false;
    }
    forest::TNastaveniModelu& model = forest::NastaveniModelu();
    model.ZasetrovatHodnotnePrimesy = v.ZasetrovatHodnotnePrimesy;
    model.BON_R_DleVyhlOcen2008 = v.BON_R_DleVyhlOcen2008;
    model.DoplnovatKtgZvlOchrZeSamostTabulek = v.DoplnovatKtgZvlOchr;
    model.CislovaniKU = v.Katastr6mist9Mist;

    // 8-9. The mixture rules.
    if (!nejstarsi)
        NactiMelDrVyhl(phs);
    // 10, 17: the code lists this module chose in place of the shared ones.
    SouborTechnTyp = velbor_ ? QStringLiteral("TechnTyp.db") : QStringLiteral("CIS_TETY.DB");
    SouborZvlStat = !nejstarsi && v.CiselnikZvlStBezOchrPrir ? QStringLiteral("ZVL_STBzOchr.DB") : QStringLiteral("ZVL_STAT.DB");
    SouborNalehavosti = nejstarsi ? QStringLiteral("CIS_NALE.DB") : QStringLiteral("CIS_NALEKomb.DB");
    AdresarCiselniku = ciselnik;
    revize_ = volby.Revize;

    // 15. The organisation levels of the management-set directory.
    if (QFileInfo(phs).isDir()) {
        try {
            OtevriOrgUr(phs, "ORGUR1.DB", QStringLiteral("Zapiš čiselník správ( lesních závodů )."), volby);
            OtevriOrgUr(phs, "ORGUR2.DB", QStringLiteral("Zapiš čiselník revírů"), volby);
        } catch (const platform::db::EDatabaseError& e) {
            chyba = QStringLiteral("Tabulky organizačních úrovní v adresáři %1 nelze otevřít: %2").arg(phs, e.Message());
            return false;
        }
    }
    // 19-25: the tables, their upgrades, the events and the finders.
    return Vytvor(adresar, chyba);
}

} // namespace storage
