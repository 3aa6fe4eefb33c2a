#include "storage/fst/fstheader.h"

#include "platform/text/codepage.h"

#include <QFile>

namespace storage {

bool THlavickaFST::MaSloupec(const QString& jmeno) const { return Sloupec(jmeno) >= 0; }

int THlavickaFST::Sloupec(const QString& jmeno) const
{
    for (qsizetype i = 0; i < Sloupce.size(); ++i)
        if (Sloupce[i].compare(jmeno, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

namespace {

int Pocet(const QString& radek)
{
    QString cislice;
    for (QChar c : radek)
        if (c.isDigit())
            cislice += c;
    return cislice.left(9).toInt();
}

} // namespace

bool NactiHlavickuFST(const QString& soubor, THlavickaFST& hlavicka, QString& chyba)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor %1 nelze otevřít.").arg(soubor);
        return false;
    }
    auto radek = [&](QString& text) {
        if (f.atEnd())
            return false;
        QByteArray b = f.readLine();
        while (b.endsWith('\n') || b.endsWith('\r'))
            b.chop(1);
        text = platform::FromCp852(b);
        return true;
    };
    const QString konec = QStringLiteral("Soubor %1 končí uvnitř hlavičky.").arg(soubor);
    QString text;
    hlavicka = {};
    if (!radek(text)) {
        chyba = konec;
        return false;
    }
    if (!text.isEmpty())
        hlavicka.Oddelovac = text.front();
    if (!radek(text)) {
        chyba = konec;
        return false;
    }
    if (!text.isEmpty())
        hlavicka.OddelovacHodnot = text.front();
    if (!radek(text)) {
        chyba = konec;
        return false;
    }
    const int sloupcu = Pocet(text);
    for (int i = 0; i < sloupcu; ++i) {
        if (!radek(text)) {
            chyba = konec;
            return false;
        }
        hlavicka.Sloupce << text.trimmed();
    }
    if (radek(text))
        hlavicka.PocetRadku = Pocet(text);
    return true;
}

} // namespace storage
