#pragma once
// The readers of one file of a block each: vertices (TN.CRD), lines
// (TN.LIN, also read as the points of their line symbols), points (TN.PNT)
// and texts (TN.TBX with TN.TTX). Every reader of a block shares the
// block's register, so an object read once is found there and reused.
#include "programs/quindar/gisimport/manipulator.h"

#include "framework/spatial/polyelements.h"

namespace quindar::gis {

class TBrenkCoordReader : public TBrenKObjectReader {
    VARDO_CLASS(TBrenkCoordReader, TBrenKObjectReader)
public:
    int RecordSize() override { return kCoordRecordSize; }
    QString GetFileName() override { return QStringLiteral("TN.CRD"); }
    // The next vertex as a world coordinate tagged with the system's kind.
    framework::T2DCoordinate* ReadCoordinate();
    // The same in the system given (a line's vertices look it up once).
    framework::T2DCoordinate* ReadCoordinateIn(TWCS* wcs);
    framework::T2DCoordinate* ReadCoordinateAt(qint32 index);
};

class TBrenkLinReader : public TBrenKObjectReader {
    VARDO_CLASS(TBrenkLinReader, TBrenKObjectReader)
public:
    int RecordSize() override { return kLineRecordSize; }
    QString GetFileName() override { return QStringLiteral("TN.LIN"); }
    QString GetObjectKind() override { return QStringLiteral("L"); }
    void Create(const QString& blockName, TWCS* wcs) override;
    virtual TBrenkCoordReader* CreateCoordReader();
    TBrenkCoordReader* CoordReader() { return coords_.get(); }

    framework::TPolyLineElement* ReadLine();
    framework::TPointElement* ReadLineSymbol();
    // The raw record N (1 to count - 1 for a line).
    bool ReadRecordAt(qint32 n, TLineRecord& record);
    // The next line of a boundary walked forwards or backwards; false when
    // the link leaves the file or names a deleted line.
    bool NextLinkedLine(const TLineRecord& current, bool& forward, TLineRecord& next);
    // The line of the record at N as ReadLine makes it.
    framework::TPolyLineElement* ReadLineAt(qint32 n);
    // The same for the record at N read already (a boundary walk has it).
    framework::TPolyLineElement* LineOfRecord(qint32 n, const TLineRecord& record);
    void TransformReferencePoint(double first, double second, double& x, double& y);

private:
    framework::TPolyLineElement* LineOf(const TLineRecord& record);
    framework::TOwned<TBrenkCoordReader> coords_;
};

class TBrenkPointReader : public TBrenKObjectReader {
    VARDO_CLASS(TBrenkPointReader, TBrenKObjectReader)
public:
    int RecordSize() override { return kPointRecordSize; }
    QString GetFileName() override { return QStringLiteral("TN.PNT"); }
    QString GetObjectKind() override { return QStringLiteral("B"); }
    framework::TPointElement* ReadPoint();
};

class TBrenkTextReader : public TBrenKObjectReader {
    VARDO_CLASS(TBrenkTextReader, TBrenKObjectReader)
public:
    int RecordSize() override { return kTextRecordSize; }
    QString GetFileName() override { return QStringLiteral("TN.TBX"); }
    QString GetObjectKind() override { return QStringLiteral("T"); }
    // Throws when TN.TBX exists and TN.TTX cannot be opened.
    void Create(const QString& blockName, TWCS* wcs) override;
    // The next record and the next line of TN.TTX (empty past its end);
    // the text's number is its position.
    framework::TTextElement* ReadText(qint32 position);

private:
    QByteArray NextTextLine();
    std::unique_ptr<QFile> texts_;
};

// The raw bytes of a block text (kept one byte a character) in its code page.
QString DecodeBlockText(const QString& raw, script::gis::TCodePage page);

} // namespace quindar::gis
