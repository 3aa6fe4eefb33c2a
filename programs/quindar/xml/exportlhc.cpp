/*
 * Writes a forest plan as XML, with the DTD template deciding which elements and attributes appear
 * and in what order. ZapisElement writes a start tag with values from HodnotaAtributu, then
 * ZapisPotomky asks DalsiObjekt for the objects of each child name and recurses. Position lives in
 * kurzory_: the Aktualni methods find the present parent from it, so a parent must be advanced
 * before its children are asked for. Geometry is written while it is being asked for, not
 * afterwards. otevrene_ and hloubka_ follow the open tags, so the elements of a failed object can
 * be closed and the walk continued.
 */
#include "programs/quindar/xml/exportlhc.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/pristup.h"
#include "forest/model/landrows.h"
#include "forest/model/pripravaxml.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classinfo.h"
#include "framework/kernel/propaccess.h"
#include "framework/spatial/polyelements.h"
#include "framework/spatial/spaceentity.h"
#include "platform/ini/inifile.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"
#include "programs/quindar/xml/kodovani.h"
#include "programs/quindar/xml/mapa.h"
#include "programs/quindar/xml/mzdzaloha.h"
#include "programs/quindar/xml/znackaskupiny.h"
#include "script/gis/brenkprops.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>

namespace quindar {

namespace {

using framework::TElement;
using framework::TEntity;

// Elements that stand for one object of their parent: asked once whatever
// their mark, so a "*" only makes them optional.
bool JednouNaRodice(const QString& jmeno)
{
    // DalsiObjekt has no cursor that runs out for these names: LHC returns the same object at
    // every request, and PSK_OBRAZ falls back to a substitute area. Asking for them until null
    // comes back would not end.
    for (const char* j : {"LHC", "PSK_OBRAZ", "BZL_OBRAZ", "JP_OBRAZ", "OP_OBRAZ", "MP"})
        if (jmeno == QLatin1String(j))
            return true;
    return false;
}

// A checked downcast: null for a null pointer and for an object of another class, so the lookups
// below can be chained with one null test per step.
template <class T>
T* Jako(TElement* e)
{
    return e && e->Is<T>() ? static_cast<T*>(e) : nullptr;
}

QString PsatBezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

// The text of a map text as the file writes it: the model keeps the bytes of
// its block, which a block in Latin 2 holds in the codes of page 852.
QString TextVeWindows(const framework::TTextElement& text, const QString& hodnota)
{
    // toLatin1 turns each character back into the byte it was stored as, and those bytes are then
    // decoded as page 852. Texts without these properties, or with another code page, pass
    // unchanged.
    const auto* vlastnosti = Jako<script::gis::TBrenkTextProps>(text.GetProperties());
    if (!vlastnosti || vlastnosti->CodePage != script::gis::TCodePage::cpLatin2)
        return hodnota;
    return platform::FromCp852(hodnota.toLatin1());
}

// A named element without data: the area the map does not hold.
class TNahradniPlocha : public framework::TNameElement {};

} // namespace

// dtd_ takes the callback from volby_ because the parameter has already been moved from. This
// relies on volby_ being declared before dtd_ in the class, as members are initialised in the
// order of declaration.
TExportLHC_XML::TExportLHC_XML(forest::TLesniCelek& celek, TVolbyExportu volby)
    : celek_(celek), volby_(std::move(volby)), dtd_(volby_.Hlaseni)
{
    odPrubehu_.start();
    // The kind substitutions of the map objects: LIN, ARE, PNT, TXT.
    const QString ini = QDir(volby_.AdresarProgramu).filePath(QStringLiteral("SubstituceDruhu.ini"));
    if (!volby_.AdresarProgramu.isEmpty() && QFileInfo::exists(ini)) {
        platform::IniFile soubor(ini);
        // The order fixes the indexes of substituce_: 0 LIN, 1 ARE, 2 PNT, 3 TXT. HodnotaAtributu
        // picks the list by the same numbers, so both places must change together.
        const char* sekce[] = {"LIN", "ARE", "PNT", "TXT"};
        for (int i = 0; i < 4; ++i)
            for (const QString& klic : soubor.ReadSection(QLatin1String(sekce[i])))
                substituce_[i].insert(klic, soubor.ReadString(QLatin1String(sekce[i]), klic, {}));
    }
}

TExportLHC_XML::~TExportLHC_XML() = default;

void TExportLHC_XML::Prubeh(const QString& text)
{
    // Progress texts are let through at most once in 50 milliseconds; those in between are
    // dropped, not queued.
    if (volby_.RadkaPrubehu && odPrubehu_.elapsed() >= 50) {
        odPrubehu_.restart();
        volby_.RadkaPrubehu(text);
    }
}

int TExportLHC_XML::Export()
{
    // LHC() is dereferenced here and in the methods below without a test, so the forest unit must
    // have its LHC before the export starts.
    forest::TLHC& lhc = *celek_.LHC();
    // The expanded MZD rows are the export's own: the list is put back.
    TZalohaMZD zaloha(forest::CiselVardoPrvku(&lhc));
    // The template is opened before the output objects are created, so an unreadable template ends
    // the export by an exception before any XML is written.
    if (!dtd_.OtevriDTD(volby_.DTDFileName))
        throw std::runtime_error(QStringLiteral("Šablonu \"%1\" nelze přečíst.").arg(volby_.DTDFileName).toStdString());
    xml_ = std::make_unique<TVystupXml>(volby_.XMLFileName);
    if (!volby_.ErrorFileName.isEmpty())
        chybovy_ = std::make_unique<TVystupXml>(volby_.ErrorFileName);
    hloubka_ = 0;
    ZapisHlavicku();
    QStringList zpravy;
    celek_.ZacniProchazeni(zpravy);
    for (const QString& z : zpravy)
        if (volby_.Hlaseni)
            volby_.Hlaseni(z);
    // Blanks and case are ignored in the comparison: "dle ZeVLU" becomes "DLEZEVLU" and leaves the
    // date of the LHC as it is. Any other text that is not empty replaces it before the walk reads
    // the attributes.
    const QString datum = PsatBezMezer(volby_.KU_DATUM).toUpper();
    if (!volby_.KU_DATUM.isEmpty() && datum != QLatin1String("DLEZEVLU"))
        lhc.SetPropertyAsString(QStringLiteral("KU_DATUM"), volby_.KU_DATUM);
    // -1 means "before the first object", because DalsiZeSeznamu advances the index before it
    // reads.
    for (TKurzor& k : kurzory_)
        k.Index = -1;
    prvniOddeleniNevzato_ = true;
    // The root has no object, so it is written without attributes even if the template lists some.
    ZapisElement(nullptr, QStringLiteral("DATAISLH"));
    // Failures are collected during the walk and reach the error file after it. The returned
    // number counts these failed objects; lines about missing properties are written to the same
    // file but not counted in it.
    for (const QString& chyba : chyby_)
        ZapisChybu(chyba);
    xml_->Dokonci();
    if (chybovy_)
        chybovy_->Dokonci();
    return int(chyby_.size());
}

void TExportLHC_XML::ZapisHlavicku()
{
    forest::TLHC& lhc = *celek_.LHC();
    // XML allows nothing before its declaration and wants the DOCTYPE ahead of the root element,
    // so these three lines keep their order and precede ZapisElement.
    xml_->ZapisRadek(DeklaraceXml());
    xml_->ZapisRadek(InstrukceIslh(volby_.TypPlava, lhc.GetPropertyAsString(QStringLiteral("LHO")) == QLatin1String("A")));
    xml_->ZapisRadek(DoctypeXml(lhc.GetPropertyAsInteger(QStringLiteral("LHC_KOD_XML"))));
}

void TExportLHC_XML::ZapisElement(TElement* objekt, const QString& jmeno)
{
    if (volby_.PredPrvkem)
        volby_.PredPrvkem(jmeno, objekt);
    // The geometry of a map object was written when it was asked for: its
    // last tag is closed here, and the element's closing tag follows.
    if (jmeno == QLatin1String("BOD_OBRAZ") || jmeno == QLatin1String("TXT_OBRAZ") || jmeno == QLatin1String("LIN_OBRAZ")) {
        // ZapisGeometrii left the line without its final ">": after the slash of the point, or
        // after the closing L of a line. The ">" completes that tag.
        xml_->ZapisRadek(QStringLiteral(">"));
        xml_->ZapisRadek(Odsazeni() + QStringLiteral("</") + jmeno + QLatin1Char('>'));
        return;
    }
    // Here the unfinished tag is the closing tag of PLO_OBRAZ itself, so nothing but its ">" is
    // due.
    if (jmeno == QLatin1String("PLO_OBRAZ")) {
        xml_->ZapisRadek(QStringLiteral(">"));
        return;
    }
    // Returning before otevrene_ grows keeps the stack balanced; an object of a KLO layer that is
    // no polyline leaves no element behind.
    if (jmeno == QLatin1String("KLO") && objekt && !objekt->Is<framework::TPolyLineElement>())
        return;
    // ChybiVlastnost names this element in the error file, so it is set before the attributes are
    // evaluated. The children overwrite it, but by then the attributes of this element are done.
    aktualniElement_ = jmeno;
    dtd_.NajdiElement(jmeno);
    // Both lists are copied, because writing the children calls NajdiElement again, which changes
    // the current element and may move the stored lists.
    const QStringList atributy = dtd_.Atributy();
    const QStringList potomci = dtd_.Potomci();
    if (jmeno == QLatin1String("MZD") && objekt && atributy.size() > 1)
        Prubeh(QStringLiteral("MZD pro") + HodnotaAtributu(atributy[1], *objekt));
    // The start tag is put together in full before it is written. If an attribute throws, neither
    // half a tag nor an entry in otevrene_ remains.
    QString zacatek = Odsazeni() + QLatin1Char('<') + jmeno;
    // MP takes no attributes and its start tag is closed at once. Its entry is still pushed as
    // open, so UzavriElement has to know MP by name.
    if (jmeno == QLatin1String("MP"))
        zacatek += QLatin1Char('>');
    if (objekt)
        for (const QString& atribut : atributy)
            zacatek += QLatin1Char(' ') + HodnotaAtributu(atribut, *objekt);
    // Written without a line end, as it is not yet known how the tag will close: the first child
    // adds ">", and with no child UzavriElement can add "/>".
    xml_->Zapis(zacatek);
    otevrene_.push_back({jmeno, true});
    ZapisPotomky(potomci);
    // Read back from the stack after the children, since the first child written clears
    // ZacatekOtevren there.
    const TOtevreny prvek = otevrene_.back();
    otevrene_.pop_back();
    UzavriElement(prvek);
}

void TExportLHC_XML::ZapisPotomky(const QStringList& potomci)
{
    // The child is not on the stack yet, so back() is its parent. The start tag of the parent is
    // closed by the first child that really exists, which lets an element without any end in "/>".
    const auto zapisObjekt = [this](TElement* objekt, const QString& potomek) {
        if (otevrene_.back().ZacatekOtevren) {
            xml_->ZapisRadek(QStringLiteral(">"));
            otevrene_.back().ZacatekOtevren = false;
        }
        ZapisElement(objekt, potomek);
    };
    for (QString potomek : potomci) {
        const bool opakovany = potomek.endsWith(QLatin1Char('*')) || potomek.endsWith(QLatin1Char('+'));
        if (opakovany)
            potomek.chop(1);
        // Raised before the objects are asked for, because ZapisGeometrii, ZapisPolygony and
        // ZapisZnackuZLinie already write at the child's depth while DalsiObjekt runs.
        ++hloubka_;
        if (!opakovany || JednouNaRodice(potomek)) {
            // There is no catch on this branch: a failure here passes to the nearest repeated
            // element above, which is then the object given up, or out of Export if there is none.
            if (TElement* objekt = DalsiObjekt(potomek))
                zapisObjekt(objekt, potomek);
        } else {
            // DalsiObjekt runs outside the try, so a failure while fetching the next object is not
            // counted against this element but passes upwards. The cursor advances with each
            // request, and that is what ends the loop.
            while (TElement* objekt = DalsiObjekt(potomek)) {
                const size_t otevreno = otevrene_.size();
                const int hloubka = hloubka_;
                try {
                    zapisObjekt(objekt, potomek);
                } catch (const std::exception& e) {
                    // Every element opened for the failed object is closed,
                    // the failure counted and logged; the walk goes on.
                    UzavriOtevreneNad(otevreno);
                    // The exception skipped the decrements of the nested calls and
                    // UzavriOtevreneNad set its own depths, so the depth is restored after the
                    // closing, not before.
                    hloubka_ = hloubka;
                    chyby_ << QStringLiteral("chyba v aAktObject.name=") + objekt->Name() + QStringLiteral(" aElem=") +
                                  potomek + QStringLiteral(": ") + QString::fromStdString(e.what());
                }
            }
            // Expanding waits until the last ODD has been walked, because DalsiOddeleni gathers
            // the MZD data section by section into the same container. The flag is set before the
            // attempt, so a failed expansion is reported but not tried again.
            if (potomek == QLatin1String("ODD") && volby_.RozvinoutMZD && !mzdRozvinuto_) {
                mzdRozvinuto_ = true;
                try {
                    if (forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(celek_.LHC()))
                        forest::RozvinMZDHospSoub(*kontejner, [this](const QString& h) {
                            if (volby_.Hlaseni)
                                volby_.Hlaseni(h);
                        });
                } catch (const std::exception&) {
                    if (volby_.Hlaseni)
                        volby_.Hlaseni(QStringLiteral("chyba v RozvinMZDHospSoub"));
                }
            }
        }
        --hloubka_;
    }
}

// The closing form depends on what was written. With children, the closing tag gets its own line;
// MP does too, its start tag being complete already; DRV gets a separate closing tag even without
// children; the rest end in "/>".
void TExportLHC_XML::UzavriElement(const TOtevreny& prvek)
{
    if (!prvek.ZacatekOtevren) {
        // A line still unfinished is ended first, so that the closing tag starts on a new one.
        if (xml_->RozepsanyRadek())
            xml_->ZapisRadek({});
        xml_->ZapisRadek(Odsazeni() + QStringLiteral("</") + prvek.Jmeno + QLatin1Char('>'));
    } else if (prvek.Jmeno == QLatin1String("MP")) {
        if (xml_->RozepsanyRadek())
            xml_->ZapisRadek({});
        xml_->ZapisRadek(Odsazeni() + QStringLiteral("</MP>"));
    } else if (prvek.Jmeno == QLatin1String("DRV")) {
        xml_->ZapisRadek(QStringLiteral(">"));
        xml_->ZapisRadek(Odsazeni() + QStringLiteral("</DRV>"));
    } else {
        xml_->ZapisRadek(QStringLiteral("/>"));
    }
}

void TExportLHC_XML::UzavriOtevreneNad(size_t pocet)
{
    while (otevrene_.size() > pocet) {
        // The root is written at depth 0 with one entry on the stack, so the top entry has depth
        // size minus 1: with three elements open, the innermost closes at depth 2.
        hloubka_ = int(otevrene_.size()) - 1;
        const TOtevreny prvek = otevrene_.back();
        otevrene_.pop_back();
        UzavriElement(prvek);
    }
}

// ---- data objects ------------------------------------------------------------

TElement* TExportLHC_XML::Aktualni(TUroven uroven, TEntity* seznam) const
{
    // Null before the first object (-1) and past the end (index equal to the count), so a level
    // that is not positioned reads as having no current object.
    const int i = kurzory_[uroven].Index;
    return seznam && i >= 0 && i < seznam->GetCount() ? seznam->GetElement(i) : nullptr;
}

TElement* TExportLHC_XML::AktualniDilec() const { return oddeleni_ ? Aktualni(kDIL, oddeleni_->DilecMN()) : nullptr; }

// The chain starts at oddeleni_ and goes one level down per method. If any level above has no
// current object, the levels below it give null too, and their lists are then treated as empty.
TElement* TExportLHC_XML::AktualniPorost() const
{
    auto* dilec = Jako<forest::TDilec>(AktualniDilec());
    return dilec ? Aktualni(kPOR, dilec->GetPorostMN()) : nullptr;
}

TElement* TExportLHC_XML::AktualniSkupina() const
{
    auto* porost = Jako<forest::TPorost>(AktualniPorost());
    return porost ? Aktualni(kPSK, porost->GetPorostniSkupinaMN()) : nullptr;
}

TElement* TExportLHC_XML::AktualniEtaz() const
{
    auto* skupina = Jako<forest::TPorostniSkupina>(AktualniSkupina());
    return skupina ? Aktualni(kETZ, skupina->GetEtazMN()) : nullptr;
}

TElement* TExportLHC_XML::AktualniDrevina() const
{
    auto* etaz = Jako<forest::TEtaz>(AktualniEtaz());
    return etaz ? Aktualni(kDRV, etaz->GetDrevinaMN()) : nullptr;
}

// Found through the POR, not through the group: BZL, JP and OP lie beside PSK under the same
// parent and have cursors of their own.
TElement* TExportLHC_XML::AktualniBezlesi() const
{
    auto* porost = Jako<forest::TPorost>(AktualniPorost());
    return porost ? Aktualni(kBZL, porost->GetBezlesiMN()) : nullptr;
}

TElement* TExportLHC_XML::AktualniJinyPozemek() const
{
    auto* porost = Jako<forest::TPorost>(AktualniPorost());
    return porost ? Aktualni(kJP, porost->GetJinyPozemekMN()) : nullptr;
}

// Moves one level on and returns its object, or null at the end. The levels in nuluje start afresh
// for the new object: after a step to the next POR, kPSK is -1 and its first group is again index
// 0. They are reset on success only.
TElement* TExportLHC_XML::DalsiZeSeznamu(TUroven uroven, TEntity* seznam, std::initializer_list<TUroven> nuluje)
{
    // These levels go back to -1 by themselves at the end of their list, so the next request
    // starts over. The others stay past the end until a parent resets them: with two HS rows the
    // requests give 0, 1, then null from then on.
    static constexpr TUroven kSamaSeNuluje[] = {kJP, kOP, kETZ, kCPP, kCPB, kCPJ, kDRV, kZAL, kPOS};
    TKurzor& kurzor = kurzory_[uroven];
    ++kurzor.Index;
    if (!seznam || kurzor.Index >= seznam->GetCount()) {
        if (std::find(std::begin(kSamaSeNuluje), std::end(kSamaSeNuluje), uroven) != std::end(kSamaSeNuluje))
            kurzor.Index = -1;
        return nullptr;
    }
    for (TUroven u : nuluje)
        kurzory_[u].Index = -1;
    return seznam->GetElement(kurzor.Index);
}

TElement* TExportLHC_XML::DalsiOddeleni()
{
    if (!prvniOddeleniNevzato_ && celek_.JeKonecOddeleni())
        return nullptr;
    forest::TLHC& lhc = *celek_.LHC();
    forest::TOddeleni* oddeleni = nullptr;
    do {
        // The first section is taken from the LHC as it stands; the later ones are loaded by
        // NactiDalsiOddeleni. Going through the loading call at once would pass over the first.
        if (prvniOddeleniNevzato_) {
            oddeleni = lhc.GetOddeleni();
        } else {
            if (oddeleni_)
                Prubeh(QStringLiteral("exportuji oddělění ") + QString::number(oddeleni_->ODD));
            QStringList zpravy;
            oddeleni = celek_.NactiDalsiOddeleni(zpravy);
            for (const QString& z : zpravy)
                if (volby_.Hlaseni)
                    volby_.Hlaseni(z);
        }
        prvniOddeleniNevzato_ = false;
        // Set even when null, so that after the last section the Aktualni methods do not go on
        // from the previous one.
        oddeleni_ = oddeleni;
        if (!oddeleni)
            return nullptr;
        // Preparation comes before the DIL list is tested, for the skipped sections too. Sections
        // without any DIL are passed over, except the last one, which is returned even when empty.
        forest::PripravOddeleniProXML(*oddeleni, volby_.SmazZruseneZvlSt, lhc.ExportProGMB);
    } while ((!oddeleni->DilecMN() || oddeleni->DilecMN()->GetCount() == 0) && !celek_.JeKonecOddeleni());
    if (volby_.RozvinoutMZD)
        if (forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(&lhc))
            forest::SesbirejMZD(*oddeleni, *kontejner);
    // The cursors still belong to the previous section. Without the reset the first DIL of this
    // one would be missed.
    for (TUroven u : {kDIL, kPOR, kPSK, kKAT, kETZ})
        kurzory_[u].Index = -1;
    return oddeleni;
}

// Finds the map area of the current group, BZL, JP or OP. The result is not null: without a map or
// a matching area a named substitute stands in, so the element appears in the output all the same.
TElement* TExportLHC_XML::DalsiPlochaMapy(const QString& jmeno)
{
    forest::TLHC& lhc = *celek_.LHC();
    TMapaExportu* mapa = volby_.Mapa;
    QString skupina;
    QString druh;
    if (jmeno == QLatin1String("PSK_OBRAZ")) {
        auto* s = Jako<forest::TPorostniSkupina>(AktualniSkupina());
        skupina = s ? PsatBezMezer(s->PSK) : QString();
        druh = QStringLiteral("PSK");
    } else if (jmeno == QLatin1String("BZL_OBRAZ")) {
        auto* b = Jako<forest::TBezlesi>(AktualniBezlesi());
        skupina = b ? QString::number(b->BZL) : QString();
        druh = QStringLiteral("BZL");
    } else if (jmeno == QLatin1String("JP_OBRAZ")) {
        auto* j = Jako<forest::TJinyPozemek>(AktualniJinyPozemek());
        skupina = j ? QString::number(j->JP) : QString();
        druh = QStringLiteral("JP");
    } else {
        auto* porost = Jako<forest::TPorost>(AktualniPorost());
        auto* o = porost ? Jako<forest::TOstatni>(Aktualni(kOP, porost->GetOstatniMN())) : nullptr;
        skupina = o ? QString::number(o->OST) : QString();
        druh = QStringLiteral("OST");
    }
    TEntity* uzel = nullptr;
    if (mapa) {
        auto* dilec = Jako<forest::TDilec>(AktualniDilec());
        auto* porost = Jako<forest::TPorost>(AktualniPorost());
        // All five parts of the key are set before each search, with 0 or an empty text for a
        // missing level, so nothing remains from the previous selection.
        mapa->SetLHC(lhc.LHC_KOD);
        mapa->SetODDELENI(oddeleni_ ? oddeleni_->ODD : 0);
        mapa->SetDILEC(dilec ? dilec->DIL : QString());
        mapa->SetPOROST(porost ? porost->POR : QString());
        mapa->SetSKUPINA(skupina);
        uzel = mapa->FindSelected();
    }
    // Stored as null too when nothing was found: PlochyUzlu then finds no areas, and the
    // substitute element gets no MP.
    uzelPlochy_ = uzel;
    if (uzel)
        return uzel;
    // The member owns the substitute; the returned pointer holds until the next substitute
    // replaces it. For a group its name is "plocha_neexistuje_PSK".
    nahradniPlocha_ = std::make_unique<TNahradniPlocha>();
    nahradniPlocha_->SetName(QStringLiteral("plocha_neexistuje_") + druh);
    return nahradniPlocha_.get();
}

// Maps an element name of the template to its next object. A request is not neutral: it advances a
// cursor, may load a section and, for P and the geometry names, writes output.
TElement* TExportLHC_XML::DalsiObjekt(const QString& jmeno)
{
    forest::TLHC& lhc = *celek_.LHC();
    forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(&lhc);
    // The code lists hang on the container, not on the walk, so they need no current parent and
    // reset no other level. Without a container the list is null and the element is left out.
    const auto ciselnik = [&](TUroven u, auto seznam) -> TElement* {
        return DalsiZeSeznamu(u, kontejner ? (kontejner->*seznam)() : nullptr);
    };
    auto* porost = Jako<forest::TPorost>(AktualniPorost());
    if (jmeno == QLatin1String("LHC"))
        return &lhc;
    if (jmeno == QLatin1String("HS"))
        return ciselnik(kHS, &forest::TCiselVardo::CisHs);
    if (jmeno == QLatin1String("SCHU"))
        return ciselnik(kSCHU, &forest::TCiselVardo::CisSCHUMN);
    if (jmeno == QLatin1String("OU1"))
        return ciselnik(kOU1, &forest::TCiselVardo::OrgUr1MN);
    if (jmeno == QLatin1String("OU2"))
        return ciselnik(kOU2, &forest::TCiselVardo::OrgUr2MN);
    if (jmeno == QLatin1String("OLH"))
        return ciselnik(kOLH, &forest::TCiselVardo::GetOLHMN);
    if (jmeno == QLatin1String("MZD"))
        return ciselnik(kMZD, &forest::TCiselVardo::MZDHospSoub);
    if (jmeno == QLatin1String("ODD"))
        return DalsiOddeleni();
    if (jmeno == QLatin1String("DIL"))
        return DalsiZeSeznamu(kDIL, oddeleni_ ? oddeleni_->DilecMN() : nullptr, {kPOR, kPSK, kKAT, kETZ});
    if (jmeno == QLatin1String("POR")) {
        auto* dilec = Jako<forest::TDilec>(AktualniDilec());
        return DalsiZeSeznamu(kPOR, dilec ? dilec->GetPorostMN() : nullptr, {kPSK, kKAT, kBZL, kJP, kETZ, kOP});
    }
    if (jmeno == QLatin1String("KAT"))
        return DalsiZeSeznamu(kKAT, porost ? porost->GetKategorie1MN() : nullptr);
    if (jmeno == QLatin1String("PSK"))
        return DalsiZeSeznamu(kPSK, porost ? porost->GetPorostniSkupinaMN() : nullptr, {kETZ, kCPP});
    if (jmeno == QLatin1String("BZL"))
        return DalsiZeSeznamu(kBZL, porost ? porost->GetBezlesiMN() : nullptr, {kETZ, kCPB});
    if (jmeno == QLatin1String("JP"))
        return DalsiZeSeznamu(kJP, porost ? porost->GetJinyPozemekMN() : nullptr, {kETZ, kCPJ});
    if (jmeno == QLatin1String("OP"))
        return DalsiZeSeznamu(kOP, porost ? porost->GetOstatniMN() : nullptr, {kETZ, kCPJ});
    if (jmeno == QLatin1String("ETZ")) {
        auto* skupina = Jako<forest::TPorostniSkupina>(AktualniSkupina());
        return DalsiZeSeznamu(kETZ, skupina ? skupina->GetEtazMN() : nullptr, {kDRV, kZAL});
    }
    if (jmeno == QLatin1String("CPP")) {
        auto* skupina = Jako<forest::TPorostniSkupina>(AktualniSkupina());
        return DalsiZeSeznamu(kCPP, skupina ? skupina->GetCastParcelyMN() : nullptr);
    }
    if (jmeno == QLatin1String("CPB")) {
        auto* b = Jako<forest::TBezlesi>(AktualniBezlesi());
        return DalsiZeSeznamu(kCPB, b ? b->GetCastParcelyMN() : nullptr);
    }
    if (jmeno == QLatin1String("CPJ")) {
        auto* j = Jako<forest::TJinyPozemek>(AktualniJinyPozemek());
        return DalsiZeSeznamu(kCPJ, j ? j->GetCastParcelyMN() : nullptr);
    }
    if (jmeno == QLatin1String("DRV")) {
        auto* etaz = Jako<forest::TEtaz>(AktualniEtaz());
        return DalsiZeSeznamu(kDRV, etaz ? etaz->GetDrevinaMN() : nullptr, {kPOS});
    }
    if (jmeno == QLatin1String("ZAL")) {
        auto* etaz = Jako<forest::TEtaz>(AktualniEtaz());
        return DalsiZeSeznamu(kZAL, etaz ? etaz->GetZalesneniMN() : nullptr);
    }
    if (jmeno == QLatin1String("POS")) {
        auto* drevina = Jako<forest::TDrevina>(AktualniDrevina());
        return DalsiZeSeznamu(kPOS, drevina ? drevina->PoskozeniMN() : nullptr);
    }
    if (jmeno == QLatin1String("PSK_OBRAZ") || jmeno == QLatin1String("BZL_OBRAZ") ||
        jmeno == QLatin1String("JP_OBRAZ") || jmeno == QLatin1String("OP_OBRAZ"))
        return DalsiPlochaMapy(jmeno);
    if (jmeno == QLatin1String("MP"))
        return DalsiPolygonyPlochy();
    // The polygons are written in full by this request, and the null keeps ZapisPotomky from
    // opening a P element of its own.
    if (jmeno == QLatin1String("P")) {
        ZapisPolygony();
        return nullptr;
    }
    if (jmeno == QLatin1String("KBO") || jmeno == QLatin1String("KLO") || jmeno == QLatin1String("KPO") ||
        jmeno == QLatin1String("KTO"))
        return DalsiObjektMapy(jmeno);
    if (jmeno == QLatin1String("BOD_OBRAZ") || jmeno == QLatin1String("TXT_OBRAZ") ||
        jmeno == QLatin1String("LIN_OBRAZ") || jmeno == QLatin1String("PLO_OBRAZ"))
        return ZapisGeometrii(jmeno);
    // A name from the template that is not known here has no objects and is silently left out of
    // the output.
    return nullptr;
}

// Returns one object per call and goes on from vrstva_ and objektVrstvy_ at the next. vrstvy_
// doubles as the "walk in progress" mark: it is cleared after the last layer, so the next element
// name starts again at layer 0.
TElement* TExportLHC_XML::DalsiObjektMapy(const QString& jmeno)
{
    if (!vrstvy_) {
        if (!volby_.Mapa)
            return nullptr;
        volby_.Mapa->SetLHC(celek_.LHC()->LHC_KOD);
        vrstvy_ = volby_.Mapa->LayersRoot();
        vrstva_ = 0;
        objektVrstvy_ = 0;
    }
    for (;;) {
        if (!vrstvy_ || vrstva_ >= vrstvy_->GetCount()) {
            vrstvy_ = nullptr;
            objektVrstvy_ = 0;
            return nullptr;
        }
        auto* vrstva = Jako<TEntity>(vrstvy_->GetElement(vrstva_));
        // Kept for the attribute "L_", which writes the name of the layer the object came from.
        aktualniVrstva_ = vrstva ? vrstva->Name() : QString();
        Prubeh(jmeno + QLatin1Char(' ') + aktualniVrstva_ + QLatin1Char(' ') + QString::number(objektVrstvy_));
        TElement* objekt = vrstva ? DalsiObjektVrstvy(*vrstva, jmeno) : nullptr;
        if (!objekt) {
            ++vrstva_;
            continue;
        }
        // A point symbol laid on a line is written here as a point object.
        if (jmeno == QLatin1String("KBO"))
            if (auto* linie = Jako<framework::TPolyLineElement>(objekt)) {
                // The symbol is written out whole here, so the line itself is not returned and the
                // search goes on with the next object.
                ZapisZnackuZLinie(*linie);
                continue;
            }
        // ZapisGeometrii has no other link to the object whose child it writes, so this must be
        // set before the object is returned.
        mapovyObjekt_ = objekt;
        return objekt;
    }
}

void TExportLHC_XML::ZapisZnackuZLinie(framework::TPolyLineElement& linie)
{
    auto* vlastnosti = Jako<script::gis::TBrenkLineProps>(linie.GetProperties());
    if (!vlastnosti || vlastnosti->Symbol <= 999)
        return;
    // This output does not pass through ZapisPotomky, which would otherwise close the start tag of
    // the parent.
    UzavriZacatekRodice();
    const double x = platform::ParseNumber(linie.GetPropertyAsString(QStringLiteral("X")));
    const double y = platform::ParseNumber(linie.GetPropertyAsString(QStringLiteral("Y")));
    const QString odsazeni = Odsazeni();
    xml_->ZapisRadek(odsazeni + QStringLiteral(" <KBO BOD_DRUH=\"530\" BOD_ZNACKA=\"1001\" BOD_UHELZN=\"") +
                     UhelZnackyZLinie(linie.Angle) + QStringLiteral("\"  BOD_BARVA=\"13\">"));
    xml_->ZapisRadek(odsazeni + QStringLiteral("   <BOD_OBRAZ> <B S=\"") + BodXml(x, y) + QStringLiteral("\"/> "));
    xml_->ZapisRadek(odsazeni + QStringLiteral("   </BOD_OBRAZ>"));
    xml_->ZapisRadek(odsazeni + QStringLiteral(" </KBO>"));
}

TElement* TExportLHC_XML::DalsiObjektVrstvy(TEntity& vrstva, const QString& jmeno)
{
    // The second letter of the element name selects the layers: KBO gives PNT, KLO gives LIN, KPO
    // gives ARE and KTO gives TXT.
    const QChar druh = jmeno.at(1);
    const QString predpona = druh == QLatin1Char('B')   ? QStringLiteral("PNT")
                             : druh == QLatin1Char('L') ? QStringLiteral("LIN")
                             : druh == QLatin1Char('P') ? QStringLiteral("ARE")
                                                        : QStringLiteral("TXT");
    // Point objects also come from the symbols laid on the service lines.
    if (!vrstva.Name().startsWith(predpona) && !(druh == QLatin1Char('B') && vrstva.Name() == QLatin1String("LIN_SLU")))
        return nullptr;
    // The objects are numbered across the layer's blocks in block order.
    int cislo = objektVrstvy_;
    // With blocks of 3 and 5 objects, number 4 is beyond the first block; 4 - 3 = 1 gives the
    // second object of the second block. An entry that is no block counts as having 0 objects.
    for (int b = 0; b < vrstva.GetCount(); ++b) {
        auto* blok = Jako<TEntity>(vrstva.GetElement(b));
        const int pocet = blok ? blok->GetCount() : 0;
        if (cislo < pocet) {
            ++objektVrstvy_;
            return blok->GetElement(cislo);
        }
        cislo -= pocet;
    }
    objektVrstvy_ = 0;
    return nullptr;
}

// For output written while DalsiObjekt is still running: the parent's start tag must be ended
// before it. Clearing the flag keeps ZapisPotomky from adding a second ">".
void TExportLHC_XML::UzavriZacatekRodice()
{
    if (!otevrene_.empty() && otevrene_.back().ZacatekOtevren) {
        xml_->ZapisRadek(QStringLiteral(">"));
        otevrene_.back().ZacatekOtevren = false;
    }
}

// The point tag is returned unfinished; ZapisGeometrii adds the slash and ZapisElement the final
// ">".
QString TExportLHC_XML::BodObjektu(TElement& objekt)
{
    const double x = platform::ParseNumber(objekt.GetPropertyAsString(QStringLiteral("X")));
    const double y = platform::ParseNumber(objekt.GetPropertyAsString(QStringLiteral("Y")));
    return QStringLiteral("<B S=\"") + BodXml(x, y) + QLatin1Char('"');
}

// Writes the geometry of mapovyObjekt_ and returns that object, or null with nothing written when
// its class does not fit the name. Each branch leaves its last tag without the ">", which
// ZapisElement adds, so the two methods must be changed together.
TElement* TExportLHC_XML::ZapisGeometrii(const QString& jmeno)
{
    TElement* objekt = mapovyObjekt_;
    if (!objekt)
        return nullptr;
    if (jmeno == QLatin1String("BOD_OBRAZ") || jmeno == QLatin1String("TXT_OBRAZ")) {
        const bool text = objekt->Is<framework::TTextElement>();
        // Text is excluded from the points explicitly, so a text object does not also get a
        // BOD_OBRAZ if its class counts as a point.
        if (!(jmeno == QLatin1String("TXT_OBRAZ") ? text : objekt->Is<framework::TPointElement>() && !text))
            return nullptr;
        UzavriZacatekRodice();
        xml_->Zapis(Odsazeni() + QLatin1Char('<') + jmeno + QStringLiteral("> ") + BodObjektu(*objekt) +
                    QLatin1Char('/'));
        return objekt;
    }
    if (jmeno == QLatin1String("LIN_OBRAZ")) {
        auto* linie = Jako<framework::TPolyLineElement>(objekt);
        if (!linie)
            return nullptr;
        UzavriZacatekRodice();
        xml_->ZapisRadek(Odsazeni() + QStringLiteral("<LIN_OBRAZ> <L>"));
        ++hloubka_;
        for (int i = 0; i < linie->GetCoordsCount(); ++i)
            xml_->ZapisRadek(Odsazeni() + QStringLiteral("<B S=\"") + BodXml(linie->GetCoordX(i), linie->GetCoordY(i)) +
                             QStringLiteral("\"/>"));
        --hloubka_;
        xml_->Zapis(Odsazeni() + QStringLiteral("</L "));
        return objekt;
    }
    auto* plocha = Jako<framework::TAreaElement>(objekt);
    if (!plocha)
        return nullptr;
    UzavriZacatekRodice();
    xml_->ZapisRadek(Odsazeni() + QStringLiteral("<PLO_OBRAZ >"));
    ZapisPlochu(*plocha);
    xml_->Zapis(Odsazeni() + QStringLiteral("</PLO_OBRAZ"));
    return objekt;
}

framework::TEntity* TExportLHC_XML::PlochyUzlu() const
{
    if (!uzelPlochy_)
        return nullptr;
    for (int i = 0; i < uzelPlochy_->GetCount(); ++i)
        if (auto* plochy = Jako<framework::TAreaString>(uzelPlochy_->GetElement(i)))
            return plochy;
    return nullptr;
}

TElement* TExportLHC_XML::DalsiPolygonyPlochy()
{
    // Marks the polygons of the newly selected area as not yet written; ZapisPolygony moves the
    // mark on.
    castPlochy_ = -1;
    return PlochyUzlu() ? uzelPlochy_ : nullptr;
}

void TExportLHC_XML::ZapisPolygony()
{
    TEntity* plochy = PlochyUzlu();
    // Covers the empty list as well: castPlochy_ starts at -1, which already equals 0 - 1, so no
    // line is ended and nothing is written.
    if (!plochy || castPlochy_ >= plochy->GetCount() - 1)
        return;
    // Ends the line of the MP start tag; every part, up to one that is no area.
    xml_->ZapisRadek({});
    for (int i = 0; i < plochy->GetCount(); ++i) {
        auto* plocha = Jako<framework::TAreaElement>(plochy->GetElement(i));
        if (!plocha)
            break;
        ZapisPlochu(*plocha);
    }
    ++castPlochy_;
}

// One P holds the outer ring first and then one L for each hole; entries among the holes that are
// no areas are passed over.
void TExportLHC_XML::ZapisPlochu(framework::TAreaElement& plocha)
{
    xml_->ZapisRadek(Odsazeni() + QStringLiteral("<P>"));
    ZapisObvod(plocha);
    if (framework::THolesEntity* diry = plocha.GetHoles())
        for (int i = 0; i < diry->GetCount(); ++i)
            if (auto* dira = Jako<framework::TAreaElement>(diry->GetElement(i)))
                ZapisObvod(*dira);
    xml_->ZapisRadek(Odsazeni() + QStringLiteral("</P>"));
}

void TExportLHC_XML::ZapisObvod(framework::TPolyElement& obvod)
{
    ++hloubka_;
    xml_->ZapisRadek(Odsazeni() + QStringLiteral("<L>"));
    ++hloubka_;
    const int pocet = obvod.GetCoordsCount();
    // The first vertex again closes the ring.
    for (int i = 0; i <= pocet && pocet > 0; ++i) {
        const int j = i % pocet;
        xml_->ZapisRadek(Odsazeni() + QStringLiteral("<B S=\"") + BodXml(obvod.GetCoordX(j), obvod.GetCoordY(j)) +
                         QStringLiteral("\"/>"));
    }
    --hloubka_;
    xml_->ZapisRadek(Odsazeni() + QStringLiteral("</L>"));
    --hloubka_;
}

// ---- values ------------------------------------------------------------------

const TExportLHC_XML::TPouzitaVlastnost& TExportLHC_XML::Vlastnost(TElement& objekt, const QString& jmeno, bool mapovy)
{
    // The published properties of a class are fixed: each class and name is
    // looked up once. A map object answers names of its GIS record too.
    const auto klic = std::make_pair(static_cast<const void*>(&objekt.ClassInfo()), jmeno);
    // Map objects bypass the cache, since two objects of one class may answer different names.
    if (!mapovy)
        if (const auto nalezena = vlastnosti_.constFind(klic); nalezena != vlastnosti_.constEnd())
            return *nalezena;
    TPouzitaVlastnost vlastnost;
    // A property with the suffix "_xml" wins over the plain name, so a class can publish a
    // separate form of a value for the export. If neither exists, the name stays empty, and for
    // other than map objects that result is cached too.
    for (const QString& kandidat : {jmeno + QStringLiteral("_xml"), jmeno})
        if (objekt.HasProperty(kandidat)) {
            vlastnost.Jmeno = kandidat;
            vlastnost.Info = objekt.ClassInfo().FindPropInfo(kandidat);
            break;
        }
    // The result is returned by reference from a single member here, so it holds only until the
    // next map lookup.
    if (mapovy) {
        mapovaVlastnost_ = vlastnost;
        return mapovaVlastnost_;
    }
    return *vlastnosti_.insert(klic, vlastnost);
}

void TExportLHC_XML::ChybiVlastnost(const QString& atribut)
{
    ZapisChybu(aktualniElement_ + QStringLiteral("->") + atribut + QStringLiteral(" ... chybí vlastnost"));
}

void TExportLHC_XML::ZapisChybu(const QString& radek)
{
    // Without an error file the line is dropped and radkuChyb_ does not count it.
    if (!chybovy_)
        return;
    chybovy_->ZapisRadek(radek);
    ++radkuChyb_;
}

QString TExportLHC_XML::HodnotaAtributu(const QString& atribut, TElement& objekt)
{
    // The output carries the name from the template, even where the value is read below from a
    // property of another name.
    const auto zapsany = [&](const QString& hodnota) { return atribut + QStringLiteral("=\"") + hodnota + QLatin1Char('"'); };
    if (atribut == QLatin1String("S"))
        return zapsany(BodObjektuXml(platform::ParseNumber(objekt.GetPropertyAsString(QStringLiteral("X"))),
                                     platform::ParseNumber(objekt.GetPropertyAsString(QStringLiteral("Y")))));
    if (atribut == QLatin1String("L_"))
        return zapsany(EscapeXml(aktualniVrstva_));
    QString jmeno = atribut;
    const bool mapovy = objekt.Is<framework::TSpaceEntity>();
    if (mapovy) {
        const QString upper = atribut.toUpper();
        if (upper == QLatin1String("BOD_UHELZN") || upper == QLatin1String("TXT_UHEL")) {
            const QString uhel = upper == QLatin1String("BOD_UHELZN") ? QStringLiteral("ANGLE") : QStringLiteral("Direction");
            // The extra blank after an angle is part of the result, so two blanks precede the next
            // attribute.
            return zapsany(UhelXml(platform::ParseNumber(objekt.GetPropertyAsString(uhel)))) + QLatin1Char(' ');
        }
        // The prefix of the element kind is dropped: BOD_DRUH and LIN_DRUH both read DRUH, and
        // LIN_BARVA reads BARVA. PSK_ZNACKA is exempt because its value is worked out further
        // down.
        if (upper.endsWith(QLatin1String("_DRUH")) || upper == QLatin1String("TXT_STYL"))
            jmeno = QStringLiteral("DRUH");
        else if (upper.endsWith(QLatin1String("_ZNACKA")) && upper != QLatin1String("PSK_ZNACKA"))
            jmeno = QStringLiteral("ZNACKA");
        else if (upper.endsWith(QLatin1String("_BARVA")))
            jmeno = QStringLiteral("BARVA");
    }
    const TPouzitaVlastnost& vlastnost = Vlastnost(objekt, jmeno, mapovy);
    const QString& pouzita = vlastnost.Jmeno;
    // PSK_ZNACKA needs no published property and is not reported. For other names a missing
    // property is logged at each use, and the attribute still appears with an empty value.
    if (pouzita.isEmpty() && jmeno.compare(QLatin1String("PSK_ZNACKA"), Qt::CaseInsensitive) != 0)
        ChybiVlastnost(jmeno);
    // The forest elements read their published properties as the framework
    // does by name; the property found once is read directly.
    QString hodnota;
    if (vlastnost.Info && objekt.Is<forest::TObecnyLesniPrvek>())
        hodnota = framework::GetPropInfoText(&objekt, *vlastnost.Info);
    else if (!pouzita.isEmpty())
        hodnota = objekt.GetPropertyAsString(pouzita);
    if (pouzita == QLatin1String("Text") && objekt.Is<framework::TTextElement>())
        hodnota = TextVeWindows(static_cast<framework::TTextElement&>(objekt), hodnota);
    if (mapovy && jmeno == QLatin1String("DRUH")) {
        // The numbers are the section indexes from the constructor; 3, the TXT list, serves
        // objects that are neither line, area nor point.
        int seznam = 3;
        if (objekt.Is<framework::TPolyLineElement>())
            seznam = 0;
        else if (objekt.Is<framework::TAreaElement>())
            seznam = 1;
        else if (objekt.Is<framework::TPointElement>())
            seznam = 2;
        // A kind without a substitution, or with an empty one, keeps its own value.
        if (const QString nahrada = substituce_[seznam].value(hodnota); !nahrada.isEmpty())
            hodnota = nahrada;
    }
    if (jmeno.compare(QLatin1String("PSK"), Qt::CaseInsensitive) == 0)
        hodnota = PsatBezMezer(hodnota);
    if (jmeno.compare(QLatin1String("PSK_ZNACKA"), Qt::CaseInsensitive) == 0) {
        // The symbol counts only when the map holds an area for the current group. Without a map
        // or a match the attribute is written empty, whatever the property may have held.
        hodnota.clear();
        if (volby_.Mapa) {
            auto* skupina = Jako<forest::TPorostniSkupina>(AktualniSkupina());
            auto* dilec = Jako<forest::TDilec>(AktualniDilec());
            auto* porost = Jako<forest::TPorost>(AktualniPorost());
            volby_.Mapa->SetLHC(celek_.LHC()->LHC_KOD);
            volby_.Mapa->SetODDELENI(oddeleni_ ? oddeleni_->ODD : 0);
            volby_.Mapa->SetDILEC(dilec ? dilec->DIL : QString());
            volby_.Mapa->SetPOROST(porost ? porost->POR : QString());
            // Blanks are removed as in DalsiPlochaMapy, so both searches select the same area for
            // a group.
            volby_.Mapa->SetSKUPINA(skupina ? PsatBezMezer(skupina->PSK) : QString());
            if (volby_.Mapa->FindSelected())
                hodnota = QString::number(ZnackaSkupiny(skupina));
        }
    }
    // Every value is escaped; text values of the element's own properties
    // follow the exchange's text rule.
    const framework::TPropInfo* info = vlastnost.Info;
    // The published type decides the format, applied last so that it sees the substituted value. A
    // value read without type information, or of a kind that is neither float nor string, is just
    // escaped.
    if (info && info->Kind == framework::TTypeKind::tkFloat)
        return zapsany(CisloXmlZTextu(hodnota));
    if (info && framework::IsStringKind(info->Kind)) {
        TDruhTextu druh;
        druh.ZachovatAmpersand = jmeno.compare(QLatin1String("CISLO_TEL"), Qt::CaseInsensitive) == 0;
        druh.OddelovacRadku = jmeno.compare(QLatin1String("POR_TEXT"), Qt::CaseInsensitive) == 0;
        return zapsany(TextXml(hodnota, druh));
    }
    return zapsany(EscapeXml(hodnota));
}

} // namespace quindar
