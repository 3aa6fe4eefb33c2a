#pragma once
// The XML import: the reader of a file of the national exchange format on
// libxml2's streaming reader (no network, no DTD loaded, no entity
// substituted), each start tag's attributes handed as a name=value list to
// the element loaders; and the import run of the main window.
#include "framework/model/loader.h"

#include <QString>

#include <functional>
#include <optional>

namespace forest {
class TLesniCelek;
}

namespace quindar {

class TNacitaniXML;
using framework::TVardoLoader;

class TLHC_XMLLoader : public TVardoLoader {
    VARDO_CLASS(TLHC_XMLLoader, TVardoLoader)
public:
    TLHC_XMLLoader() = default;

    // The size of the data in bytes (known once DoIt opened the file).
    qint32 GetXMLSize() const { return qint32(velikost_); }
    // A slot kept for map areas; the loaders do not use it.
    framework::TEntity* AreaEntity = nullptr;
    // The unit's loaders (not owned); set before DoIt.
    TNacitaniXML* Nacitani = nullptr;
    std::function<void(const QString&)> RadkaPrubehu;

    // Reads the whole file, every element's numbers checked
    // (KontrolujCisla). A file that cannot be read, is empty, is not
    // well-formed (truncated, in an unknown encoding: "Soubor X není platné
    // XML (řádek N, sloupec M): …", the reason in Czech), holds a start tag
    // of more than TMezAtributu::kNejvice attributes or a bad number throws
    // std::runtime_error with the Czech message.
    void DoIt() override;
    // The unit code the file's header gives (its last LHC element's
    // LHC_KOD, checked a number by DoIt); nothing when it gives none.
    std::optional<qint32> KodCelku() const { return kodCelku_; }
    qint64 GetTotalSize() override { return velikost_; }
    void ReadHeader() override {}
    void ReadClassRecord() override {}
    void ReadElements() override;
    void ReadProperties() override {}
    void ReadChildren() override {}

private:
    qint64 velikost_ = 0;
    std::optional<qint32> kodCelku_;
};

void RegisterQuindarClasses();

struct TVysledekImportu {
    bool Hotovo = false;
    QString Zprava;
};

// As the button "XML import numerika": the whole file is read and checked
// first (a file refused so changes nothing and asks nothing); then, when
// the set holds compartments, the user is asked whether it is to be
// emptied (Ui(); "ukončit" stops the import). A set that holds another unit
// than the file's is emptied on a yes to the question saying so, and on a
// no the import is refused as a whole save into it is ("Adresář …
// obsahuje jiný lesní celek (…); celek … do něj nelze uložit."): the file's
// header is never written over another unit's. The file is read compartment
// by compartment into a set written beside the unit's own, as a whole save
// writes it (a copy of the set, or the template set PRAZDDATA/ZDROJ beside
// the program when it is emptied), the cadastre descriptions filled and the
// management-set code lists written, and the new set put in place of the
// old one: a failure or a kill leaves the unit's set as it was or with the
// whole file. The unit is opened anew on its set at the end. Done:
// "Načtení ze souboru \"<name>\" provedeno."; else the reason and
// "Sada celku v adresáři … zůstala beze změny.". `adresarProgramu` holds
// "ciselnik/KatasCel.DB".
TVysledekImportu ImportujXML(forest::TLesniCelek& celek, const QString& soubor, const QString& adresarProgramu,
                             const std::function<void(const QString&)>& hlaseni);

} // namespace quindar
