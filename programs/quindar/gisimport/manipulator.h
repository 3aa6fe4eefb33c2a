#pragma once
// The common ground of the block readers: the settings a layer gives them
// (kind filter, cut rectangle, condition, minimum size, forced colour and
// symbol), the three tests every reader applies, the block's register of
// objects and the record file of one reader.
#include "programs/quindar/gisimport/blockformat.h"
#include "programs/quindar/map/model/wcs.h"

#include "framework/expr/operator.h"
#include "framework/geometry/rectentity.h"
#include "framework/kernel/stringlist.h"
#include "framework/kernel/tool.h"
#include "script/gis/brenkregisters.h"

#include <QSet>

#include <functional>
#include <memory>

namespace quindar::gis {

using quindar::map::TWCS;
using TObjectEvent = std::function<void(framework::TElement*&)>;

// Keeps or drops objects by the integer value of one of their properties,
// with one list of values per kind letter (B, L, P, T).
class TFiltrDruhuObjektu : public framework::TOwnerElement {
    VARDO_CLASS(TFiltrDruhuObjektu, TOwnerElement)
public:
    bool Exclude = false;
    QString PropName;
    // Takes the list over (freeing the one it replaces); other letters are ignored.
    void SetKindList(const QString& letter, framework::TIntegerListElement* list);
    framework::TIntegerListElement* KindList(const QString& letter);
    bool Accepts(const QString& letter, framework::TElement* object);

protected:
    void BeforeDestruction() override;

private:
    framework::TIntegerListElement* lists_[4] = {nullptr, nullptr, nullptr, nullptr};
};

class TBrenkManipulator : public framework::TTool {
    VARDO_CLASS(TBrenkManipulator, TTool)
public:
    double MinSize = 0;
    QString Condition;
    QString BlockName;

    virtual TWCS* GetCoordinateSystem() { return wcs_.Get(); }
    virtual void SetCoordinateSystem(TWCS* wcs) { wcs_ = wcs; }
    TFiltrDruhuObjektu* KindFilter() const { return filter_; }
    framework::TRectEntity* CutRectangle() const { return cut_; }
    // The one held before is freed (a shared one only let go); nullptr clears.
    void SetKindFilter(TFiltrDruhuObjektu* filter);
    void SetCutRectangle(framework::TRectEntity* rect);

    bool PassesKindFilter(const QString& letter, framework::TElement* object);
    // A condition that does not parse or evaluate lets the object pass; it
    // is shown once per layer and condition text.
    bool PassesCondition(framework::TElement* object);
    bool BoxInCutRectangle(const TBox& box);
    // Items named "@Name" set the reader's published property Name.
    void ApplyLayerProperties(framework::TStringListElement* properties);
    // The filter of the first item named "!PROP" or "-PROP"; none without one.
    static TFiltrDruhuObjektu* CreateKindFilter(const QString& layerKind, framework::TStringListElement* properties);
    // Posts the text to the main tool's protocol (code 8) and lets pending
    // messages run.
    void ReportMessage(const QString& text);
    void PostProtocol(const QString& text);
    // The condition faults already shown, shared by the readers of one layer.
    void ShareConditionFaults(const std::shared_ptr<QSet<QString>>& faults) { conditionFaults_ = faults; }
    void ForgetConditionFaults() { conditionFaults_ = std::make_shared<QSet<QString>>(); }
    const std::shared_ptr<QSet<QString>>& ConditionFaults() const { return conditionFaults_; }

protected:
    void BeforeDestruction() override;

private:
    void ShowConditionFault();
    framework::TWeakRef<TWCS> wcs_;
    TFiltrDruhuObjektu* filter_ = nullptr;
    framework::TRectEntity* cut_ = nullptr;
    framework::TOwned<framework::TCondition> parsed_;
    QString parsedText_;
    bool parseFailed_ = false;
    std::shared_ptr<QSet<QString>> conditionFaults_ = std::make_shared<QSet<QString>>();
};

class TBrenKReader : public TBrenkManipulator {
    VARDO_CLASS(TBrenKReader, TBrenkManipulator)
public:
    bool UseMemory = false;
    qint16 GetBarva() const { return barva_; }
    void SetBarva(qint16 value) { barva_ = value; barvaForced_ = true; }
    qint16 GetZnacka() const { return znacka_; }
    void SetZnacka(qint16 value) { znacka_ = value; znackaForced_ = true; }
    bool BarvaForced() const { return barvaForced_; }
    bool ZnackaForced() const { return znackaForced_; }
    qint16 ColourOf(qint16 record) const { return barvaForced_ ? barva_ : record; }
    qint16 SymbolOf(qint16 record) const { return znackaForced_ ? znacka_ : record; }
    TObjectEvent OnNewObject;

    virtual qint32 GetRecordCount() { return file_ ? file_->RecordCount() : 0; }
    virtual void OpenFile();
    virtual QString GetObjectKind() { return {}; }
    // The block register of BlockName in the world's TRegister (made when missing).
    virtual script::gis::TBrenkBlockRegister* GetRegister();
    virtual void SeekRecord(qint32 n)
    {
        if (file_)
            file_->Seek(n);
    }
    const QString& FilePath() const { return path_; }
    bool HasFile() const { return file_ && file_->IsOpen(); }

    void StartReading();
    void EndReading();

protected:
    // The next record into `buffer`; progress every 50 records.
    bool ReadRecord(char* buffer);
    qint32 CurrentRecord() const { return file_ ? file_->NextRecord() - 1 : -1; }
    TRecordFile* File() { return file_.get(); }
    int recordSize_ = 0;
    QString path_;
    void NotifyNewObject(framework::TElement*& object)
    {
        if (OnNewObject)
            OnNewObject(object);
    }

private:
    std::unique_ptr<TRecordFile> file_;
    framework::TWeakRef<script::gis::TBrenkBlockRegister> register_;
    qint16 barva_ = 0;
    qint16 znacka_ = 0;
    bool barvaForced_ = false;
    bool znackaForced_ = false;
    bool reading_ = false;
};

class TBrenKObjectReader : public TBrenKReader {
    VARDO_CLASS(TBrenKObjectReader, TBrenKReader)
public:
    // Makes the reader of one block and opens its file (a missing file: no records).
    virtual void Create(const QString& blockName, TWCS* wcs);
    virtual int RecordSize() { return 0; }
    virtual QString GetFileName() { return {}; }
};

// S-JTSK of the running world (made on first use).
TWCS* WorldSJTSK();

} // namespace quindar::gis
