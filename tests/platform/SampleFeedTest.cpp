/*
 * Checks sound::SampleFeed against FakeOutput, a SoundOutput the tests steer. The feed hands a
 * sample, padded with a fill byte up to a given size, to the output one step at a time, using the
 * room the output reports. step() returns true once the feed is done, which happens when every
 * byte was handed and the output reports it played all, or when the output is stopped.
 */
#include "platform/SampleFeed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using sound::SampleFeed;

// An output that takes `room` bytes a look, of which a write keeps at most
// `takes`, and plays what it took only when told.
struct FakeOutput final : sound::SoundOutput
{
    // The room the feed sees at each step; tests set it to 0, 3, 100 or leave it at 1000.
    qint64 room() const override { return roomNow; }
    qint64 write(const char* data, qint64 size) override
    {
        // Keeping fewer bytes than offered, and reporting only those, means the feed must resume
        // from where the output stopped.
        const qint64 kept = std::min(size, takes);
        taken.append(data, kept);
        // Counts every call, including those that keep nothing.
        ++writes;
        return kept;
    }
    bool playedAll() const override { return played; }
    bool stopped() const override { return isStopped; }

    qint64 roomNow = 1000;
    qint64 takes = 1000;
    bool played = false;
    bool isStopped = false;
    QByteArray taken;
    int writes = 0;
};

} // namespace

TEST(SampleFeed, HandsTheSampleThenSilenceAsTheOutputTakesIt)
{
    const struct
    {
        const char* why;
        qint64 room;
        qint64 takes;
        qint64 padded;
        QByteArray taken;
    } cases[] = {
        {"all at once", 100, 100, 9, QByteArray("abcde\0\0\0\0", 9)},
        {"three bytes a look", 3, 100, 9, QByteArray("abcde\0\0\0\0", 9)},
        {"writes that keep less than offered", 100, 2, 9, QByteArray("abcde\0\0\0\0", 9)},
        {"no silence when the sample fills the size", 100, 100, 4, QByteArray("abcde")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // With size 9 and a 5-byte sample, four fill bytes follow. A size of 4 is below the
        // sample's length, so nothing is added and the sample is not cut.
        SampleFeed feed("abcde", c.padded, '\0');
        FakeOutput output;
        output.roomNow = c.room;
        output.takes = c.takes;
        // Not done while anything is left to hand, even if the output says
        // it played all it had.
        output.played = true;
        // Each step taken before everything expected has arrived must report not done.
        while (output.taken.size() < c.taken.size())
            ASSERT_FALSE(feed.step(output)) << "after " << output.taken.size() << " bytes";
        EXPECT_EQ(output.taken, c.taken);
        // All bytes are taken and played is already true, so the next step reports done.
        EXPECT_TRUE(feed.step(output));
    }
}

TEST(SampleFeed, EndsWhenTheOutputHasPlayedAllNotWhenItTookTheLastByte)
{
    // A fill byte of 0x80 and a size of 8 put three fill bytes after abcde.
    SampleFeed feed("abcde", 8, char(0x80));
    FakeOutput output;
    // With a room of 1000, all eight bytes go in the first step, yet each step still reports not
    // done because played is false.
    for (int look = 0; look < 10; ++look)
        EXPECT_FALSE(feed.step(output)) << "look " << look;
    EXPECT_EQ(output.taken, QByteArray("abcde\x80\x80\x80"));
    output.played = true;
    EXPECT_TRUE(feed.step(output));
    // A single write shows the later steps, with nothing left to hand, did not call write again.
    EXPECT_EQ(output.writes, 1) << "nothing handed twice";
}

TEST(SampleFeed, AnOutputWithoutRoomGetsNothingAndAStoppedOneEndsTheFeed)
{
    SampleFeed feed("abcde", 8, '\0');
    FakeOutput output;
    output.roomNow = 0;
    for (int look = 0; look < 10; ++look)
        EXPECT_FALSE(feed.step(output));
    // With no room reported, the feed never calls write, not even to write zero bytes.
    EXPECT_EQ(output.writes, 0);
    output.isStopped = true;
    // A stopped output ends the feed even though nothing was handed to it.
    EXPECT_TRUE(feed.step(output));
    EXPECT_TRUE(output.taken.isEmpty());
}
