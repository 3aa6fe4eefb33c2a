#include "programs/ostrapa/prevody/zaloha.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <cerrno>
#include <vector>

namespace ostrapa {

namespace {

QString Sourozenec(const QString& adresar, int n) { return QStringLiteral("%1(%2)").arg(adresar).arg(n); }

bool Prejmenuj(const QString& z, const QString& na)
{
    return std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0;
}

QString Cela(const QString& cesta) { return QDir::cleanPath(QFileInfo(cesta).absoluteFilePath()); }

QString Uvozovky(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

QString VolnySourozenec(const QString& adresar)
{
    const QString d = Cela(adresar);
    for (int n = 1;; ++n)
        if (!QFileInfo::exists(Sourozenec(d, n)))
            return Sourozenec(d, n);
}

TTextyZalohy TextyZalohy(const QString& s, const QString& t)
{
    const QString b = Sourozenec(Cela(s), 1);
    TTextyZalohy texty;
    texty.Adresar = Uvozovky(s);
    if (Cela(t) == b) {
        texty.Zal1 = QStringLiteral("Původní zdroj ponechat v ") + Uvozovky(b);
    } else {
        texty.Zal1 = QStringLiteral("Původním zdrojem přemazat ") + Uvozovky(b);
        texty.ZalX = QStringLiteral("Původní zdroj ponechat v ") + Uvozovky(t);
    }
    return texty;
}

bool PresunZalohy(const QString& sZadany, const QString& tZadany, const QString& odpoved, QString& chyba, QString& zprava)
{
    const QString s = Cela(sZadany);
    const QString t = Cela(tZadany);
    const QString b = Sourozenec(s, 1);
    const QString ff = s + QStringLiteral("FF");
    const QString kos = s + QStringLiteral(".~smazat");
    // The renames of the answer and the directory deleted at the end.
    std::vector<std::pair<QString, QString>> kroky;
    QString smazat;
    const bool tJeB = t == b;
    if (odpoved == kBezZalohy) {
        kroky = {{s, kos}, {t, s}};
        smazat = kos;
    } else if (tJeB || odpoved == kZalohaX) {
        // The former data change places with the converted ones.
        kroky = {{s, ff}, {t, s}, {ff, t}};
    } else if (odpoved == kZaloha1) {
        if (QFileInfo::exists(b)) {
            kroky.push_back({b, kos});
            smazat = kos;
        }
        kroky.push_back({s, b});
        kroky.push_back({t, s});
    } else {
        chyba = QStringLiteral("Neznámá odpověď \"%1\" na dotaz na zálohování.").arg(odpoved);
        return false;
    }
    // Checked first: the directories there, the names used on the way free.
    for (const QString& d : {s, t})
        if (!QFileInfo(d).isDir()) {
            chyba = QStringLiteral("Adresář %1 neexistuje; adresáře nebyly přesunuty.").arg(d);
            return false;
        }
    for (const QString& d : {ff, kos})
        if (QFileInfo::exists(d)) {
            chyba = QStringLiteral("Adresář %1 již existuje; adresáře nebyly přesunuty.").arg(d);
            return false;
        }
    std::vector<std::pair<QString, QString>> hotove;
    for (const auto& [z, na] : kroky) {
        if (!Prejmenuj(z, na)) {
            chyba = QStringLiteral("Adresář %1 nelze přesunout do %2: %3; adresáře zůstaly, jak byly.")
                        .arg(z, na, QString::fromLocal8Bit(std::strerror(errno)));
            for (auto k = hotove.rbegin(); k != hotove.rend(); ++k)
                Prejmenuj(k->second, k->first);
            return false;
        }
        hotove.push_back({z, na});
    }
    if (!smazat.isEmpty() && !QDir(smazat).removeRecursively())
        zprava = QStringLiteral("Původní data v adresáři %1 nelze celá smazat; zůstala tam.").arg(smazat);
    return true;
}

} // namespace ostrapa
