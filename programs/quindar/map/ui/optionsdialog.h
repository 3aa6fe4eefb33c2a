#pragma once
// The options dialog "Možnosti" of the map's main tool: the working folder
// and the program's folder (shown only), the folder of the symbol files and
// the data folder, each of the last two chosen in the folder dialog. OK
// stores the working, symbol and data folders; Storno changes nothing.
#include <QDialog>

class QLineEdit;

namespace quindar::map {

class TMainTool;

class TF_Options : public QDialog {
public:
    explicit TF_Options(TMainTool& tool, QWidget* parent = nullptr);
    // Opens the folder dialog on the field's folder (a text that names no
    // folder is emptied first); its choice goes into the field.
    void ChooseFolder(QLineEdit* field);
    // Writes the fields into the tool's options.
    void Store();

private:
    QLineEdit* Field(const char* name, const QString& label, const QString& text, bool chosen);

    TMainTool& tool_;
    QLineEdit* working_ = nullptr;
    QLineEdit* service_ = nullptr;
    QLineEdit* data_ = nullptr;
};

// Shows the dialog modally and stores the options on OK.
void EditMainToolOptions(TMainTool& tool);

} // namespace quindar::map
