/*
 * Tests for the settings store: its defaults, setters that adjust the values they are given, and
 * string encoding. Each test builds a fresh TKitIniCtrl, so no setting carries over. The encoding
 * tests pin the exact output of the key and text-key modes for one input. They also check that
 * custom mode hands data to OnEncodeString and OnDecodeString, and that every mode decodes what it
 * encoded.
 */
#include "groupbox/KitEncodings.h"
#include "groupbox/KitError.h"
#include "groupbox/KitSysIn.h"
#include "groupbox/TKitIniCtrl.h"

#include <gtest/gtest.h>

TEST(KitIniCtrl, Defaults)
{
    TKitIniCtrl store;
    EXPECT_FALSE(store.AlphaCounter());
    EXPECT_TRUE(store.Common());
    EXPECT_EQ(store.IniFile(), QString());
    EXPECT_EQ(store.IniPrefix(), TKitPathPrefix::ppWindows);
    EXPECT_EQ(store.MaxEntries(), 16);
    EXPECT_FALSE(store.NetUser());
    EXPECT_EQ(store.User(), QString());
    EXPECT_EQ(store.RegPath(), QString());
    EXPECT_EQ(store.RegRoot(), TKitRegRootKey::rpCurrentUser);
    EXPECT_EQ(store.Target(), TKitIniTarget::itAuto);
    // With the target left at itAuto, the store reports the registry as the target it will use.
    EXPECT_EQ(store.EffectiveTarget(), TKitIniTarget::itRegistry);
    EXPECT_EQ(store.EncKey(), 40917);
    EXPECT_FALSE(store.Encoded());
    EXPECT_EQ(store.CryptMode(), TKitIniCryptMode::icmKey);
}

TEST(KitIniCtrl, IniFileGetsIniExtensionWhenItHasNone)
{
    // An extension is added only when the name has no dot of its own. The dot in the directory of
    // "a.b/kit" does not count, "kit." keeps its bare dot, and an empty name becomes ".INI".
    const struct {
        const char* set;
        const char* stored;
    } cases[] = {{"kit", "kit.INI"}, {"", ".INI"}, {"kit.cfg", "kit.cfg"}, {"kit.", "kit."}, {"a.b/kit", "a.b/kit.INI"}};
    for (const auto& c : cases) {
        TKitIniCtrl store;
        store.SetIniFile(QString::fromLatin1(c.set));
        EXPECT_EQ(store.IniFile(), QString::fromLatin1(c.stored)) << c.set;
    }
}

TEST(KitIniCtrl, AlphaCounterCapsEntries)
{
    TKitIniCtrl store;
    store.SetMaxEntries(30);
    EXPECT_EQ(store.MaxEntries(), 30);
    // Turning the alpha counter on lowers a larger maximum to 26, and while it is on, larger
    // values are lowered too; smaller ones stand.
    store.SetAlphaCounter(true);
    EXPECT_EQ(store.MaxEntries(), 26);
    store.SetMaxEntries(30);
    EXPECT_EQ(store.MaxEntries(), 26);
    store.SetMaxEntries(20);
    EXPECT_EQ(store.MaxEntries(), 20);

    store.SetAlphaCounter(false);
    store.SetMaxEntries(200);
    EXPECT_EQ(store.MaxEntries(), 200);
    store.SetAlphaCounter(false); // no change: no cap
    EXPECT_EQ(store.MaxEntries(), 200);
    store.SetAlphaCounter(true);
    store.SetAlphaCounter(false); // switching off caps as well
    EXPECT_EQ(store.MaxEntries(), 26);
}

TEST(KitIniCtrl, NetUserTakesTheUsersName)
{
    TKitIniCtrl store;
    store.SetUser(QStringLiteral("someone"));
    // NetUser replaces the set user with the current user's name; turning it off keeps a user set
    // afterwards.
    store.SetNetUser(true);
    EXPECT_EQ(store.User(), CurrentUserName());
    store.SetUser(QStringLiteral("someone"));
    store.SetNetUser(false);
    EXPECT_EQ(store.User(), QStringLiteral("someone"));
}

TEST(KitIniCtrl, EffectiveTarget)
{
    TKitIniCtrl store;
    store.SetTarget(TKitIniTarget::itIniFile);
    EXPECT_EQ(store.EffectiveTarget(), TKitIniTarget::itIniFile);
    store.SetTarget(TKitIniTarget::itAuto);
    EXPECT_EQ(store.EffectiveTarget(), TKitIniTarget::itRegistry);
}

TEST(KitIniCtrl, EncodingByCryptMode)
{
    const QByteArray value = "Vestibo";
    TKitIniCtrl store;
    // The expected bytes pin the exact output of the key mode and the text-key mode for this
    // input.
    EXPECT_EQ(store.IniCtrlEncode(value).toHex(), QByteArray("c9858ca0c63dca"));
    store.SetCryptMode(TKitIniCryptMode::icmTextKey);
    EXPECT_EQ(store.IniCtrlEncode(value), QByteArray("7:bHF<X<HmbR0P"));
    store.SetCryptMode(TKitIniCryptMode::icmCustom);
    // Custom mode without handlers returns the data unchanged.
    EXPECT_EQ(store.IniCtrlEncode(value), value);

    // With handlers set, each call passes the store as sender and the data to change in place.
    store.OnEncodeString = [&store](TKitIniCtrl* sender, QByteArray& data) {
        EXPECT_EQ(sender, &store);
        data = data.toUpper();
    };
    store.OnDecodeString = [](TKitIniCtrl*, QByteArray& data) { data = data.toLower(); };
    EXPECT_EQ(store.IniCtrlEncode(value), QByteArray("VESTIBO"));
    EXPECT_EQ(store.IniCtrlDecode("ABC"), QByteArray("abc"));
}

TEST(KitIniCtrl, EveryModeRoundTrips)
{
    QByteArray bytes;
    // All 256 byte values, so each mode must carry every byte through encode and decode.
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    for (auto mode : {TKitIniCryptMode::icmKey, TKitIniCryptMode::icmTextKey, TKitIniCryptMode::icmCustom}) {
        TKitIniCtrl store;
        store.SetCryptMode(mode);
        store.SetEncKey(1234);
        EXPECT_EQ(store.IniCtrlDecode(store.IniCtrlEncode(bytes)), bytes);
        // Empty input encodes to empty bytes except in text-key mode, which still writes "0:";
        // both decode back to empty.
        EXPECT_EQ(store.IniCtrlEncode(QByteArray()), QByteArray(mode == TKitIniCryptMode::icmTextKey ? "0:" : ""));
        EXPECT_EQ(store.IniCtrlDecode(store.IniCtrlEncode(QByteArray())), QByteArray());
    }
}

TEST(KitIniCtrl, PrintableModeRejectsABadLength)
{
    TKitIniCtrl store;
    store.SetCryptMode(TKitIniCryptMode::icmTextKey);
    // Text-key decoding throws KitError on input without a valid length part instead of returning
    // bytes.
    EXPECT_THROW(store.IniCtrlDecode("no length"), KitError);
}
