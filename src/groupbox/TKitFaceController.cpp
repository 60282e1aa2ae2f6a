/*
 * Keeps a face controller's client list and its state items; each item owns its settings objects
 * and the controller owns the items, deleting them when destroyed.
 */
#include "TKitFaceController.h"

#include "TKitObject.h"

TKitFaceItem::TKitFaceItem(const TKitStateKey& key)
    : key_(key)
{
}

TKitFaceItem::~TKitFaceItem()
{
    qDeleteAll(settings_);
}

void TKitFaceItem::AddSettings(TKitObject* settings)
{
    // Detached from any QObject parent so only the item deletes it.
    settings->setParent(nullptr);
    settings_.append(settings);
}

TKitFaceController::TKitFaceController(QObject* owner)
    : TKitCustomComponent(owner)
{
}

TKitFaceController::~TKitFaceController()
{
    qDeleteAll(items_);
}

void TKitFaceController::AddClient(QObject* control)
{
    clients_.append(control);
}

void TKitFaceController::RemoveClient(QObject* control)
{
    clients_.removeAll(control);
}

TKitFaceItem& TKitFaceController::AddItem(const TKitStateKey& key)
{
    items_.append(new TKitFaceItem(key));
    // The item lives on the heap, so the reference stays valid while the list grows.
    return *items_.last();
}
