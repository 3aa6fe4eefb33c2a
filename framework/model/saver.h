#pragma once
// Writers of model files. TVardoSaver is the writing protocol, a recursor
// that walks its Input and records every element after its elements
// (post-order), with a class record before the first element of each class;
// TStreamSaver writes the file; TSave is what programs and scripts create.
// Set FileName and Input, run DoIt.
//
// The file is written beside its place and renamed over it only when the
// whole tree was written: a save without Input, or one in which an element
// could not be written, leaves the old file as it was and raises
// EModelSaveError (Error = 1). A reference to an element of the tree that is
// recorded after the referring element has no form in the file: it is saved
// as "no element" and reported as a code-8 message naming both elements
// (Error = 2, the file is written).
#include "framework/model/taggedvalues.h"
#include "framework/recursors/recursor.h"

#include <vector>

namespace framework {

class TVardoSaver : public TRecursor {
    VARDO_CLASS(TVardoSaver, TRecursor)
public:
    explicit TVardoSaver(const QString& fileName) { FileName = fileName; }
    TVardoSaver() = default;

    enum : qint32 { SaveFailed = 1, ReferencesLost = 2 };

    QString FileName;

    void DoIt() override;
    QString GetArgumentName(int index) override;
    bool QGoInside(TElement* element) override;
    bool QProcessAfter(TElement*) override { return true; }
    void Process(TElement* element) override;

    virtual void PrepareClassTable() { NewClassTable(); }
    virtual void NewClassTable();
    virtual void WriteHeader() = 0;
    // The class number of the current element; `added` tells whether the
    // class has just entered the table (its record is then due).
    virtual int EnsureClassInTable(bool& added);
    virtual void WriteClassRecord(const QString& className, int classNumber) = 0;
    virtual void WriteElementHead(int classNumber) = 0;
    virtual void WriteProperties();
    virtual void WriteChildren(bool hasChildren) = 0;
    virtual void WriteOrdProp(qint64 value) = 0;
    virtual void WriteCharProp(qint64 code) = 0;
    virtual void WriteFloatProp(double value) = 0;
    virtual void WriteStringProp(const QString& value) = 0;
    virtual void WriteObjectProp(TElement* element) = 0;

    // The first failure of the last run; empty when none.
    const QString& FailureText() const { return failure_; }

protected:
    void BeginSave();
    void EndSave();
    void PostWarning(const QString& text);
    // An element could not be written: reported, and nothing more is written.
    void Fail(TElement* element, const QString& why);
    bool Failed() const { return !failure_.isEmpty(); }
    // The number given to an element in this save; -1 when it has none.
    // The number is the element's ID, checked against the table of written
    // elements, so that a look-up costs no search.
    qint32 NumberOf(TElement* element) const;
    bool IsInTreeUnwritten(TElement* element) const { return element->ID() == mark_ && NumberOf(element) < 0; }
    void ForgetNumber(TElement* element);
    QString CurrentPropertyName() const;

    TElement* current_ = nullptr;
    int currentProperty_ = -1;
    qint32 counter_ = 0;
    qint32 mark_ = 0;
    int expectedElements_ = 0; // below the Input, counted when the save begins
    qint32 countMark_ = 0;     // the mark that counting left on the tree
    QString comment_;

    // An element an inline write marked, and the ID it had before.
    struct TMarked {
        TElement* element;
        qint32 id;
    };
    // Marks an element outside the tree and what below it is neither written
    // nor in the tree; answers what it marked.
    std::vector<TMarked> MarkOutside(TElement* root);

private:
    struct TTableClass {
        TClassRef cls;
        int number;
    };
    std::vector<TTableClass> classes_;
    int lastUsed_ = -1;
    // The written elements by number; an inline element's place is emptied
    // when its copy is done.
    std::vector<TElement*> written_;
    QString failure_;
};

class TStreamSaver : public TVardoSaver {
    VARDO_CLASS(TStreamSaver, TVardoSaver)
public:
    void DoIt() override;
    void WriteHeader() override;
    void WriteClassRecord(const QString& className, int classNumber) override;
    void WriteElementHead(int classNumber) override;
    void WriteProperties() override;
    void WriteChildren(bool hasChildren) override;
    void WriteOrdProp(qint64 value) override;
    void WriteCharProp(qint64 code) override;
    void WriteFloatProp(double value) override;
    void WriteStringProp(const QString& value) override;
    void WriteObjectProp(TElement* element) override;

    // The bytes of the last run (also when nothing was written to disk).
    const QByteArray& Bytes() const { return out_.Bytes(); }

private:
    TTaggedWriter out_;
};

class TSave : public TStreamSaver {
    VARDO_CLASS(TSave, TStreamSaver)
};

} // namespace framework
