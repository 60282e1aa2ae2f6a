/*
 * Marks each given control to keep its room in the layout while hidden.
 */
#include "KeepPlace.h"

#include <QWidget>

void keepPlaceWhenHidden(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        // The policy is read, changed and set back, since sizePolicy returns a copy.
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }
}
