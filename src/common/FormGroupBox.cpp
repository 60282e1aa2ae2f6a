/*
 * Creates a named group box owned by the parent, with a bold caption font.
 */
#include "FormGroupBox.h"

#include "groupbox/TKitGroupBox.h"

TKitGroupBox* newFormGroupBox(QWidget* parent, const QString& name)
{
    auto* box = new TKitGroupBox(parent);
    box->setObjectName(name);
    box->CaptionFont().SetBold(true);
    return box;
}
