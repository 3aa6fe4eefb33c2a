#include "storage/fst/fstcodelist.h"

#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QFileInfo>

namespace storage {

namespace {

// A count line of a code list: a whole decimal number, blanks around it
// allowed; -1 when it is not one.
int CeleCislo(const QByteArray& radek)
{
    bool ok = false;
    const int n = radek.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

} // namespace

TPrenasecZeStandarduCiselnik::TPrenasecZeStandarduCiselnik(const QString& soubor)
    : soubor_(soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return;
    data_ = f.readAll();
    const QString nazev = QFileInfo(soubor).fileName();
    const QByteArray radek1 = CtiRadek();
    jmeno_ = platform::FromCp852(radek1).trimmed();
    const int sloupcu = CeleCislo(CtiRadek());
    if (sloupcu < 0) {
        chyba_ = QStringLiteral("Číselník %1 nelze číst: chybný počet sloupců.").arg(nazev);
        return;
    }
    for (int i = 0; i < sloupcu; ++i)
        nosic_.Jmena << platform::FromCp852(CtiRadek()).trimmed().toUpper();
    nosic_.Hodnoty = QStringList(nosic_.Jmena.size(), QString());
    const QByteArray oddelovac = CtiRadek();
    if (oddelovac.isEmpty()) {
        nosic_ = {};
        chyba_ = QStringLiteral("Číselník %1 nelze číst: chybí oddělovač hodnot.").arg(nazev);
        return;
    }
    oddelovac_ = oddelovac.front();
    pocetRadku_ = CeleCislo(CtiRadek());
    if (pocetRadku_ < 0) {
        nosic_ = {};
        chyba_ = QStringLiteral("Číselník %1 nelze číst: chybný počet řádků.").arg(nazev);
    }
}

bool TPrenasecZeStandarduCiselnik::CtiZnak(char& znak)
{
    if (pozice_ >= data_.size())
        return false;
    znak = data_[pozice_++];
    ctenyChar_ = znak;
    return true;
}

QByteArray TPrenasecZeStandarduCiselnik::CtiRadek()
{
    QByteArray radek;
    char c = 0;
    while (CtiZnak(c)) {
        if (c == '\n')
            break;
        if (c != '\r')
            radek.append(c);
    }
    return radek;
}

bool TPrenasecZeStandarduCiselnik::Konec() const
{
    return pocetRadku_ < 0 || cisloRadku_ > pocetRadku_ || fyzickyKonec_;
}

void TPrenasecZeStandarduCiselnik::NactiDalsiRadek()
{
    ++cisloRadku_;
    if (Konec())
        return;
    if (pozice_ >= data_.size()) {
        fyzickyKonec_ = true;
        platform::Ui().Warn(QStringLiteral("Číselník %1 končí po %2. řádku, hlavička jich uvádí %3.")
                                .arg(QFileInfo(soubor_).fileName())
                                .arg(cisloRadku_ - 1)
                                .arg(pocetRadku_));
        return;
    }
    QByteArray hodnota;
    char c = 0;
    bool kratky = false; // the line ended before its last column
    nosic_.Hodnoty.fill(QString());
    for (qsizetype i = 0; i < nosic_.Jmena.size(); ++i) {
        hodnota.clear();
        bool konecRadku = false;
        while (CtiZnak(c)) {
            if (c == oddelovac_)
                break;
            if (c == '\r' || c == '\n') {
                konecRadku = true;
                break;
            }
            hodnota.append(c);
        }
        nosic_.Hodnoty[i] = platform::FromCp852(hodnota);
        if (c == '\r')
            CtiZnak(c); // the LF
        if (konecRadku || pozice_ >= data_.size()) {
            kratky = konecRadku && i < nosic_.Jmena.size() - 1;
            break; // the remaining columns stay empty
        }
    }
    ctenyStr_ = platform::FromCp852(hodnota);
    // A line that ends before its last column or does not end after it.
    const bool dlouhy = !kratky && c != '\n' && pozice_ < data_.size();
    if (kratky || dlouhy)
        platform::Ui().Warn(QStringLiteral("Chybná délka řádku \"%1\"").arg(ctenyStr_));
    if (dlouhy)
        CtiRadek(); // the rest of the line
}

} // namespace storage
