#pragma once
// "Vyhledávání souboru": the directory and file chooser of every program,
// with the list of the last data sources chosen (full layout) and the
// creation of a new data source from the templates.
#include "forest/ui/zdroje.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace forest::ui {

class TStringGridMuj;

class TS_VyhlSoub1 : public QDialog {
    Q_OBJECT
public:
    // `adresarProgramu`: where "ZdrojeAdr.Vrd" and the templates lie (the
    // program directory by default).
    explicit TS_VyhlSoub1(QWidget* parent = nullptr, const QString& adresarProgramu = {});
    ~TS_VyhlSoub1() override;

    QLineEdit* Edit1;
    QListWidget* DirectoryListBox1;
    QListWidget* FileListBox1;
    QComboBox* DriveComboBox1;
    QWidget* PanelStrGrm;
    TStringGridMuj* StGrmZdroje;
    QPushButton* Vybrat;
    QPushButton* Opustit;
    QPushButton* NovyAdresar;
    QPushButton* Alias;
    QPushButton* UberRadek;

    // The short layout (plain directory choice) hides the sources.
    void NastavRozlozeni(bool kratke);
    void NastavMasku(const QString& maska);
    // Opens the directory in the lists and the edit line.
    void NastavAdresar(const QString& adresar);
    QString Adresar() const { return adresar_; }
    TZdrojeMN* Zdroje() const { return zdroje_.get(); }

    bool Vybrano = false;
    bool VybranAlias = false;
    bool VytvorenNovy = false;

    void StiskniVybrat();
    void StiskniNovyAdresar();
    void StiskniUberRadek();

private:
    void NaplnSeznamy();
    QString adresarProgramu_;
    QString adresar_;
    QString maska_ = QStringLiteral("*.db");
    bool kratke_ = false;
    framework::TOwned<TZdrojeMN> zdroje_;
};

// The choosers; kNicSeNavybralo when the user cancelled.
QString VyberAdresar(bool novyAdresar, const QString& start, const QString& titulek, bool kratke, bool alias,
                     const QString& maska);
QString VyberAdresarDB(bool novyAdresar, const QString& start, const QString& titulek, bool kratke);
QString VyberSoubor(const QString& start, const QString& titulek, const QString& maska, bool kratke);
QString VyberAdresarDleMasky(const QString& start, const QString& titulek, const QString& maska, bool kratke);
QString VyberSouborZAdresare(const QString& start, const QString& titulek, const QString& maska, bool kratke);

} // namespace forest::ui
