#pragma once
// A program directory and a working copy of the sample unit for Brandul's
// tests: <tmp>/bin (the program directory, vzv.ini there), <tmp>/ZDROJ and
// <tmp>/PHS beside it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "forest/model/registration.h"
#include "platform/ui/scriptedinteraction.h"
#include "programs/brandul/shell/unitwalk.h"
#include "unit/core/lesnicelek.h"

#include <gtest/gtest.h>

namespace brandul::testing {

inline void CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// The text of a PDF read back with pdftotext, one string a page.
inline QStringList PdfPages(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

struct TSampleUnit {
    QTemporaryDir dir;
    QString bin = dir.path() + QStringLiteral("/bin");
    QString data = dir.path() + QStringLiteral("/ZDROJ");
    QString phs = dir.path() + QStringLiteral("/PHS");

    TSampleUnit()
    {
        const QString samples = QStringLiteral(VARDO_SAMPLES_DIR);
        CopyTree(samples + QStringLiteral("/ZDROJ"), data);
        CopyTree(samples + QStringLiteral("/PHS"), phs);
        QDir().mkpath(bin);
        QFile::link(samples + QStringLiteral("/CISELNIK"), bin + QStringLiteral("/CISELNIK"));
    }
    QString VzvIni() const { return bin + QStringLiteral("/vzv.ini"); }
};

// The sample unit opened, compartment 1 loaded as its current one.
class TOpenedSample : public ::testing::Test {
protected:
    void SetUp() override
    {
        forest::RegisterForestModelClasses();
        QString chyba;
        ASSERT_TRUE(celek_.Otevri(unit_.data, chyba)) << chyba.toStdString();
        odd_ = NactiAktualniOddeleni(celek_, QStringLiteral("1"));
        ASSERT_NE(odd_, nullptr);
    }
    TSampleUnit unit_;
    platform::ScriptedInteraction ui_;
    forest::TLesniCelek celek_;
    forest::TOddeleni* odd_ = nullptr;
};

} // namespace brandul::testing
