#pragma once

#include "KitControlStates.h"
#include "KitPointerList.h"
#include "TKitCustomComponent.h"

#include <QList>
#include <QObject>

class TKitObject;

// One state of a face: the settings objects a control uses in it (a font, a
// colour, a bevel, a fill...). The item owns them.
class TKitFaceItem
{
public:
    explicit TKitFaceItem(const TKitStateKey& key);
    ~TKitFaceItem();
    TKitFaceItem(const TKitFaceItem&) = delete;
    TKitFaceItem& operator=(const TKitFaceItem&) = delete;

    const TKitStateKey& Key() const { return key_; }
    const QList<TKitObject*>& Settings() const { return settings_; }
    // Takes Settings over; they are searched in the order they were added.
    void AddSettings(TKitObject* settings);

private:
    TKitStateKey key_;
    QList<TKitObject*> settings_;
};

// What a face controller is to the controls that use it: the controls it
// serves, and its states with their settings.
class TKitFaceController : public TKitCustomComponent
{
    Q_OBJECT
public:
    explicit TKitFaceController(QObject* owner = nullptr);
    ~TKitFaceController() override;

    // Adding a control, and removing one at or near either end of the list,
    // take constant time (see KitPointerList).
    const KitPointerList<QObject>& Clients() const { return clients_; }
    void AddClient(QObject* control);
    void RemoveClient(QObject* control);

    const QList<TKitFaceItem*>& Items() const { return items_; }
    // A new, empty state item with Key, owned by the controller.
    TKitFaceItem& AddItem(const TKitStateKey& key);

private:
    KitPointerList<QObject> clients_;
    QList<TKitFaceItem*> items_;
};
