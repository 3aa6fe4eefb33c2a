/*
 * Prints a unit's counts, print settings and owner list as text lines, each behind its own option.
 * VypisSluzbyCelku registers the service classes and then runs the chosen printers in a fixed
 * order, whatever the order of the arguments. Results go to `out` and messages to `err`, so the
 * tab-separated output can be read by itself.
 */
#include "tools/lhcinfo/unitoptions.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/majetky.h"
#include "forest/model/members.h"
#include "forest/model/obsahphsini.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classes.h"
#include "unit/core/lesnicelek.h"
#include "unit/services/majitele.h"
#include "unit/services/poctyjednotky.h"

namespace lhcinfo {

namespace {

void Radek(QTextStream& out, const QStringList& pole) { out << pole.join(QLatin1Char('\t')) << '\n'; }

void VypisPocty(forest::TLesniCelek& celek, QTextStream& out, QTextStream& err)
{
    QStringList zpravy;
    const forest::TPoctyJednotky pocty = forest::SpoctiPoctyJednotky(celek, zpravy);
    for (const QString& z : zpravy)
        err << z << '\n';
    for (const QString& r : forest::RadkyPoctu(pocty))
        out << r << '\n';
}

void VypisPhsIni(forest::TLesniCelek& celek, QTextStream& out)
{
    forest::TObsahPhsIni* obsah = celek.GetObsahPhsIni();
    // The owner check leaves out properties that the class inherits. Jazyk is read from its field
    // and added after the loop.
    for (const framework::TPropInfo* p : forest::TObsahPhsIni::StaticClass().Props())
        if (p->Owner == &forest::TObsahPhsIni::StaticClass())
            Radek(out, {p->Name, obsah->GetPropertyAsString(p->Name)});
    Radek(out, {QStringLiteral("Jazyk"), QString::number(obsah->Jazyk)});
}

void VypisMajitele(forest::TLesniCelek& celek, QTextStream& out, QTextStream& err)
{
    // The owner list has to be built before it is read below. If that fails, only the message on
    // `err` appears and `out` gets no owner line.
    if (!forest::VytvorSeznamMajitelu(celek)) {
        err << QStringLiteral("Celek nemá číselníky, seznam majitelů nelze vytvořit.") << '\n';
        return;
    }
    forest::TmajetkyMN* majetky = celek.LHC()->FindElementOfClass<forest::TCiselVardo>()->majetky();
    for (forest::Tmajetky* m : forest::Cleny<forest::Tmajetky>(majetky)) {
        // The records are collected before the owner line is printed because their number is its
        // last field, telling a reader how many lines follow.
        const std::vector<forest::TMajPoPorostech*> zaznamy =
            forest::Cleny<forest::TMajPoPorostech>(m->GetMajPoPorostech());
        Radek(out, {QStringLiteral("Majitel"), m->MAJ_DRUH_C, m->MAJ_KOD_C, m->MAJ_NAZ_C,
                    m->GetPropertyAsString(QStringLiteral("OLH_C")), QString::number(zaznamy.size())});
        for (forest::TMajPoPorostech* z : zaznamy)
            Radek(out, {QStringLiteral("MajPoPorostech"), QString::number(z->MAJ_DRUH), QString::number(z->MAJ_KOD),
                        QString::number(z->ODD), z->DIL, z->POR, z->GetPSK()});
    }
}

} // namespace

void VypisSluzbyCelku(const platform::cli::TCommandLine& prikaz, forest::TLesniCelek& celek, QTextStream& out,
                      QTextStream& err)
{
    forest::RegisterUnitServicesClasses();
    if (prikaz.Has(kVolbaPocty.Name))
        VypisPocty(celek, out, err);
    if (prikaz.Has(kVolbaPhsIni.Name))
        VypisPhsIni(celek, out);
    if (prikaz.Has(kVolbaMajitele.Name))
        VypisMajitele(celek, out, err);
}

} // namespace lhcinfo
