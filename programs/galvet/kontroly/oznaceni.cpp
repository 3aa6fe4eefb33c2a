#include "programs/galvet/kontroly/oznaceni.h"

#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

namespace galvet {

namespace {

bool MeziZnaky(const QString& text, char16_t od, char16_t po)
{
    return !text.isEmpty() && text[0].unicode() >= od && text[0].unicode() <= po;
}

// The letter before the first one of `oznaceni`, when it sorts after `prvni`.
std::optional<QString> Predchozi(const QString& oznaceni, const QString& prvni)
{
    if (oznaceni.isEmpty() || oznaceni <= prvni)
        return std::nullopt;
    return QString(QChar(char16_t(oznaceni[0].unicode() - 1)));
}

} // namespace

void KontrolujOznaceniDilce(forest::TOddeleni& oddeleni, forest::TDilec& dilec, const EnabledChecks& kontroly,
                            const TZapis& zapis)
{
    const QString& dil = dilec.DIL;
    if (kontroly.Obsahuje(1)) {
        if (dil.size() != 1)
            zapis(1, 1, QStringLiteral("Chybné označení dílce - počet znaků různý od jedné"));
        if (!MeziZnaky(dil, u'A', u'Z'))
            zapis(1, 1, QStringLiteral("Chybné označení dílce - Dílec musí být označen velkým písmenem."));
    }
    if (kontroly.Obsahuje(2))
        if (const auto x = Predchozi(dil, QStringLiteral("A")); x && !oddeleni.DilecJmenem(*x))
            zapis(2, 1, QStringLiteral("Chybí předcházející dílec \"%1\"").arg(*x));
    if (kontroly.Obsahuje(5) && dilec.GetPorostMN()->PocetPrvku() != 1)
        zapis(5, 1, QStringLiteral("V dilci není jen jeden porost"));
    if (kontroly.Obsahuje(84)) {
        if (dil.isEmpty())
            platform::Ui().Inform(QStringLiteral(" V oddělení %1 chybí dílce").arg(oddeleni.ODD));
        else if (dil[0] == QLatin1Char('I') || dil[0] == QLatin1Char('Q'))
            zapis(84, 1, QStringLiteral("Chybné označení dílce - nesmí být použito I,CH,Q."));
    }
}

void KontrolujOznaceniPorostu(forest::TDilec& dilec, forest::TPorost& porost, const EnabledChecks& kontroly,
                              const TZapis& zapis)
{
    const QString& por = porost.POR;
    if (kontroly.Obsahuje(3)) {
        if (por.size() != 1)
            zapis(3, 2, QStringLiteral("Chybné označení porostu - počet znaků různý od jedné"));
        if (!MeziZnaky(por, u'a', u'z'))
            zapis(3, 2, QStringLiteral("Chybné označení porostu - Porost musí být označen malým písmenem."));
    }
    if (kontroly.Obsahuje(4))
        if (const auto x = Predchozi(por, QStringLiteral("a")); x && !dilec.PorostJmenem(*x))
            zapis(4, 2, QStringLiteral("Chybí předcházející porost \"%1\"").arg(*x));
    if (kontroly.Obsahuje(6) && por.toUpper() != dilec.DIL)
        zapis(6, 2, QStringLiteral("Porost je jiný než dílec"));
    if (kontroly.Obsahuje(84)) {
        if (por.isEmpty())
            platform::Ui().Inform(QStringLiteral(" V dílci %1 chybí porosty.")
                                      .arg(dilec.GetPropertyAsString(QStringLiteral("CeleOznaceni"))));
        else if (por[0] == QLatin1Char('i') || por[0] == QLatin1Char('q'))
            zapis(84, 2, QStringLiteral("Chybné označení porostu - nesmí být použito i,ch,q."));
    }
}

} // namespace galvet
