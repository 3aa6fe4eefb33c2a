#pragma once
// What the Quindar tests share: a headless command run in the test's
// process, copies of the sample unit and of the empty template set, and the
// produced file read back by libxml2.
#include "programs/quindar/prikazy.h"

#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "storage/paradox98/compartment.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <libxml/parser.h>
#include <libxml/valid.h>

#include <gtest/gtest.h>

namespace quindartest {

struct TBeh {
    int Kod;
    QString Vystup;
    QString Chyby;
};

inline const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);
inline const QString kData = QStringLiteral(QUINDAR_DATA_DIR);

// A headless command of a program whose folder is `adresarProgramu`.
inline TBeh Spust(const QStringList& argumenty, const QString& adresarProgramu = kData)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = quindar::SpustPrikaz(argumenty, adresarProgramu, out, err);
    out.flush();
    err.flush();
    return {kod, vystup, chyby};
}

inline void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

inline QStringList Ciselnik() { return {QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK")}; }

inline void ZapisSoubor(const QString& soubor, const QByteArray& obsah)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(obsah);
}

// A unit directory UNIT with its PHS beside it, from the sample unit or
// from the empty template set.
struct TCelek {
    QTemporaryDir Koren;
    QString Adresar;
    explicit TCelek(bool prazdny = false)
    {
        Adresar = Koren.filePath(QStringLiteral("UNIT"));
        Kopiruj(prazdny ? kVzorky + QStringLiteral("/PRAZDDATA/ZDROJ") : kVzorky + QStringLiteral("/ZDROJ"), Adresar);
        Kopiruj(kVzorky + QStringLiteral("/PHS"), Koren.filePath(QStringLiteral("PHS")));
    }
    QString Cil() const { return Koren.filePath(QStringLiteral("VYSTUP")); }
    // The text imported into the unit from a file beside it.
    TBeh Importuj(const QByteArray& obsah, const QString& jmeno = QStringLiteral("vstup.xml")) const
    {
        const QString soubor = Koren.filePath(jmeno);
        ZapisSoubor(soubor, obsah);
        return Spust(QStringList{QStringLiteral("--import-xml"), soubor, Adresar} + Ciselnik());
    }
};


inline QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of an exported file without the species rows' table stock,
// which an import computes anew (Sorvek's tables and the sample store none).
inline QStringList BezTabulkoveZasoby(const QString& soubor)
{
    static const QRegularExpression tabulkova(QStringLiteral(" DR_ZAS_TAB=\"[0-9]*\""));
    return QString::fromLatin1(Obsah(soubor)).replace(tabulkova, QString()).split(QLatin1Char('\n'));
}

// Whether libxml2 reads the file and finds it valid against the DTD.
inline bool PlatnyProti(const QString& xml, const QString& dtdSoubor)
{
    xmlDoc* doc = xmlReadFile(xml.toUtf8().constData(), nullptr, XML_PARSE_NONET);
    xmlDtd* dtd = xmlParseDTD(nullptr, reinterpret_cast<const xmlChar*>(dtdSoubor.toUtf8().constData()));
    bool platny = false;
    if (doc && dtd) {
        xmlValidCtxt* ctxt = xmlNewValidCtxt();
        platny = xmlValidateDtd(ctxt, doc, dtd) == 1;
        xmlFreeValidCtxt(ctxt);
    }
    xmlFreeDtd(dtd);
    xmlFreeDoc(doc);
    return platny;
}

// The unit of `adresar` opened with the sample code lists: `f` on its
// header, then on every element of every compartment in tree order.
inline void ProjdiCelek(const QString& adresar, const std::function<void(forest::TObecnyLesniPrvek&)>& f)
{
    forest::RegisterForestEntityClasses();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(adresar, chyba)) << chyba.toStdString();
    f(*celek.LHC());
    QStringList zpravy;
    for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy))
        storage::ProjdiOddeleni(*odd, f);
}

} // namespace quindartest
