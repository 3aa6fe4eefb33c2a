#include "dialogs/questions/questions.h"

#include "dialogs/utils/texthelpers.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <limits>

namespace dialogs {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Ui;

QString Radky(std::initializer_list<QString> radky)
{
    QStringList neprazdne;
    for (const QString& r : radky)
        if (!r.isEmpty())
            neprazdne.append(r);
    return neprazdne.join(QLatin1Char('\n'));
}

bool CeleCislo(const QString& text, int& cislo)
{
    bool ok = false;
    const qint64 value = platform::ParseInteger(text, &ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    cislo = static_cast<int>(value);
    return true;
}

// The questions put to platform::Ui().
class TDotazyUi final : public TDotazy {
public:
    TOdpovedDotazu AnoNe(const TDotazAnoNe& d) override
    {
        const Answer a = Ui().Ask(Radky({d.Radek1, d.Radek2, d.Radek3}),
                                  d.SOdpovediProVsechny ? Buttons::YesNoAll : Buttons::YesNo,
                                  d.VychoziAno ? Answer::Yes : Answer::No, d.Titulek);
        switch (a) {
        case Answer::Yes:
        case Answer::Ok:
            return {true, false};
        case Answer::YesToAll:
            return {true, true};
        case Answer::NoToAll:
            return {false, true};
        default:
            return {false, false};
        }
    }

    bool Text(TDotazText& d) override
    {
        QString edit1 = d.Edit1;
        if (!Ui().AskText(Radky({d.Label1, d.Label2}), edit1, d.Titulek))
            return false;
        QString edit2 = d.Edit2;
        if (d.SDruhymTextem && !Ui().AskText(Radky({d.Label3, d.Label4}), edit2, d.Titulek))
            return false;
        bool zaskrtnuto = d.Zaskrtnuto;
        if (d.SeZaskrtnutim) {
            const Answer a = Ui().Ask(d.TextZaskrtnuti, Buttons::YesNoCancel,
                                      d.Zaskrtnuto ? Answer::Yes : Answer::No, d.Titulek);
            if (a == Answer::Cancel)
                return false;
            zaskrtnuto = a == Answer::Yes;
        }
        d.Edit1 = edit1;
        d.Edit2 = edit2;
        d.Zaskrtnuto = zaskrtnuto;
        return true;
    }

    bool Prihlaseni(TPrihlaseni& p) override
    {
        const QString titulek = QStringLiteral("Vyběr database LHP :");
        TPrihlaseni zadane = p;
        if (!Ui().AskText(QStringLiteral("ALIAS :"), zadane.Alias, titulek)
            || !Ui().AskText(QStringLiteral("USER NAME :"), zadane.UserName, titulek)
            || !Ui().AskText(QStringLiteral("PASSWORD :"), zadane.Password, titulek))
            return false;
        p = zadane;
        return true;
    }

    bool VolbaLHC(TVolbaLHC& volba) override
    {
        const QString titulek = QStringLiteral("Zadej LHC");
        QString kod = QString::number(volba.LHC_KOD);
        QString kodId = QString::number(volba.LHC_KOD_ID);
        for (;;) {
            if (!Ui().AskText(QStringLiteral("LHC_KOD :"), kod, titulek)
                || !Ui().AskText(QStringLiteral("LHC_KOD_ID :"), kodId, titulek))
                return false;
            if (PrevedVolbuLHC(kod, kodId, volba))
                return true;
            Ui().Warn(kZadaniNeniVPoradku);
        }
    }

    void VolbaODDID(TVolbaODDID& volba) override
    {
        const QString text = QStringLiteral("Byla nalezena oddělění : %1\ns níže uvedenými  ID: %2\n"
                                            "Nové nahrávat s ODD_ID:")
                                 .arg(volba.Oddeleni, volba.ExistujiciID.join(QStringLiteral(", ")));
        QString noveId = volba.NoveID;
        if (Ui().AskText(text, noveId, QStringLiteral("Výběr ODD_ID")))
            volba.NoveID = noveId;
    }

    bool UkonceniTransakce() override
    {
        return Ui().Ask(QStringLiteral("ANO - provést definitivně změny\nNE - žádná ze změn nebude provedena"),
                        Buttons::YesNo, Answer::Yes, QStringLiteral("Ukončení transakce"))
               == Answer::Yes;
    }
};

TDotazyUi g_vychozi;
TDotazy* g_dotazy = &g_vychozi;

} // namespace

bool PrevedVolbuLHC(QString& lhcKod, QString& lhcKodId, TVolbaLHC& volba)
{
    lhcKod = TrimControlChars(lhcKod);
    lhcKodId = TrimControlChars(lhcKodId);
    TVolbaLHC prevedena;
    if (!CeleCislo(lhcKod, prevedena.LHC_KOD) || !CeleCislo(lhcKodId, prevedena.LHC_KOD_ID))
        return false;
    volba = prevedena;
    return true;
}

TDotazy& Dotazy() { return *g_dotazy; }

void SetDotazy(TDotazy* dotazy) { g_dotazy = dotazy ? dotazy : &g_vychozi; }

} // namespace dialogs
