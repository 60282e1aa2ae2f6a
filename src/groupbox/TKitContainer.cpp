/*
 * Owns one bitmap, image, text and sound list, each attached so that its change becomes the
 * container's own, and keeps a process-wide container for the global-list lookups. CreateGlobal
 * registers that container, and its destructor clears the registration. Controls name the global
 * bitmap or image list by the signature ContainerSignature gives for its list kind, and
 * GlobalListBySignature turns it back into the list.
 */
#include "TKitContainer.h"

#include "KitContainerFile.h"
#include "TKitBitmapList.h"
#include "TKitImageList.h"
#include "TKitStringList.h"
#include "TKitWaveList.h"

#include <stdexcept>

namespace {

TKitContainer* theGlobal = nullptr;

} // namespace

TKitContainer::TKitContainer(QObject* owner)
    : TKitCustomComponent(owner)
    , bitmaps_(new TKitBitmapList(this))
    , images_(new TKitImageList(this))
    , texts_(new TKitStringList(this))
    , sounds_(new TKitWaveList(this))
{
    AttachChild(bitmaps_);
    AttachChild(images_);
    AttachChild(texts_);
    AttachChild(sounds_);
}

TKitContainer::~TKitContainer()
{
    for (TKitCustomComponent* list : {static_cast<TKitCustomComponent*>(bitmaps_),
                                      static_cast<TKitCustomComponent*>(images_),
                                      static_cast<TKitCustomComponent*>(texts_),
                                      static_cast<TKitCustomComponent*>(sounds_)}) {
        // The connection is cut first, so nothing a list emits while being deleted reaches this
        // container.
        disconnect(list, nullptr, this, nullptr);
        delete list;
    }
    if (theGlobal == this)
        theGlobal = nullptr;
}

std::unique_ptr<TKitContainer> TKitContainer::CreateGlobal()
{
    // A second global container is refused while the first lives.
    if (theGlobal)
        throw std::logic_error("the global resource container exists already");
    auto container = std::make_unique<TKitContainer>();
    theGlobal = container.get();
    return container;
}

TKitContainer* GlobalContainer()
{
    return theGlobal;
}

bool IsGlobalList(const TKitCustomImageList* list)
{
    // Only the global Bitmaps and Images lists count; a null list or no global container gives
    // false.
    return list && theGlobal && (list == &theGlobal->Bitmaps() || list == &theGlobal->Images());
}

QString GlobalListSignature(const TKitCustomImageList* list)
{
    return IsGlobalList(list) ? ContainerSignature(list->ListKind()) : QString();
}

TKitCustomImageList* GlobalListBySignature(const QString& signature)
{
    if (!theGlobal)
        return nullptr;
    if (signature == ContainerSignature(theGlobal->Bitmaps().ListKind()))
        return &theGlobal->Bitmaps();
    if (signature == ContainerSignature(theGlobal->Images().ListKind()))
        return &theGlobal->Images();
    return nullptr;
}
