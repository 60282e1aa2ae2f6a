/*
 * Tests KitPointerList as an ordered list of pointers in which one pointer may stand several
 * times, through appending, searching, removing, moving and taking entries out.
 */
#include "groupbox/KitPointerList.h"

#include <gtest/gtest.h>

// Entries keep their order, a pointer may stand more than once, and every
// way out of the list keeps the counts right.
TEST(KitPointerList, EntriesKeepTheirOrderAndMayRepeat)
{
    int a = 0;
    int b = 0;
    int c = 0;
    KitPointerList<int> list;
    for (int* entry : {&a, &b, &a, &c})
        list.append(entry);
    EXPECT_EQ(list.toList(), QList<int*>({&a, &b, &a, &c}));
    EXPECT_EQ(list.count(&a), 2);
    EXPECT_EQ(list.indexOf(&a), 0) << "the first of two";
    EXPECT_EQ(list.indexOf(&b), 1);
    EXPECT_EQ(list.indexOf(&c), 3);

    // removeOne drops only the first of the two &a entries.
    EXPECT_TRUE(list.removeOne(&a));
    EXPECT_EQ(list.toList(), QList<int*>({&b, &a, &c}));
    EXPECT_EQ(list.indexOf(&a), 1);
    // move(0, 2) takes &b from the front and puts it at index 2: b a c becomes a c b.
    list.move(0, 2);
    EXPECT_EQ(list.toList(), QList<int*>({&a, &c, &b}));
    list.move(2, 1);
    EXPECT_EQ(list.toList(), QList<int*>({&a, &b, &c}));

    list.append(&a);
    // removeAll drops both copies of &a.
    list.removeAll(&a);
    EXPECT_EQ(list.toList(), QList<int*>({&b, &c}));
    EXPECT_FALSE(list.contains(&a));
    EXPECT_EQ(list.indexOf(&a), -1);
    EXPECT_FALSE(list.removeOne(&a));
    list.removeAll(&c);
    EXPECT_EQ(list.toList(), QList<int*>({&b}));

    list.append(&c);
    EXPECT_EQ(list.takeAt(0), &b);
    EXPECT_FALSE(list.contains(&b));
    // takeAll hands back the remaining entries as a std::vector and leaves the list empty.
    EXPECT_EQ(list.takeAll(), std::vector<int*>({&c}));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.contains(&c));
}
