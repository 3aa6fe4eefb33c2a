#pragma once
// The forest management unit object: recognises the data source of a
// directory, opens it through the data module of its kind, holds the unit
// header with its compartments and writes them back. Kind 2 (the
// second-generation Paradox set) is built here; the other kinds fill the
// source interface `TZdrojCelku`.
#include <QString>
#include <QStringList>

#include "unit/core/oknoprubehu.h"
#include "unit/core/recognition.h"
#include "forest/base/obecnylesniprvek.h"
#include "framework/kernel/persistent.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace framework {
class TStringListElement;
}

namespace forest {
class TLHC;
class TLesniStringListElement;
class TOddDilPorSkABlokMapyMN;
struct TMistaMapy;
class TObsahPhsIni;
class TOddeleni;
class TPoznNmdDto;
class TTransforDleMajiteleMN;
class tciselnik;
class TTabulka;
} // namespace forest

namespace storage {
class TOvr;
class TOvr98;
}

namespace platform::db {
class TTable;
}

namespace forest {
class TRadekLHEvidenceMN;

// The kind of data in a directory (recognition.h); kind 2 is opened here,
// the others belong to their own stores.
int RozpoznejZdroj(const QString& adresar);

// One kind of source: loads and saves compartments of the unit.
class TZdrojCelku {
public:
    virtual ~TZdrojCelku() = default;
    virtual QString JakBylNacten() const = 0;
    virtual bool NactiLHC(TLHC& lhc, QString& chyba) = 0;
    // The next compartment; nullptr once nothing more loads.
    virtual TOddeleni* NactiDalsiOddeleni(TLHC& lhc, QStringList& zpravy) = 0;
    virtual bool JeKonecOddeleni() const = 0;
    // The compartment of that number (as written in the source); nullptr
    // when the source has none. The walk of NactiDalsiOddeleni goes on
    // after it.
    virtual TOddeleni* NactiOddeleniCislo(const QString& cislo, TLHC& lhc, QStringList& zpravy) = 0;
    // The compartment numbers of the source as it stores them, in its
    // order, repeats included; the walk keeps its position.
    virtual QStringList CislaOddeleni() = 0;

    // The program's progress window (none when null), given by the unit
    // when it binds the source: long reads show their progress there.
    TOknoPrubehu* OknoPrubehu = nullptr;
    // The compartments reported as not loadable since the source was bound,
    // and the rows reported as reached by no compartment (a damaged link):
    // while it is above 0 the unit as loaded is not whole.
    int Nenactenych = 0;
};

// The ODD of every row of ODDELENI.DB of the Paradox set in `adresar`, in
// table order, read through a table of its own so that the walk of the
// set's module keeps its position; rows without a number are left out.
// With `okno`, a progress window titled `titulek` runs over the table's
// rows, moved on every 10 rows.
QStringList CislaOddeleniParadox(const QString& adresar, TOknoPrubehu* okno = nullptr, const QString& titulek = {});

// The load of one compartment reported instead of thrown through: a damaged
// table (a missing column, a value of the wrong kind) gives the unit's
// message naming the compartment `cislo` (empty when not known) in
// `zpravy`, what was built of the compartment leaves the header, and
// nullptr is answered; the source counts it in `Nenactenych`.
TOddeleni* NactiOddeleniHlasene(TZdrojCelku& zdroj, TLHC& lhc, const QString& cislo, QStringList& zpravy,
                                const std::function<TOddeleni*()>& nacti);
// The next compartment of a Paradox set whose rows of ODDELENI.DB
// `oddeleni` are walked by `nacti` (one row and its compartment a call):
// a compartment that fails is reported, skipped and the walk goes on;
// nullptr at the end of the table.
TOddeleni* NactiDalsiZTabulky(TZdrojCelku& zdroj, platform::db::TTable& oddeleni, TLHC& lhc, QStringList& zpravy,
                              const std::function<TOddeleni*()>& nacti);

struct TNastaveniCelku {
    QString AdresarNastaveni; // vzv.ini lies here; default the program's directory
    QString AdresarCiselniku; // CISELNIK; default "ciselnik" beside the program
    bool BezBarev = true;     // the unit's colour switch, on after creation
    // A second-generation set whose LHC.DB holds no row (an empty set copied
    // from the template set) opens with an empty header instead of being
    // refused; nothing is written to it (an import fills the header).
    bool BezHlavicky = false;
};

// The unit is an element of the object model: its header TLHC is its
// first element, and its published properties (the source kind, how it was
// loaded, the directories) are read and written by name from scripts. A
// program holds its unit itself; put into the world's object model
// (PridejDoModelu) it is only referred to there.
class TLesniCelek : public TObecnyLesniPrvek {
    VARDO_CLASS(TLesniCelek, TObecnyLesniPrvek)
public:
    explicit TLesniCelek(TNastaveniCelku nastaveni = {});
    ~TLesniCelek() override;

    // Adds the unit to `model` (the world's object model) as its next
    // element. The program keeps it: an entity that lets it go only
    // detaches it, and freeing the unit takes it out of the model.
    void PridejDoModelu(framework::TEntity& model);
    bool CanBeFreed() override;

    // Recognises the source in `adresar`, opens it anew (a new tree, also on
    // the directory already open) and reads the header. False with a Czech
    // message when it cannot; `DruhZdrojeDat` is then 7 when nothing was
    // recognised. A damaged set (a table without a column or key the
    // loaders need, a value of the wrong kind in the header) refuses the
    // open with such a message instead of throwing.
    bool Otevri(const QString& adresar, QString& chyba);
    // Binds the unit to the source of its recorded kind and directory
    // (ZjistiZdrojDat or Otevri recorded them): kinds 0, 1, 2, 3, 4 and 8
    // open their source and read the header (the FST kinds their first
    // compartment's files). A source already bound is read again: the
    // header's unsaved edits are dropped and the walk starts anew, the tree
    // stays. Kinds 5, 6, 7 and 9 bind nothing here: false, `chyba` empty.
    bool PripojDleZdroje(QString& chyba);
    // Opens a unit of a server source (kind 5 or 9, unit/core/zdrojserver.h)
    // that the caller made over its connected database: a new tree with the
    // code lists of the settings, the header read. False with a Czech
    // message. Binding again (PripojDleZdroje) reads the header anew.
    bool OtevriZeServeru(int druh, std::unique_ptr<TZdrojCelku> zdroj, QString& chyba);
    // The bound source; nullptr when none.
    const TZdrojCelku* Zdroj() const { return zdroj_.get(); }
    // Loads the management-set rules of the PHS directory into the unit's
    // code-list container (TCiselVardo::NactiPHS, missing files reported),
    // then the management-set code lists of the bound Paradox set into it.
    // Nothing without a PHS directory. False with a Czech message when the
    // code lists cannot be read.
    bool NactiPravidlaPHS(QString& chyba);
    // Writes the header back into the unit's own set for kind 2; the other
    // kinds have nothing to write and answer true.
    bool UlozLHCDleZdroje(QString& chyba);
    // The program's progress line (none by default): the unit's status
    // texts go there, e.g. "Z zevlu 98 načteno oddělení 7" after a
    // compartment of a Paradox set is loaded.
    std::function<void(const QString&)> RadkaPrubehu;
    // The program's progress window (none by default, not owned), set
    // before the unit is opened: shown while a compartment list or an
    // exchange directory's index is read and an exchange compartment loads.
    TOknoPrubehu* OknoPrubehu = nullptr;
    // Loads the next compartment into the header (the unit holds one
    // compartment at a time) and applies the owner changes to it; nullptr
    // once nothing more loads. A compartment that cannot be loaded from a
    // damaged table is named in `zpravy` and skipped (a Paradox set goes on
    // with the next one; the text sources end their walk there).
    TOddeleni* NactiDalsiOddeleni(QStringList& zpravy);
    bool JeKonecOddeleni() const;
    // The compartments skipped so, since the source was bound.
    int PocetNenactenychOddeleni() const;
    // The unit's compartment list: the source's compartment numbers, each
    // right-aligned in 3 characters with blanks, sorted, each once. Built on
    // first request and kept until ObnovSeznamOddeleni or another source is
    // bound. Without a bound source the user is told "Neumím načíst seznam
    // oddělení." and there is no list (nullptr).
    const QStringList* GetSeznamOddeleni();
    // Discards the list and builds it again.
    const QStringList* ObnovSeznamOddeleni();
    // Starts the walk anew: the source is bound (read again when it was),
    // the list rebuilt and the first compartment loaded into the header;
    // nullptr when the source holds none or cannot be bound (the reason
    // goes to `zpravy`).
    TOddeleni* ZacniProchazeni(QStringList& zpravy);
    // Loads the compartment of that number into the header and applies the
    // owner changes to it (PouzijTransforDleMajitele); nullptr when the
    // source has none, or when it cannot be loaded (the reason in `zpravy`).
    TOddeleni* NactiOddeleniCislo(const QString& cislo, QStringList& zpravy);
    // Whether the source's volumes are taken as under bark when its
    // compartments load (set by the data transfer for the exchange sets of
    // standard 2000 it imports and the first-generation data it is told are
    // so). Off by default: every source is read as it stores its volumes,
    // whatever the program set ZasobyBezKury to for showing them; a
    // second-generation set keeps its own record of what it stores under
    // bark and ignores this.
    bool ZasobyZdrojeBezKury() const { return zasobyZdrojeBezKury_; }
    void SetZasobyZdrojeBezKury(bool bezKury) { zasobyZdrojeBezKury_ = bezKury; }

    // The shared auxiliary directory of the unit, where TransMaj.VRD lies;
    // empty (the default) when the unit has no entry in a list of units,
    // and then no file is read.
    const QString& AdresarSpolecnychPomDat() const { return adresarSpolecnychPomDat_; }
    // The unit's own auxiliary data directory, where the compartment list
    // of a Paradox set (OddSezn.VRD) and the compartment index of an
    // exchange directory are cached, each used while it is newer than the
    // files it lists; empty (the default): no cache. It also stands for the
    // management-set directory of a unit not loaded from a Paradox set.
    const QString& AdresarPomDat() const { return adresarPomDat_; }
    void SetAdresarPomDat(const QString& adresar) { adresarPomDat_ = adresar; }
    void SetAdresarSpolecnychPomDat(const QString& adresar) { adresarSpolecnychPomDat_ = adresar; }
    // The stand designation changes by owner: read on first request
    // (NactiTransforDleMajitele), an empty set when nothing is read.
    TTransforDleMajiteleMN* TransforDleMajiteleMN();
    // Frees the held changes and reads them again from TransMaj.VRD,
    // cleaned of repeated stands against the owners of the code-list
    // container; none held when the file is missing.
    void NactiTransforDleMajitele();

    // Opens the set in `cil` for saving; an empty or missing `cil` is first
    // filled from the template set `sablona` (PRAZDDATA/ZDROJ). Nullptr with
    // a Czech message when it cannot.
    static std::unique_ptr<storage::TOvr98> OtevriCil(const QString& cil, const QString& sablona, QString& chyba);
    // Writes the header, resp. one compartment whole, into a module; the
    // compartment replaces the one of its number that the module's set
    // holds under the header (TUlozeniCelku saves a whole unit through them).
    bool UlozHlavickuDo(storage::TOvr98& cil, QString& chyba);
    bool UlozOddeleniDo(TOddeleni& oddeleni, storage::TOvr98& cil, QString& chyba);

    // Finds the kind of source in `adresar` (asked with the caption "Obecné
    // hledání" when empty, starting at vzv.ini DATA_OBECNE) and records it:
    // the kind, the LHC number, the standard directory; vzv.ini [DATABASE]
    // gets DATA_OBECNE (every kind but 7) and DATA = "PATH=" + directory
    // (kinds 1, 2, 6), and MANAGER = "NE" for a Paradox set when
    // `ulozitManager` (else the data module is told the directory is
    // chosen). Messages go to the user; the kind is answered.
    int ZjistiZdrojDat(bool novyAdresar, const QString& adresar, bool ulozitManager);

    // The data directory of the Paradox set the unit was loaded from, as
    // JakBylNacten says ("Zevlo97-Paradox", "Zevlo98-Paradox"); for every
    // other loading the fixed text "Pěkná blbost".
    QString ZdrojNazev() const;
    // ZdrojNazev + "/TBSepMaj.DB" for kinds 1, 2 and 6; empty otherwise.
    QString AdresarTabulky_TBSepMaj() const;
    // The path of the INI file listing the standard items.
    const QString& AdrStandardIniFile() const { return adrStandardIniFile_; }
    void SetAdrStandardIniFile(const QString& soubor) { adrStandardIniFile_ = soubor; }
    // AdresarStandardu + "\PLAVAGMB" when AdrStandardIniFile contains
    // "\GMB.INI" (letter case as written), else + "\PLAVA".
    QString AdresarPlavau() const;
    // The unit's own map directory (no program gives the unit a unit-list
    // item, so it is always the unit's own).
    const QString& AdresarMapy() const { return adresarMapy_; }
    void SetAdresarMapy(const QString& adresar) { adresarMapy_ = adresar; }
    // The previous current compartment of the header's list as a number;
    // -1 without a header or when its name is not a number.
    qint32 stareOddeleni() const;

    // The map-block lists of the unit's map directory (blokymapy.h), built
    // on first request and held by the header: the compartment-to-block
    // list as its string-list element and the stand-to-block set. Nullptr
    // without a header.
    framework::TStringListElement* OddeleniABlokMapy();
    TOddDilPorSkABlokMapyMN* OddDilPorSkABlokMapy();

    // The source kind recorded by the recognition, an attachment or the
    // program (the kinds of recognition.h); the elements below the unit
    // ask it when theirs is unset.
    quint8 DruhZdrojeDat() override { return quint8(druh_); }
    void SetDruhZdrojeDat(quint8 druh) { druh_ = druh; }
    qint32 LhcKod() const { return lhcKod_; }
    const QString& AdresarStandardu() const { return adresarStandardu_; }
    void SetAdresarStandardu(const QString& adresar) { adresarStandardu_ = adresar; }
    // How the unit was loaded: "Zevlo97-Paradox", "Zevlo98-Paradox",
    // "LHP160", the exchange and server sources' own texts, or empty; set by
    // every attachment of a data module and every binding of a source.
    const QString& JakBylNacten() const { return jakBylNacten_; }
    void SetJakBylNacten(const QString& jak) { jakBylNacten_ = jak; }
    const QString& adresarObecnychDatLHP() const { return adresar_; }
    void SetadresarObecnychDatLHP(const QString& adresar) { adresar_ = adresar; }
    // The management-set directory: for a unit loaded from a Paradox set
    // (JakBylNacten "Zevlo97-Paradox" or "Zevlo98-Paradox") that of the
    // data module of its generation, when it exists; else the auxiliary
    // data directory (AdresarPomDat, empty by default).
    QString PHSNazev() const;
    TLHC* LHC() const;
    // The header's code lists; nullptr before a source is bound.
    framework::TOwnerEntity* GetCiselnik() override;
    framework::TOwnerEntity* GetciselVardoOwnEnt() override;
    // The export list of the exchange files (TSeznamyStandarduFST), made on
    // first request and kept in the header; nullptr, with the unit's
    // message, for a unit not loaded from a Paradox set.
    framework::TOwnerEntity* GetSeznamExportStandard() override;
    // The unit's forest-record set: a child of the header, made empty with
    // it when the unit binds its source, so that the presentation row's
    // bark-beetle columns and the storeys' record rows read the records a
    // program puts there. Nullptr while no source is bound.
    forest::TRadekLHEvidenceMN* RadkyLHEvidence() const;
    // The unit's three selectable-text sets (notes, NMD, DTO), created
    // empty on first use and named "PoznNmdDto"; the unit owns them across
    // openings, a program fills them (TPoznNmdDto::NactiTexty).
    TPoznNmdDto* GetPoznNmdDto();
    // The management book's print settings, [Hosp_Kniha] of PHS.ini in the
    // management-set directory: read on the first request and kept for the
    // unit's life (defaults without the file).
    TObsahPhsIni* GetObsahPhsIni();
    storage::TOvr98* GetOvr98() const { return ovr_.get(); }
    // Attaches a data module that the program created and opened: the unit
    // records kind 2 on its directory, holds the module and frees it; a
    // different module held before is freed with what was bound to it, the
    // same one is kept. PripojDleZdroje then binds through it.
    void SetOvr98(storage::TOvr98* ovr);
    // The same for a first-generation module (kind 1): held and freed by
    // the unit, PripojDleZdroje binds through it while it is open on the
    // recorded directory.
    storage::TOvr* GetOvr() const { return ovr97_.get(); }
    void SetOvr(storage::TOvr* ovr);

    // The compartment of that number as the source stores it, loaded into
    // the header's compartment set without the owner changes; nullptr when
    // the source has none or it cannot be loaded (the reason in `zpravy`).
    TOddeleni* NactiOddeleni(const QString& cislo, QStringList& zpravy);

protected:
    // The header stays the unit's: letting it go from the list only
    // detaches it.
    bool FreesOnRelease(framework::TElement* element) override;

private:
    // The standard item lists of the exchange files (seznamystandardu.h),
    // published by name: `Seznam` is one of TSeznamyStandarduFST's lists,
    // made on first request from the unit's standard INI file and kept in
    // the header. Nullptr without a header; for a unit not loaded from a
    // Paradox set as the lists answer it.
    template <auto Seznam>
    TLesniStringListElement* SeznamStandardu();
    // Where the map-block lists are built and cached.
    TMistaMapy MistaMapy() const;
    // A new header with its code lists, container and record set.
    tciselnik& NovyStrom();
    // Kinds 0 and 1, whose sources live in their own files.
    bool OtevriDalsiDruh(tciselnik& ciselnik, QString& chyba);
    // Opens the source of the recorded kind anew, with a new tree.
    bool PripojNove(QString& chyba);
    // The management-set code lists of the bound Paradox set into the
    // code-list container, when its PHS directory holds them.
    bool NactiCiselnikyPhs(QString& chyba);
    // SetOvr98 and SetOvr: `modul` held in `drzeny` in place of what was
    // bound, the kind, directory and loading recorded.
    template <class TModul>
    void PripojModul(std::unique_ptr<TModul>& drzeny, TModul* modul, int druh, const QString& jak);
    // Makes `zdroj` the unit's source, gives it the progress window and
    // takes over how it says the unit was loaded.
    void PripojZdroj(std::unique_ptr<TZdrojCelku> zdroj);
    void Odpoj();

    TNastaveniCelku nastaveni_;
    int druh_ = kZdrojNerozpoznan;
    QString jakBylNacten_;
    bool drzenProgramem_ = false;
    QString adresar_;
    qint32 lhcKod_ = 0;
    QString adresarStandardu_;
    QString adrStandardIniFile_;
    QString adresarMapy_;
    framework::TOwned<TLHC> lhc_;
    std::vector<framework::TOwned<TTabulka>> tabulkyPhs_;
    std::unique_ptr<storage::TOvr98> ovr_;
    std::unique_ptr<storage::TOvr> ovr97_;
    std::unique_ptr<TZdrojCelku> zdroj_;
    // The kind and directory of the bound source (kind 7: none bound).
    int pripojenyDruh_ = kZdrojNerozpoznan;
    QString pripojenyAdresar_;
    framework::TOwned<TPoznNmdDto> poznNmdDto_;
    framework::TOwned<TObsahPhsIni> obsahPhsIni_;
    QString adresarSpolecnychPomDat_;
    QString adresarPomDat_;
    framework::TOwned<TTransforDleMajiteleMN> transforDleMajitele_;
    std::optional<QStringList> seznamOddeleni_;
    bool zasobyZdrojeBezKury_ = false;
};

} // namespace forest
