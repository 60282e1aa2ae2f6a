#pragma once

#include <QImage>

// What the alpha blend asks of an image list: whether a picture exists, and a
// copy of it. An image list (a TKitBaseController) offers it by deriving
// from this as well.
class IKitImageSource
{
public:
    // Entry ListIndex of the list holds picture ImageIndex.
    virtual bool ValidImage(int listIndex, int imageIndex) const = 0;
    // Dest receives picture ImageIndex of entry ListIndex.
    virtual void GetBitmap(int listIndex, int imageIndex, QImage& dest) const = 0;

protected:
    ~IKitImageSource() = default;
};
