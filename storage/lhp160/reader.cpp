/*
 * Reads old fixed-width records one at a time from a text file or a dBase table and hands out
 * their fields by number. A set `tabulka_` selects the table form in each moving or reading
 * method; otherwise `radek_` holds the current line and `konec_` the end state. In the text form
 * each step forward may also pull the next description from the companion file, so the two files
 * advance together and must be rewound together. The file name has to be set before opening.
 */
#include "storage/lhp160/reader.h"

#include "dialogs/utils/numberhelpers.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>

#include <array>

namespace storage {

namespace {

// The 1-based first position and width of D1 .. D65.
struct TPole {
    int Od;
    int Sirka;
};
constexpr int kSirky[65] = {5, 1, 2, 2, 1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 5, 3, 4, 3, 3, 5, 3, 2, 3, 3, 4, 2,
                            2, 2, 1, 4, 3, 5, 2, 2, 2, 2, 1, 2, 4, 5, 3, 4, 2, 4, 2, 1, 4, 2, 1, 4, 2, 1,
                            4, 2, 1, 4, 2, 2, 1, 2, 1, 1, 2, 2, 1};

// n must be 1 to 65: there is no check here, D() and Pozice() guard it.
TPole Pole(int n)
{
    // Each start is the previous start plus the previous width: D1 to D3 begin at 1, 6 and 7, and
    // D65 at 160. Changing one width moves every later field.
    static const std::array<int, 65> kOd = [] {
        std::array<int, 65> od{};
        od[0] = 1;
        for (int i = 1; i < 65; ++i)
            od[i] = od[i - 1] + kSirky[i - 1];
        return od;
    }();
    return {kOd[n - 1], kSirky[n - 1]};
}

} // namespace

// Keeps `jmeno_`, so Otevri() can call this first and still know what to open.
void TUnivStareLHP::Zavri()
{
    if (tabulka_)
        tabulka_->Close();
    tabulka_.reset();
    text_.close();
    popis_.close();
    radek_.clear();
    konec_ = true;
    klicPopisu_ = -1;
}

QString TUnivStareLHP::JmenoPopisu(const QString& soubor)
{
    const QFileInfo f(soubor);
    const QString jmeno = f.fileName();
    const qsizetype tecka = jmeno.indexOf(QLatin1Char('.'));
    if (tecka < 0)
        return {};
    const QString popis = jmeno.left(tecka) + QLatin1Char('.') + jmeno.mid(tecka + 1, 2) + QStringLiteral(".tlh");
    // QFileInfo gives "." as the path of a bare name; it is left out so that the result stays bare
    // too.
    return f.path() == QLatin1String(".") ? popis : f.path() + QLatin1Char('/') + popis;
}

void TUnivStareLHP::Otevri()
{
    Zavri();
    if (jmeno_.toUpper().contains(QLatin1String(".DBF"))) {
        tabulka_ = std::make_unique<platform::db::TTable>(QStringLiteral("TabulkaLHP160"));
        tabulka_->SetTableName(jmeno_);
        tabulka_->SetReadOnly(true);
        // After a failure the table is dropped and `konec_` is still true from Zavri(), so
        // JeKonec() answers true.
        try {
            tabulka_->Open();
            tabulka_->First();
        } catch (const std::exception&) {
            platform::Ui().Error(QStringLiteral("Nemohu otevřít soubor LHP160 \"") + jmeno_ + QLatin1Char('"'));
            tabulka_.reset();
        }
        return;
    }
    const QString popis = JmenoPopisu(jmeno_);
    if (!popis.isEmpty() && QFileInfo::exists(popis)) {
        popis_.setFileName(popis);
        if (!popis_.open(QIODevice::ReadOnly))
            platform::Ui().Error(QStringLiteral("Nemohu otevřít textový soubor \"") + popis + QLatin1Char('"'));
    }
    klicPopisu_ = -1;
    text_.setFileName(jmeno_);
    if (!text_.open(QIODevice::ReadOnly)) {
        platform::Ui().Error(QStringLiteral("Nemohu otevřít soubor LHP160 \"") + jmeno_ + QLatin1Char('"'));
        popis_.close();
        konec_ = true; // nothing to read: the callers' loops end at once
        return;
    }
    // Must precede Dalsi(), which sets it back to true when the file is empty.
    konec_ = false;
    Dalsi();
}

void TUnivStareLHP::NaZacatek()
{
    if (tabulka_) {
        tabulka_->First();
        return;
    }
    // Reopening rewinds the companion as well; seeking only the text would leave the descriptions
    // ahead of the records.
    Otevri();
}

void TUnivStareLHP::Dalsi()
{
    if (tabulka_) {
        tabulka_->Next();
        return;
    }
    // The end shows only on the call after the last line, so a loop testing JeKonec() still
    // handles the last record.
    if (!text_.isOpen() || text_.atEnd()) {
        konec_ = true; // the current line stays
        return;
    }
    QByteArray radek = text_.readLine();
    while (radek.endsWith('\n') || radek.endsWith('\r'))
        radek.chop(1);
    radek_ = radek;
    if (popis_.isOpen()) {
        const QString d8 = D(8);
        // Compartment 1 with "a" (code 97) gives 197, with "b" 198, and compartment 2 with "a"
        // 297. Only a change of key reads on in the companion, so its records must follow the
        // order of the subcompartments in the text.
        const int klic = dialogs::DigitsToInt(D(7)) * 100 + (d8.isEmpty() ? 0 : d8.at(0).unicode());
        if (klic != klicPopisu_) {
            DalsiPopis();
            klicPopisu_ = klic;
        }
    }
}

void TUnivStareLHP::DalsiPopis()
{
    zaznamPopisu_ = popis_.read(kDelkaZaznamuPopisu);
    // Clearing a short record makes RadekPopisu() return empty lines instead of the previous
    // subcompartment's text.
    if (zaznamPopisu_.size() != kDelkaZaznamuPopisu) {
        platform::Ui().Error(QStringLiteral("Nešel načíst popis file"));
        zaznamPopisu_.clear();
    }
}

bool TUnivStareLHP::JeKonec() const
{
    if (tabulka_)
        return tabulka_->Eof();
    return konec_;
}

QString TUnivStareLHP::D(int n) const
{
    if (n < 1 || n > 65)
        return {};
    if (tabulka_) {
        platform::db::TField* f = tabulka_->FindField(QStringLiteral("D%1").arg(n));
        return f && !tabulka_->IsEmpty() && !f->IsNull() ? f->AsString() : QString();
    }
    const TPole p = Pole(n);
    // On a line that ends early, mid() yields what is left of the field or nothing.
    return platform::FromCp852(radek_.mid(p.Od - 1, p.Sirka));
}

QString TUnivStareLHP::RadekPopisu(int radek) const
{
    if (radek < 1 || radek > 9 || zaznamPopisu_.size() != kDelkaZaznamuPopisu)
        return {};
    const int od = (radek - 1) * 89;
    const int delka = qMin(88, int(static_cast<unsigned char>(zaznamPopisu_.at(od))));
    return platform::FromCp1250(zaznamPopisu_.mid(od + 1, delka));
}

std::pair<int, int> TUnivStareLHP::Pozice(int n)
{
    const TPole p = Pole(qBound(1, n, 65));
    return {p.Od, p.Sirka};
}

bool TUnivStareLHP::RozlozPriponuLHP160(const QString& soubor, int& lhc, int& dil)
{
    const QString jmeno = QFileInfo(soubor).fileName();
    const qsizetype tecka = jmeno.indexOf(QLatin1Char('.'));
    if (tecka < 0)
        return false;
    bool ok1 = false, ok2 = false;
    lhc = jmeno.left(tecka).toInt(&ok1);
    const QString pripona = jmeno.mid(tecka + 1);
    // The last character goes whatever it is: "01V" leaves "01", part 1.
    dil = pripona.left(pripona.size() - 1).toInt(&ok2);
    return ok1 && ok2;
}

} // namespace storage
