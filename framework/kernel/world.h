#pragma once
// The world: the root entity of a program. It holds the main tool (a
// technology), the system register, the class registry ("ObjectClasses")
// and the object model, and connects the framework to the application
// object: posted messages reach HandleAppMessage, exceptions that reach the
// event loop reach HandleException once InstallApplicationHooks has run.
#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/technology.h"

namespace framework {

class TWorld : public TEntity {
    VARDO_CLASS(TWorld, TEntity)
public:
    TWorld();
    ~TWorld() override;

    // Makes this world the application's message and exception hook.
    void InstallApplicationHooks();

    // Called when the main tool is asked for and none is set; a program's
    // world creates and sets its main tool here.
    virtual void CreateMainTool() {}
    // Delivers a posted message to its receiver (none: the main tool, which
    // becomes the receiver), then frees what the reference holds.
    virtual void HandleAppMessage(TVardoMessage*& message, bool& handled);
    // Shows "World Level Error :" + the message; the program goes on.
    virtual void HandleException(TPersistent* sender, const std::exception& error);

    TTechnology* GetMainTool();
    void SetMainTool(TTechnology* tool);
    TSystemRegister* GetSystemRegister();
    void SetSystemRegister(TSystemRegister* reg);
    TVardoClasses* GetObjectClasses();
    void SetObjectClasses(TVardoClasses*) {}
    TObjectModel* GetObjectModel();
    void SetObjectModel(TObjectModel* model);

    // Application settings.
    TApplication* GetApplication() const { return &Application(); }
    QString GetApplicExeName() const;
    QString GetApplicDir() const; // with a trailing separator
    QString GetApplicHelpFile() const { return Application().HelpFile(); }
    void SetApplicHelpFile(const QString& file) { Application().SetHelpFile(file); }
    QString GetApplicHint() const { return Application().Hint(); }
    void SetApplicHint(const QString& hint) { Application().SetHint(hint); }
    bool GetApplicShowHint() const { return Application().ShowHint(); }
    void SetApplicShowHint(bool show) { Application().SetShowHint(show); }
    qint32 GetApplicHintColor() const { return Application().HintColor(); }
    void SetApplicHintColor(qint32 color) { Application().SetHintColor(color); }
    qint32 GetApplicHintPause() const { return Application().HintPause(); }
    void SetApplicHintPause(qint32 pause) { Application().SetHintPause(pause); }
    TPersistent* GetApplicMainForm() const { return Application().MainForm(); }
    QString GetApplicTitle() const { return Application().Title(); }
    void SetApplicTitle(const QString& title) { Application().SetTitle(title); }
    void SetTestElement(TElement* element);

private:
    template <class T>
    void Replace(TWeakRef<T>& field, T* element);

    TWeakRef<TTechnology> mainTool_;
    TWeakRef<TSystemRegister> systemRegister_;
    TWeakRef<TVardoClasses> objectClasses_;
    TWeakRef<TObjectModel> objectModel_;
};

// What TestElement last received; the framework does not read it.
TElement* TestElement();

} // namespace framework
