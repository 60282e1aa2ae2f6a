/*
 * Tests TKitContainer, which owns one bitmap, image, string and wave list as its children. A
 * change in any list is passed on as the container's own OnChange. The global container and its
 * signature lookups exist only while a KitRuntime lives.
 */
#include "groupbox/KitRuntime.h"
#include "groupbox/TKitBitmapList.h"
#include "groupbox/TKitContainer.h"
#include "groupbox/TKitImageList.h"
#include "groupbox/TKitStringList.h"
#include "groupbox/TKitWaveList.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(KitContainer, OneListOfEachKind)
{
    TKitContainer container;
    const QObjectList children = container.children();
    // The children come in a fixed order: Bitmaps, Images, Texts, Sounds.
    ASSERT_EQ(children.size(), 4);
    EXPECT_EQ(children[0], &container.Bitmaps());
    EXPECT_EQ(children[1], &container.Images());
    EXPECT_EQ(children[2], &container.Texts());
    EXPECT_EQ(children[3], &container.Sounds());
    QSignalSpy changes(&container, &TKitCustomComponent::OnChange);
    container.Texts().AddItem();
    container.Sounds().AddItem();
    container.Images().ClearItems();
    auto* item = container.Texts().StringItem(0);
    item->SetItems({QStringLiteral("x")});
    // Four list changes give four container notices, and each carries the container as sender.
    EXPECT_EQ(changes.count(), 4);
    for (const QList<QVariant>& change : changes)
        EXPECT_EQ(change[0].value<TKitCustomComponent*>(), &container);
}

TEST(KitContainer, GlobalContainerLivesWithTheRuntime)
{
    EXPECT_EQ(GlobalContainer(), nullptr);
    {
        // A fresh UUID gives each run its own runtime name.
        KitRuntime runtime(QStringLiteral("KITTEST-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        TKitContainer* global = GlobalContainer();
        ASSERT_EQ(global, &runtime.Container());
        EXPECT_TRUE(global->Bitmaps().IsEmpty());
        EXPECT_TRUE(global->Images().IsEmpty());
        EXPECT_TRUE(global->Texts().IsEmpty());
        EXPECT_TRUE(global->Sounds().IsEmpty());
        // A second global container cannot be created while one exists.
        EXPECT_THROW(TKitContainer::CreateGlobal(), std::logic_error);

        TKitContainer local;
        EXPECT_TRUE(IsGlobalList(&global->Bitmaps()));
        EXPECT_TRUE(IsGlobalList(&global->Images()));
        EXPECT_FALSE(IsGlobalList(&local.Images()));
        EXPECT_FALSE(IsGlobalList(nullptr));
        EXPECT_EQ(GlobalListSignature(&global->Bitmaps()), QStringLiteral("KitBML30"));
        EXPECT_EQ(GlobalListSignature(&global->Images()), QStringLiteral("KitIML30"));
        // A list outside the global container has an empty signature.
        EXPECT_EQ(GlobalListSignature(&local.Bitmaps()), QString());
        EXPECT_EQ(GlobalListBySignature(QStringLiteral("KitBML30")), &global->Bitmaps());
        EXPECT_EQ(GlobalListBySignature(QStringLiteral("KitIML30")), &global->Images());
        // No global list answers to this signature.
        EXPECT_EQ(GlobalListBySignature(QStringLiteral("KitWVL30")), nullptr);
    }
    // Once the runtime is destroyed, the global container and its signature lookups are gone.
    EXPECT_EQ(GlobalContainer(), nullptr);
    EXPECT_EQ(GlobalListBySignature(QStringLiteral("KitBML30")), nullptr);
}
