#pragma once
// The map panel: an image panel that drives the map engine. It starts and
// stops the one world of the process, builds layers and maps through the
// main tool, converts the pointer to world coordinates, picks the image
// tool manager's active tool and turns the picture's events into the
// manager's mouse messages. Without a world everything is inert.
#include "programs/quindar/map/ui/imagepanel.h"

#include "framework/kernel/element.h"

namespace framework {
class TPageProjection;
class TRectEntity;
}

namespace quindar::map {

class TMainTool;

class TVardoPanel : public TImagePanel {
public:
    using TNameEvent = std::function<void(const QString& toolName)>;

    explicit TVardoPanel(QWidget* parent = nullptr);
    ~TVardoPanel() override;

    bool Busy = true;
    QString ActualMap; // empty: the first map
    bool NoReviewOnResize = false;
    std::function<void()> OnSelect;
    TNameEvent OnToolDone;
    TNameEvent OnToolChange;
    std::function<void(TVardoPanel* sender, double x, double y)> OnWorldMouseMove;

    virtual void Init();
    virtual void Done();
    virtual void ReView();

    bool Initialized() const;
    // Init can bind the world: there is none yet, or its main tool is the
    // map's main tool.
    bool CanInit() const;
    void SetScriptName(const QString& fileName);
    QString Layers();
    QString Maps();
    double WorldX();
    double WorldY();
    void SetWorldX(double x);
    void SetWorldY(double y);
    double ViewScale();
    void SetViewScale(double scale);
    double VirtualScale();
    void SetVirtualScale(double scale);
    double CenterX();
    double CenterY();
    void SetCenterX(double x);
    void SetCenterY(double y);
    double ViewWidth();
    double ViewHeight();
    double ViewMinX();
    double ViewMaxX();
    double ViewMinY();
    double ViewMaxY();
    QString ServiceDirectory();
    void SetServiceDirectory(const QString& dir);
    bool IsSelObj();
    QString ActiveTool();
    void SetActiveTool(const QString& name);
    QString Tools();
    bool UseProtocol();
    void SetUseProtocol(bool use);

    void LoadTools(const QString& packageName);
    void ExploreWorld();
    void AddToLayer(const QString& layerName, const QString& layerType, const QString& path);
    void NewLayer(const QString& layerName);
    void ClearMap(const QString& mapName);
    void AddToMap(const QString& mapName, const QString& layerName);
    void Print();
    void SetObjectProperty(const QString& property, const QString& value);
    QString GetObjectProperty(const QString& property);
    void CreateTool(const QString& className, const QString& toolName);
    void SetToolProperty(const QString& toolName, const QString& property, const QString& value);
    QString GetToolProperty(const QString& toolName, const QString& property);
    void ExecuteTool(const QString& toolName);
    void FreeTool(const QString& toolName);

    // Finds or creates the map; a map with elements gets the universal
    // drawing script and becomes the manager's input (not drawn).
    void SelectMap(const QString& mapName);
    framework::TRectEntity* LayersRoot();

    void MouseMove(quint8 shift, qint32 x, qint32 y) override;
    void MouseEventHook(qint32 kind, quint8 button, quint8 shift, qint32 x, qint32 y) override;

    TMainTool* MainTool() const;
    TImageToolManager* Manager() const;

protected:
    QCursor CursorFor(qint32 number) const override;
    void resizeEvent(QResizeEvent* event) override;
    framework::TPageProjection* Projection() const;

private:
    framework::TWeakRef<framework::TElement> touched_;
};

// Names as the panel lists them: each in double quotes, joined by commas.
QString QuotedNames(const QStringList& names);

} // namespace quindar::map
