#pragma once
// The interpreters that write exchange files from a loaded unit. One
// interpreter writes one data file: run on the unit header it writes the
// file's header (the columns that both the file's standard list and the
// unit's export list name), run on a compartment of the unit it writes that
// compartment's records. Each record is the concatenation of the pieces of
// the elements above the element the file is about (compartment,
// subcompartment, stand, group, storey ...), each piece holding the values
// of its exported columns, each followed by "@".
//
// The records go to a `storage::TZapisovacDatFST`, which writes the header
// with the number of records actually written once the export ends, so the
// declared count always equals the lines that follow.
#include "framework/interpret/interpret.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace storage {
class TZapisovacDatFST;
}

namespace framework {
class TStringListElement;
struct TPropInfo;
}

namespace forest {

class TLHC;
class TLesniStringListElement;

// How a value is written: exchange-file text with "@" and "&" blanked
// (also codes, designations and dates), a whole number, a real with two
// decimals (8 significant digits for Real8), text without blanks, the
// members of a list joined by "&".
enum class TZapisFST { Text, Int, Real, Real8, BezMezer };

struct TSloupecFST {
    const char* Jmeno;
    TZapisFST Zapis = TZapisFST::Text;
    const char* Property = nullptr; // when it differs from the column name
};

// The property of a column of a forest element, found once for each class
// an interpreter meets in that column (`Trida` the class it was found for;
// no property for an element that is not a forest element).
struct TVlastnostSloupceFST {
    const framework::TClassInfo* Trida = nullptr;
    const framework::TPropInfo* Info = nullptr;
};

// The pieces of a record, their columns in the order the records carry them.
enum class TCastFST { Celek, Oddeleni, Dilec, Porost, Skupina, Etaz, Drevina, Bezlesi, JinyPozemek, JinyPozemekKratce, Ostatni, CastParcely };
const std::vector<TSloupecFST>& SloupceCasti(TCastFST cast);

// The designation pieces (the compartment with the unit, the
// sub-compartment, the stand) that the files of one walk share: each is
// built once for all the files that export the same columns of it. The
// pieces of the element last asked of each kind are kept (a shared walk
// gives an element to every file before the next). Whoever changes the
// elements empties it.
class TCastiOznaceniFST {
public:
    enum TDruh { Oddeleni, Dilec, Porost, Druhu };
    // The piece of `prvek` with the columns `sloupce`, built by `postav`
    // when no file built it yet.
    template <class F>
    const QString& Cast(TDruh druh, const framework::TElement* prvek, const std::string& sloupce, F postav)
    {
        TPosledni& posledni = posledni_[druh];
        if (posledni.Prvek != prvek) {
            posledni.Prvek = prvek;
            posledni.Casti.clear();
        }
        for (const auto& [s, text] : posledni.Casti)
            if (s == sloupce)
                return text;
        posledni.Casti.emplace_back(sloupce, postav());
        return posledni.Casti.back().second;
    }
    void clear()
    {
        for (TPosledni& p : posledni_)
            p = {};
    }

private:
    struct TPosledni {
        const framework::TElement* Prvek = nullptr;
        std::vector<std::pair<std::string, QString>> Casti;
    };
    TPosledni posledni_[Druhu];
};

// The interpreter of PP.FST, and the base of the other data files: a record
// per species row of a storey; a storey without species rows gives one
// record with empty species values. Before a storey is written its species
// shares and afforestation shares are made whole (a 0 takes 1 from the
// greatest), and the changes stay in the loaded data.
class TExportStandardPP_FST : public framework::TInterpret {
    VARDO_CLASS(TExportStandardPP_FST, TInterpret)
public:
    // The file's records go here; the interpreter does not own it.
    void SetVystup(storage::TZapisovacDatFST* vystup) { vystup_ = vystup; }
    // The file's standard list (item name = column name). Without one the
    // file's own pieces stand for it.
    void SetStandard(TLesniStringListElement* standard) { standard_ = standard; }
    // The designation pieces shared with other files (none: built here).
    void SdilejCastiOznaceni(TCastiOznaceniFST* casti) { sdileneCasti_ = casti; }

    // The pieces this file's records are made of, in order.
    virtual std::vector<TCastFST> Casti() const;
    // Every column the file can carry, in record order.
    QStringList VsechnySloupce() const;
    // The file's columns when it has no standard list: those of its pieces,
    // of the unit columns only LHC_KOD in the record files.
    QStringList VychoziSloupce() const;
    // The columns of the header: those of the pieces that the standard list
    // and the export list both name, in record order.
    const QStringList& Sloupce() const { return sloupce_; }

    bool QGoInside(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QProcessAfter(framework::TElement*) override { return false; }
    void Process(framework::TElement* element) override;

protected:
    // The record of the element the file is about, from the stored pieces.
    void ZapisZaznam(std::initializer_list<const QString*> casti);
    // A piece of an element: the values of its exported columns, each
    // followed by "@".
    QString Cast(framework::TElement* element, TCastFST cast) const;
    // The header run on the unit header: the export list is re-marked for
    // this file, the exported columns noted and given to the output.
    void ZapisHlavicku(TLHC& lhc);
    // Stores the pieces of the compartment, subcompartment and stand.
    bool UlozCastOznaceni(framework::TElement* element);
    // The records of one element of the compartment's tree.
    virtual void ZpracujPrvek(framework::TElement* element);
    // A record per areal row of class TRadek under a stand (its piece `cast`).
    template <class TRadek>
    void ZpracujRadek(framework::TElement* element, TCastFST cast);
    // A record per parcel part of an owner of class TVlastnik, whose piece
    // `castVlastnika` is kept in `kam`.
    template <class TVlastnik>
    void ZpracujCastParcel(framework::TElement* element, TCastFST castVlastnika, QString& kam);

    QString CastOddeleni, CastDilce, CastPorostu, CastSkupiny, CastEtaze, CastDreviny, CastRadku, CastPlochy;

private:
    storage::TZapisovacDatFST* vystup_ = nullptr;
    TLesniStringListElement* standard_ = nullptr;
    TLHC* lhc_ = nullptr;
    TCastiOznaceniFST* sdileneCasti_ = nullptr;
    QStringList sloupce_;
    // Per piece, per column: whether it is exported.
    std::vector<std::vector<char>> vybrane_;
    // Per kind of designation piece, the exported columns of its pieces
    // (the key its shared pieces are found by).
    std::string sloupceOznaceni_[TCastiOznaceniFST::Druhu];
    // Per piece, per column: its property for the class last met.
    mutable std::vector<std::vector<TVlastnostSloupceFST>> vlastnosti_ =
        std::vector<std::vector<TVlastnostSloupceFST>>(std::size_t(TCastFST::CastParcely) + 1);
};

// LHC.FST: one record, the unit piece.
class TExportStandardLHC_FST : public TExportStandardPP_FST {
    VARDO_CLASS(TExportStandardLHC_FST, TExportStandardPP_FST)
public:
    std::vector<TCastFST> Casti() const override;
    void Process(framework::TElement* element) override;
};

// The base of the files of rows below the stands (non-forest, other land,
// parcel parts): the walk enters only what leads to the file's rows, and
// each element it enters is processed.
class TExportRadkuFST : public TExportStandardPP_FST {
    VARDO_CLASS(TExportRadkuFST, TExportStandardPP_FST)
public:
    bool QProcessBefore(framework::TElement*) override { return true; }
};

// BZL.FST: a record per non-forest row.
class TExportStandardBZL_FST : public TExportRadkuFST {
    VARDO_CLASS(TExportStandardBZL_FST, TExportRadkuFST)
public:
    std::vector<TCastFST> Casti() const override;
    bool QGoInside(framework::TElement* element) override;

protected:
    void ZpracujPrvek(framework::TElement* element) override;
};

// JP.FST: a record per other-land row.
class TExportStandardJP_FST : public TExportRadkuFST {
    VARDO_CLASS(TExportStandardJP_FST, TExportRadkuFST)
public:
    std::vector<TCastFST> Casti() const override;
    bool QGoInside(framework::TElement* element) override;

protected:
    void ZpracujPrvek(framework::TElement* element) override;
};

// OST.FST: a record per other-area row.
class TExportStandardOST_FST : public TExportRadkuFST {
    VARDO_CLASS(TExportStandardOST_FST, TExportRadkuFST)
public:
    std::vector<TCastFST> Casti() const override;
    bool QGoInside(framework::TElement* element) override;

protected:
    void ZpracujPrvek(framework::TElement* element) override;
};

// CPP.FST: a record per parcel part of a stand group.
class TExportStandardCPP_FST : public TExportRadkuFST {
    VARDO_CLASS(TExportStandardCPP_FST, TExportRadkuFST)
public:
    std::vector<TCastFST> Casti() const override;
    bool QGoInside(framework::TElement* element) override;

protected:
    void ZpracujPrvek(framework::TElement* element) override;
};

// CPB.FST: a record per parcel part of a non-forest row.
class TExportStandardCPB_FST : public TExportRadkuFST {
    VARDO_CLASS(TExportStandardCPB_FST, TExportRadkuFST)
public:
    std::vector<TCastFST> Casti() const override;
    bool QGoInside(framework::TElement* element) override;

protected:
    void ZpracujPrvek(framework::TElement* element) override;
};

// CPJ.FST: a record per parcel part of an other-land row.
class TExportStandardCPJ_FST : public TExportRadkuFST {
    VARDO_CLASS(TExportStandardCPJ_FST, TExportRadkuFST)
public:
    std::vector<TCastFST> Casti() const override;
    bool QGoInside(framework::TElement* element) override;

protected:
    void ZpracujPrvek(framework::TElement* element) override;
};

// One code-list file written from a code-list table (a TDatabaseClass):
// the name line (or "@" and "&" for the owner list "Majetky"), the columns
// of `Sloupce` whose field the table has, "@", the record count, the
// records. With `KodLHC` set every record starts with it and the header
// with the column "LHC_KOD". The list "LES_OBL" writes its codes without
// blanks. Written through a text-file device as exchange-file text.
class TExportStandardCis_FST : public framework::TInterpret {
    VARDO_CLASS(TExportStandardCis_FST, TInterpret)
public:
    QString KodLHC;
    QString NazevCiselniku;
    QString Radek;
    // Item name = field of the table, item value = column of the file;
    // created on first use and owned as a child.
    framework::TStringListElement* GetSloupce();

    bool QGoInside(framework::TElement* element) override;
    void Process(framework::TElement* element) override;

private:
    framework::TStringListElement* sloupce_ = nullptr;
    // The items whose field the table has: (field, column).
    QList<QPair<QString, QString>> existujici_;
    bool lesniOblast_ = false;
};

// Walks `vstup` once for several data-file interpreters: each processes
// and enters the elements its own walk would, in the same order, so each
// file gets the records it would get from a walk of its own. Interpreters
// that change no element another of them reads may share a walk.
void ProjdiSpolecne(framework::TElement& vstup, const std::vector<TExportStandardPP_FST*>& interprety);

// Registers the interpreter classes (once).
void RegisterFstInterpretClasses();

} // namespace forest
