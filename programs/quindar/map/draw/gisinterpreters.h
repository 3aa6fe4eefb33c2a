#pragma once
// The interpreters of the GIS layers: points with point symbols, lines with
// line symbols, areas filled or hatched, texts in the stroke fonts. Each
// loads its symbol file from the service directory when it gets a device;
// a layer may give all its objects one symbol ("USESYMBOL", "SYMBOL") and
// one colour ("USECOLOR", "COLOR", a device colour).
#include "programs/quindar/map/draw/areasymbols.h"
#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/linesymbols.h"
#include "programs/quindar/map/draw/pointsymbols.h"

#include "framework/interpret/rectinterpret.h"

namespace quindar::map {

class TInterpretBrenkObject : public framework::TRectInterpret {
    VARDO_CLASS(TInterpretBrenkObject, TRectInterpret)
public:
    framework::TElement* LayerProperties() const { return layer_.Get(); }
    bool LayerFlag(const QString& name);
    qint32 LayerValue(const QString& name);
    QString LayerText(const QString& name);
    // The clip rectangle recorded with the device.
    framework::TWorldRect Clip() const;

protected:
    void RememberLayer(framework::TElement* layerString);

private:
    framework::TWeakRef<framework::TElement> layer_;
};

class TInterpretBrenkBodu : public TInterpretBrenkObject {
    VARDO_CLASS(TInterpretBrenkBodu, TInterpretBrenkObject)
public:
    bool IsItsClass(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QGoInside(framework::TElement* element) override;
    void Process(framework::TElement* element) override;
    void PrepareForDevice(framework::TDevice* device) override;
    void ReleaseDevice() override;

private:
    framework::TOwned<TBrenKSymbols> symbols_;
};

class TInterpretBrenkTextu : public TInterpretBrenkObject {
    VARDO_CLASS(TInterpretBrenkTextu, TInterpretBrenkObject)
public:
    bool IsItsClass(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    void Process(framework::TElement* element) override;
    void PrepareForDevice(framework::TDevice* device) override;
    void ReleaseDevice() override;
    void HandleInterpretMessage(framework::TVardoMessage*& message, bool& handled) override;

private:
    framework::TOwned<TBGIFont> font_;
    framework::TOwned<TBGIText> text_;
};

class TInterpretBrenkPloch : public TInterpretBrenkObject {
    VARDO_CLASS(TInterpretBrenkPloch, TInterpretBrenkObject)
public:
    bool IsItsClass(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QGoInside(framework::TElement* element) override;
    bool IsSpecial(framework::TElement* element) override;
    void Process(framework::TElement* element) override;
    void PrepareForDevice(framework::TDevice* device) override;
    void ReleaseDevice() override;

private:
    framework::TOwned<TPlosneZnacky> symbols_;
};

class TInterpretBrenkLinii : public TInterpretBrenkObject {
    VARDO_CLASS(TInterpretBrenkLinii, TInterpretBrenkObject)
public:
    bool IsItsClass(framework::TElement* element) override;
    bool QProcessBefore(framework::TElement* element) override;
    bool QGoInside(framework::TElement*) override { return false; }
    bool IsSpecial(framework::TElement* element) override;
    void Process(framework::TElement* element) override;
    void PrepareForDevice(framework::TDevice* device) override;
    void ReleaseDevice() override;

    qint32 ThickWidth = 1;
    qint32 ThinWidth = 1;

private:
    framework::TOwned<TLinioveZnacky> lines_;
    framework::TOwned<TBrenKSymbols> symbols_;
};

// A text of code page 1250 in the codes of page 852 (the Czech and Slovak
// letters; every other character unchanged).
QString WindowsTextTo852(const QString& text);

} // namespace quindar::map
