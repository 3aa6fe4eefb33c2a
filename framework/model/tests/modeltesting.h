#pragma once
// Test support for model files: a class with a property of every stored
// kind, a class whose setter fails, the registration of every class the
// files use, the capture of posted warnings and progress texts, and a
// readable description of a loaded tree.
#include "framework/kernel/entity.h"

#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

namespace framework::testing {

enum class TShade : quint8 { Light, Dark, Mixed };
const TEnumInfo& ShadeEnum();

// One published property of every kind a model file stores.
class TSample : public TOwnerEntity {
    VARDO_CLASS(TSample, TOwnerEntity)
public:
    qint32 Number = 0;
    bool Flag = false;
    double Ratio = 0;
    char Letter = 0;
    QString Label;
    QString Code; // a short string
    TShade Shade = TShade::Light;
    quint8 Options = 0;
    qint32 Fixed = 7; // a constructor value that a zero in the file leaves alone
    // A plain reference, and one whose element the sample keeps as its own.
    TElement* GetLink() const { return link_.Get(); }
    void SetLink(TElement* element) { link_ = element; }
    TElement* GetAttached() const { return attached_.Get(); }
    void SetAttached(TElement* element);

private:
    TWeakRef<TElement> link_;
    TWeakRef<TElement> attached_;
};

// Its Value setter fails for the text "bad"; the getter of Broken fails
// when Broken is set to true.
class TTouchy : public TOwnerElement {
    VARDO_CLASS(TTouchy, TOwnerElement)
public:
    QString GetValue() const { return value_; }
    void SetValue(const QString& value);
    qint32 GetBroken() const;
    void SetBroken(qint32 broken) { broken_ = broken; }
    qint32 Other = 0;

private:
    QString value_;
    qint32 broken_ = 0;
};

// A class that RegisterAllClasses leaves out.
class TUnlisted : public TOwnerEntity {
    VARDO_CLASS(TUnlisted, TOwnerEntity)
};

// Registers the framework's classes and TSample, TTouchy (once).
void RegisterAllClasses();

// Collects the code-8 texts and the progress messages posted while it lives.
class TPostedMessages {
public:
    TPostedMessages();
    ~TPostedMessages();
    // Delivers what is pending and gives the code-8 texts.
    QStringList Warnings();
    // "start <name>", "text <text>", "end", in order.
    QStringList Progress();

private:
    void Deliver();
    QStringList warnings_;
    QStringList progress_;
};

// Class, own name, the text of every stored property and the elements,
// indented; an element met a second time is shown as "= #n".
QString Describe(TElement* root);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace framework::testing
