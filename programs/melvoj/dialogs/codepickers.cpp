/*
 * Builds, fills and sorts a set of combo boxes that offer protected areas by name and carry their
 * codes as item data. Position is the only link between a picker and its entry in kVybery, so a
 * TVybery has to keep the order in which VytvorVybery returned it. Build first, then fill, then
 * sort; a refill brings back the order of the tables. DruhVyberu turns the picker handed to the
 * callback into its kind.
 */
#include "programs/melvoj/dialogs/codepickers.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace melvoj {

namespace {

// Name, label, code list in the program's "ciselnik" folder (empty: the
// unit's SCHU list) and the kind the picker writes.
struct TVyber {
    const char* Jmeno;
    const char* Popisek;
    const char* Soubor;
    const char* Druh;
};
// The order fixes the place in the layout and the kind of each picker. SCHU has to stay last,
// since SetridVybery leaves out the last picker.
constexpr TVyber kVybery[] = {
    {"CobEVLKat", "EVL:", "C_OCHR_EVL.DB", "EVL"},     {"CobNPRKat", "NPR:", "C_OCHR_NPR.DB", "NPR"},
    {"CobNPPKat", "NPP:", "C_OCHR_NPP.DB", "NPP"},     {"CobPOKat", "PO:", "C_OCHR_PO.DB", "PO"},
    {"CobCHKOKat", "CHKO:", "C_OCHR_CHKO.DB", "CHKO"}, {"CobNPKat", "NP:", "C_OCHR_NP.DB", "NP"},
    {"CobPPKat", "PP:", "C_OCHR_PP.DB", "PP"},         {"CobPRKat", "PR:", "C_OCHR_PR.DB", "PR"},
    {"CobSCHUKat", "SCHU:", "", "SCHU"},
};

} // namespace

// The widgets belong to `vlastnik`; the returned vector only refers to them.
TVybery VytvorVybery(QWidget* vlastnik, QGridLayout* mrizka, std::function<void(QComboBox*, int)> vybrano)
{
    TVybery vybery;
    int i = 0;
    for (const TVyber& v : kVybery) {
        auto* label = new QLabel(QString::fromLatin1(v.Popisek), vlastnik);
        auto* combo = new QComboBox(vlastnik);
        combo->setObjectName(QString::fromLatin1(v.Jmeno));
        combo->setFixedSize(195, 19);
        combo->setMaxVisibleItems(40);
        // Each picker takes two columns, label and combo: i = 4 gives row 1, columns 2 and 3.
        mrizka->addWidget(label, i / 3, 2 * (i % 3));
        mrizka->addWidget(combo, i / 3, 2 * (i % 3) + 1);
        // activated comes only from a choice by the user, so filling and sorting do not call
        // `vybrano`. The lambda keeps its own copy of the callback, which outlives this function.
        QObject::connect(combo, &QComboBox::activated, vlastnik, [vybrano, combo](int index) { vybrano(combo, index); });
        vybery.push_back(combo);
        ++i;
    }
    return vybery;
}

QString DruhVyberu(const TVybery& vybery, const QComboBox* vyber)
{
    // A combo that is not found gives i == vybery.size(), which the second test below turns into
    // an empty string.
    const auto i = std::size_t(std::find(vybery.begin(), vybery.end(), vyber) - vybery.begin());
    return i < std::size(kVybery) && i < vybery.size() ? QString::fromLatin1(kVybery[i].Druh) : QString();
}

void NaplnVybery(const TVybery& vybery, const QString& programDir, const QString& adresarPHS)
{
    for (std::size_t i = 0; i < vybery.size() && i < std::size(kVybery); ++i) {
        QComboBox* combo = vybery[i];
        const TVyber& v = kVybery[i];
        const bool schu = *v.Soubor == '\0';
        combo->clear();
        platform::db::TTable t;
        t.SetDatabaseName(schu ? adresarPHS : platform::ResolveInDir(programDir, QStringLiteral("ciselnik")));
        t.SetTableName(schu ? QStringLiteral("CisSCHU.db") : QString::fromLatin1(v.Soubor));
        t.SetReadOnly(true);
        try {
            t.Open();
            const QString text = schu ? QStringLiteral("SCHU_NAZEV") : QStringLiteral("POPIS");
            const QString kod = schu ? QStringLiteral("SCHU_KOD") : QStringLiteral("KOD");
            for (t.First(); !t.Eof(); t.Next())
                combo->addItem(t.FieldByName(text).AsString().trimmed(), t.FieldByName(kod).AsInteger());
        } catch (const std::exception&) {
            // A list that will not open leaves its picker empty.
        }
        // Qt selects the first item added to an empty combo, so the choice has to be cleared after
        // filling.
        combo->setCurrentIndex(-1);
    }
}

QString SetridVybery(const TVybery& vybery, bool abecedne)
{
    // Written as i + 1 because size() - 1 would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < vybery.size(); ++i) { // the SCHU list keeps its order
        QComboBox* combo = vybery[i];
        std::vector<std::pair<QString, QVariant>> polozky;
        for (int j = 0; j < combo->count(); ++j)
            polozky.emplace_back(combo->itemText(j), combo->itemData(j));
        // Codes compare as numbers, so 9 comes before 10; items that compare equal keep their
        // previous order.
        std::stable_sort(polozky.begin(), polozky.end(), [abecedne](const auto& a, const auto& b) {
            return abecedne ? QString::localeAwareCompare(a.first, b.first) < 0 : a.second.toInt() < b.second.toInt();
        });
        combo->clear();
        for (const auto& [text, kod] : polozky)
            combo->addItem(text, kod);
        // Any earlier choice is dropped by sorting as well.
        combo->setCurrentIndex(-1);
    }
    return abecedne ? QStringLiteral("Číselníky tříděné abecedně") : QStringLiteral("Číselníky tříděné dle čísla");
}

} // namespace melvoj
