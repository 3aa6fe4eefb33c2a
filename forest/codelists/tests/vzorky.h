#pragma once
// The sample code lists that the build writes (CISELNIK and PHS under
// VARDO_SAMPLES_DIR) and small helpers of the code-list tests.
#include "forest/codelists/tabulka.h"

#include "framework/kernel/persistent.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace vzorky {

QString Ciselnik(); // the sample code-list directory
QString Phs();      // the sample management-set directory

// A closed table of the directory.
framework::TOwned<forest::TTabulka> Tabulka(const QString& adresar, const QString& soubor);

// A copy of a directory's files without the named ones (case ignored).
void KopirujAdresar(const QString& zdroj, const QString& cil, const QStringList& bez = {});

// Creates a Paradox table from "NAME:type" fields (A<n>, S, I, N) and rows
// of texts (an empty text is a blank value); `klic` is the number of
// leading key fields. A path ending ".DBF" makes a dBase table (no key).
void VytvorTabulku(const QString& cesta, const QStringList& pole, int klic, const std::vector<QStringList>& radky);

// Registers the classes and records the messages of each test.
class Test : public ::testing::Test {
protected:
    void SetUp() override;
    QStringList Zpravy() const; // every message shown, in order
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
};

} // namespace vzorky
