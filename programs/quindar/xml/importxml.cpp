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
#include "programs/quindar/xml/pocetatributu.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/phslists.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/ulozenicelku.h"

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

// The file's bytes through the "&" filter and the bound on a tag's
// attributes, read as libxml2 asks for them.
struct TZdrojBajtu {
    QFile soubor;
    TFiltrAmpersandu filtr;
    TMezAtributu mez;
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
        if (!z->mez.Projdi(z->hotove))
            return -1; // the parser stops; the reader tells why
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

// Whether the file holds nothing but white space; it is read up to its
// first other byte and put back to its start.
bool JePrazdny(QFile& soubor)
{
    bool prazdny = true;
    while (prazdny) {
        const QByteArray data = soubor.read(1 << 16);
        if (data.isEmpty())
            break;
        for (const char c : data)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                prazdny = false;
                break;
            }
    }
    soubor.seek(0);
    return prazdny;
}

struct TChybaXml {
    int Kod = 0;
    QString Text;
    int Radek = 0;
    int Sloupec = 0;
};

void ZachytChybu(void* kontext, xmlErrorPtr chyba)
{
    auto* c = static_cast<TChybaXml*>(kontext);
    if (!chyba || !c->Text.isEmpty() || chyba->level < XML_ERR_ERROR)
        return;
    c->Kod = chyba->code;
    c->Text = QString::fromUtf8(chyba->message).trimmed();
    c->Radek = chyba->line;
    c->Sloupec = chyba->int2;
}

// Why the parser refused the file, in Czech for the common cases; the
// parser's own words follow in parentheses for the others.
QString DuvodChyby(const TChybaXml& chyba)
{
    switch (chyba.Kod) {
    case XML_ERR_DOCUMENT_START:
    case XML_ERR_DOCUMENT_EMPTY:
        return QStringLiteral("soubor nezačíná prvkem XML");
    case XML_ERR_DOCUMENT_END:
        return QStringLiteral("za koncem kořenového prvku následuje další obsah");
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
        return QStringLiteral("neznámé kódování");
    case XML_ERR_INVALID_ENCODING:
    case XML_ERR_INVALID_CHAR:
        return QStringLiteral("znak, který kódování souboru nepřipouští");
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_LTSLASH_REQUIRED:
        return QStringLiteral("soubor končí uprostřed prvku (je neúplný)");
    case XML_ERR_TAG_NAME_MISMATCH:
        return QStringLiteral("koncová značka neodpovídá otevřenému prvku");
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return QStringLiteral("atribut je v prvku dvakrát");
    default:
        return QStringLiteral("porušený zápis XML (%1)").arg(chyba.Text);
    }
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
    if (JePrazdny(zdroj.soubor))
        throw std::runtime_error(QStringLiteral("Soubor %1 je prázdný.").arg(FileName).toStdString());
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
        KontrolujCisla(jmeno, atributy, FileName, int(xmlGetLineNo(xmlTextReaderCurrentNode(reader.get()))));
        if (jmeno == QLatin1String("LHC"))
            for (int i = 0; i < atributy.GetCount(); ++i)
                if (atributy.GetItemName(i).compare(QLatin1String("LHC_KOD"), Qt::CaseInsensitive) == 0 &&
                    !atributy.GetValue(i).isEmpty())
                    kodCelku_ = atributy.GetValue(i).toInt();
        if (Nacitani)
            Nacitani->Prvek(jmeno, atributy, xmlTextReaderDepth(reader.get()));
        if (RadkaPrubehu && odPrubehu.elapsed() >= 50) {
            odPrubehu.restart();
            RadkaPrubehu(QStringLiteral("%1 bytů z celkových %2").arg(xmlTextReaderByteConsumed(reader.get())).arg(velikost_));
        }
    }
    if (!zdroj.mez.Projdi({}))
        throw std::runtime_error(QStringLiteral("Soubor %1 nelze načíst (řádek %2): prvek %3 má více než %4 atributů.")
                                     .arg(FileName)
                                     .arg(zdroj.mez.Radek())
                                     .arg(QString::fromUtf8(zdroj.mez.Prvek()))
                                     .arg(TMezAtributu::kNejvice)
                                     .toStdString());
    if (vysledek < 0 || !chyba.Text.isEmpty())
        throw std::runtime_error(QStringLiteral("Soubor %1 není platné XML (řádek %2, sloupec %3): %4.")
                                     .arg(FileName)
                                     .arg(chyba.Radek)
                                     .arg(chyba.Sloupec)
                                     .arg(DuvodChyby(chyba))
                                     .toStdString());
}

void RegisterQuindarClasses() { framework::RegisterElementClass(TLHC_XMLLoader::StaticClass()); }

namespace {

// The template set an import that empties the unit starts from: PRAZDDATA
// beside the program (a set missing from it is made from the declaration).
QString SablonaSady(const QString& adresarProgramu)
{
    return platform::ResolveInDir(platform::ResolveInDir(adresarProgramu, QStringLiteral("PRAZDDATA")), QStringLiteral("ZDROJ"));
}

// Reads the file into the set prepared beside the unit's own and puts it in
// place; false with `chyba` when anything fails (the unit's set is then as
// before).
bool NactiDoSady(forest::TLesniCelek& celek, const QString& soubor, const QString& adresarProgramu, bool prazdny,
                 const QSet<qint32>& ulozena, const std::function<void(const QString&)>& hlaseni, QString& chyba)
{
    forest::TUlozeniCelku ulozeni(celek);
    if (!ulozeni.Zacni(celek.adresarObecnychDatLHP(), SablonaSady(adresarProgramu), chyba, prazdny))
        return false;
    TNacitaniXML nacitani(celek, ulozena, ulozeni, hlaseni);
    TLHC_XMLLoader ctenar;
    ctenar.FileName = soubor;
    ctenar.Nacitani = &nacitani;
    try {
        ctenar.DoIt();
    } catch (const std::exception& e) {
        chyba = QString::fromStdString(e.what());
        return false;
    }
    if (!nacitani.UlozPosledni(chyba))
        return false;
    celek.LHC()->GetOddeleniMN()->Vyprazdni();
    // The code lists travel with the set: committed just before the swap,
    // which decides for both (all old, or the set and its lists new).
    forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(celek.LHC());
    if (kontejner)
        forest::DoplnPopisyKatastru(*kontejner, adresarProgramu);
    return ulozeni.Dokonci(chyba, [&](const forest::TUlozeniCelku::TZachovej& zachovej, QString& c) {
        return !kontejner || storage::UlozCiselnikyPHS_DB98(*kontejner, *celek.GetOvr98(), c, zachovej);
    });
}

// What the exchange format does not carry, so that an import leaves it
// at its initial value.
const QString kCoSouborNenese = QStringLiteral(
    " Výměnný formát nenese procento výchovy, způsob zadání těžeb ani vlastní kódy naléhavosti "
    "(jen jejich kódy formátu); ty nebyly načteny.");

} // namespace

TVysledekImportu ImportujXML(forest::TLesniCelek& celek, const QString& soubor, const QString& adresarProgramu,
                             const std::function<void(const QString&)>& hlaseni)
{
    TVysledekImportu vysledek;
    storage::TOvr98* ovr = celek.GetOvr98();
    if (!celek.LHC() || !ovr) {
        vysledek.Zprava = QStringLiteral("Celek nemá sadu Paradox 98, do které by se načítalo.");
        return vysledek;
    }
    const QString adresar = celek.adresarObecnychDatLHP();
    const QString nezmenena = QStringLiteral("\nSada celku v adresáři %1 zůstala beze změny.").arg(adresar);
    // The whole file is read and checked before anything is asked or written.
    TLHC_XMLLoader kontrola;
    try {
        kontrola.FileName = soubor;
        kontrola.DoIt();
    } catch (const std::exception& e) {
        vysledek.Zprava = QString::fromStdString(e.what()) + nezmenena;
        return vysledek;
    }
    QSet<qint32> ulozena;
    for (const QString& cislo : forest::CislaOddeleniParadox(adresar))
        ulozena.insert(cislo.trimmed().toInt());
    bool prazdny = false;
    const std::optional<qint32> kodSouboru = kontrola.KodCelku();
    if (!ulozena.isEmpty() && kodSouboru && *kodSouboru != celek.LHC()->LHC_KOD) {
        // Another unit: only an emptied set takes it. Refused, the whole
        // save's check of the unit it writes over names the two codes.
        const QString otazka = QStringLiteral("%1\nSada obsahuje jiný lesní celek (%2), soubor celek %3.\n"
                                              "Vymazat všechna data ze zdroje a načíst do něj celek %3 ?")
                                   .arg(adresar)
                                   .arg(celek.LHC()->LHC_KOD)
                                   .arg(*kodSouboru);
        if (platform::Ui().Ask(otazka, platform::Buttons::YesNo, platform::Answer::No,
                               QStringLiteral("Dotaz na úplné vymazání zdroje")) == platform::Answer::Yes) {
            prazdny = true;
            ulozena.clear();
        }
    } else if (!ulozena.isEmpty()) {
        switch (ovr->DotazNaVymazani()) {
        case storage::TOvr98::TVymazani::Ukoncit:
            vysledek.Zprava = QStringLiteral("Import ukončen.");
            return vysledek;
        case storage::TOvr98::TVymazani::Vymazano:
            prazdny = true;
            ulozena.clear();
            break;
        default: break;
        }
    }
    celek.LHC()->GetOddeleniMN()->Vyprazdni();
    if (kodSouboru)
        celek.LHC()->LHC_KOD = *kodSouboru;
    QString chyba;
    vysledek.Hotovo = NactiDoSady(celek, soubor, adresarProgramu, prazdny, ulozena, hlaseni, chyba);
    vysledek.Zprava = vysledek.Hotovo
                          ? QStringLiteral("Načtení ze souboru \"%1\" provedeno.").arg(QFileInfo(soubor).fileName()) +
                                kCoSouborNenese
                          : chyba + nezmenena;
    // The unit is opened anew on its set: the new one, or the old one with
    // the header the file changed in memory read back.
    QString chybaOtevreni;
    if (!celek.Otevri(adresar, chybaOtevreni)) {
        vysledek.Hotovo = false;
        vysledek.Zprava += QLatin1Char('\n') + chybaOtevreni;
    }
    return vysledek;
}

} // namespace quindar
