/*
 * Compares the storey designations of one stand, working on a snapshot that TEtazePorostu::Z
 * copies from the model, so later edits there are not seen. The queries pair storeys by CisloEtaze
 * and then look at the third character, the index, or they compare the whole text. The length is
 * tested before that character is read. Two of the queries can also show a message through
 * platform::Ui(), and calling them again repeats it.
 */
#include "programs/galvet/kontroly/etaze.h"

#include "dialogs/utils/designations.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

namespace galvet {

namespace {

QString BezMezer(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

bool MaIndex(const QString& etaz)
{
    // "12a" has an index; "12 " and "12" have none.
    return etaz.size() > 2 && etaz[2] != QLatin1Char(' ');
}

// The byte of a character in the code page of the data (Windows-1250).
quint8 Bajt(QChar znak)
{
    // In this order č (E8) ranks above d (64), unlike in the alphabet. An empty conversion counts
    // as 0.
    const QByteArray b = platform::ToCp1250(QString(znak));
    return b.isEmpty() ? 0 : quint8(b[0]);
}

} // namespace

QString AlignedUpper3(const QString& text)
{
    // AlignCodeUpper3 changes its argument in place, so it gets a copy.
    QString zarovnany = text;
    dialogs::AlignCodeUpper3(zarovnany);
    return zarovnany;
}

int CisloEtaze(const QString& oznaceni)
{
    // " 5a" gives 5 and "ab" gives -2. Two designations with unreadable numbers therefore count as
    // the same number.
    QString cislo = BezMezer(oznaceni.left(2));
    if (cislo.isEmpty())
        cislo = QStringLiteral("0");
    bool ok = false;
    const int n = cislo.toInt(&ok);
    return ok ? n : -2;
}

void HlasKratkeOznaceni(const QString& celeOznaceni, const QString& etaz)
{
    platform::Ui().Inform(QStringLiteral("V etáži ") + celeOznaceni + QStringLiteral(" krátké označení etáže.*") + etaz +
                          QLatin1Char('*'));
}

TEtazePorostu TEtazePorostu::Z(forest::TPorost& porost)
{
    TEtazePorostu etaze;
    etaze.CeleOznaceniPorostu = forest::Text(porost, "CeleOznaceni");
    // A VEK text that is no integer becomes age 0.
    for (auto* skupina : forest::Cleny<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN()))
        for (auto* etaz : forest::Cleny<forest::TEtaz>(skupina->GetEtazMN()))
            etaze.Etaze.push_back({etaz->ETAZ, forest::Text(*etaz, "VEK").toInt(),
                                   forest::Text(*etaz, "CeleOznaceni")});
    return etaze;
}

int TEtazePorostu::PocetEtaziBezIndexu(const QString& oznaceni) const
{
    int pocet = 0;
    for (const TEtazPorostu& e : Etaze) {
        if (CisloEtaze(e.Etaz) != CisloEtaze(oznaceni))
            continue;
        if (e.Etaz.size() < 3)
            HlasKratkeOznaceni(e.CeleOznaceni, e.Etaz);
        else if (e.Etaz[2] == QLatin1Char(' '))
            ++pocet;
    }
    return pocet;
}

int TEtazePorostu::PocetEtaziSIndexem(const QString& oznaceni) const
{
    int pocet = 0;
    for (const TEtazPorostu& e : Etaze)
        pocet += CisloEtaze(e.Etaz) == CisloEtaze(oznaceni) && MaIndex(e.Etaz);
    return pocet;
}

int TEtazePorostu::PocetEtaziOznacenych(const QString& oznaceni) const
{
    // Blanks are ignored wherever they stand, so "1 a" and "1a" count as equal; upper and lower
    // case still differ.
    int pocet = 0;
    for (const TEtazPorostu& e : Etaze)
        pocet += BezMezer(e.Etaz) == BezMezer(oznaceni);
    return pocet;
}

std::optional<QString> TEtazePorostu::NajdiEtazSVyssimIndexem(const QString& oznaceni, int mezVeku) const
{
    // This test also guards oznaceni[2] below. For "12a" and an age limit of 80, "12b" aged 60 is
    // returned and "12b" aged 80 is passed over.
    if (!MaIndex(oznaceni))
        return std::nullopt;
    for (const TEtazPorostu& e : Etaze)
        if (CisloEtaze(e.Etaz) == CisloEtaze(oznaceni) && e.Etaz.size() > 2 && Bajt(e.Etaz[2]) > Bajt(oznaceni[2]) &&
            e.Vek < mezVeku)
            return e.CeleOznaceni;
    return std::nullopt;
}

bool TEtazePorostu::JeEtazDuplicitni(const QString& oznaceni) const
{
    int pocet = 0;
    // A designation under three characters matches nothing here and ends in the message.
    for (const TEtazPorostu& e : Etaze)
        pocet += CisloEtaze(e.Etaz) == CisloEtaze(oznaceni) && e.Etaz.size() > 2 && e.Etaz == oznaceni;
    if (pocet == 0)
        platform::Ui().Inform(QStringLiteral("V ") + CeleOznaceniPorostu +
                              QStringLiteral(" podivná chyba při kontrole jedinečnosti etáže."));
    return pocet != 1;
}

} // namespace galvet
