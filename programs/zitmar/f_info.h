#pragma once
// Zitmar's panel: the version data of a program file of the suite (product
// name, company, file version, description, legal notice) on a borderless
// picture panel that stays on top and closes by itself after five seconds.
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace zitmar {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `arguments` as on the command line, without the program itself: the
    // file whose version data to show, and any second value to keep the
    // panel open. The maker's address comes from `settingsFile`.
    explicit TForm1(const QStringList& arguments, const QString& settingsFile = DefaultSettingsFile(),
                    QWidget* parent = nullptr);

    // Zitmar.ini beside the program.
    static QString DefaultSettingsFile();

    // Shows the version data of the file.
    void ZobrazVerzi(const QString& fileName);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void SetAutoSizedText(QLabel* label, const QString& text);
    void PlaceAddress();
    void OpenAddress();
    void Terminate();

    QFrame* Panel1_ = nullptr;
    QLabel* Image1_ = nullptr;
    QFrame* Bevel1_ = nullptr;
    QLabel* FileName_ = nullptr;
    QLabel* Company_ = nullptr;
    QLabel* Label2_ = nullptr; // "verze:"
    QLabel* FileVersion_ = nullptr;
    QLabel* FileDescription_ = nullptr;
    QFrame* Bevel2_ = nullptr; // around "Zavřít"
    QLabel* Label4_ = nullptr; // "Zavřít"
    QLabel* Label3_ = nullptr; // "©"
    QLabel* Copyright_ = nullptr;
    QLabel* Label1_ = nullptr; // the maker's address
    QTimer* Timer1_ = nullptr;
};

} // namespace zitmar
