#pragma once

#include "TKitBaseController.h"
#include "TKitChangeLink.h"
#include "TKitFillObject.h"
#include "TKitObject.h"

#include <QPointer>

#include <cstdint>

// The blend partner of the bitmap effects: a fill (whose list picture may
// come from an image list) and how strongly the image shows over it.
class TKitAlphaObject : public TKitObject
{
    Q_OBJECT
public:
    explicit TKitAlphaObject(QObject* parent = nullptr);
    ~TKitAlphaObject() override;

    // The image list the fill's list picture comes from; it gives pictures
    // when it is also an IKitImageSource. Not owned; a list that is freed is
    // forgotten.
    TKitBaseController* ImageList() const { return imageList_; }
    void SetImageList(TKitBaseController* value);
    std::int32_t ImageIndex() const { return imageIndex_; }
    void SetImageIndex(std::int32_t value);
    std::int32_t ListIndex() const { return listIndex_; }
    void SetListIndex(std::int32_t value);
    // Share of the image in the blend: 1 image only, 0 fill only.
    float Strength() const { return strength_; }
    void SetStrength(float value);
    TKitFillObject& FillObject() { return fillObject_; }
    const TKitFillObject& FillObject() const { return fillObject_; }
    // Copies Value's settings into the owned fill object.
    void SetFillObject(const TKitFillObject& value);

    // The blend changes anything: a fill and a strength other than 1.
    bool IsActive() const;

    // From another alpha object: its fill, strength, indexes and list.
    void Assign(const TKitObject& source) override;
    // "{Disabled}", or for example "{Enabled (grad), strength: 0.600}".
    QString GetDescription() const override;

private:
    // Takes the chosen picture of the image list into the fill's list
    // picture (or empties it), then notifies.
    void updatePicture();

    QPointer<TKitBaseController> imageList_;
    float strength_ = 0.6f;
    std::int32_t imageIndex_ = 0;
    std::int32_t listIndex_ = 0;
    TKitFillObject fillObject_;
    TKitChangeLink link_;
};
