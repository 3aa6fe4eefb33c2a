#include "dialogs/phspom/phspomframe.h"

namespace dialogs::phspom {

QByteArray Linka(char levy, const QList<int>& sirky, const QByteArray& spojky, char pravy)
{
    QByteArray s(1, levy);
    for (qsizetype i = 0; i < sirky.size(); ++i) {
        if (i > 0)
            s += spojky[(i - 1) % spojky.size()];
        s += QByteArray(sirky[i], kVodorovna);
    }
    return s + pravy;
}

QList<int> Opakuj(int pocet, int sirka) { return QList<int>(pocet, sirka); }

QList<int> SloupceZasahu() { return QList<int>{5, 7} + Opakuj(42, 4); }
QList<int> SloupcePrehledu() { return QList<int>{11} + Opakuj(21, 4); }
QList<int> SloupceDrevin() { return {2, 29, 134}; }

QByteArray OddelovacZasahu() { return Linka(kLevaOdbocka, SloupceZasahu(), QByteArray(1, kKriz), kPravaOdbocka); }

QByteArray OddelovacZahlaviPrehledu()
{
    // The site-series groups are 2, 4, 4, 4, 3, 2 and 2 columns wide.
    QByteArray spojky(1, kKriz);
    for (const char c : QByteArrayLiteral("TKTTTKTTTKTTTKTTKTKT"))
        spojky += c == 'T' ? kHorniOdbocka : kKriz;
    return Linka(kLevaOdbocka, SloupcePrehledu(), spojky, kPravaOdbocka);
}

QByteArray HorniOkrajDrevin() { return Linka(kLevyHorni, SloupceDrevin(), QByteArray(1, kHorniOdbocka), kPravyHorni); }

} // namespace dialogs::phspom
