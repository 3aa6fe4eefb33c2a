#pragma once
// Quindar's main window: a small tool window over one forest management
// unit, whose buttons export it to the national XML format in its variants
// and import a unit from such a file. Component names are object names.
#include "platform/ui/jobdone.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace forest {
class TLesniCelek;
}

namespace quindar::map {
class TGordanoPanel;
}

namespace quindar {

enum class TVarianta;
class TMapaExportu;

class TMainForm : public QWidget {
public:
    // `programDirectory` holds the templates, vzv.ini, the start scripts
    // and the code lists.
    explicit TMainForm(const QString& programDirectory, QWidget* parent = nullptr);
    ~TMainForm() override;

    forest::TLesniCelek* Celek() const { return celek_.get(); }

    // The handlers bound to the controls.
    void FormShow();
    void ButSvetClick();
    void ButExpNumerClick() { ExportNumeriky(false); }
    void Button4Click() { ExportNumeriky(true); }
    void btXMLExportClick();
    void ButXMLExpiOstClick() { ExportSOstatnimi(false); }
    void Button3Click() { ExportSOstatnimi(true); }
    void Button1Click() { ImportXML(); }
    void Ch_OdkorClick();
    void Ch_32eDedEtClick();
    void Ch_LHOExit();
    void Ch_SmazZvlStClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Vytvor();
    // `prace` after the turn of the message loop that follows this one.
    void PoKrokuSmycky(const std::function<void()>& prace);
    bool OtevriCelek();
    void NactiMapu();
    bool DotazNaKuru();
    void ExportNumeriky(bool proGMB);
    void ExportSOstatnimi(bool proGMB);
    void SpustExport(TVarianta varianta, bool proGMB);
    void ImportXML();
    // A folder question's last answer, kept in Quindar.ini beside vzv.ini.
    platform::TRememberedFolder ZapamatovanaSlozka(const QString& klic) const;
    void Radka(const QString& text);

    QString programDir_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    std::unique_ptr<TMapaExportu> mapa_;
    map::TGordanoPanel* gordano_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QComboBox* combTypIS_ = nullptr;
    QComboBox* combKU_DATUM_ = nullptr;
    QCheckBox* chOdkor_ = nullptr;
    QCheckBox* ch32eDedEt_ = nullptr;
    QCheckBox* chMzdPod80let_ = nullptr;
    QCheckBox* chLHO_ = nullptr;
    QCheckBox* chSmazZvlSt_ = nullptr;
    bool smazZruseneZvlSt_ = true;
    bool kat32e_ = false;
};

// The classes Quindar's scripts and model files make by name: the forest
// model's, the map's (its node classes in place of the forest model's of
// the same names) and the map's main tool in place of the shell's (once
// for the process).
void RegisterQuindarMapClasses();

} // namespace quindar
