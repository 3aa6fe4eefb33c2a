#pragma once
// The contents of printed map layouts: pictures from graphic files, blocks
// of text lines, desktops (one page each) and multi-page desktops that lay
// pages side by side and number them and their neighbours.
#include "framework/files/fileelement.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/stringlist.h"

namespace quindar::map {

class TGraphicFileElement : public framework::TRectEntity {
    VARDO_CLASS(TGraphicFileElement, TRectEntity)
public:
    QString FileName;
    // The directory part of FileName with its backslash; writing replaces it.
    QString GetPath() const;
    void SetPath(const QString& dir);
};

class TBMPFileElement : public TGraphicFileElement {
    VARDO_CLASS(TBMPFileElement, TGraphicFileElement)
};

class TTextBlock : public framework::TText {
    VARDO_CLASS(TTextBlock, TText)
public:
    double LineHeight = 0.015;
    double TextHeight = 0.01;
    QString Delimiter;

    QString GetFileName() const { return fileName_; }
    // Fills the lines from an existing file; a missing one keeps them.
    void SetFileName(const QString& fileName);
    // Created empty on first reading.
    framework::TStringList* GetLines();
    // Takes the list over (nullptr: none).
    void SetLines(framework::TStringList* lines);
    // Appends a second column when both lists have as many lines.
    void SetLinesPlus(framework::TStringList* lines);
    qint32 GetLinesCount() const { return lines_ ? qint32(lines_->Lines.size()) : 0; }
    bool GetSorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool HasLines() const { return lines_ != nullptr; }

private:
    QString fileName_;
    bool sorted_ = false;
    framework::TOwned<framework::TStringList> lines_;
};

class TDesktop : public framework::TDrawRectangle {
    VARDO_CLASS(TDesktop, TDrawRectangle)
public:
    TDesktop() { BrushColor = 0xFFFFFF; }
};

class TDeskTopFile : public framework::TFileElement {
    VARDO_CLASS(TDeskTopFile, TFileElement)
public:
    double DeltaX = 0;
    double DeltaY = 0;
};

class TMultiPageDesktop : public framework::TRectEntity {
    VARDO_CLASS(TMultiPageDesktop, TRectEntity)
public:
    TDesktop* GetActualPage() const { return actual_.Get(); }
    void SetActualPage(TDesktop* page) { actual_ = page; }
    void SetFIndPageNumber(qint32 n);
    qint32 GetActualNumber();
    qint32 GetActualLeftNumber() { return Neighbour(-1, 0); }
    qint32 GetActualRightNumber() { return Neighbour(1, 0); }
    qint32 GetActualTopNumber() { return Neighbour(0, 1); }
    qint32 GetActualBottomNumber() { return Neighbour(0, -1); }
    void SetPageNumberToDelete(qint32 n);
    void SetFillNumbers(bool);
    // The first page that holds the point (edges included); 0 for none.
    qint32 PageNumberAt(double x, double y);

    double Overlap = 0;
    double RealOverlap = 0;
    QString NumberTextName;
    QString LeftNumberTextName;
    QString RightNumberTextName;
    QString TopNumberTextName;
    QString BottomNumberTextName;
    QString NoNumberText;

private:
    qint32 Neighbour(int dx, int dy);
    framework::TWeakRef<TDesktop> actual_;
};

} // namespace quindar::map
