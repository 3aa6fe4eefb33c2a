#pragma once
// TStringGridMuj: the data-entry grid over a forest set. One row per
// element below the header row, one column per visible column description;
// the cells show the elements' property texts in the colours the elements
// keep for them, the in-place editor checks what is typed against the
// column's limits, and Enter, leaving a cell and leaving the grid write the
// typed texts back and ask the cursor rules where to go.
//
// Rows are counted as in the forms: row 0 is the header (the Qt header),
// rows 1 .. RowCount() − 1 the elements.
//
// Only what the user changed is written: a cell is written back only when
// its text differs from the property's text, and only accepted texts mark a
// cell as typed by hand.
#include "forest/base/vlastnosti.h"
#include "forest/ui/vstup.h"

#include <QFont>
#include <QTableWidget>

#include <initializer_list>
#include <optional>

#include <vector>

namespace forest::ui {

class TStringGridMuj : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGridMuj(QWidget* parent = nullptr);
    ~TStringGridMuj() override;

    // The two looks.
    void NastavVzhled();         // browsing: header 45, no editing
    void NastavVzhledEditace();  // editing: header 12, the in-place editor on

    // The bound set (not owned).
    TLesniMnozina* ObLesMN() const { return obLesMN_.Get(); }
    void SetObLesMN(TLesniMnozina* mnozina) { obLesMN_ = mnozina; }
    // The column descriptions, owned by the grid.
    TVlastnostiSloupcuMN* SloupceMN() const { return sloupce_.get(); }
    virtual void VytvorSloupce();
    void NastavSloupce();
    // A column a form shows: its property, heading (UTF-8), width and,
    // when given, its alignment.
    struct TZobrazenySloupec {
        const char* vlastnost;
        const char* nadpis;
        int sirka;
        std::optional<TPoziceTisku> pozice = {};
    };
    // Shows only the listed columns of the descriptions, with their
    // headings and widths, and sets the columns up.
    void ZobrazJenSloupce(std::initializer_list<TZobrazenySloupec> sloupce);

    void NactiData();
    void NactiDataSVlastnostmi();
    void ObnovData() { NactiDataSVlastnostmi(); }
    void ZapisData();
    void ObnovJeLiVidet();

    TObecnyLesniPrvek* GetAktualniPrvek() const;
    TObecnyLesniPrvek* PrvekRadku(int radek) const;
    TVlastnostiSloupcu* SloupecGridu(int sloupec) const;
    int RadekAktualnihoPrvku() const;
    int SloupecProperty(const QString& jmenoProperty) const;
    void ZobrazAktualniRadek();

    void PridejRadek();
    void KopirujRadek();
    void SmazAktualniRadek();

    // Cells in the forms' numbering.
    int RowCount() const { return rowCount() + 1; }
    int ColCount() const { return columnCount(); }
    int Row() const { return currentRow() + 1; }
    int Col() const { return currentColumn(); }
    QString Cells(int sloupec, int radek) const;
    // Moves to the cell with the cell-change handling.
    void SetCell(int sloupec, int radek);
    // Moves to the row without the cell-change handling.
    int LRow() const { return Row(); }
    void SetLRow(int radek);
    // The key of a cell: the grid name, "#" and the column's property.
    QString KlicBunky(int sloupec) const;

    bool PouzeCteni() const;
    void SetPouzeCteni(bool pouzeCteni);
    bool KontrolovatSdileni() const;
    void SetKontrolovatSdileni(bool kontrolovat);
    bool Editovani() const { return editovani_; }

    // Settings of the looks and of drawing.
    quint8 RezimZvyrazneni = 0; // 0 none, 1 current cell, 2 current row, 3 current column
    QFont TitleFont;
    TBarva TitleColor = TBarva(0x8000000F); // clBtnFace
    int PrvniRadaHeigth = -1;
    bool VyskaRadkuDleTextu = false;
    bool JenZobrazovane = false;
    bool& JenVybranePrvky = JenZobrazovane; // the same flag under its other name
    framework::TWeakRef<TObecnyLesniPrvek> VybranyPrvek;
    bool DrzetRowVOknePoMnozineDoGridu = false;
    bool VybiraloSe = false;
    bool EditovanoEnterem = false;
    bool ZpracovavatVyber = true;

    // Whether the cell is drawn highlighted now.
    bool JeZvyraznena(int sloupec, int radek) const;

    // The handling of leaving the grid (write-back, posted exit messages).
    void Opusteni() { OpustenGrid(); }

    // Receives the posted listener messages ("PoExitu,KEY",
    // "PoEntruIExitu,KEY", "PoEntru,KEY").
    void Posluchac(const QString& zprava);

signals:
    // A text was refused or a key discarded.
    void Odmitnuto();

protected:
    virtual void PoVytvoreniSloupcu() {}
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class TEditorGridu;
    friend class TDelegatGridu;
    TOmezeniVstupu Omezeni(int sloupec) const;
    QString TextProperty(int sloupec, int radek) const;
    // The property index of every grid column (−1 without a description).
    std::vector<int> IndexyProperty() const;
    // The in-place editor's key; true when the grid consumed it.
    bool KlavesaEditoru(QWidget* editor, QKeyEvent* event);
    // A change of the editor's text; false when it was refused.
    bool ZmenaTextu(int sloupec, int radek, const QString& text);
    void OtevrenEditor(int sloupec, int radek);
    void PrepniZnacku();
    void ZpracujEnter();
    void OpustenaBunka(int sloupec, int radek);
    void OpustenGrid();
    void PosliPosluchaci(const QString& zprava);
    void NastavEditovani(bool zapnout);
    void Odmitni();

    framework::TWeakRef<TLesniMnozina> obLesMN_;
    framework::TOwned<TVlastnostiSloupcuMN> sloupce_;
    std::vector<framework::TWeakRef<TObecnyLesniPrvek>> radky_;
    bool editovani_ = false;
    // The cell as it was when its editor opened (Escape restores it).
    struct TPuvodniBunka {
        int Sloupec = -1, Radek = -1;
        QString Text;
        TBarva Barva = cl3DLight;
        bool BylEditovan = false;
    } puvodni_;
};

} // namespace forest::ui
