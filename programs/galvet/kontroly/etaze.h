#pragma once
// Operations on storey designations and on the storeys of one stand that
// the check rules compare: the storey number and index letter of a
// designation (two characters of number, then the index or a blank).
#include <QString>

#include <optional>
#include <vector>

namespace forest {
class TPorost;
}

namespace galvet {

// Upper-cased, every blank removed, padded with blanks to 3 characters (a
// longer text is not cut).
QString AlignedUpper3(const QString& text);
// The first two characters without blanks ("0" when nothing remains) as an
// integer; -2 when they are no integer.
int CisloEtaze(const QString& oznaceni);

// The message box of a storey designation shorter than 3 characters:
// "V etáži {full designation} krátké označení etáže.*{designation}*".
void HlasKratkeOznaceni(const QString& celeOznaceni, const QString& etaz);

// One storey of a stand as the operations see it.
struct TEtazPorostu {
    QString Etaz;
    int Vek = 0;
    QString CeleOznaceni;
};

// The storeys of a stand, stand group by stand group, storey by storey.
struct TEtazePorostu {
    std::vector<TEtazPorostu> Etaze;
    QString CeleOznaceniPorostu;

    static TEtazePorostu Z(forest::TPorost& porost);

    // Storeys of that number with a designation of at least 3 characters and
    // a blank third one; a storey of that number with a shorter designation
    // is reported ("V etáži … krátké označení etáže.*…*") and not counted.
    int PocetEtaziBezIndexu(const QString& oznaceni) const;
    bool JeEtazBezIndexu(const QString& oznaceni) const { return PocetEtaziBezIndexu(oznaceni) > 0; }
    // Storeys of that number with a designation longer than 2 characters and
    // a non-blank third one.
    int PocetEtaziSIndexem(const QString& oznaceni) const;
    bool JeEtazSIndexem(const QString& oznaceni) const { return PocetEtaziSIndexem(oznaceni) > 0; }
    // Storeys whose designation without blanks equals the given one without blanks.
    int PocetEtaziOznacenych(const QString& oznaceni) const;
    // The full designation of the first storey of the same number with a
    // greater index (code-page byte order) and an age below `mezVeku`, when
    // the given designation has an index.
    std::optional<QString> NajdiEtazSVyssimIndexem(const QString& oznaceni, int mezVeku) const;
    // Whether the designation is borne by more than one storey of its number
    // (exact comparison); none at all is reported as a strange fault and
    // answers true.
    bool JeEtazDuplicitni(const QString& oznaceni) const;
};

} // namespace galvet
