/*
 * Validates files of fixed-size records by arithmetic on their lengths, then loads them for a step
 * that is run per compartment. Nacti checks all the files before it reads, so a bad one leaves the
 * texts read earlier in place. The step from Krok looks at the texts when it is called, not when
 * it is made.
 */
#include "programs/ostrapa/prevody/tlh.h"

#include "forest/model/entitybase.h"
#include "forest/model/printtexts.h"
#include "storage/lhp160/popisy.h"

#include <QFile>

namespace ostrapa {

namespace {
// Nine strings of a length byte and 88 characters each: 9 * 89 = 801 bytes.
constexpr int kZaznam = 801;
constexpr int kRetezec = 89;
constexpr int kRetezcu = 9;
constexpr int kNejdelsi = 88;
} // namespace

bool ZkontrolujSouboryTLH(const QStringList& soubory, QStringList& zpravy, QString& chyba)
{
    for (const QString& soubor : soubory) {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) {
            chyba = QStringLiteral("Nemohu otevřít textový soubor \"%1\".").arg(soubor);
            return false;
        }
        const QByteArray data = f.readAll();
        // An empty file passes with no records; 1602 bytes are two.
        if (data.size() % kZaznam != 0) {
            chyba = QStringLiteral("Soubor \"%1\" není souborem popisů TLH: jeho délka %2 B není násobkem %3 B.")
                        .arg(soubor)
                        .arg(data.size())
                        .arg(kZaznam);
            return false;
        }
        for (int z = 0; z < data.size() / kZaznam; ++z)
            for (int r = 0; r < kRetezcu; ++r) {
                // Without the cast a length byte of 200 could read as -56 and pass the limit.
                const int delka = static_cast<unsigned char>(data.at(z * kZaznam + r * kRetezec));
                if (delka > kNejdelsi)
                    zpravy << QStringLiteral("Soubor \"%1\", záznam %2, řádek %3: délka %4 zkrácena na %5 znaků.")
                                  .arg(soubor)
                                  .arg(z + 1)
                                  .arg(r + 1)
                                  .arg(delka)
                                  .arg(kNejdelsi);
            }
    }
    return true;
}

TPopisyTLH::TPopisyTLH() = default;
TPopisyTLH::~TPopisyTLH() = default;

bool TPopisyTLH::Nacti(const QStringList& soubory, QStringList& zpravy, QString& chyba)
{
    if (!ZkontrolujSouboryTLH(soubory, zpravy, chyba))
        return false;
    QStringList stavy; // each record's status line, not reported
    popisy_ = storage::NactiPopisyTLH(soubory, stavy);
    // These pointers refer to the records owned by popisy_, which have just been replaced, so the
    // list is rebuilt.
    texty_.clear();
    for (auto& t : popisy_)
        texty_.push_back(t.get());
    return true;
}

std::function<bool(forest::TOddeleni&, QString&)> TPopisyTLH::Krok() const
{
    return [this](forest::TOddeleni& odd, QString&) {
        forest::PridejPopisyPorostu(odd, texty_);
        return true;
    };
}

} // namespace ostrapa
