// Texts drawn through glyph stamps paint exactly the pixels of their
// poly-lines, wherever the glyphs fall between pixels.
#include "programs/quindar/map/draw/strokefont.h"
#include "programs/quindar/map/draw/strokestamps.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/print/surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace quindar::map;
namespace pp = platform::print;

namespace {

// Walks over the size of a, so b must be at least as large. Each unequal pair of pixels adds 1,
// and 0 means the pictures are identical.
int DifferentPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. Both ways of
// drawing get their points through here and therefore start from the same whole pixels.
QPoint Pixel(double x, double y) { return {int(std::lround(x)), int(std::lround(y))}; }

// The runs of a text in device pixels (y down): font units scaled to
// `height` over the capital height, turned by `angle` about the origin.
void FeedText(TStrokeBatch& batch, const TStrokeFontData& font, const QString& text, double x, double y,
              double height, double angle)
{
    // Pixels per font unit: a capital letter ends up `height` pixels high.
    const double u = height / font.CapHeight();
    const double c = std::cos(angle), s = std::sin(angle);
    batch.MoveTo(Pixel(x, y));
    for (const QChar ch : text) {
        // A character without strokes in the font gives null and is skipped without moving the
        // position.
        const TStrokeOp* op = font.Begin(ch.unicode());
        const TStrokeOp* end = font.End(ch.unicode());
        if (!op)
            continue;
        // Tells the batch where one glyph ends and the next begins; it comes before the glyph's
        // first point.
        batch.BeginGlyph();
        double lx = x, ly = y;
        for (; op != end; ++op) {
            // Offsets from the glyph's origin with y up. They are turned by the angle first, and
            // the subtraction in ly then flips them to rows counted downwards. At angle 0 this
            // leaves x + dx and y - dy.
            const double dx = op->x * u, dy = op->y * u;
            lx = x + dx * c - dy * s;
            ly = y - (dx * s + dy * c);
            if (op->draw)
                batch.LineTo(Pixel(lx, ly));
            else
                batch.MoveTo(Pixel(lx, ly));
        }
        // The next glyph starts two font units beyond the last point of this one, along the turned
        // base line. No measured width is needed, since both pictures get the same points.
        x = lx + u * 2 * c;
        y = ly - u * 2 * s;
    }
}

class StrokeStamps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so FeedText never divides by
        // the capital height of a font that did not load.
        ASSERT_EQ(font_.LoadFile(maptest::DataDir() + QStringLiteral("/Simp.CHR")), TStrokeFontData::TLoad::Loaded);
    }
    TStrokeFontData font_;
};

TEST_F(StrokeStamps, StampsPaintThePixelsOfTheirPolylines)
{
    struct Case {
        const char* what;
        int width;
        pp::TPenStyle style;
        pp::TPenMode mode;
        double height;
        double angle;
        bool clip;
        bool stamped; // glyphs are kept as stamps
    };
    // The texts fall across the picture's edges (and the clip's).
    const Case cases[] = {
        {"thin", 1, pp::TPenStyle::psSolid, pp::TPenMode::pmCopy, 18, 0, false, true},
        {"wide", 2, pp::TPenStyle::psSolid, pp::TPenMode::pmCopy, 20, 0, false, true},
        {"wide and turned", 3, pp::TPenStyle::psSolid, pp::TPenMode::pmCopy, 33, 0.5, false, true},
        {"clipped", 1, pp::TPenStyle::psSolid, pp::TPenMode::pmCopy, 25, -0.3, true, true},
        {"dashed", 2, pp::TPenStyle::psDash, pp::TPenMode::pmCopy, 30, 1.2, false, false},
        {"too large to keep", 4, pp::TPenStyle::psSolid, pp::TPenMode::pmCopy, 700, 0.1, false, false},
        {"inverting", 1, pp::TPenStyle::psSolid, pp::TPenMode::pmXor, 20, 0, false, false},
    };
    const QString text = QStringLiteral("Porost 12a3 WÁŽ");
    for (const Case& k : cases) {
        pp::TImageCanvas stamped(600, 500), plain(600, 500);
        // Both batches live through all 60 texts of a case, so stamps made for one text can serve
        // the later ones.
        TStrokeBatch stamps, polylines;
        // The fixed seed gives the same positions in every run and for every case.
        std::mt19937 random(17);
        std::uniform_real_distribution<double> x(0, 500), y(20, 520);
        int glyphs = 0;
        for (int i = 0; i < 60; ++i) {
            const double px = x(random), py = y(random);
            // The same text goes through both modes at the same point before the next position is
            // drawn from the generator, which keeps the two pictures comparable.
            for (auto [picture, batch, mode] : {std::tuple{&stamped, &stamps, TStrokeBatch::TMode::Stamps},
                                                std::tuple{&plain, &polylines, TStrokeBatch::TMode::Polylines}}) {
                pp::TCanvas& c = picture->Canvas();
                if (k.clip)
                    c.SetClipRect(pp::Rect(90, 70, 430, 380));
                // The colour changes with each text. Equal pictures therefore also show that a
                // stamp met again is painted in the colour of the current pen.
                c.SetPen({pp::TColor(0x2050C0 + i), k.width, k.style, k.mode});
                batch->Begin(c, mode);
                FeedText(*batch, font_, text, px, py, k.height, k.angle);
                batch->End();
            }
            glyphs += int(text.size());
        }
        EXPECT_EQ(DifferentPixels(stamped.Image(), plain.Image()), 0) << k.what;
        // The poly-line mode must not keep stamps, or the comparison would test stamps against
        // stamps.
        EXPECT_EQ(polylines.Stamps().Count(), 0u) << k.what;
        if (k.stamped) {
            EXPECT_GT(stamps.Stamps().Count(), 0u) << k.what;
            // 60 texts of 15 characters make 900 glyphs, so fewer than 450 stamps may exist.
            EXPECT_LT(stamps.Stamps().Count(), size_t(glyphs) / 2) << k.what << ": glyphs met again reuse a stamp";
        } else {
            // Dashed lines, very large glyphs and the inverting pen have to take the poly-line
            // path even when stamps are asked for.
            EXPECT_EQ(stamps.Stamps().Count(), 0u) << k.what;
        }
    }
}

TEST_F(StrokeStamps, AGlyphThatGoesOnWithoutLiftingThePenStaysOneStamp)
{
    // The second glyph's first stroke starts where the first one ended.
    pp::TImageCanvas stamped(60, 40), plain(60, 40);
    TStrokeBatch stamps, polylines;
    for (auto [picture, batch, mode] : {std::tuple{&stamped, &stamps, TStrokeBatch::TMode::Stamps},
                                        std::tuple{&plain, &polylines, TStrokeBatch::TMode::Polylines}}) {
        // With a pen 3 pixels wide the corner where the two glyphs meet covers several pixels, so
        // a join painted differently would show in the comparison.
        picture->Canvas().SetPen({pp::clBlack, 3, pp::TPenStyle::psSolid, pp::TPenMode::pmCopy});
        batch->Begin(picture->Canvas(), mode);
        batch->BeginGlyph();
        batch->MoveTo({5, 30});
        batch->LineTo({15, 5});
        batch->LineTo({25, 30});
        batch->BeginGlyph();
        // There is no MoveTo after BeginGlyph, so this stroke continues the run from (25, 30) and
        // the two glyphs form one poly-line.
        batch->LineTo({35, 5});
        batch->LineTo({35, 5}); // no stroke to the point the run is at
        batch->BeginGlyph();
        batch->MoveTo({45, 30}); // a single point draws nothing
        batch->End();
    }
    EXPECT_EQ(DifferentPixels(stamped.Image(), plain.Image()), 0);
    // The first two glyphs share one stamp, and the third, which has no stroke, adds none.
    EXPECT_EQ(stamps.Stamps().Count(), 1u);
}

} // namespace
