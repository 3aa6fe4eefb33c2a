#pragma once
// TStringGridMujJednoPole: the single field of a form, showing and editing
// one published property of one element. It takes the limits of a grid
// column, marks an accepted change as typed by hand, and on Enter and when
// left writes the text back, but only when the user changed it (`Zmeneno`)
// and the text differs from the property's: an untouched value never
// passes its setter again.
#include "forest/base/vlastnosti.h"
#include "forest/ui/vstup.h"

#include <QLineEdit>

namespace forest::ui {

// The next smaller size of the font, by a point (by a pixel for a font
// sized in pixels); false when it is at `nejmensiBody` points already.
bool ZmensiPismo(QFont& pismo, int nejmensiBody);

class TStringGridMujJednoPole : public QLineEdit {
    Q_OBJECT
public:
    explicit TStringGridMujJednoPole(QWidget* parent = nullptr);

    TObecnyLesniPrvek* Prvek() const { return prvek_.Get(); }
    void SetPrvek(TObecnyLesniPrvek* prvek) { prvek_ = prvek; }
    QString JmenoProperty;
    TPoziceTisku PoziceTisku = TPoziceTisku::naLevo;
    int DoubleWidth = -1;
    int DoublePrec = -1;
    TOmezeniVstupu Omezeni;
    bool Zmeneno = false;
    bool SpoustetAkcePoExitu = true;

    // The value as text: empty without an element, "*" when the element has
    // no such property, formatted as a real number when DoubleWidth ≠ −1.
    QString StringProperty() const;
    void SetStringProperty(const QString& text);
    void NactiHodnotu();
    void ObnovJeLiVidet();
    // Writes the text when it was changed and differs from the property's.
    virtual void ZapisHodnotu();

    bool PouzeCteni() const { return pouzeCteni_; }
    void SetPouzeCteni(bool pouzeCteni);

    int Mheight() const { return height(); }
    void SetMheight(int vyska) { setFixedHeight(vyska); }
    int Mwidth() const { return width(); }
    void SetMwidth(int sirka) { setFixedWidth(sirka); }

    // The font the form gave the field. The field shows its text in the
    // largest size of that font, down to 7 points, at which the whole text
    // fits (font() answers the size in use).
    QFont PismoPole() const { return pismoPole_; }

    // The handling of leaving the field (write-back, exit actions).
    void Opusteni();

    // Receives the posted listener messages (any text; "refresh" refreshes).
    void Posluchac(const QString& zprava);

signals:
    void Odmitnuto();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PrizpusobPismo();
    void ZmenaTextu(const QString& text);
    void ZpracujEnter();
    void NastavBarvy();

    framework::TWeakRef<TObecnyLesniPrvek> prvek_;
    bool pouzeCteni_ = false;
    QString prijaty_; // the last accepted text
    // The mark as loaded (Escape gives it back).
    TBarva nactenaBarva_ = cl3DLight;
    bool nactenoEditovan_ = false;
    int kurzor_ = 0;
    QFont pismoPole_;
    bool meniPismo_ = false; // the field itself sets a smaller size
};

} // namespace forest::ui
