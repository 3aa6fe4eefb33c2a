#pragma once
// The KORV print selection form: which compartments, subcompartments or
// stands are printed in the KORV layout or as the stand list, how pages
// are numbered and sided, and the renumbering list over an overlay table
// P0444, one print job per new compartment. The species of the plan
// page's columns live in PHS.ini [Hosp_Kniha_KORV].
#include "programs/brandul/korv/korvbook.h"
#include "programs/brandul/korv/standlist.h"
#include "programs/brandul/shell/selectionforms.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace brandul {
class TVyber;
}

namespace brandul::korv {

class TFVybKORV final : public TVyberovyFormular {
public:
    explicit TFVybKORV(QWidget* parent = nullptr);
    ~TFVybKORV() override;

    void Priprav(const TPredaniFormulari& predani) override;
    bool NastavRadek(int radek, QString& chyba) override;
    // `StrGrDrev=SM,BO,BK,DB`: the four species codes.
    bool NastavZvlastni(const QString& jmeno, const QString& hodnota, QString& chyba) override;

    int Pocitadlo() const { return pocitadlo_; }
    QString PhsIni() const;
    void NactiNastaveniKORV();
    void UlozNastaveniKORV();

protected:
    void PriZavreni() override;

private:
    void VytvorOvladace();
    void Vyber(const QStringList& sql);
    void SeznamOddeleni();
    bool NajdiOddeleniVSeznamu(const QString& cislo);

    // The print action frame: set-up, a portrait job when none is open,
    // the action, the job ended with the end-of-job flag.
    void TiskovaAkce(const std::function<void()>& akce);
    int TiskniDleRadku();
    int ZobrazDleRadku();
    void TiskniPorost(const TPorostKORV& p, int& strana);
    void TiskniPorosty(forest::TOddeleni& odd, forest::TDilec* jenDilec, int& strana);
    void TiskniVsechnaData();
    void TiskOdRadku(bool odPrvniho);
    void VypisDleP0444();
    void PrazdnaStranka();
    TRamecStranyKORV RamecTiskarny();
    TRamecStranyKORV RamecNahledu(platform::print::TCanvas* canvas);
    TVolbyKORV Volby() const;

    TPredaniFormulari predani_;
    std::unique_ptr<TVyber> vyber_;
    int pocitadlo_ = 0;
    int jenStrana_ = 0;
    int minRadku_ = 6;
    int rezim_ = 1;
    bool rezimVypisu_ = false;
    bool prvniPorost_ = false;
    bool vytistenoOdRozdeleni_ = false;
    const TPrekryvP0444* prekryv_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit3_ = nullptr;
    QLineEdit* edit4_ = nullptr;
    QLineEdit* edinfo_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QCheckBox* chBrelin_ = nullptr;
    QCheckBox* chPorost_ = nullptr;
    QCheckBox* chIDiliPor_ = nullptr;
    QCheckBox* chPlan_ = nullptr;
    QTableWidget* strGrDrev_ = nullptr;
};

// Registers the form as "FVybKORV".
void RegisterKorvForm();

} // namespace brandul::korv
