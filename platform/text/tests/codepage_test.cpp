#include "platform/text/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace platform;

namespace {
const QString kCzech = QStringLiteral(
    "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"
    "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ");

// Reference conversion through the C library, independent of our tables.
QByteArray IconvEncode(const QString& s, const char* page)
{
    iconv_t cd = iconv_open(page, "UTF-8");
    QByteArray in = s.toUtf8();
    QByteArray out(in.size() * 2 + 4, '\0');
    char* ip = in.data();
    char* op = out.data();
    size_t il = in.size(), ol = out.size();
    iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    out.truncate(out.size() - static_cast<qsizetype>(ol));
    return out;
}
} // namespace

TEST(CodePage, CzechAlphabetRoundTripsAndMatchesIconv)
{
    for (auto [page, name] : {std::pair{CodePage::Windows1250, "CP1250"}, std::pair{CodePage::Dos852, "CP852"}}) {
        const QByteArray bytes = Encode(kCzech, page);
        EXPECT_EQ(bytes.size(), kCzech.size());
        EXPECT_FALSE(bytes.contains('?')) << name;
        EXPECT_EQ(bytes, IconvEncode(kCzech, name)) << name;
        EXPECT_EQ(Decode(bytes, page), kCzech) << name;
    }
}

TEST(CodePage, EveryByteDecodesAndEncodesBack)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    for (auto page : {CodePage::Windows1250, CodePage::Dos852})
        EXPECT_EQ(Encode(Decode(all, page), page), all);
}

TEST(CodePage, UndefinedBytesAndForeignCharacters)
{
    // 0x81 is undefined in Windows-1250: it decodes to U+0081 and back.
    EXPECT_EQ(FromCp1250(QByteArray("\x81")), QString(QChar(0x81)));
    // Characters outside the code page become '?'.
    EXPECT_EQ(ToCp1250(QStringLiteral("ж€")), QByteArray("?\x80"));
    EXPECT_EQ(ToCp852(QStringLiteral("€")), QByteArray("?"));
    // Box drawing of code page 852.
    EXPECT_EQ(ToCp852(QStringLiteral("╔═╗")), QByteArray("\xC9\xCD\xBB"));
}
