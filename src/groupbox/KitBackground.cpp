/*
 * Finds the back bitmap a control shows. A window parent defers to its first non-widget child
 * object that implements IKitBackground, while any other parent has to implement it itself. Every
 * lookup uses dynamic_cast afresh and keeps no state.
 */
#include "KitBackground.h"

#include "KitControlInterfaces.h"

#include <QPointer>
#include <QWidget>

namespace {

IKitBackground* backgroundOf(QObject* object)
{
    return dynamic_cast<IKitBackground*>(object);
}

} // namespace

IKitBackground* FormBackgroundProvider(const QWidget& form)
{
    // Only direct children are searched, in the order children() gives them. Widget children are
    // skipped even when they offer a background.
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
    const auto* self = dynamic_cast<const IKitBackground*>(&control);
    if (!self)
        return;
    // Taken first: a child's update may add or free children.
    QList<QPointer<QWidget>> children;
    for (int i = 0; i < self->BackControlCount(); ++i) {
        if (QWidget* child = self->BackControl(i))
            children.append(child);
    }
    // A QPointer becomes null when an earlier child's update deletes its widget, so such a child
    // is skipped and never dereferenced.
    for (const QPointer<QWidget>& child : children) {
        IKitBackground* background = child ? backgroundOf(child) : nullptr;
        if (background)
            background->BackUpdate();
    }
}
