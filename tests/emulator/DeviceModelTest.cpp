/*
 * Exercises DeviceModel byte by byte: it answers identification, read and write commands as a door
 * unit or a keypad, and can be set to spoil its answers in named hostile ways. Each test drives
 * receive() directly and checks the Reaction it returns: the reply bytes, whether they go out
 * whole, an acknowledgement delay and where a line cut falls. State carries across calls on one
 * model, such as an unfinished write, an identification set beforehand, a late start or a count of
 * finished writes.
 */
#include "emulator/DeviceModel.h"

#include <gtest/gtest.h>

namespace {

using emulator::DeviceKind;
using emulator::DeviceModel;
using emulator::HostileMode;
using emulator::Reaction;

// Feeds bytes and collects every reply, as the line would carry them.
QByteArray feed(DeviceModel& model, const QByteArray& bytes)
{
    // Replies are joined with no record of timing, so this shows the bytes only; piecesOf looks at
    // how they are sent.
    QByteArray replies;
    for (const char byte : bytes)
        replies += model.receive(std::uint8_t(byte)).reply;
    return replies;
}

// How the replies to `bytes` go to the line: each in one piece, each paced
// byte by byte, or some either way.
enum class Pieces { None, Whole, Paced, Mixed };

Pieces piecesOf(DeviceModel& model, const QByteArray& bytes)
{
    // Flags, not counts: a single whole reply among many paced ones already makes the result
    // Mixed.
    bool whole = false;
    bool paced = false;
    for (const char byte : bytes) {
        const Reaction reaction = model.receive(std::uint8_t(byte));
        if (!reaction.reply.isEmpty())
            (reaction.whole ? whole : paced) = true;
    }
    if (whole && paced)
        return Pieces::Mixed;
    // No reply at all gives None.
    return whole ? Pieces::Whole : paced ? Pieces::Paced : Pieces::None;
}

QByteArray sampleImage()
{
    QByteArray image(DeviceModel::ImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i == 0 ? 0x55 : 200 - i);
    return image;
}

TEST(DeviceModelTest, DoorUnitIdentifiesReadsAndWrites)
{
    DeviceModel model(DeviceKind::DoorUnit);
    // The fields land after the tags: 23 is 0x17, then 2, 1, and 200 is 0xc8; the fifth field does
    // not appear in a door unit's answer.
    model.setIdentification({23, 2, 1, 200, 0});
    EXPECT_EQ(feed(model, "V"), QByteArray("V\x17N\x02S\x01U\xc8", 8));
    EXPECT_EQ(model.image(), DeviceModel::factoryImage(DeviceKind::DoorUnit));
    // A read returns the image as it stands, here the factory one.
    EXPECT_EQ(feed(model, "RP"), model.image());

    const QByteArray image = sampleImage();
    // Each of the first 127 data bytes is acknowledged with D and the last with Z, so 128 answers
    // for 128 bytes.
    EXPECT_EQ(feed(model, QByteArray("WP") + image), QByteArray(127, 'D') + "Z");
    EXPECT_EQ(model.image(), image);
    EXPECT_EQ(model.completedWrites(), 1);
    EXPECT_FALSE(model.writing());
    EXPECT_EQ(feed(model, "RP"), image);
}

TEST(DeviceModelTest, KeypadIdentifiesReadsAndWritesWithItsOwnCommands)
{
    DeviceModel model(DeviceKind::Keypad);
    model.setIdentification({12, 0, 0, 0, 7});
    // The keypad's answer carries 12 as 0x0c after V and the fifth field, 7, after X, padded with
    // zeros to eight bytes.
    EXPECT_EQ(feed(model, "B"), QByteArray("V\x0cX\x07\0\0\0\0", 8));
    EXPECT_EQ(feed(model, "SM"), DeviceModel::factoryImage(DeviceKind::Keypad));
    // The door unit's read and write commands get no reply from a keypad and leave no state in the
    // way of the write below.
    EXPECT_TRUE(feed(model, "RPW").isEmpty());

    // Data bytes that look like commands are data while the write runs.
    QByteArray image = sampleImage();
    image[1] = 'D';
    image[2] = 'B';
    image[3] = 'S';
    EXPECT_EQ(feed(model, QByteArray("DM") + image), QByteArray(127, 'D') + "Z");
    EXPECT_EQ(model.image(), image);
}

TEST(DeviceModelTest, DoorUnitAnswersTheKeypadProgramWithItsOwnIdentification)
{
    DeviceModel model(DeviceKind::DoorUnit);
    model.setIdentification({23, 4, 0, 17, 0});
    EXPECT_EQ(feed(model, "B"), QByteArray("V\x17N\x04S\x00U\x11", 8));
    EXPECT_TRUE(feed(model, "SM").isEmpty()) << "the keypad's read means nothing to it";
}

TEST(DeviceModelTest, FactoryImagesCarryTheMarker)
{
    for (const DeviceKind kind : {DeviceKind::DoorUnit, DeviceKind::Keypad}) {
        const QByteArray image = DeviceModel::factoryImage(kind);
        EXPECT_EQ(image.size(), DeviceModel::ImageSize);
        EXPECT_EQ(image[0], char(0x55));
    }
}

TEST(DeviceModelTest, BrokenCommandIsDroppedAndTheNextByteCounts)
{
    DeviceModel model(DeviceKind::DoorUnit);
    // R then V: the unfinished read is dropped and V counts as a fresh identification, giving its
    // 8 bytes; the same holds after W.
    EXPECT_EQ(feed(model, "RV").size(), 8);
    EXPECT_EQ(feed(model, "WV").size(), 8);
    EXPECT_FALSE(model.writing());
    // Unknown bytes, zero and 0xff among them, get no reply.
    EXPECT_TRUE(feed(model, "xyz\x00\xff").isEmpty());
}

TEST(DeviceModelTest, AbandonedWriteKeepsWhatCameAndListensForCommandsAgain)
{
    DeviceModel model(DeviceKind::DoorUnit);
    // U is the first data byte and 7 the second; each gets a D and the write stays open.
    EXPECT_EQ(feed(model, "WPU\x07"), QByteArray("DD"));
    EXPECT_TRUE(model.writing());
    model.abandonWrite();
    EXPECT_FALSE(model.writing());
    // What came before the abandon stays in the image: byte 1 holds the 7, yet no write counts as
    // completed.
    EXPECT_EQ(model.image()[1], char(7));
    EXPECT_EQ(model.completedWrites(), 0);
    EXPECT_EQ(feed(model, "V").size(), 8);
}

TEST(DeviceModelTest, AckDelayHoldsAcknowledgementsOnly)
{
    DeviceModel model(DeviceKind::DoorUnit);
    // Only a data byte's acknowledgement carries delayMs; the identification reply goes out at
    // once.
    model.setAckDelay(40);
    EXPECT_EQ(model.receive('V').delayMs, 0);
    model.receive('W');
    // The command bytes of a write get no reply; the first data byte gets the delayed D.
    EXPECT_TRUE(model.receive('P').reply.isEmpty());
    const Reaction ack = model.receive(0x55);
    EXPECT_EQ(ack.reply, QByteArray("D"));
    EXPECT_EQ(ack.delayMs, 40);
}

TEST(DeviceModelTest, ImageOfAnotherSizeIsRefused)
{
    DeviceModel model(DeviceKind::DoorUnit);
    // One byte short or one byte long is refused and leaves the image as it was.
    EXPECT_FALSE(model.setImage(QByteArray(127, 'x')));
    EXPECT_FALSE(model.setImage(QByteArray(129, 'x')));
    EXPECT_EQ(model.image(), DeviceModel::factoryImage(DeviceKind::DoorUnit));
    EXPECT_TRUE(model.setImage(sampleImage()));
    EXPECT_EQ(model.image(), sampleImage());
}

TEST(DeviceModelTest, HostileModesSpoilTheAnswersAsNamed)
{
    struct Case
    {
        HostileMode mode;
        int identLength;
        int imageLength;
        QByteArray writeAnswers;  // to a whole write
    };
    const Case cases[] = {
        {HostileMode::Silent, 0, 0, {}},
        {HostileMode::ShortReply, 7, 127, QByteArray(127, 'D') + "Z"},
        {HostileMode::ExtraByte, 9, 129, QByteArray("D\0", 2).repeated(127) + QByteArray("Z\0", 2)},
        {HostileMode::MissingAck, 8, 128, QByteArray(10, 'D')},
        {HostileMode::KeypadAnswer, 8, 128, QByteArray(127, 'D') + "Z"},
    };
    for (const Case& c : cases) {
        DeviceModel model(DeviceKind::DoorUnit);
        // The 10 shows only in MissingAck, whose acknowledgements stop after ten data bytes.
        model.setHostileMode(c.mode, 10);
        const QByteArray ident = feed(model, "V");
        EXPECT_EQ(ident.size(), c.identLength) << int(c.mode);
        // Only KeypadAnswer makes the door unit open its identification with K.
        EXPECT_EQ(ident.startsWith('K'), c.mode == HostileMode::KeypadAnswer) << int(c.mode);
        EXPECT_EQ(feed(model, "RP").size(), c.imageLength) << int(c.mode);
        EXPECT_EQ(feed(model, QByteArray("WP") + sampleImage()), c.writeAnswers) << int(c.mode);
        // Every mode but Silent still stores the written image, even where its answers are wrong.
        EXPECT_EQ(model.image() == sampleImage(), c.mode != HostileMode::Silent) << int(c.mode);
    }
}

TEST(DeviceModelTest, AUnitSwitchedOnLateHearsNothingBeforeItAndAnswersAfter)
{
    DeviceModel model(DeviceKind::DoorUnit);
    model.setIdentification({33, 4, 0, 17, 0});
    // The first three bytes go unheard, which here are V, R and P.
    model.setLateBy(3);
    EXPECT_TRUE(feed(model, "V").isEmpty());
    // "RP" unheard: no read half-begun is left behind.
    EXPECT_TRUE(feed(model, "RP").isEmpty());
    EXPECT_EQ(feed(model, "V"), QByteArray("V\x21N\x04S\x00U\x11", 8));
    EXPECT_EQ(feed(model, "RP"), model.image());
}

// A reply whose length is the fault comes in one piece, so a poll never finds
// the part of it that has the right length; the others are paced.
TEST(DeviceModelTest, RepliesOfAWrongLengthGoOutWhole)
{
    const struct
    {
        HostileMode mode;
        Pieces pieces;
    } cases[] = {
        {HostileMode::None, Pieces::Paced},       {HostileMode::Garbage, Pieces::Paced},
        {HostileMode::ShortReply, Pieces::Whole}, {HostileMode::ExtraByte, Pieces::Whole},
        {HostileMode::MissingAck, Pieces::Paced}, {HostileMode::KeypadAnswer, Pieces::Paced},
        {HostileMode::Unplugged, Pieces::Paced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        DeviceModel model(DeviceKind::DoorUnit);
        // 200 lies past the 128 bytes of any exchange here, so no mode is cut short.
        model.setHostileMode(c.mode, 200);
        EXPECT_EQ(piecesOf(model, "V"), c.pieces);
        EXPECT_EQ(piecesOf(model, "RP"), c.pieces);
        EXPECT_EQ(piecesOf(model, QByteArray("WP") + sampleImage()), c.pieces);
    }
}

TEST(DeviceModelTest, GarbageHasTheRightLengthsButNoMeaning)
{
    DeviceModel model(DeviceKind::DoorUnit);
    model.setHostileMode(HostileMode::Garbage);
    const QByteArray ident = feed(model, "V");
    ASSERT_EQ(ident.size(), 8);
    // Tags sit at the even positions of an identification; garbage keeps those bytes at 0x80 or
    // above, so none can pass for an ASCII tag.
    for (int i = 0; i < 8; i += 2)
        EXPECT_GE(std::uint8_t(ident[i]), 0x80) << "a tag by chance at " << i;
    const QByteArray image = feed(model, "RP");
    ASSERT_EQ(image.size(), 128);
    EXPECT_NE(image[0], char(0x55));
    // The garbage read also differs from the image the model holds.
    EXPECT_NE(image, model.image());
    const QByteArray acks = feed(model, QByteArray("WP") + sampleImage());
    ASSERT_EQ(acks.size(), 128);
    EXPECT_FALSE(acks.contains('D'));
    EXPECT_FALSE(acks.contains('Z'));
}

TEST(DeviceModelTest, UnpluggedCutsAReplyOrAWriteAtItsByte)
{
    DeviceModel model(DeviceKind::DoorUnit);
    model.setHostileMode(HostileMode::Unplugged, 10);
    // The identification reply is left whole (-1); the read reply is cut after 10 of its bytes.
    EXPECT_EQ(model.receive('V').unplugAfter, -1);
    model.receive('R');
    const Reaction read = model.receive('P');
    EXPECT_EQ(read.unplugAfter, 10);

    // The first ten data bytes of a write are still acknowledged; the eleventh gets no reply and
    // unplugAfter 0, a cut before any byte of it.
    EXPECT_EQ(feed(model, QByteArray("WP") + sampleImage().left(10)), QByteArray(10, 'D'));
    const Reaction cut = model.receive(std::uint8_t(sampleImage()[10]));
    EXPECT_TRUE(cut.reply.isEmpty());
    EXPECT_EQ(cut.unplugAfter, 0);
}

TEST(DeviceModelTest, KeypadAnswersTheDoorPhonesIdentificationWithK)
{
    DeviceModel model(DeviceKind::Keypad);
    model.setIdentification({12, 0, 0, 0, 3});
    // K and a zero come first, then the keypad's own V, 0x0c, X and 3, with the whole cut to eight
    // bytes.
    EXPECT_EQ(feed(model, "V"), QByteArray("K\0V\x0cX\x03\0\0", 8));
}

TEST(DeviceModelTest, HostileModesHaveNames)
{
    const std::pair<const char*, HostileMode> names[] = {
        {"none", HostileMode::None},           {"silent", HostileMode::Silent},
        {"garbage", HostileMode::Garbage},     {"short", HostileMode::ShortReply},
        {"extra", HostileMode::ExtraByte},     {"noack", HostileMode::MissingAck},
        {"keypad", HostileMode::KeypadAnswer}, {"unplug", HostileMode::Unplugged},
    };
    for (const auto& [name, mode] : names)
        EXPECT_EQ(emulator::hostileModeFromName(QLatin1String(name)), mode) << name;
    // Names are case-sensitive: Silent with a capital matches no mode.
    EXPECT_FALSE(emulator::hostileModeFromName(QStringLiteral("Silent")));
}

} // namespace
