#pragma once
// Technologies: tools made of sub-tools, created from their model and kept
// in order; a sequence runs them as a pipeline, a selection runs one chosen
// by number. A sub-tool that reports closing is freed by its technology.
#include "framework/kernel/tool.h"

namespace framework {

// A technology's sub-tools; passes messages and owner searches on to it.
class TTools : public TEnvelopeEntity {
    VARDO_CLASS(TTools, TEnvelopeEntity)
};

class TTechnology : public TTool {
    VARDO_CLASS(TTechnology, TTool)
public:
    TTools* GetTools();
    TElement* GetTool(int index) { return GetTools()->GetElement(index); }
    // The sub-tool of that name (any letter case); nullptr when none.
    TElement* FindTool(const QString& name) { return GetTools()->FindElementByName(name); }
    int ToolCount() { return tools_.Get() ? tools_.Get()->GetCount() : 0; }

    virtual TTool* GetActiveTool();
    virtual qint32 GetActiveIndex() { return activeIndex_; }
    virtual void SetActiveTool(TTool* tool);
    virtual void SetActiveIndex(qint32 index);
    virtual void SetToolToAdd(TTool* tool) { AddTool(tool); }
    virtual TTool* AddTool(TTool* tool);
    // A sub-tool from a tool model, see the source; nullptr on failure
    // (reported as a code-8 message).
    virtual TTool* CreateToolFromModel(TToolModel* model);
    // A sub-element of any registered class; nullptr when not registered.
    virtual TElement* CreateTool(const QString& className, const QString& name);
    virtual TTool* InsertTool(int index, TTool* tool);
    virtual void SetToolToRemove(TTool* tool);
    virtual void FreeTool(TElement* tool);
    void SetToolToFree(TTool* tool) { FreeTool(tool); }
    void SetNewToolByModel(TToolModel* model) { CreateToolFromModel(model); }

    bool CanClose() override;
    void LoadFromModel() override;
    void BuildFromModel() override;
    void ReleaseTools() override;
    void SaveToModel() override;
    void ToolClosed(TVardoMessage*& message, bool& handled) override;

private:
    TWeakRef<TTools> tools_;
    qint32 activeIndex_ = 0;
};

// Runs every sub-tool in order, each on the previous one's output.
class TSeqTechnology : public TTechnology {
    VARDO_CLASS(TSeqTechnology, TTechnology)
public:
    void DoIt() override;
};

// Runs the sub-tool at SelIndex, or ElseTool when there is none.
class TSelectTechnology : public TTechnology {
    VARDO_CLASS(TSelectTechnology, TTechnology)
public:
    void DoIt() override;
    qint32 SelIndex() const { return selIndex_; }
    void SetSelIndex(qint32 index) { selIndex_ = index; }
    TTool* ElseTool() const { return elseTool_.Get(); }
    void SetElseTool(TTool* tool);

private:
    TWeakRef<TTool> elseTool_;
    qint32 selIndex_ = 0;
};

} // namespace framework
