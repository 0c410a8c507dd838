#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "RailRig.h"
#include "platform/MeshLook.h"
#include "platform/PictureLook.h"
#include "support/PoolHandOuts.h"

namespace rr::test {
namespace {

// The tolerance is for values that come out of float arithmetic, such as a half-grown scale or a
// turned direction; the tests compare with EXPECT_EQ where a value should land exactly.
void ExpectVec3Near(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The cast is unchecked, so the rail must be non-null and really be a BaseRail. It gives the tests
// StartScale, LastAngle and the container nodes.
BaseRail& Piece(IMonoRail* rail) {
    return *static_cast<BaseRail*>(rail);
}

TEST(RailPoolTest, GrowsWhenShortAndQueuesReturnedPiecesAtTheBack) {
    RailPieceRig rig;
    RailPool& pool = rig.linearRailPool;

    std::vector<IMonoRail*> taken;
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool.GetFromPool());
    // Three pieces for the first request, three more when the fourth finds the queue empty.
    EXPECT_EQ(pool.OwnedCount(), 6u);
    // Six owned less four lent leaves two waiting.
    EXPECT_EQ(pool.pool.size(), 2u);
    // Vector equality also checks order: the pieces in the field are listed in the order they were
    // lent.
    EXPECT_EQ(pool.RailsInField(), taken);
    // The set drops duplicates, so a size of 4 shows that no piece was lent twice.
    EXPECT_EQ(std::set<IMonoRail*>(taken.begin(), taken.end()).size(), 4u);
    for (IMonoRail* piece : taken) {
        EXPECT_EQ(piece->transform()->Parent(), rig.linearParent);
        EXPECT_EQ(piece->GetRailType(), RailType::Straight);
    }

    // The piece is moved off the origin first, so that the zero position below can only come from
    // AddToPool.
    taken[1]->transform()->SetWorldPosition(Vec3(4.0f, 0.0f, 7.0f));
    pool.AddToPool(taken[1]);
    EXPECT_EQ(pool.pool.back(), taken[1]);
    EXPECT_EQ(taken[1]->transform()->LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(pool.RailsInField().size(), 3u);
    // The two pieces that were already waiting come out before the returned one.
    EXPECT_NE(pool.GetFromPool(), taken[1]);

    // Four pieces are out again here, the three left in the field and the one just taken, with two
    // waiting. The reset brings back all four, 4 + 2 = 6, and makes no new ones.
    pool.ResetPool();
    EXPECT_TRUE(pool.RailsInField().empty());
    EXPECT_EQ(pool.pool.size(), 6u);
    EXPECT_EQ(pool.OwnedCount(), 6u);
}

// Pieces stocked ahead change nothing the queue does: the same pieces come back in the same
// order as when every one was made on demand, and once the stock is used up the pool makes
// new ones as before.
TEST(RailPoolTest, StockedPiecesAreHandedOutAsPiecesMadeOnDemandWouldBe) {
    const auto play = [](RailPool& pool) {
        return HandOutNames(pool, [&pool](IMonoRail* piece) {
            EXPECT_EQ(piece->GetRailType(), RailType::Straight);
            EXPECT_EQ(pool.RailsInField().back(), piece);
            EXPECT_TRUE(piece->transform()->ActiveSelf()) << "a piece handed out is shown";
        });
    };
    RailPieceRig onDemand;
    const std::vector<std::size_t> expected = play(onDemand.linearRailPool);
    const std::size_t made = onDemand.linearRailPool.OwnedCount();
    for (const std::size_t owned : {std::size_t{1}, std::size_t{4}, made, made + 5}) {
        RailPieceRig rig;
        RailPool& pool = rig.linearRailPool;
        pool.StockUpTo(owned);
        EXPECT_EQ(pool.OwnedCount(), owned);
        EXPECT_EQ(pool.StockCount(), owned);
        EXPECT_TRUE(pool.pool.empty());
        // The stock waits hidden, out of the frame's walks and the drawing.
        std::size_t shown = 0;
        for (std::size_t i = 0; i < rig.linearParent->ChildCount(); ++i)
            shown += rig.linearParent->Child(i)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 0u) << owned << " stocked";
        EXPECT_EQ(play(pool), expected) << owned << " stocked";
        EXPECT_EQ(pool.OwnedCount(), std::max(owned, made)) << owned << " stocked";
        // Stocking again up to what the pool owns makes nothing.
        pool.StockUpTo(owned);
        EXPECT_EQ(pool.OwnedCount(), std::max(owned, made)) << owned << " stocked";
    }
}

TEST(RailFabricTest, LendsByTypeAndTakesEachPieceBackToItsOwnPool) {
    RailPieceRig rig;
    IMonoRail* straight = rig.fabric.GetRail(RailType::Straight);
    IMonoRail* corner = rig.fabric.GetRail(RailType::Cone);
    ASSERT_NE(straight, nullptr);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(straight->GetRailType(), RailType::Straight);
    EXPECT_EQ(corner->GetRailType(), RailType::Cone);
    EXPECT_NE(dynamic_cast<LinearRail*>(straight), nullptr);
    EXPECT_NE(dynamic_cast<BizarreRail*>(corner), nullptr);

    rig.fabric.RemoveRail(corner);
    EXPECT_EQ(rig.angleRailPool.pool.back(), corner);
    EXPECT_EQ(rig.linearRailPool.pool.size(), 2u);

    rig.fabric.GetRail(RailType::Cone);
    rig.fabric.OnReset();
    EXPECT_TRUE(rig.linearRailPool.RailsInField().empty());
    EXPECT_TRUE(rig.angleRailPool.RailsInField().empty());
    EXPECT_EQ(rig.linearRailPool.pool.back(), straight);
}

TEST(RailPieceTest, CornerShowsTheWallAndPictureOfItsInversion) {
    RailPieceRig rig;
    auto* corner = static_cast<BizarreRail*>(rig.fabric.GetRail(RailType::Cone));
    ASSERT_NE(corner->invertedImageLook().Node(), nullptr);
    // The picture lies flat above the track from the start; nothing poses it later.
    const SceneNode& picture = *corner->invertedImageLook().Node();
    EXPECT_GT(picture.LocalPosition().y, 0.0f);
    EXPECT_NEAR(std::abs(glm::degrees(glm::eulerAngles(picture.LocalRotation()).x)), 90.0f, 0.01f);
    EXPECT_FALSE(corner->spriteContainerNode()->Get<PictureLook>()->shown)
        << "the track's upright picture is drawn over the track's mesh";

    // Inverted first, then back, since the second set-up must undo what the first showed.
    for (const bool inverted : {true, false, true}) {
        SCOPED_TRACE(inverted);
        corner->SetData(inverted, false, Int2(3, 4));
        EXPECT_EQ(corner->IsInverted(), inverted);
        EXPECT_EQ(corner->Index(), Int2(3, 4));
        EXPECT_EQ(corner->wallNode()->ActiveSelf(), !inverted);
        EXPECT_EQ(corner->wallInvertedNode()->ActiveSelf(), inverted);
        EXPECT_EQ(corner->invertedImageLook().shown, inverted);
        EXPECT_EQ(corner->wallContainerNode(),
                  inverted ? corner->wallInvertedNode() : corner->wallNode());
        EXPECT_EQ(corner->wallInvertedNode()->Get<MeshLook>()->mesh, "cornerWallInverted");
    }

    IMonoRail* straight = rig.fabric.GetRail(RailType::Straight);
    SceneNode* straightWall = Piece(straight).wallContainerNode();
    straight->SetData(true, false, Int2(0, 0));
    EXPECT_TRUE(straight->IsInverted());
    EXPECT_EQ(Piece(straight).wallContainerNode(), straightWall);
    EXPECT_TRUE(straightWall->ActiveSelf());
}

TEST(RailPieceTest, AppearAnimationGrowsFromZeroToStartScaleIn300Ms) {
    for (const RailType type : {RailType::Straight, RailType::Cone}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A fresh rig for each type keeps the final count of active tweens to this piece alone.
        RailPieceRig rig;
        BaseRail& piece = Piece(rig.fabric.GetRail(type));
        // The corner's uneven scale shows that growth aims at the piece's own start scale: halfway
        // it is (1, 0.5, 1), where the straight piece is at 0.5 on each axis.
        const Vec3 startScale = type == RailType::Cone ? rig.cornerLook.scale : Vec3(1.0f);
        ASSERT_EQ(piece.StartScale(), startScale);

        piece.SetData(false, true, Int2(1, 1));
        EXPECT_EQ(piece.transform()->LocalScale(), Vec3(0.0f));
        rig.tweens.Update(0.15f);
        ExpectVec3Near(piece.transform()->LocalScale(), startScale * 0.5f);
        rig.tweens.Update(0.15f);
        // Compared exactly, since the finished animation must leave no rounding remainder in the
        // scale.
        EXPECT_EQ(piece.transform()->LocalScale(), startScale);
        EXPECT_EQ(rig.tweens.ActiveCount(), 0u);
    }
}

TEST(RailPieceTest, SetUpWithoutAnimationKeepsItsScaleAndSettlesItsContainers) {
    RailPieceRig rig;
    BaseRail& piece = Piece(rig.fabric.GetRail(RailType::Cone));
    // Both containers are knocked out of place so that the set-up has something to settle.
    piece.spriteContainerNode()->SetLocalPosition(Vec3(0.0f, 0.3f, 0.0f));
    piece.wallContainerNode()->SetLocalScale(Vec3(0.5f));

    piece.SetData(false, false, Int2(2, 0));
    EXPECT_EQ(piece.transform()->LocalScale(), piece.StartScale());
    EXPECT_EQ(piece.spriteContainerNode()->LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(piece.wallContainerNode()->LocalScale(), Vec3(1.0f));

    // A piece handed out again while it is still growing in is shown whole at once, and
    // its old animation does not shrink it afterwards.
    piece.SetData(false, true, Int2(2, 0));
    // A third of the way through the 300 ms growth.
    rig.tweens.Update(0.1f);
    piece.SetData(true, false, Int2(5, 0));
    EXPECT_EQ(piece.transform()->LocalScale(), piece.StartScale());
    rig.tweens.Update(0.1f);
    // With this step 0.4 s have passed since the growth began, longer than its full length, so a
    // surviving animation would have shown itself by now.
    rig.tweens.Update(0.2f);
    EXPECT_EQ(piece.transform()->LocalScale(), piece.StartScale());

    // A second animated set-up restarts the growth instead of racing the first one.
    piece.SetData(false, true, Int2(2, 0));
    rig.tweens.Update(0.2f);
    piece.SetData(false, true, Int2(2, 0));
    // The first growth would have ended by now, at 0.2 + 0.15 = 0.35 s. Half scale is therefore
    // right only if the second one started again from zero.
    rig.tweens.Update(0.15f);
    ExpectVec3Near(piece.transform()->LocalScale(), piece.StartScale() * 0.5f);
}

TEST(RailPieceTest, AuthoringSnapsToTheCellCornerAndTurnsAQuarter) {
    RailPieceRig rig;
    BaseRail& piece = Piece(rig.fabric.GetRail(RailType::Straight));
    // The values tell flooring from its neighbours: 1.7 goes to 1 where rounding gives 2, and -0.2
    // goes to -1 where truncation gives 0. The height drops to zero.
    piece.transform()->SetWorldPosition(Vec3(1.7f, 0.4f, -0.2f));
    piece.CorrectPosition();
    ExpectVec3Near(piece.transform()->WorldPosition(), Vec3(1.0f, 0.0f, -1.0f));

    piece.Rotate();
    EXPECT_EQ(piece.LastAngle(), 90);
    // A quarter turn about y swings the forward direction from +z to +x.
    ExpectVec3Near(piece.transform()->Forward(), Vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace rr::test
