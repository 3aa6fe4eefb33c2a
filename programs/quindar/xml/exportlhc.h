#pragma once
// The XML writer: one forest management unit written to a file of the
// national exchange format. It walks the unit compartment by compartment,
// asks the DTD template for the attributes and children of each element,
// finds the data object each element stands for and writes the elements in
// template order, one start tag a line, two blanks a level, CR LF.
#include "programs/quindar/xml/dtd.h"
#include "programs/quindar/xml/vystup.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace framework {
class TAreaElement;
class TElement;
class TEntity;
class TPolyElement;
class TPolyLineElement;
struct TPropInfo;
} // namespace framework

namespace forest {
class TLesniCelek;
class TOddeleni;
} // namespace forest

namespace quindar {

class TMapaExportu;

struct TVolbyExportu {
    // The template that drives the export (the copy beside the output).
    QString DTDFileName;
    QString XMLFileName;
    // Empty: no error file.
    QString ErrorFileName;
    QString TypPlava = QStringLiteral("2010");
    QString KU_DATUM;
    // The cancelled nature-protection statuses are dropped.
    bool SmazZruseneZvlSt = true;
    // The MZD rows are collected from the storeys and expanded (the unit's
    // container held none).
    bool RozvinoutMZD = false;
    // The map; none: the map elements find nothing.
    TMapaExportu* Mapa = nullptr;
    // SubstituceDruhu.ini lies here.
    QString AdresarProgramu;
    // Progress texts (at most every 50 ms) and messages to the user.
    std::function<void(const QString&)> RadkaPrubehu;
    std::function<void(const QString&)> Hlaseni;
    // Called before each element is written (its name and object); what it
    // throws is a failure of that element. For checks of a run.
    std::function<void(const QString&, framework::TElement*)> PredPrvkem;
};

class TExportLHC_XML {
public:
    TExportLHC_XML(forest::TLesniCelek& celek, TVolbyExportu volby);
    ~TExportLHC_XML();

    // The whole run. The XML file and error.txt replace their old versions
    // only when the run ends; the unit's code lists are as before it. An
    // output that cannot be written throws std::runtime_error (Czech).
    // Answers the number of elements that failed to be written (each named
    // in error.txt; the file stays well-formed).
    int Export();
    const QStringList& Chyby() const { return chyby_; }
    // The lines written into the error file (missing values and failures).
    int RadkuChyb() const { return radkuChyb_; }

private:
    struct TKurzor {
        int Index = -1;
    };
    enum TUroven {
        kHS, kSCHU, kOU1, kOU2, kOLH, kMZD, kDIL, kPOR, kKAT, kPSK, kETZ, kDRV, kPOS, kZAL, kBZL, kJP, kOP,
        kCPP, kCPB, kCPJ, kPocetUrovni
    };
    struct TOtevreny {
        QString Jmeno;
        bool ZacatekOtevren = true;
    };

    void ZapisHlavicku();
    void ZapisElement(framework::TElement* objekt, const QString& jmeno);
    void ZapisPotomky(const QStringList& potomci);
    void UzavriElement(const TOtevreny& prvek);
    void UzavriOtevreneNad(size_t pocet);
    framework::TElement* DalsiObjekt(const QString& jmeno);
    framework::TElement* DalsiZeSeznamu(TUroven uroven, framework::TEntity* seznam,
                                        std::initializer_list<TUroven> nuluje = {});
    framework::TElement* Aktualni(TUroven uroven, framework::TEntity* seznam) const;
    framework::TElement* DalsiOddeleni();
    framework::TElement* DalsiPlochaMapy(const QString& jmeno);
    // The map area's polygons: MP yields the area's node when it has an
    // area string; P writes every polygon of it and yields nothing.
    framework::TEntity* PlochyUzlu() const;
    framework::TElement* DalsiPolygonyPlochy();
    void ZapisPolygony();
    void ZapisPlochu(framework::TAreaElement& plocha);
    void ZapisObvod(framework::TPolyElement& obvod);
    // The map objects of the layers, layer after layer, and their geometry.
    framework::TElement* DalsiObjektMapy(const QString& jmeno);
    framework::TElement* DalsiObjektVrstvy(framework::TEntity& vrstva, const QString& jmeno);
    framework::TElement* ZapisGeometrii(const QString& jmeno);
    // A line whose symbol number is 1000 or more, as a point object.
    void ZapisZnackuZLinie(framework::TPolyLineElement& linie);
    void UzavriZacatekRodice();
    static QString BodObjektu(framework::TElement& objekt);
    struct TPouzitaVlastnost {
        // name + "_xml", else the name, else empty (no such property)
        QString Jmeno;
        // the published property of the element's own class; none for a
        // name its GIS record answers
        const framework::TPropInfo* Info = nullptr;
    };
    const TPouzitaVlastnost& Vlastnost(framework::TElement& objekt, const QString& jmeno, bool mapovy);
    QString HodnotaAtributu(const QString& atribut, framework::TElement& objekt);
    void ChybiVlastnost(const QString& atribut);
    void ZapisChybu(const QString& radek);
    void Prubeh(const QString& text);
    QString Odsazeni() const { return QString(hloubka_ * 2, QLatin1Char(' ')); }

    // Current members under the cursors.
    forest::TOddeleni* Oddeleni() const { return oddeleni_; }
    framework::TElement* AktualniDilec() const;
    framework::TElement* AktualniPorost() const;
    framework::TElement* AktualniSkupina() const;
    framework::TElement* AktualniEtaz() const;
    framework::TElement* AktualniDrevina() const;
    framework::TElement* AktualniBezlesi() const;
    framework::TElement* AktualniJinyPozemek() const;

    forest::TLesniCelek& celek_;
    TVolbyExportu volby_;
    TDTDelement dtd_;
    std::unique_ptr<TVystupXml> xml_;
    std::unique_ptr<TVystupXml> chybovy_;
    int hloubka_ = 0;
    QString aktualniElement_;
    std::vector<TOtevreny> otevrene_;
    TKurzor kurzory_[kPocetUrovni];
    bool prvniOddeleniNevzato_ = true;
    bool mzdRozvinuto_ = false;
    forest::TOddeleni* oddeleni_ = nullptr;
    std::unique_ptr<framework::TElement> nahradniPlocha_;
    // The node of the current map area (none: the map does not hold it) and
    // the part cursor of its polygons.
    framework::TEntity* uzelPlochy_ = nullptr;
    int castPlochy_ = -1;
    // The map layers while they are walked, the layer and the object in it,
    // the current map object.
    framework::TEntity* vrstvy_ = nullptr;
    int vrstva_ = 0;
    int objektVrstvy_ = 0;
    QString aktualniVrstva_;
    framework::TElement* mapovyObjekt_ = nullptr;
    QHash<QString, QString> substituce_[4];
    QHash<std::pair<const void*, QString>, TPouzitaVlastnost> vlastnosti_;
    TPouzitaVlastnost mapovaVlastnost_;
    QStringList chyby_;
    int radkuChyb_ = 0;
    QElapsedTimer odPrubehu_;
};

} // namespace quindar
