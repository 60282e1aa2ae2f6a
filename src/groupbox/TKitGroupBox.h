#pragma once

#include "TKitCustomGroupBox.h"

// The group box the forms of both programs place. The forms reach it only
// through its caption, enabled state, font and colour.
class TKitGroupBox : public TKitCustomGroupBox
{
    Q_OBJECT
public:
    explicit TKitGroupBox(QWidget* parent = nullptr);
    explicit TKitGroupBox(const QString& caption, QWidget* parent = nullptr);
};
