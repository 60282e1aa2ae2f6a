#pragma once

#include "TKitObject.h"

// A control's transparency and visual-style switch as a settings object, so
// that a face controller can keep them per state.
class TKitCtlSettings : public TKitObject
{
    Q_OBJECT
public:
    enum Index : int { Transparent = 0, CtlXP = 1 };

    explicit TKitCtlSettings(QObject* parent = nullptr);

    // Index 0 Transparent, 1 CtlXP; any other index reads False and is not
    // stored.
    bool GetValue(int index) const;
    void SetValue(int index, bool value);

    // From other settings: both values, then one notification.
    void Assign(const TKitObject& source) override;
    // "Transp.: False, CtlXP: True".
    QString GetDescription() const override;

private:
    bool transparent_ = false;
    bool ctlXP_ = true;
};
