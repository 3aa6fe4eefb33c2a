#pragma once
// Galvet's windows: the check board TSPX_Kont with its companion TSPXKoGMB,
// one check box per check code placed by its code, the buttons of the run,
// the error list and the settings file.
#include "programs/galvet/kontroly/nastaveni.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <atomic>
#include <vector>

namespace galvet {

class TSPXKoGMB : public QWidget {
    Q_OBJECT
public:
    explicit TSPXKoGMB(QWidget* parent = nullptr);
};

class TSPX_Kont : public QWidget {
    Q_OBJECT
public:
    // `zdroj` the unit's data directory; vzv.ini in `adresarNastaveni`.
    TSPX_Kont(QString zdroj, QString adresarNastaveni, QWidget* parent = nullptr);
    ~TSPX_Kont() override;

    // The enabled set of the boxes of both forms (with the code-72 rule).
    EnabledChecks SeberPovolene() const;
    // Places every box by its code and checks it from `mnozina`.
    void UsporadejPrepinace(const EnabledChecks& mnozina);
    const TStavNastaveni& StavNastaveni() const { return stav_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Kontroluj();
    void UlozSOtazkou();
    void UlozNastaveniDo();
    void NactiNastaveni();
    void Chyby();
    // "Chyby sestava".
    void SestavaChyb();
    void Nastav(bool zaskrtnout);

    QString zdroj_, adresarNastaveni_;
    TSPXKoGMB* gmb_;
    std::vector<QCheckBox*> prepinace_;
    QLineEdit* stavovyRadek_;
    QLineEdit* adresaKontrol_;
    QPushButton* preruseni_;
    TStavNastaveni stav_;
    std::atomic<bool> preruseno_{false};
};

} // namespace galvet
