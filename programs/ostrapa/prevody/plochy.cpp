/*
 * Brings areas from a dBase table into a loaded compartment, in one of two ways. TPlochyGis works
 * by a mapping in an INI file: Priprav loads the mapping and splits the table by compartment
 * number once, then each call takes the rows of one compartment, resets its old values and lets
 * `prenos_` carry the new ones over. Priprav must have succeeded before the first call, as the
 * calls rely on the paths, mapping and rows it stored. DoplnPlochyZP0110 needs no mapping and adds
 * up the areas of each stand group itself.
 */
#include "programs/ostrapa/prevody/plochy.h"

#include "forest/model/korekce.h"
#include "forest/model/editor.h"
#include "forest/model/filtry.h"
#include "forest/model/mapoveplochy.h"
#include "forest/model/members.h"
#include "forest/model/operations.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/model/zmenyploch.h"
#include "forest/ui/meze.h"
#include "framework/kernel/errors.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace ostrapa {

namespace {

QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

// The rows of `radky` that `vybrat` accepts.
forest::ui::TRadkyTabulky Vyber(const forest::ui::TRadkyTabulky& radky, const std::function<bool(size_t)>& vybrat)
{
    forest::ui::TRadkyTabulky v;
    // The columns are copied even when no row is chosen, so the result can still be asked about
    // its columns.
    v.Sloupce = radky.Sloupce;
    for (size_t i = 0; i < radky.Radky.size(); ++i)
        if (vybrat(i))
            v.Radky.push_back(radky.Radky[i]);
    return v;
}

} // namespace

bool NactiTabulkuPloch(const QString& tabulka, std::map<int, forest::ui::TRadkyTabulky>& radky, QString& chyba,
                       QStringList* sloupce)
{
    // Cleared first and filled only after the last check, so a false return leaves the map empty.
    radky.clear();
    if (!QFileInfo(tabulka).isFile()) {
        chyba = QStringLiteral("Tabulka ploch \"%1\" neexistuje.").arg(tabulka);
        return false;
    }
    forest::ui::TRadkyTabulky vse;
    try {
        platform::db::TTable t;
        t.SetTableName(tabulka);
        t.SetTableType(platform::db::TTableType::ttDBase);
        t.SetReadOnly(true);
        t.Open();
        vse = forest::ui::NactiRadky(t);
        t.Close();
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku ploch \"%1\" nelze přečíst: %2").arg(tabulka, framework::MessageOf(e));
        return false;
    }
    // Handed out before the check for ODDELENI, so the caller gets the column names even when that
    // check fails.
    if (sloupce)
        *sloupce = vse.Sloupce;
    if (!vse.MaSloupec(QStringLiteral("ODDELENI"))) {
        chyba = QStringLiteral("V tabulce ploch \"%1\" chybí sloupec ODDELENI.").arg(tabulka);
        return false;
    }
    for (size_t i = 0; i < vse.Radky.size(); ++i) {
        // Read as a decimal number and rounded, since "12.00" would give 0 through toInt but gives
        // 12 here. Text that is no number falls under 0.
        const int odd = qRound(vse.Hodnota(i, QStringLiteral("ODDELENI")).trimmed().toDouble());
        forest::ui::TRadkyTabulky& r = radky[odd];
        r.Sloupce = vse.Sloupce;
        r.Radky.push_back(vse.Radky[i]);
    }
    return true;
}

bool TPlochyGis::Priprav(TDruhPloch druh, const QString& adresarProgramu, const QString& tabulka, QString& chyba)
{
    druh_ = druh;
    const QString nazev = QLatin1String(Nazev());
    // The INI file and its four sections are all named after the same kind: a name X leads to
    // XNAC.INI and to sections such as PolozkyVyberu_X_skupina.
    ini_ = platform::ResolveInDir(adresarProgramu, nazev + QStringLiteral("NAC.INI"));
    tabulka_ = QFileInfo(tabulka).absoluteFilePath();
    forest::ui::NactiMeze();
    prenos_.cestaNaIniFile = ini_;
    prenos_.PolozkyVyberuSection = QStringLiteral("PolozkyVyberu_%1_skupina").arg(nazev);
    prenos_.podminkypolozekVyberuSection = QStringLiteral("podminkypolozekVyberu_%1_skupina").arg(nazev);
    prenos_.plnenePolozkyVObjektechSection = QStringLiteral("plnenePolozkyVObjektech_%1_skupina").arg(nazev);
    prenos_.naplneniPolozekSection = QStringLiteral("naplneniPolozek_%1_skupina").arg(nazev);
    const QString vadne = QStringLiteral("V souboru ") + ini_ + QStringLiteral(" není v pořádku připojení na tabulku. ");
    if (!QFileInfo(ini_).isFile()) {
        chyba = vadne;
        return false;
    }
    // Takes no arguments, so the path and the section names must already be set in `prenos_`.
    prenos_.NactiIni();
    if (!prenos_.PripravPolozky()) {
        chyba = vadne;
        return false;
    }
    // Besides the rows, this keeps the column names in `bezRadku_`, the table without rows used
    // for compartments that the GIS table does not contain.
    return NactiTabulkuPloch(tabulka_, radky_, chyba, &bezRadku_.Sloupce);
}

bool TPlochyGis::operator()(forest::TOddeleni& odd, QString& chyba)
{
    const auto r = radky_.find(odd.ODD);
    if (r == radky_.end())
        platform::Ui().Inform(QStringLiteral("Oddělení \"%1\" neni v %2.").arg(odd.ODD).arg(QLatin1String(Nazev())));
    // A compartment missing from the table is reported but not skipped: it goes through the same
    // steps with an empty table, so its old values are reset as well.
    const forest::ui::TRadkyTabulky& radky = r == radky_.end() ? bezRadku_ : r->second;
    if (druh_ == TDruhPloch::P0110) {
        // The owner numbers are rebuilt from the table.
        if (prenos_.PlniCislaTEL())
            forest::VymazCislaTEL(odd);
        forest::ObarviZadaneHodnoty(odd);
        forest::PrevedZpZadZasEtaziNaDreviny(odd);
        forest::NastavMenitPlochyDleSkupin(odd);
        forest::SpoctiPodilyTO_P(odd);
    } else {
        forest::NastavMenitPlochyDleSkupin(odd);
        forest::ProvedOperaci(odd, QStringLiteral("VynulujHodnotyP0135"));
    }
    // `prenos_` works on whatever these fields point to, so they have to be set before KontrolaIni
    // and the transfer below.
    prenos_.LOdd = &odd;
    prenos_.TabHodnot = &radky;
    prenos_.cestaNaTabulku = tabulka_;
    if (!prenos_.KontrolaIni()) {
        chyba = QStringLiteral("V souboru ") + ini_ + QStringLiteral(" není v pořádku připojení na tabulku ") + tabulka_;
        return false;
    }
    if (druh_ == TDruhPloch::P0110) {
        prenos_.VytvorChybejiciNelesni(radky);
        prenos_.TabHodnot = &radky;
    }
    prenos_.PrvniPruchod(0, {}, {}, {});
    prenos_.Prenes();
    if (druh_ == TDruhPloch::P0135)
        forest::PrevezmiP0135(odd);
    // `prenos_` lives on after this call while the compartment belongs to the caller, so the
    // pointers are dropped and not kept until the next one.
    prenos_.LOdd = nullptr;
    prenos_.TabHodnot = nullptr;
    return true;
}

void DoplnPlochyZP0110(forest::TOddeleni& odd, const forest::ui::TRadkyTabulky& radky)
{
    // The area column may have either of two names; PLOCHA is preferred, VYMERA is read when it is
    // absent.
    const QString plocha = radky.MaSloupec(QStringLiteral("PLOCHA")) ? QStringLiteral("PLOCHA") : QStringLiteral("VYMERA");
    for (forest::TDilec* dil : forest::Cleny<forest::TDilec>(odd.DilecMN())) {
        const QString pismeno = dil->DIL.trimmed();
        const auto podle = [&](const char* sloupec) {
            return Vyber(radky, [&](size_t i) {
                return radky.Hodnota(i, QLatin1String(sloupec)).trimmed().compare(pismeno, Qt::CaseInsensitive) == 0;
            });
        };
        // Rows are matched to the letter in POROST, ignoring case. DILEC is tried only when POROST
        // gives no row at all; the two are never mixed.
        forest::ui::TRadkyTabulky dilce = podle("POROST");
        if (dilce.Radky.empty())
            dilce = podle("DILEC");
        std::map<QString, double> soucty;
        // A group may be spread over several rows, so they are added up under its name without
        // blanks: "12 a" with 0.5 and "12a" with 0.25 make 0.75. An area that is not a number adds
        // 0.
        for (size_t i = 0; i < dilce.Radky.size(); ++i)
            soucty[BezMezer(dilce.Hodnota(i, QStringLiteral("SKUPINA")))] += dilce.Hodnota(i, plocha).trimmed().toDouble();
        // Only groups with a sum are written, as text with four decimals (0.75 becomes "0.7500");
        // a group without rows in the table keeps the area it had.
        for (forest::TPorost* por : forest::Cleny<forest::TPorost>(dil->GetPorostMN()))
            for (forest::TPorostniSkupina* psk : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()))
                if (const auto s = soucty.find(BezMezer(psk->PSK)); s != soucty.end())
                    psk->SetPropertyAsString(QStringLiteral("Plocha"), QString::number(s->second, 'f', 4));
    }
}

} // namespace ostrapa
