#pragma once

#include "KitPaths.h"
#include "TKitCustomComponent.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

enum class TKitIniTarget : std::uint8_t { itIniFile, itRegistry, itAuto };
enum class TKitIniCryptMode : std::uint8_t { icmKey, icmTextKey, icmCustom };
enum class TKitRegRootKey : std::uint8_t {
    rpClassesRoot,
    rpCurrentUser,
    rpLocalMachine,
    rpUsers,
    rpCurrentConfig,
    rpDynData,
};

// The kit's settings store: where a store would keep its values (an ini file
// under a folder prefix, or a registry root and path), for whom, and how text
// values are encoded on their way in and out.
class TKitIniCtrl : public TKitCustomComponent
{
    Q_OBJECT
public:
    // Replaces Data with its encoded or decoded form.
    using TKitIniCryptEvent = std::function<void(TKitIniCtrl* sender, QByteArray& data)>;

    explicit TKitIniCtrl(QObject* owner = nullptr);

    // Switching the alphabetic counter either way caps MaxEntries at 26.
    bool AlphaCounter() const { return alphaCounter_; }
    void SetAlphaCounter(bool value);
    bool Common() const { return common_; }
    void SetCommon(bool value) { common_ = value; }
    // A name with a blank extension gets ".INI" ("" becomes ".INI").
    const QString& IniFile() const { return iniFile_; }
    void SetIniFile(const QString& value);
    TKitPathPrefix IniPrefix() const { return iniPrefix_; }
    void SetIniPrefix(TKitPathPrefix value) { iniPrefix_ = value; }
    // With the alphabetic counter on, values above 26 are refused.
    std::uint8_t MaxEntries() const { return maxEntries_; }
    void SetMaxEntries(std::uint8_t value);
    // Turning it on takes the current user's name into User.
    bool NetUser() const { return netUser_; }
    void SetNetUser(bool value);
    const QString& User() const { return user_; }
    void SetUser(const QString& value) { user_ = value; }
    const QString& RegPath() const { return regPath_; }
    void SetRegPath(const QString& value) { regPath_ = value; }
    TKitRegRootKey RegRoot() const { return regRoot_; }
    void SetRegRoot(TKitRegRootKey value) { regRoot_ = value; }
    TKitIniTarget Target() const { return target_; }
    void SetTarget(TKitIniTarget value);
    // The target in force: itAuto means the registry.
    TKitIniTarget EffectiveTarget() const { return effectiveTarget_; }
    std::uint16_t EncKey() const { return encKey_; }
    void SetEncKey(std::uint16_t value) { encKey_ = value; }
    bool Encoded() const { return encoded_; }
    void SetEncoded(bool value) { encoded_ = value; }
    TKitIniCryptMode CryptMode() const { return cryptMode_; }
    void SetCryptMode(TKitIniCryptMode value) { cryptMode_ = value; }

    TKitIniCryptEvent OnEncodeString;
    TKitIniCryptEvent OnDecodeString;

    // A value on its way into the store, by CryptMode: keyed, keyed and
    // printable, or the OnEncodeString handler (unchanged without one).
    QByteArray IniCtrlEncode(const QByteArray& value);
    // The reverse of IniCtrlEncode; a printable value with a bad length
    // throws KitError.
    QByteArray IniCtrlDecode(const QByteArray& value);

private:
    bool alphaCounter_ = false;
    bool common_ = true;
    QString iniFile_;
    TKitPathPrefix iniPrefix_ = TKitPathPrefix::ppWindows;
    std::uint8_t maxEntries_ = 16;
    bool netUser_ = false;
    QString user_;
    QString regPath_;
    TKitRegRootKey regRoot_ = TKitRegRootKey::rpCurrentUser;
    TKitIniTarget target_ = TKitIniTarget::itAuto;
    TKitIniTarget effectiveTarget_ = TKitIniTarget::itRegistry;
    std::uint16_t encKey_ = 40917;
    bool encoded_ = false;
    TKitIniCryptMode cryptMode_ = TKitIniCryptMode::icmKey;
};
