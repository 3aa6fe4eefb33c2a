/*
 * Builds the Czech texts that report a bad row met while loading: a repeated designation, a failed
 * read or a wrong non-forest designation. The functions keep no state and only join their
 * arguments with fixed sentences. Where a table name is passed it picks the sentence regardless of
 * letter case, and a table that is not listed yields an empty string.
 */
#include "storage/paradox98/zpravynacitani.h"

#include <utility>

namespace storage {

namespace {

struct TOpakovani {
    const char* Soubor;
    const char* Text;    // after the designation
    const char* PredVazbou; // what stands between the text and "vazba="
};

// PredVazbou decides whether a blank parts the sentence from the link. Designation 2 under 1A with
// link 5 and ID 7 ends in "etáže.vazba=5  id=7" for ETAZ.DB, but in "drevina. vazba=5  id=7" for
// DREVINA.DB.
constexpr TOpakovani kOpakovani[] = {
    {"POROST.DB", " vyskytuje se duplicitní označení porostu.", ""},
    {"PREKRYV.DB", " vyskytuje se duplicitní označení kategorie v překryvu.", ""},
    {"PS.DB", " vyskytuje se duplicitní označení porostní skupiny.", ""},
    {"ETAZ.DB", " vyskytuje se duplicitní označení etáže.", ""},
    {"NAVRH.DB", " vyskytuje se duplicitní drevina k zalesnění.", " "},
    {"DREVINA.DB", " vyskytuje se duplicitní drevina.", " "},
    {"POSKOZ.DB", " vyskytuje se duplicitní označení poškození.", " "},
};

QString VazbaAId(qint32 vazba, qint32 id)
{
    return QStringLiteral("vazba=") + QString::number(vazba) + QStringLiteral("  id=") + QString::number(id);
}

} // namespace

QString ZpravaOpakovani(const QString& soubor, const QString& kde, const QString& oznaceni, qint32 vazba, qint32 id)
{
    // A status repeats as the stand's, its code quoted.
    if (soubor.compare(QLatin1String("ZvlSt.DB"), Qt::CaseInsensitive) == 0)
        return kde + QStringLiteral(" vyskytuje se duplicitní označení násobného zvl. statutu \"") + oznaceni +
               QStringLiteral("\" ") + VazbaAId(vazba, id);
    // Text needs fromUtf8 because its accented letters take more than one byte; QLatin1String
    // would make a character of each byte. The table names and PredVazbou are plain ASCII.
    for (const TOpakovani& o : kOpakovani)
        if (soubor.compare(QLatin1String(o.Soubor), Qt::CaseInsensitive) == 0)
            return kde + oznaceni + QString::fromUtf8(o.Text) + QLatin1String(o.PredVazbou) + VazbaAId(vazba, id);
    return {};
}

QString ZpravaChybyNacteni(const QString& soubor, const QString& kde)
{
    static const std::pair<const char*, const char*> kChyby[] = {
        {"BEZLESI.DB", "Chyba při načítání bezlesí : "},
        {"JINE_POZ.DB", "Chyba při načítání jiného pozemku : "},
        {"OST_POZ.DB", "Chyba při načítání ostatní plochy : "},
        {"PREKRYV.DB", "Chyba při načítání kategorie : "},
        {"ZvlSt.DB", "Chyba při načítání ZvlSt : "},
        {"DREVINA.DB", "Chyba při načítání dřeviny : "},
        {"POSKOZ.DB", "Chyba při načítání poškození : "},
        {"NAVRH.DB", "Chyba při načítání zalesnění : "},
    };
    // The place comes last here, after the colon, whereas the messages on duplicates begin with
    // it.
    for (const auto& [tabulka, text] : kChyby)
        if (soubor.compare(QLatin1String(tabulka), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(text) + kde;
    return {};
}

QString ZpravaChybyTezby(bool vychovna, const QString& kde)
{
    return (vychovna ? QStringLiteral("Chyba při načítání těžby výchovné : ")
                     : QStringLiteral("Chyba při načítání těžby obnovní : ")) +
           kde;
}

QString ZpravaChybnehoBezlesi(const QString& kde) { return kde + QStringLiteral(" vyskytuje se chybné označení bezlesi."); }

} // namespace storage
