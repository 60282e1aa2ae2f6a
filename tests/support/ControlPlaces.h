#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QRect>
#include <QStringList>
#include <QWidget>

// Where each control of a window lies, relative to the window. The window
// itself is recorded too, so a window that grows or shrinks is seen.
class ControlPlaces
{
public:
    explicit ControlPlaces(QWidget* window)
    {
        // One round of the posted events, in which the layouts settle: a
        // layout that settles only in a later round shows its controls moved,
        // as the screen may for a moment.
        QCoreApplication::sendPostedEvents();
        places_.insert(window, {QRect(QPoint(), window->size()), window->isVisible()});
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Another window that is the window's child has places of its own.
            if (w->window() == window)
                places_.insert(w, {QRect(w->mapTo(window, QPoint()), w->size()), w->isVisibleTo(window)});
        }
    }

    // The controls, in view in both, that lie elsewhere or have another size
    // in `after`: each named with its place before and after.
    QStringList movedIn(const ControlPlaces& after) const
    {
        QStringList moved;
        for (auto it = places_.cbegin(); it != places_.cend(); ++it) {
            const auto later = after.places_.constFind(it.key());
            if (later == after.places_.cend() || !it.value().inView || !later.value().inView
                || later.value().rect == it.value().rect)
                continue;
            moved.append(QStringLiteral("%1: %2 -> %3").arg(pathOf(it.key()), text(it.value().rect),
                                                            text(later.value().rect)));
        }
        moved.sort();
        return moved;
    }

private:
    struct Place
    {
        QRect rect;
        bool inView = false;
    };

    static QString text(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // The control's name, after the names of the parents it lies in.
    static QString pathOf(const QWidget* w)
    {
        QStringList names;
        for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName());
        }
        return names.join(u'/');
    }

    QHash<const QWidget*, Place> places_;
};
