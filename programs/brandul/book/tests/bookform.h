#pragma once
// The management book's selection form on a working copy of the sample unit:
// its PHS.ini, and the book a batch run prints, read back with pdftotext
// (one string a page).
#include "programs/brandul/book/f_vybtisk.h"
#include "programs/brandul/shell/batch.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "platform/print/printer.h"
#include <QTableWidget>

#include <gtest/gtest.h>

namespace brandul::book {

inline const QString kSekce = QStringLiteral("Hosp_Kniha");

class BookForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBookForm();
        QFile::remove(PhsIni());
    }
    QString PhsIni() const { return unit_.phs + QStringLiteral("/PHS.ini"); }
    void Ini(const QString& klic, const QString& hodnota)
    {
        platform::IniFile(PhsIni()).WriteString(kSekce, klic, hodnota);
    }
    QString Ini(const QString& klic) const { return platform::IniFile(PhsIni()).ReadString(kSekce, klic); }
    // The form prepared as the main window hands it over.
    std::unique_ptr<TFVybTisk> Form()
    {
        main_ = std::make_unique<TFVybHkPt>(unit_.bin);
        QString chyba;
        EXPECT_TRUE(main_->OtevriData(unit_.data, chyba)) << chyba.toStdString();
        auto form = std::make_unique<TFVybTisk>(main_.get());
        ui_.Clear();
        form->Priprav(main_->PredaniPro(QStringLiteral("FVybTisk")));
        return form;
    }
    // A batch run of FVybTisk into kniha.pdf; its text, pages split at form feeds.
    QStringList BookText(QStringList items)
    {
        items.prepend(QStringLiteral("FVybTisk"));
        items = QStringList{QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("--pdf"),
                            Pdf()} + items;
        EXPECT_EQ(RunBatch(items, unit_.bin), 0);
        return testing::PdfPages(Pdf());
    }
    QString Pdf() const { return unit_.dir.path() + QStringLiteral("/kniha.pdf"); }

    testing::TSampleUnit unit_;
    platform::ScriptedInteraction ui_;
    std::unique_ptr<TFVybHkPt> main_;
};

} // namespace brandul::book
