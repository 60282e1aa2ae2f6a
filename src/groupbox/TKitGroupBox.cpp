/*
 * A group box whose only addition is a constructor that sets its caption at once.
 */
#include "TKitGroupBox.h"

TKitGroupBox::TKitGroupBox(QWidget* parent)
    : TKitCustomGroupBox(parent)
{
}

TKitGroupBox::TKitGroupBox(const QString& caption, QWidget* parent)
    : TKitCustomGroupBox(parent)
{
    setCaption(caption);
}
