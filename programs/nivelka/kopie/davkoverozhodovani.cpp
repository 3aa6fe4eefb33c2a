/*
 * Stands in for a user at a dialog: each decision asked for is taken from a prepared list and
 * echoed to a text stream. Konflikt and Otazka both draw through Odpoved, which moves one shared
 * position forward, so the answers must be listed in the order the questions will arise. Each of
 * the two accepts just the words that fit its kind of question and throws TChybnaOdpoved for the
 * rest; by then the answer is already printed and used up.
 */
#include "programs/nivelka/kopie/davkoverozhodovani.h"

namespace nivelka {

namespace {

// A text "a\nb" comes out as "a | b", so one message cannot spread over several lines of the
// stream.
QString JedenRadek(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QStringLiteral(" | ")); }

} // namespace

bool JeOdpoved(const QString& text)
{
    static const QStringList kOdpovedi{QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("S"),
                                       QStringLiteral("Ano"), QStringLiteral("Ne")};
    return kOdpovedi.contains(text) || text.startsWith(QLatin1String("D:"));
}

TRozhodovaniDavky::TRozhodovaniDavky(QStringList odpovedi, QTextStream& err) : odpovedi_(std::move(odpovedi)), err_(err) {}

void TRozhodovaniDavky::Zprava(const QString& text)
{
    err_ << "ZPRAVA " << JedenRadek(text) << '\n';
    err_.flush();
}

QString TRozhodovaniDavky::Odpoved(const QString& titulek, const QString& radky, bool opakovane)
{
    const bool nova = dalsi_ < odpovedi_.size();
    // With the answers N and P, a third question gets P again. A repeated question may not reuse
    // it: the caller asks until an answer is accepted, so a refused last answer would come round
    // forever.
    if (!nova && (odpovedi_.isEmpty() || opakovane)) {
        err_ << "DOTAZ " << titulek << " | " << JedenRadek(radky) << " | \n";
        err_.flush();
        throw TBezOdpovedi(radky);
    }
    const QString odpoved = nova ? odpovedi_[dalsi_++] : odpovedi_.last();
    err_ << "DOTAZ " << titulek << " | " << JedenRadek(radky) << " | " << odpoved << '\n';
    err_.flush();
    return odpoved;
}

TOdpovedKonfliktu TRozhodovaniDavky::Konflikt(const TKonflikt& konflikt, QString& oznaceni)
{
    const QString odpoved = Odpoved({}, konflikt.Text, konflikt.Opakovane);
    if (odpoved == QLatin1String("N"))
        return TOdpovedKonfliktu::Nenahravat;
    if (odpoved == QLatin1String("P"))
        return TOdpovedKonfliktu::Prehrat;
    // Where merging is not offered, S runs on to the throw below.
    if (odpoved == QLatin1String("S") && konflikt.NabidnoutSehrat)
        return TOdpovedKonfliktu::Sehrat;
    if (odpoved.startsWith(QLatin1String("D:"))) {
        // Cuts off the two characters of the prefix: "D:12" gives "12".
        oznaceni = odpoved.mid(2);
        return TOdpovedKonfliktu::Dalsi;
    }
    throw TChybnaOdpoved(QStringLiteral("Odpověď %1 nepatří k dotazu \"%2\".").arg(odpoved, konflikt.Text.trimmed()));
}

bool TRozhodovaniDavky::Otazka(const QString& titulek, const QString& radek, bool)
{
    const QString odpoved = Odpoved(titulek, radek, false);
    if (odpoved == QLatin1String("Ano"))
        return true;
    if (odpoved == QLatin1String("Ne"))
        return false;
    throw TChybnaOdpoved(QStringLiteral("Odpověď %1 nepatří k dotazu \"%2\".").arg(odpoved, radek));
}

} // namespace nivelka
