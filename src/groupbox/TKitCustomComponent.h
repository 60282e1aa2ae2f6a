#pragma once

#include <QObject>

// The base of the kit's non-visual components: a change notification that a
// change lock can hold back. The owner is the QObject parent.
class TKitCustomComponent : public QObject
{
    Q_OBJECT
public:
    explicit TKitCustomComponent(QObject* owner = nullptr);

    bool ChangeLocked() const { return changeLock_; }
    void LockChange();
    // Releases the lock; with Announce one notification stands for every
    // change made while it was held.
    void UnlockChange(bool announce);

    // Tells OnChange, unless the change lock is set.
    virtual void NotifyChange();

signals:
    void OnChange(TKitCustomComponent* sender);

protected:
    // The change handler of owned sub-components: their change is this one's.
    virtual void ChildChanged(TKitCustomComponent* sender);
    // Makes Child's changes reach ChildChanged.
    void AttachChild(TKitCustomComponent* child);

private:
    bool changeLock_ = false;
};
