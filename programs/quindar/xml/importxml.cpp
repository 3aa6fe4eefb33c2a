#include "programs/quindar/xml/importxml.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/popisykatastru.h"
#include "forest/codelists/pristup.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/stringlist.h"
#include "programs/quindar/xml/ampersand.h"
#include "programs/quindar/xml/nacitani.h"
#include "platform/fs/paths.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"
#include "unit/core/lesnicelek.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <libxml/xmlreader.h>

#include <memory>
#include <stdexcept>

namespace quindar {

VARDO_DESCRIBE(TLHC_XMLLoader)
{
    c.Integer("XMLSize", &Self::GetXMLSize).NotStored();
    c.Object("AreaEntity", &Self::AreaEntity).NotStored();
}

namespace {

// The file's bytes through the "&" filter, read as libxml2 asks for them.
struct TZdrojBajtu {
    QFile soubor;
    TFiltrAmpersandu filtr;
    QByteArray hotove;
    qsizetype pozice = 0;
    bool konec = false;
};

int CtiBajty(void* kontext, char* buffer, int delka)
{
    auto* z = static_cast<TZdrojBajtu*>(kontext);
    while (z->pozice >= z->hotove.size() && !z->konec) {
        const QByteArray data = z->soubor.read(1 << 16);
        if (data.isEmpty())
            z->konec = true;
        z->hotove = z->filtr.Filtruj(data, z->konec);
        z->pozice = 0;
    }
    const qsizetype n = std::min<qsizetype>(delka, z->hotove.size() - z->pozice);
    memcpy(buffer, z->hotove.constData() + z->pozice, size_t(n));
    z->pozice += n;
    return int(n);
}

int ZavriBajty(void*) { return 0; }

// The encoding of a file without a declaration; one that declares its own
// is read by it.
const char* VychoziKodovani(QFile& soubor)
{
    const QByteArray zacatek = soubor.peek(200);
    const qsizetype konecDeklarace = zacatek.indexOf("?>");
    if (zacatek.startsWith("<?xml") && konecDeklarace > 0 && zacatek.left(konecDeklarace).contains("encoding"))
        return nullptr;
    return "windows-1250";
}

struct TChybaXml {
    QString Text;
    int Radek = 0;
    int Sloupec = 0;
};

void ZachytChybu(void* kontext, xmlErrorPtr chyba)
{
    auto* c = static_cast<TChybaXml*>(kontext);
    if (!chyba || !c->Text.isEmpty() || chyba->level < XML_ERR_ERROR)
        return;
    c->Text = QString::fromUtf8(chyba->message).trimmed();
    c->Radek = chyba->line;
    c->Sloupec = chyba->int2;
}

QString Utf8(const xmlChar* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// The value of the attribute the reader stands on, references to entities
// the document declares left as written (never expanded); predefined and
// character references are decoded.
QString HodnotaAtributu(xmlTextReaderPtr reader)
{
    const xmlNode* uzel = xmlTextReaderCurrentNode(reader);
    if (!uzel || uzel->type != XML_ATTRIBUTE_NODE)
        return Utf8(xmlTextReaderConstValue(reader));
    QString hodnota;
    for (const xmlNode* cast = uzel->children; cast; cast = cast->next) {
        if (cast->type == XML_ENTITY_REF_NODE)
            hodnota += QLatin1Char('&') + Utf8(cast->name) + QLatin1Char(';');
        else if (cast->content)
            hodnota += Utf8(cast->content);
    }
    return hodnota;
}

} // namespace

void TLHC_XMLLoader::DoIt() { ReadElements(); }

void TLHC_XMLLoader::ReadElements()
{
    TZdrojBajtu zdroj;
    zdroj.soubor.setFileName(FileName);
    if (!zdroj.soubor.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(FileName).toStdString());
    velikost_ = zdroj.soubor.size();
    const QByteArray url = QFileInfo(FileName).absoluteFilePath().toUtf8();
    std::unique_ptr<xmlTextReader, decltype(&xmlFreeTextReader)> reader(
        xmlReaderForIO(CtiBajty, ZavriBajty, &zdroj, url.constData(), VychoziKodovani(zdroj.soubor), XML_PARSE_NONET),
        &xmlFreeTextReader);
    if (!reader)
        throw std::runtime_error(QStringLiteral("Soubor %1 není platné XML.").arg(FileName).toStdString());
    TChybaXml chyba;
    xmlTextReaderSetStructuredErrorHandler(reader.get(), ZachytChybu, &chyba);
    QElapsedTimer odPrubehu;
    odPrubehu.start();
    int vysledek = 0;
    while ((vysledek = xmlTextReaderRead(reader.get())) == 1) {
        if (xmlTextReaderNodeType(reader.get()) != XML_READER_TYPE_ELEMENT)
            continue;
        framework::TStringListElement atributy;
        const QString jmeno = Utf8(xmlTextReaderConstName(reader.get()));
        atributy.SetName(jmeno);
        while (xmlTextReaderMoveToNextAttribute(reader.get()) == 1)
            atributy.AddItem(Utf8(xmlTextReaderConstName(reader.get())), HodnotaAtributu(reader.get()));
        xmlTextReaderMoveToElement(reader.get());
        if (Nacitani)
            Nacitani->Prvek(jmeno, atributy, xmlTextReaderDepth(reader.get()));
        if (RadkaPrubehu && odPrubehu.elapsed() >= 50) {
            odPrubehu.restart();
            RadkaPrubehu(QStringLiteral("%1 bytů z celkových %2").arg(xmlTextReaderByteConsumed(reader.get())).arg(velikost_));
        }
    }
    if (vysledek < 0 || !chyba.Text.isEmpty())
        throw std::runtime_error(QStringLiteral("Soubor %1 není platné XML (řádek %2, sloupec %3): %4")
                                     .arg(FileName)
                                     .arg(chyba.Radek)
                                     .arg(chyba.Sloupec)
                                     .arg(chyba.Text)
                                     .toStdString());
}

void RegisterQuindarClasses() { framework::RegisterElementClass(TLHC_XMLLoader::StaticClass()); }

bool ZajistiHlavickuSady(const QString& adresar, QString& chyba)
{
    if (!QFileInfo::exists(platform::ResolveInDir(adresar, QStringLiteral("LHC.DB"))))
        return true;
    std::unique_ptr<storage::TOvr98> ovr = forest::TLesniCelek::OtevriCil(adresar, {}, chyba);
    if (!ovr)
        return false;
    forest::TLHCMoje hlavicka;
    if (!storage::NactiLHC_DB98(hlavicka, *ovr))
        storage::UlozLHC_DB98(hlavicka, *ovr);
    return true;
}

TVysledekImportu ImportujXML(forest::TLesniCelek& celek, const QString& soubor, const QString& adresarProgramu,
                             const std::function<void(const QString&)>& hlaseni)
{
    TVysledekImportu vysledek;
    forest::TLHC* lhc = celek.LHC();
    storage::TOvr98* ovr = celek.GetOvr98();
    if (!lhc || !ovr) {
        vysledek.Zprava = QStringLiteral("Celek nemá sadu Paradox 98, do které by se načítalo.");
        return vysledek;
    }
    lhc->GetOddeleniMN()->Vyprazdni();
    QString chyba;
    switch (ovr->VymazVseZeZdroje(true, chyba)) {
    case storage::TOvr98::TVymazani::Ukoncit:
        vysledek.Zprava = QStringLiteral("Import ukončen.");
        return vysledek;
    case storage::TOvr98::TVymazani::Chyba:
        vysledek.Zprava = chyba;
        return vysledek;
    default: break;
    }
    QSet<qint32> ulozena;
    for (const QString& cislo : forest::CislaOddeleniParadox(celek.adresarObecnychDatLHP()))
        ulozena.insert(cislo.trimmed().toInt());
    TNacitaniXML nacitani(celek, ulozena, hlaseni);
    TLHC_XMLLoader ctenar;
    ctenar.FileName = soubor;
    ctenar.Nacitani = &nacitani;
    try {
        // Compartment after compartment into one set, as a whole save.
        storage::TUkladaniCelku ukladani(*ovr);
        ctenar.DoIt();
        if (!nacitani.UlozPosledni(chyba))
            throw std::runtime_error(chyba.toStdString());
    } catch (const std::exception& e) {
        vysledek.Zprava = QString::fromStdString(e.what());
        vysledek.Zprava += nacitani.Ulozena().isEmpty()
                               ? QStringLiteral("\nŽádné oddělení nebylo uloženo.")
                               : QStringLiteral("\nUložena oddělení: ") + nacitani.Ulozena().join(QStringLiteral(", "));
        lhc->GetOddeleniMN()->Vyprazdni();
        return vysledek;
    }
    if (forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(lhc)) {
        forest::DoplnPopisyKatastru(*kontejner, adresarProgramu);
        if (!storage::UlozCiselnikyPHS_DB98(*kontejner, *ovr, chyba)) {
            vysledek.Zprava = chyba;
            return vysledek;
        }
    }
    vysledek.Hotovo = true;
    vysledek.Zprava = QStringLiteral("Načtení ze souboru \"%1\" provedeno.").arg(QFileInfo(soubor).fileName());
    return vysledek;
}

} // namespace quindar
