/*
 * Plays a level to its end with the train at its carriage limit, moves to the next level and
 * checks that nothing of the old train stays visible. The upgrade buttons are compared with those
 * of a second game that never bought anything, so the expected look is not spelled out here. The
 * helpers set up a two-level game, kill its enemies through their damage call, and read the scene
 * and the buttons as a player would see them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/IEnemy.h"
#include "engine/MemoryKeyValueStore.h"
#include "platform/MeshLook.h"
#include "support/GameRig.h"
#include "support/TestLevels.h"
#include "train/CarriageSettings.h"

namespace rr {
namespace {

// A store whose player has seen the tutorial, so nothing is blocked.
IKeyValueStore& TutorialSeen(MemoryKeyValueStore& store) {
    // Returning the store lets the key be set inside the initialiser list, before the rig is built
    // over it.
    store.SetInt("Tutor", 1);
    return store;
}

// Two small levels, started.
struct TwoLevelGame {
    explicit TwoLevelGame(MemoryKeyValueStore& store)
        : rig(TutorialSeen(store),
              TestDesignerData({MakeRectLevel("a", 12, 12, {5, 5}, {6, 6}, LevelZoneType::Grass, 1),
                                MakeRectLevel("b", 14, 14, {6, 6}, {7, 7})})) {
        rig.Start();
        rig.RunFrames(1);
    }

    // Kills every zombie through its damage, frame after frame, until the level is complete.
    void PlayLevelToTheEnd() {
        bool complete = false;
        Subscription watch =
            rig.play().levelManager->OnLevelComplete().Subscribe([&complete] { complete = true; });
        // The limit of 6000 frames makes a level that never completes fail the test instead of
        // hanging it.
        for (int frame = 0; frame < 6000 && !complete; ++frame) {
            // A copy, so that the loop below walks its own list even if a kill changes the
            // controller's.
            const std::vector<IEnemy*> inPlay =
                rig.play().enemyContainer->enemyController->enemies();
            for (IEnemy* enemy : inPlay)
                enemy->SetDamage(1.0e6f);
            rig.RunFrames(1);
        }
        // ASSERT_TRUE needs a function that returns void, so the outcome cannot be handed back as
        // a bool.
        ASSERT_TRUE(complete);
    }

    GameRig rig;
};

// What a player sees of one upgrade button.
struct ButtonLook {
    float unActive;
    float price;
    float max;
    std::string priceText;
    bool operator==(const ButtonLook& o) const {
        return unActive == o.unActive && price == o.price && max == o.max &&
               priceText == o.priceText;
    }
};

std::vector<ButtonLook> UpgradeRow(const UiContainer& ui) {
    std::vector<ButtonLook> row;
    // The order is fixed, since two rows are compared button by button.
    for (const UiMonoUpgradeButton* b :
         {ui.addButton, ui.mergeButton, ui.speedButton, ui.damageButton})
        row.push_back({b->inactiveLabel->Alpha(), b->goldLabel->Alpha(), b->maxLabel->Alpha(),
                       b->priceText->Text()});
    return row;
}

// GoogleTest finds this by its name and argument type, and prints the fields when a comparison of
// rows fails.
void PrintTo(const ButtonLook& b, std::ostream* os) {
    *os << "{cannot buy " << b.unActive << ", price " << b.price << " '" << b.priceText << "', max "
        << b.max << "}";
}

// The shown nodes carrying a carriage body that is not one of the train's carriages.
int StrayCarriageBodies(GameRig& rig) {
    // Nodes are matched by address, so a body left behind counts as stray even if it looks just
    // like a carriage in use.
    std::vector<const SceneNode*> train;
    for (const TrainCarriagePtr& c : rig.play().trainContainer->carriageController->Carriages())
        train.push_back(c->transform());
    const std::string body = CarriageSettings{}.bodyMesh;
    int stray = 0;
    rig.engine.scene.ForEachActive([&](SceneNode& node) {
        const MeshLook* mesh = node.Get<MeshLook>();
        // A body that is hidden, or whose node is inactive, does not count, because a player could
        // not see it.
        if (mesh != nullptr && mesh->Shown() && mesh->mesh == body &&
            std::find(train.begin(), train.end(), &node) == train.end())
            ++stray;
    });
    return stray;
}

TEST(LevelChangeTest, ALevelEndedAtTheCarriageLimitLeavesNoGhostsAndAFreshUpgradeRow) {
    MemoryKeyValueStore freshStore;
    TwoLevelGame fresh(freshStore);
    // Read one frame after the start, just as the final row is read one frame after the level
    // change.
    const std::vector<ButtonLook> freshRow = UpgradeRow(*fresh.rig.root->uiContainer);

    MemoryKeyValueStore store;
    TwoLevelGame game(store);
    TrainContainer& train = *game.rig.play().trainContainer;
    game.rig.play().currencyManager->AddCurrency(CurrencyType::Gold, 1000000);
    // Two merges leave carriages behind; then the train is filled to the limit of six.
    for (int i = 0; i < 3; ++i)
        train.addUpgradeManager->Upgrade();
    train.mergeUpgradeManager->Upgrade();
    train.mergeUpgradeManager->Upgrade();
    game.rig.RunFrames(1);
    EXPECT_EQ(StrayCarriageBodies(game.rig), 0) << "after the merges";
    // The bound of 12 ends the loop if the limit is never reported; the check for exactly 6 then
    // fails with the count reached.
    while (train.addUpgradeManager->NotMax().Value() &&
           train.carriageController->CarriagesCount() < 12)
        train.addUpgradeManager->Upgrade();
    ASSERT_EQ(train.carriageController->CarriagesCount(), 6);
    // Shows that the add button really stood at its maximum before the change, so the final
    // comparison proves that the label was reset.
    ASSERT_EQ(game.rig.root->uiContainer->addButton->maxLabel->Alpha(), 1.0f);

    game.PlayLevelToTheEnd();
    game.rig.play().levelManager->NextLevel();
    game.rig.RunFrames(1);

    // The next level starts with a single carriage, so the bodies of the other five must be gone
    // from view.
    ASSERT_EQ(train.carriageController->CarriagesCount(), 1);
    EXPECT_EQ(StrayCarriageBodies(game.rig), 0) << "after the level change";
    EXPECT_EQ(UpgradeRow(*game.rig.root->uiContainer), freshRow);
}

}  // namespace
}  // namespace rr
