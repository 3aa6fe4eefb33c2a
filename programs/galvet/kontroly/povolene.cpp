/*
 * Keeps a set of check codes as bits, copies it to and from the settings record, and fills it from
 * checked boxes. A typed list is expanded to codes here too, against the table of boxes. Access to
 * a single code goes through PrvekMnozinyKontrol, which keeps the byte index within the array for
 * any int.
 */
#include "programs/galvet/kontroly/povolene.h"
#include "programs/galvet/kontroly/prepinace.h"

#include <QStringList>

namespace galvet {

bool EnabledChecks::Obsahuje(int kod) const
{
    // Code 72 is bit 0 of byte 9; code 200 is folded to 139, bit 3 of byte 17.
    const int n = PrvekMnozinyKontrol(kod);
    return (Bajty[n / 8] >> (n % 8)) & 1;
}

void EnabledChecks::Pridej(int kod)
{
    const int n = PrvekMnozinyKontrol(kod);
    Bajty[n / 8] |= quint8(1u << (n % 8));
}

EnabledChecks EnabledChecks::Vychozi()
{
    EnabledChecks m;
    m.Bajty.fill(0xFF);
    // Byte 17 covers 136 to 143, so its upper four bits, which no code reaches, stay clear.
    m.Bajty[kDelkaMnoziny - 1] = 0x0F;
    return m;
}

QByteArray EnabledChecks::Zaznam() const
{
    return QByteArray(reinterpret_cast<const char*>(Bajty.data()), kDelkaMnoziny);
}

std::optional<EnabledChecks> EnabledChecks::ZeZaznamu(const QByteArray& zaznam)
{
    if (zaznam.size() < kDelkaMnoziny)
        return std::nullopt;
    EnabledChecks m;
    for (int i = 0; i < kDelkaMnoziny; ++i)
        m.Bajty[i] = quint8(zaznam[i]);
    return m;
}

int PrvekMnozinyKontrol(int kod)
{
    return kod >= 0 && kod <= kNejvyssiPrvek ? kod : kNejvyssiPrvek;
}

EnabledChecks SeberPovolene(const QList<int>& zaskrtnute)
{
    static const int kGis[] = {70, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 115, 116, 119, 132, 134};
    EnabledChecks m;
    for (int kod : zaskrtnute) {
        m.Pridej(kod);
        if (std::find(std::begin(kGis), std::end(kGis), kod) != std::end(kGis))
            m.Pridej(72);
    }
    return m;
}

namespace {

std::optional<int> KodPrepinace(const QString& text)
{
    bool ok = false;
    const int kod = text.trimmed().toInt(&ok);
    return ok && NajdiPrepinac(kod) ? std::optional<int>(kod) : std::nullopt;
}

} // namespace

std::optional<QList<int>> CtiSeznamKontrol(const QString& seznam, QString& chyba)
{
    QList<int> kody;
    for (const QString& clen : seznam.split(QLatin1Char(','))) {
        const QStringList meze = clen.split(QLatin1Char('-'));
        // A negative number such as -5 splits into an empty first part and so fails.
        const std::optional<int> od = meze.size() <= 2 ? KodPrepinace(meze.first()) : std::nullopt;
        const std::optional<int> po = meze.size() == 2 ? KodPrepinace(meze.last()) : od;
        if (!od || !po || *po < *od) {
            chyba = QStringLiteral("Chybný seznam kontrol: \"%1\".").arg(clen.trimmed());
            return std::nullopt;
        }
        // Only the ends must have a box: 60-62 gives 60 and 62.
        for (int kod = *od; kod <= *po; ++kod)
            if (NajdiPrepinac(kod))
                kody << kod;
    }
    return kody;
}

} // namespace galvet
