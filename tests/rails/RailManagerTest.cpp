#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RailRig.h"
#include "field/FieldProperty.h"
#include "field/FieldSaveData.h"
#include "field/RailManager.h"
#include "platform/Rotation.h"
#include "rails/RailInfo.h"

namespace rr::test {
namespace {

// Counts what passes through the fabric, in order: 'g' for a piece lent, 'r' for one taken back.
class SpyFabric final : public IRailFabric {
  public:
    explicit SpyFabric(IRailFabric& inner) : inner(inner) {}
    IMonoRail* GetRail(RailType type) override {
        calls += 'g';
        return inner.GetRail(type);
    }
    void RemoveRail(IMonoRail* rail) override {
        calls += 'r';
        inner.RemoveRail(rail);
    }
    void OnReset() override { inner.OnReset(); }
    void StockFor(std::size_t inUse) override { inner.StockFor(inUse); }

    IRailFabric& inner;
    std::string calls;
};

// The loop round the single cell (1, 1), travelling (0, 0), (1, 0), (2, 0), (2, 1), ...
const std::vector<Int2> kRing = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};

FieldSaveData RingData(std::vector<Int2> offsetRing = kRing) {
    FieldSaveData data;
    const std::size_t n = offsetRing.size();
    for (std::size_t i = 0; i < n; ++i) {
        data.cellsData.rails.emplace_back(offsetRing[i], offsetRing[(i + 1) % n],
                                          offsetRing[(i + n - 1) % n]);
    }
    return data;
}

class RailManagerTest : public ::testing::Test {
  protected:
    RailManagerTest() {
        manager_.onRailAdded().Subscribe([this](IRailData* rail) { added_.push_back(rail); });
    }

    IMonoRail* PieceOf(const IRailData* rail) const {
        auto it = manager_.monoRailCollection.find(rail);
        return it == manager_.monoRailCollection.end() ? nullptr : it->second;
    }

    std::vector<RailPtr> BuildRing() {
        auto rails = manager_.CreateRails(RingData());
        added_.clear();
        log_.Clear();
        spy_.calls.clear();
        return rails;
    }

    RailPieceRig rig_;
    SpyFabric spy_{rig_.fabric};
    UnitPositionHelper positions_;
    FakeSaveFieldController save_;
    CapturingLog log_;
    Random random_{7};
    RailManager manager_{spy_, positions_, save_, log_, random_};
    std::vector<IRailData*> added_;
};

TEST_F(RailManagerTest, CreateRailsRebuildsTheSavedRingInStoredOrder) {
    const auto rails = manager_.CreateRails(RingData());

    ASSERT_EQ(rails.size(), 8u);
    int corners = 0;
    for (std::size_t i = 0; i < rails.size(); ++i) {
        const IRailData& rail = *rails[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(rail.Index(), kRing[i]);
        EXPECT_EQ(manager_.GetRail(kRing[i]), &rail);
        EXPECT_EQ(rail.NextRail()->PrevRail(), &rail);
        EXPECT_EQ(rail.NextRail()->Index(), kRing[(i + 1) % 8]);
        EXPECT_EQ(rail.GetRailType(), i % 2 == 0 ? RailType::Cone : RailType::Straight);
        corners += rail.GetRailType() == RailType::Cone ? 1 : 0;

        // The piece is of the rail's type, placed and turned as the rail, and shown whole.
        IMonoRail* piece = PieceOf(&rail);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetRailType(), rail.GetRailType());
        EXPECT_EQ(piece->IsInverted(), rail.IsInverted());
        EXPECT_EQ(static_cast<BaseRail*>(piece)->Index(), rail.Index());
        const Vec3 at = piece->transform()->WorldPosition();
        EXPECT_NEAR(at.x, rail.position().x, 1e-5f);
        EXPECT_NEAR(at.z, rail.position().z, 1e-5f);
        const Vec3 forward = piece->transform()->Forward();
        const Vec3 expected = Rotation::Ry(static_cast<float>(rail.angle())) * Vec3(0, 0, 1);
        EXPECT_NEAR(forward.x, expected.x, 1e-5f);
        EXPECT_NEAR(forward.z, expected.z, 1e-5f);
        EXPECT_EQ(piece->transform()->LocalScale(), static_cast<BaseRail*>(piece)->StartScale());
    }
    EXPECT_EQ(corners, 4);
    EXPECT_EQ(manager_.railsCollection().size(), 8u);
    EXPECT_EQ(manager_.monoRailCollection.size(), 8u);
    EXPECT_EQ(manager_.LastAddedRail(), rails.back().get());

    ASSERT_EQ(added_.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(added_[i], rails[i].get());
    EXPECT_EQ(log_.lines, (std::vector<CapturingLog::Line>{{true, "rails 8"}}));
    EXPECT_TRUE(save_.added.empty());

    // Four straight and four corner requests on empty pools: each pool made 3, then 3 more.
    EXPECT_EQ(rig_.linearRailPool.OwnedCount(), 6u);
    EXPECT_EQ(rig_.linearRailPool.pool.size(), 2u);
    EXPECT_EQ(rig_.angleRailPool.OwnedCount(), 6u);
    EXPECT_EQ(rig_.angleRailPool.pool.size(), 2u);
}

TEST_F(RailManagerTest, CreateRailsAgainReturnsTheOldPiecesFirstAndKeepsOldRailsOneLevel) {
    std::weak_ptr<IRailData> firstLoop = manager_.CreateRails(RingData())[3];
    spy_.calls.clear();

    // Taken out of the first loop, so the second rebuild must hand back only seven pieces.
    manager_.RemoveRail(manager_.GetRail(kRing[1]));
    spy_.calls.clear();
    const auto second = manager_.CreateRails(RingData());
    EXPECT_EQ(spy_.calls, std::string(7, 'r') + std::string(8, 'g'));
    EXPECT_EQ(rig_.linearRailPool.OwnedCount() + rig_.angleRailPool.OwnedCount(), 12u);
    EXPECT_EQ(manager_.railsCollection().size(), 8u);
    EXPECT_EQ(manager_.GetRail(kRing[3]), second[3].get());

    // The old loop's rails outlive the rebuild that replaces them, not the one after.
    EXPECT_FALSE(firstLoop.expired());
    manager_.CreateRails(RingData({{5, 5}, {6, 5}, {6, 6}, {5, 6}}));
    EXPECT_TRUE(firstLoop.expired());
    EXPECT_EQ(manager_.railsCollection().size(), 4u);
    EXPECT_EQ(manager_.GetRail(kRing[3]), nullptr);
}

TEST_F(RailManagerTest, CreateRailsWithAnUnknownNeighbourBuildsNoLoop) {
    BuildRing();
    FieldSaveData broken = RingData();
    broken.cellsData.rails[4].nextNeighborIndex = Int2(9, 9);

    EXPECT_TRUE(manager_.CreateRails(broken).empty());
    EXPECT_EQ(log_.ErrorCount(), 1u);
    EXPECT_TRUE(manager_.railsCollection().empty());
    EXPECT_TRUE(manager_.monoRailCollection.empty());
    EXPECT_EQ(manager_.LastAddedRail(), nullptr);
    EXPECT_TRUE(added_.empty());
    EXPECT_EQ(spy_.calls, std::string(8, 'r'));
}

TEST_F(RailManagerTest, UpdatedRailGetsAFreshPieceAndRecordsItsLinks) {
    const auto rails = BuildRing();
    IRailData* straight = rails[1].get();
    IMonoRail* before = PieceOf(straight);

    manager_.UpdateRail(straight);
    // Two straight pieces were waiting, so the returned one waits behind them.
    IMonoRail* after = PieceOf(straight);
    EXPECT_EQ(spy_.calls, "rg");
    EXPECT_NE(after, before);
    EXPECT_EQ(rig_.linearRailPool.pool.back(), before);
    EXPECT_EQ(before->transform()->LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(save_.added, std::vector<Int2>{kRing[1]});
    // Even an unchanged rail replays the appear animation.
    EXPECT_EQ(after->transform()->LocalScale(), Vec3(0.0f));
    rig_.tweens.Update(0.3f);
    EXPECT_EQ(after->transform()->LocalScale(), Vec3(1.0f));

    // Relinked to a cell beside it, the straight rail becomes a corner with a corner piece.
    RailInfo outside(Int2(1, -1), Vec3(1.0f, 0.0f, -1.0f), random_);
    straight->SetNextRail(&outside);
    manager_.UpdateRail(straight);
    EXPECT_EQ(straight->GetRailType(), RailType::Cone);
    EXPECT_EQ(PieceOf(straight)->GetRailType(), RailType::Cone);
    EXPECT_EQ(rig_.linearRailPool.pool.size(), 3u);
    EXPECT_TRUE(added_.empty());
}

TEST_F(RailManagerTest, AddRailInPlayRegistersDrawsAndRecordsTheRail) {
    const auto rails = BuildRing();
    auto rail = std::make_shared<RailInfo>(Int2(1, -1), Vec3(1.0f, 0.0f, -1.0f), random_);
    RailInfo next(Int2(2, -1), Vec3(2.0f, 0.0f, -1.0f), random_);
    rail->SetPrevRail(rails[1].get());
    rail->SetNextRail(&next);

    manager_.AddRail(rail);
    EXPECT_EQ(manager_.GetRail(Int2(1, -1)), rail.get());
    EXPECT_EQ(manager_.LastAddedRail(), rail.get());
    EXPECT_EQ(rail->GetRailType(), RailType::Cone);
    ASSERT_NE(PieceOf(rail.get()), nullptr);
    EXPECT_EQ(PieceOf(rail.get())->transform()->LocalScale(), Vec3(0.0f));
    EXPECT_EQ(save_.added, std::vector<Int2>{Int2(1, -1)});
    EXPECT_EQ(added_, std::vector<IRailData*>{rail.get()});
}

TEST_F(RailManagerTest, AddRailOnAnOccupiedCellIsRefused) {
    const auto rails = BuildRing();
    auto intruder = std::make_shared<RailInfo>(kRing[1], Vec3(1.0f, 0.0f, 0.0f), random_);
    intruder->SetPrevRail(rails[0].get());
    intruder->SetNextRail(rails[2].get());

    manager_.AddRail(intruder);
    // The same rail a second time is refused too.
    manager_.AddRail(rails[2]);
    EXPECT_EQ(manager_.GetRail(kRing[1]), rails[1].get());
    EXPECT_EQ(manager_.LastAddedRail(), rails.back().get());
    EXPECT_EQ(PieceOf(intruder.get()), nullptr);
    EXPECT_EQ(manager_.monoRailCollection.size(), 8u);
    EXPECT_EQ(log_.ErrorCount(), 2u);
    EXPECT_TRUE(spy_.calls.empty());
    EXPECT_TRUE(save_.added.empty());
    EXPECT_TRUE(added_.empty());
}

TEST_F(RailManagerTest, RemoveRailTakesThePieceAndRecordOnlyOfARailWithAPiece) {
    const auto rails = BuildRing();
    RailInfo stranger(Int2(7, 7), Vec3(7.0f, 0.0f, 7.0f), random_);

    manager_.RemoveRail(&stranger);
    EXPECT_TRUE(save_.removed.empty());
    EXPECT_TRUE(spy_.calls.empty());

    IMonoRail* piece = PieceOf(rails[3].get());
    manager_.RemoveRail(rails[3].get());
    manager_.RemoveRail(rails[3].get());
    EXPECT_EQ(save_.removed, std::vector<Int2>{kRing[3]});
    EXPECT_EQ(spy_.calls, "r");
    EXPECT_EQ(rig_.linearRailPool.pool.back(), piece);
    EXPECT_EQ(PieceOf(rails[3].get()), nullptr);
    // The rail keeps its links and its cell entry.
    EXPECT_EQ(rails[3]->NextRail(), rails[4].get());
    EXPECT_EQ(manager_.GetRail(kRing[3]), rails[3].get());

    // Relinking a rail that has no piece is a caller's mistake and changes nothing.
    manager_.UpdateRail(rails[3].get());
    EXPECT_EQ(PieceOf(rails[3].get()), nullptr);
    EXPECT_TRUE(save_.added.empty());
    EXPECT_EQ(log_.ErrorCount(), 1u);
}

// GetRail answers cells of the grid from a table of its own: it must give what the registry
// holds for every cell, inside the grid, beside it and far off, through rebuilds of other sizes.
TEST_F(RailManagerTest, GetRailAnswersAsTheRegistryInAndOutOfTheGridThroughRebuilds) {
    const auto expectAsTheRegistry = [this](const char* step) {
        SCOPED_TRACE(step);
        for (std::int32_t x = -2; x <= 7; ++x) {
            for (std::int32_t y = -2; y <= 7; ++y) {
                const auto it = manager_.railsCollection().find(Int2(x, y));
                const IRailData* listed =
                    it == manager_.railsCollection().end() ? nullptr : it->second.get();
                EXPECT_EQ(manager_.GetRail(Int2(x, y)), listed) << x << ", " << y;
            }
        }
    };
    FieldSaveData ring = RingData();
    ring.fieldProperty = std::make_shared<FieldProperty>(3, 3, 1.0f, Vec2(0.0f), Vec2(0.0f));
    const auto rails = manager_.CreateRails(ring);
    expectAsTheRegistry("the ring fills the edge of a 3 x 3 grid");

    // Rails added in play inside the grid and beside it, as a hand-made test level may have.
    auto inside = std::make_shared<RailInfo>(Int2(1, 1), Vec3(1.0f, 0.0f, 1.0f), random_);
    inside->SetPrevRail(rails[1].get());
    inside->SetNextRail(rails[5].get());
    manager_.AddRail(inside);
    auto beside = std::make_shared<RailInfo>(Int2(1, -1), Vec3(1.0f, 0.0f, -1.0f), random_);
    beside->SetPrevRail(rails[0].get());
    beside->SetNextRail(rails[2].get());
    manager_.AddRail(beside);
    manager_.RemoveRail(rails[1].get());
    expectAsTheRegistry("rails added in and beside the grid, one removed");
    EXPECT_EQ(manager_.GetRail(Int2(1, 1)), inside.get());
    EXPECT_EQ(manager_.GetRail(kRing[1]), rails[1].get());

    FieldSaveData small = RingData({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    small.fieldProperty = std::make_shared<FieldProperty>(2, 2, 1.0f, Vec2(0.0f), Vec2(0.0f));
    manager_.CreateRails(small);
    expectAsTheRegistry("rebuilt on a smaller grid");
    EXPECT_EQ(manager_.GetRail(kRing[4]), nullptr);

    FieldSaveData far = RingData({{5, 5}, {6, 5}, {6, 6}, {5, 6}});
    far.fieldProperty = std::make_shared<FieldProperty>(6, 6, 1.0f, Vec2(0.0f), Vec2(0.0f));
    manager_.CreateRails(far);
    expectAsTheRegistry("rebuilt with a loop partly outside its grid");

    FieldSaveData broken = RingData();
    broken.fieldProperty = std::make_shared<FieldProperty>(3, 3, 1.0f, Vec2(0.0f), Vec2(0.0f));
    broken.cellsData.rails[4].nextNeighborIndex = Int2(9, 9);
    manager_.CreateRails(broken);
    expectAsTheRegistry("a rebuild that found a broken loop");
    EXPECT_TRUE(manager_.railsCollection().empty());

    manager_.CreateRails(RingData());
    expectAsTheRegistry("rebuilt without a grid");
}

// A level build makes pieces only for the loop it lays, whatever the grid's size; room made for
// a longer loop leaves pieces enough of each type to lay it without making one, the refills
// taking their pieces from the stock.
TEST_F(RailManagerTest, RoomForALoopLeavesPiecesForItAndABuildOnlyForItsOwnLoop) {
    struct Case {
        std::int32_t gridSide;
        std::size_t loop;
    };
    for (const Case c : {Case{3, 8}, Case{9, 24}, Case{256, 40}, Case{256, 0}}) {
        RailPieceRig pieces;
        RailManager built{pieces.fabric, positions_, save_, log_, random_};
        FieldSaveData ring = RingData();
        ring.fieldProperty =
            std::make_shared<FieldProperty>(c.gridSide, c.gridSide, 1.0f, Vec2(0.0f), Vec2(0.0f));
        built.CreateRails(ring);
        // The ring's eight rails, four of each type, and what the refills made on the way.
        EXPECT_LE(pieces.linearRailPool.OwnedCount() + pieces.angleRailPool.OwnedCount(), 16u)
            << c.gridSide;
        built.MakeRoomForLoop(c.loop);
        for (const RailType type : {RailType::Straight, RailType::Cone}) {
            RailPool& pool =
                type == RailType::Straight ? pieces.linearRailPool : pieces.angleRailPool;
            const std::size_t owned = pool.OwnedCount();
            while (pool.RailsInField().size() < c.loop)
                ASSERT_NE(pieces.fabric.GetRail(type), nullptr);
            EXPECT_EQ(pool.OwnedCount(), owned) << c.gridSide << ", a loop of " << c.loop;
            EXPECT_LE(owned, std::max<std::size_t>(c.loop + 2, 6)) << c.gridSide;
        }
    }
}

}  // namespace
}  // namespace rr::test
