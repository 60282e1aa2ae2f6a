#include "KitBackground.h"

#include "KitControlInterfaces.h"

#include <QWidget>

namespace {

IKitBackground* backgroundOf(QObject* object)
{
    return dynamic_cast<IKitBackground*>(object);
}

} // namespace

IKitBackground* FormBackgroundProvider(const QWidget& form)
{
    for (QObject* child : form.children()) {
        if (child->isWidgetType())
            continue;
        if (IKitBackground* provider = backgroundOf(child))
            return provider;
    }
    return nullptr;
}

const QImage* ParentBackBitmap(const QWidget& control)
{
    QWidget* parent = control.parentWidget();
    if (!parent)
        return nullptr;
    const IKitBackground* giver = parent->isWindow() ? FormBackgroundProvider(*parent) : backgroundOf(parent);
    return giver ? giver->BackBitmap() : nullptr;
}

bool ParentHasBackBitmap(const QWidget& control)
{
    const auto* self = dynamic_cast<const IKitBackground*>(&control);
    QWidget* parent = control.parentWidget();
    if (!self || !parent)
        return false;
    if (parent->isWindow()) {
        const IKitBackground* provider = FormBackgroundProvider(*parent);
        return provider && provider->HasBackBitmap();
    }
    const IKitBackground* giver = backgroundOf(parent);
    return giver && self->IsTransparent() && giver->HasBackBitmap();
}

QPoint MapToParentBack(const QWidget& control, QPoint point)
{
    QWidget* parent = control.parentWidget();
    if (!parent)
        return point;
    if (parent->isWindow())
        return FormBackgroundProvider(*parent) ? point + control.pos() : point;
    if (const IKitBackground* giver = backgroundOf(parent))
        return point + giver->MapBackPoint(control.pos());
    return point;
}

void UpdateBackChildren(const QWidget& control)
{
    if (!dynamic_cast<const IKitBackground*>(&control))
        return;
    for (QWidget* child : control.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IKitBackground* background = backgroundOf(child))
            background->BackUpdate();
    }
}
