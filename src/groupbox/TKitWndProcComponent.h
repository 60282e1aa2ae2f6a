#pragma once

#include "TKitCustomComponent.h"

#include <QPointer>

class QEvent;

// A component that watches the events of a target object through an event
// filter. It only looks: every event goes on to the target unchanged.
class TKitWndProcComponent : public TKitCustomComponent
{
    Q_OBJECT
public:
    explicit TKitWndProcComponent(QObject* target, QObject* owner = nullptr);
    ~TKitWndProcComponent() override;

    QObject* TargetWindow() const { return target_; }
    bool Hooked() const { return hooked_; }
    // Starts watching; nothing without a target or when already watching.
    void Activate();
    void Deactivate();

protected:
    // Sees each event of the target before the target does.
    virtual void WndProc(QObject* watched, QEvent* event) = 0;

    bool eventFilter(QObject* watched, QEvent* event) final;

private:
    QPointer<QObject> target_;
    bool hooked_ = false;
};
