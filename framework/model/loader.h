#pragma once
// Readers of model files. TVardoLoader is the reading protocol: header,
// class records matched against the registered classes by name, element
// records decoded by the kinds their class record gives. TStreamLoader reads
// a file (and hands component streams to TLoader); TLoad is what programs
// and scripts create. Set FileName, run DoIt, take Output (the root element,
// which the caller then owns).
//
// Warnings are code-8 text messages posted to the main tool: unknown
// classes, lost properties, changed kinds, and every element record that
// could not be read whole, named by its class, element number and byte
// position; such a record keeps what was set before the problem and the
// reading goes on. Only an empty file name (EBadStreamName), a missing file
// or an unknown layout (EBadStream) and damage outside element records
// (EModelReadError) raise; Output then stays empty.
#include "framework/kernel/tool.h"
#include "framework/model/loadedelements.h"
#include "framework/model/taggedvalues.h"

#include <memory>
#include <unordered_map>
#include <optional>

namespace framework {

class TVardoLoader : public TTool {
    VARDO_CLASS(TVardoLoader, TTool)
public:
    explicit TVardoLoader(const QString& fileName) { FileName = fileName; }
    TVardoLoader() = default;

    QString FileName;

    // The model reading: BeginLoad, PrepareLoad, ReadHeader, AfterHeader,
    // ReadElements, Output := the last element read, FinishLoad, EndLoad.
    void DoIt() override;
    // Every positional argument is the file name.
    QString GetArgumentName(int index) override;

    virtual void BeginLoad();
    virtual void EndLoad();
    virtual void ShowLoadProgress() {}
    virtual qint64 GetTotalSize() = 0;
    virtual void PrepareLoad();
    virtual void FinishLoad();
    virtual void CreateClassTable();
    virtual void ReadHeader() = 0;
    virtual void AfterHeader() {}
    virtual void ReadClassRecord() = 0;
    virtual void BeginClass(const QString& className);
    virtual void AddClassProperty(const QString& propertyName, int kind);
    virtual void ReadElements() = 0;
    virtual void BeginElement(int classNumber);
    virtual void ReadProperties() = 0;
    virtual void SetPropertyValue(int propertyNumber, int kind, const TPropValue& value);
    virtual void ReadChildren() = 0;
    virtual void AddChild(qint64 elementNumber);

    // The elements made so far, by element number.
    TLoadedElements& Elements() { return elements_; }

protected:
    // One property descriptor of a class record.
    struct TFileProperty {
        QString Name;
        int Kind = 0;                     // as the file gives it
        const TPropInfo* Live = nullptr;  // the matching live property; nullptr when lost or of another kind
    };
    // One class record: the class found for it and its descriptors.
    struct TFileClass {
        QString Name; // the registered spelling, or the file's name + " ?"
        TClassRef Class = nullptr;
        std::vector<TFileProperty> Properties;
    };

    void PostWarning(const QString& text);
    // The descriptor of a property number of the current class record.
    const TFileProperty* Descriptor(int propertyNumber) const;
    // Notes the first problem of the element record being read; the rest of
    // the record is read but no longer applied.
    void RecordProblem(const QString& problem);
    // Notes a problem after which the rest of the record still applies.
    void RecordNote(const QString& note);
    bool RecordSkipped() const { return record_.skipped; }
    // Element record bookkeeping around ReadProperties and ReadChildren.
    void BeginRecord(qsizetype bytePosition);
    void EndRecord();
    // Tells the element which stored properties its record left out.
    void ReportOmittedValues();
    // The element of that number is below the element being read (its
    // element or its inline element).
    void NoteBelow(qint64 elementNumber);
    // The depth of the element just read; EModelDepthError beyond kMaxModelDepth.
    void SetRecordDepth();

    std::vector<TFileClass> classes_;
    int currentClass_ = -1; // index into classes_
    TElement* current_ = nullptr;
    qint32 lastElementNumber_ = -1;
    // The element of the last record of the top-level list: the root, also
    // when inline elements of its own were made after it.
    qint64 lastTopLevel_ = -1;
    int elementRecordsRead_ = 0;

    // The element record being read.
    struct TRecordState {
        qsizetype position = 0;
        qint32 number = -1;
        bool skipped = false;
        QStringList problems;
        QString className;
        bool childrenStarted = false;
        // Elements the entity already held when its children list began
        // (its constructor's, or those a property setter appended), with
        // their counts: the list does not add them a second time.
        std::unordered_map<TElement*, int> heldBefore;
        // Its place in notes_, and the depth of the deepest element below it.
        size_t index = size_t(-1);
        int below = 0;

        // Every field back to its start, field by field: the containers are
        // emptied, not made anew for every record.
        void Begin(qsizetype at)
        {
            position = at;
            number = -1;
            skipped = false;
            problems.clear();
            className.clear();
            childrenStarted = false;
            if (!heldBefore.empty())
                heldBefore.clear();
            index = size_t(-1);
            below = 0;
        }
    } record_;
    // Per property number of the current class record: whether the record
    // being read gave it a value (kept between records, so no record
    // allocates for it).
    std::vector<bool> valued_;
    std::vector<const TPropInfo*> omitted_;
    // What the reading notes of each element, by number.
    struct TElementNotes {
        int depth = 1; // 1: nothing below it
        // Held by an entity though its class records no owners: a second
        // entity would free it a second time, so none may hold it.
        bool heldUnowned = false;
    };
    std::vector<TElementNotes> notes_;

private:
    TLoadedElements elements_;
};

class TStreamLoader : public TVardoLoader {
    VARDO_CLASS(TStreamLoader, TVardoLoader)
public:
    // Reads the whole file, then the model reading, or a component stream
    // through TLoader.
    void DoIt() override;
    qint64 GetTotalSize() override;
    // At the stream positions that are multiples of 200 (the position the
    // 4096-byte buffered reading has reached): progress value and text.
    void ShowLoadProgress() override;
    void ReadHeader() override;
    void ReadClassRecord() override;
    void ReadElements() override;
    void ReadProperties() override;
    void ReadChildren() override;
    // Reads FileName as a component stream and takes what it holds as Output.
    void LoadComponentStream();

    // The three header strings of the last file read.
    const QStringList& Header() const { return header_; }

protected:
    TTaggedReader& Reader() { return *reader_; }

private:
    // A value of a descriptor whose kind holds no value, or of a property
    // number without descriptor: one value, and the nested entries of an
    // inline reference, so that the numbering of elements stays right.
    void ReadUnknownValue();
    // The value of a reference: nullptr for none or a problem.
    TElement* ReadReference(int propertyNumber);
    TElement* ReadInlineElement();

    std::unique_ptr<TTaggedReader> reader_;
    QStringList header_;
    int depth_ = 0;
    qint64 lastReported_ = -1;
};

class TLoad : public TStreamLoader {
    VARDO_CLASS(TLoad, TStreamLoader)
};

} // namespace framework
