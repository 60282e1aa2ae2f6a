/*
 * Holds where the settings store keeps its values and converts text values for it. Most setters
 * only store the value, but three keep other fields in step: the alphabetic counter limits
 * MaxEntries, NetUser fills User, and Target sets EffectiveTarget. IniCtrlEncode and IniCtrlDecode
 * choose their conversion by CryptMode, so a value must be decoded with the same mode and EncKey
 * it was encoded with.
 */
#include "TKitIniCtrl.h"

#include "KitEncodings.h"
#include "KitStrings.h"
#include "KitSysIn.h"

namespace {

constexpr std::uint8_t AlphaEntries = 26;

} // namespace

TKitIniCtrl::TKitIniCtrl(QObject* owner)
    : TKitCustomComponent(owner)
{
}

void TKitIniCtrl::SetAlphaCounter(bool value)
{
    if (value == alphaCounter_)
        return;
    alphaCounter_ = value;
    // This runs on either switch, so turning the counter off also cuts 30 down to 26, while the
    // default of 16 is kept.
    if (maxEntries_ > AlphaEntries)
        maxEntries_ = AlphaEntries;
}

void TKitIniCtrl::SetIniFile(const QString& value)
{
    // For example, "setup" becomes "setup.INI" and "setup.cfg" stays as it is.
    iniFile_ = IsBlank(ExtractFileExt(value)) ? value + QStringLiteral(".INI") : value;
}

void TKitIniCtrl::SetMaxEntries(std::uint8_t value)
{
    if (value == maxEntries_ || (alphaCounter_ && value > AlphaEntries))
        return;
    maxEntries_ = value;
}

void TKitIniCtrl::SetNetUser(bool value)
{
    if (value == netUser_)
        return;
    netUser_ = value;
    if (netUser_)
        user_ = CurrentUserName();
}

void TKitIniCtrl::SetTarget(TKitIniTarget value)
{
    if (value == target_)
        return;
    target_ = value;
    effectiveTarget_ = value == TKitIniTarget::itAuto ? TKitIniTarget::itRegistry : value;
}

QByteArray TKitIniCtrl::IniCtrlEncode(const QByteArray& value)
{
    switch (cryptMode_) {
    case TKitIniCryptMode::icmKey:
        return EncodeKeyed(value, encKey_);
    case TKitIniCryptMode::icmTextKey:
        return ToPrintable(EncodeKeyed(value, encKey_));
    case TKitIniCryptMode::icmCustom:
        break;
    }
    QByteArray result = value;
    if (OnEncodeString)
        OnEncodeString(this, result);
    return result;
}

QByteArray TKitIniCtrl::IniCtrlDecode(const QByteArray& value)
{
    switch (cryptMode_) {
    case TKitIniCryptMode::icmKey:
        return DecodeKeyed(value, encKey_);
    case TKitIniCryptMode::icmTextKey:
        // This undoes icmTextKey in reverse order: the value is turned back from printable form
        // first, then decoded with the key.
        return DecodeKeyed(FromPrintable(value), encKey_);
    case TKitIniCryptMode::icmCustom:
        break;
    }
    QByteArray result = value;
    if (OnDecodeString)
        OnDecodeString(this, result);
    return result;
}
