#pragma once

#include "TKitCustomComponent.h"

#include <QString>

#include <memory>

class TKitBitmapList;
class TKitCustomImageList;
class TKitImageList;
class TKitStringList;
class TKitWaveList;

// One list of each kind; a change in any of them is the container's change.
class TKitContainer : public TKitCustomComponent
{
    Q_OBJECT
public:
    explicit TKitContainer(QObject* owner = nullptr);
    ~TKitContainer() override;

    TKitBitmapList& Bitmaps() const { return *bitmaps_; }
    TKitImageList& Images() const { return *images_; }
    TKitStringList& Texts() const { return *texts_; }
    TKitWaveList& Sounds() const { return *sounds_; }

    // The kit runtime's container: GlobalContainer() while it lives. Only
    // one at a time.
    static std::unique_ptr<TKitContainer> CreateGlobal();

private:
    TKitBitmapList* bitmaps_;
    TKitImageList* images_;
    TKitStringList* texts_;
    TKitWaveList* sounds_;
};

// The global container, or nullptr outside the kit runtime.
TKitContainer* GlobalContainer();

// Controls may name the global container's bitmap or image list by its
// signature instead of by the list: "KitBML30" or "KitIML30".
bool IsGlobalList(const TKitCustomImageList* list);
// Empty for a list that is not global.
QString GlobalListSignature(const TKitCustomImageList* list);
// nullptr for any other text, or without a global container.
TKitCustomImageList* GlobalListBySignature(const QString& signature);
