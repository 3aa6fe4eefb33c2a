#pragma once
// TBGIFont: one stroke font in memory and the drawing of a TBGIText on a
// device in map units, millimetres on paper or typographic points, turned,
// slanted and widened. The font files lie in the program's folder, named by
// the font number and with the extension of the code page; the text styles
// come from Styly.txt of the service directory.
#include "programs/quindar/map/draw/bgitext.h"
#include "programs/quindar/map/draw/strokefont.h"
#include "programs/quindar/map/draw/textstyles.h"

#include "framework/devices/device.h"
#include "framework/geometry/worldrect.h"
#include "framework/kernel/element.h"

#include <memory>

namespace quindar::map {

class TStrokeBatch;

// The file name of a font number ("Simp" for the numbers without a name of
// their own) and the extension of a code page.
QString FontFileName(int fontNumber, TCodePage codePage);

class TBGIFont : public framework::TOwnerElement {
    VARDO_CLASS(TBGIFont, TOwnerElement)
public:
    // Creates the styles and loads them from the service directory.
    TBGIFont();
    // A font without styles (symbol fonts).
    struct TWithoutStyles {};
    explicit TBGIFont(TWithoutStyles);
    ~TBGIFont() override;

    void SetDevice(framework::TDevice* device) { device_ = device; }
    framework::TDevice* GetDevice() const { return device_.Get(); }
    // The current text; an owned text is freed with the font.
    void SetText(TBGIText* text, bool owned = false);
    TBGIText* GetText() const { return text_; }
    TTextStyles* Styles();

    bool LoadFont(int fontNumber, TCodePage codePage);
    bool IsLoaded() const { return loaded_; }
    // A font file of this font did not open (reported once).
    bool FontErrorShown() const { return errorShown_; }
    const TStrokeFontData& Data() const { return *data_; }

    void DrawText();
    void DrawString(const QString& text);
    double TextHeight();
    double TextLength(const QString& text);
    void TextCorners(framework::TWorldPoint& anchor, framework::TWorldPoint& c1, framework::TWorldPoint& c2,
                     framework::TWorldPoint& c3);
    void UpdateTextRect();

    virtual void ApplyStyle(qint32 druh);
    virtual double GetScale();
    // 2: a file that does not open (shown once for this font), 3: no memory,
    // 4: a damaged font (shown once a process for each text).
    virtual void ReportFontError(int code, const QString& text);

    double PenWidth = 0;

protected:
    // Takes a font file into memory: false, reported, when it does not open
    // or is damaged; a symbol font must also begin with its signature (a
    // wrong one: false without a message).
    bool ReadFontFile(const QString& path, bool symbolFont = false);
    // Draws from font data read before.
    void UseFontData(std::shared_ptr<const TStrokeFontData> data);
    std::shared_ptr<const TStrokeFontData> SharedData() const { return data_; }
    void DropFont();
    void SetLoadedFlag(bool loaded) { loaded_ = loaded; }

private:
    struct TUnits {
        double u = 0; // one font unit along y
        double s = 0; // the spacing after a character
    };
    TUnits Units();
    double PointsToWorld(double v);
    double MillimetresToWorld(double v);
    // The world point of a point in text units from the origin.
    framework::TWorldPoint Transform(framework::TWorldPoint origin, double dx, double dy, bool alwaysSlant);
    void SetDevicePenWidth(qint32 width);
    qint32 WorldDXToDevice(double d);

    std::shared_ptr<const TStrokeFontData> data_;
    int loadedNumber_ = 0;
    TCodePage loadedPage_ = TCodePage::cpIBM;
    bool hasFont_ = false;
    bool loaded_ = false;
    bool errorShown_ = false;
    TBGIText* text_ = nullptr;
    bool ownsText_ = false;
    framework::TOwned<TTextStyles> styles_;
    framework::TWeakRef<framework::TDevice> device_;
    QString fontPath_;
    // The strokes of a text on a picture, kept between texts for their stamps.
    struct TBatchDeleter {
        void operator()(TStrokeBatch* batch) const;
    };
    std::unique_ptr<TStrokeBatch, TBatchDeleter> batch_;
};

} // namespace quindar::map
