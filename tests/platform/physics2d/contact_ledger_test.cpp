/*
 * Checks the bookkeeping that turns touching shapes into begin and end events for pairs of
 * colliders, using small fakes instead of a physics engine. The first ledger is told in each
 * Update what touches now and works out the changes itself. The second also takes Began and Ended
 * reports between updates, and a pair lasts while a report or a polled touch holds it. In both,
 * Ordered puts the lower id first, so a pair is the same pair whichever way round it is given.
 */
#include "platform/physics2d/contact_ledger.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Lifeline;

// The Lifeline belongs to the collider and goes with it, which is how an event's handle can read
// null after the collider is deleted.
struct FakeCollider {
  const Lifeline& lifeline() const { return life; }
  Lifeline life;
};
// The normal is 1 or -1 so that a flip shows in its sign. Equality takes in the shape as well,
// which tells apart two contacts of one pair with the same normal.
struct FakeContact {
  int normal;
  int shape = 0;  // which engine shape pair
  void Flip() { normal = -normal; }
  bool operator==(const FakeContact&) const = default;
};
using Ledger = platform::ContactLedger<FakeCollider, FakeContact>;
using Reported = platform::ReportedContactLedger<FakeCollider, FakeContact>;

class ContactLedgerTest : public ::testing::Test {
 protected:
  Ledger::Touch Touch(int a, int b, bool trigger = false) {
    FakeContact c{1};
    return Ledger::Ordered(a, &colliders[a], b, &colliders[b], trigger, &c);
  }
  FakeCollider colliders[4];
  Ledger ledger;
};

TEST_F(ContactLedgerTest, PairsBeginOnceAndEndOnceEndsFirst) {
  // Given out of order on purpose: the events come back sorted by ids, (0, 3) before (1, 2).
  auto events = ledger.Update({Touch(1, 2), Touch(2, 1), Touch(0, 3, true)});
  ASSERT_EQ(events.size(), 2u) << "the same pair twice (two shapes) begins once";
  EXPECT_TRUE(events[0].begin);
  EXPECT_EQ(events[0].a.get(), &colliders[0]);
  EXPECT_EQ(events[1].contacts.size(), 2u) << "both shapes' contacts";
  // Touch(2, 1) had normal 1 as seen from 2. Putting 1 first swaps the sides and flips it to -1.
  EXPECT_EQ(events[1].contacts[1].normal, -1) << "seen from the lower id";

  // One of the two touches of (1, 2) is gone, but the pair still has the other, so nothing ends.
  EXPECT_TRUE(ledger.Update({Touch(1, 2), Touch(0, 3, true)}).empty());

  // A changed trigger flag ends the pair as its old kind and begins it again as the new one. With
  // the end of (0, 3) that makes three events, the ends ahead of the begin.
  events = ledger.Update({Touch(1, 2, true)});  // made a trigger; the other pair parted
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FALSE(events[0].begin);
  EXPECT_EQ(events[0].a.get(), &colliders[0]);
  EXPECT_FALSE(events[1].begin);
  EXPECT_FALSE(events[1].trigger);
  EXPECT_TRUE(events[2].begin);
  EXPECT_TRUE(events[2].trigger);
  EXPECT_TRUE(events[1].contacts.empty());
}

TEST_F(ContactLedgerTest, LingeringPairsSurviveOneMissingStep) {
  auto lingering = [&] {
    auto t = Touch(0, 1);
    t.lingers = true;
    return t;
  };
  ledger.Update({lingering()});
  EXPECT_TRUE(ledger.Update({}).empty());
  EXPECT_TRUE(ledger.Update({lingering()}).empty()) << "back again: never ended";
  // The return renewed the allowance, so this miss is forgiven again. The second miss in a row, on
  // the next update, ends the pair.
  EXPECT_TRUE(ledger.Update({}).empty());
  auto events = ledger.Update({});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].begin);
}

TEST_F(ContactLedgerTest, PairWithADeletedColliderEndsAtOnce) {
  auto owned = std::make_unique<FakeCollider>();
  auto t = Ledger::Ordered(7, owned.get(), 0, &colliders[0], false);
  // Lingering would normally carry the pair over one missed update, but a deleted collider cancels
  // that.
  t.lingers = true;
  ledger.Update({t});
  owned.reset();
  auto events = ledger.Update({});
  ASSERT_EQ(events.size(), 1u);
  // Id 7 is the higher one, so the deleted collider is side b, and its handle reads null.
  EXPECT_EQ(events[0].b.get(), nullptr);
  EXPECT_EQ(ledger.pairCount(), 0u);
}

class ReportedContactLedgerTest : public ContactLedgerTest {
 protected:
  Reported::Touch Shape(int a, int b, int shape, bool trigger = false) {
    FakeContact c{1, shape};
    return Reported::Ordered(a, &colliders[a], b, &colliders[b], trigger, &c);
  }
  Reported reported;
};

TEST_F(ReportedContactLedgerTest, APairLastsFromItsFirstShapeToItsLast) {
  reported.Began(Shape(2, 1, 0));
  reported.Began(Shape(1, 2, 1));
  reported.Began(Shape(0, 3, 0, true));
  auto events = reported.Update({});
  ASSERT_EQ(events.size(), 2u) << "two shapes of one pair begin once";
  EXPECT_EQ(events[0].a.get(), &colliders[0]) << "in pair order";
  EXPECT_TRUE(events[1].begin);
  ASSERT_EQ(events[1].contacts.size(), 2u) << "both shapes' contacts";
  EXPECT_EQ(events[1].contacts[0].normal, -1) << "seen from the lower id";

  // Names the same ids, in the same order, and the same shape number as the report that began it.
  reported.Ended(Shape(2, 1, 0));
  EXPECT_TRUE(reported.Update({}).empty()) << "the other shape still touches";
  reported.Ended(Shape(1, 2, 1));
  reported.Ended(Shape(0, 3, 0, true));
  reported.Began(Shape(0, 3, 1, true));  // parted and met again within one step
  reported.Began(Shape(0, 2, 0));
  reported.Ended(Shape(0, 2, 0));  // met and parted within one step
  // Just the net change counts: (1, 2) lost its last shape and ends, (0, 3) swapped shape 0 for
  // shape 1 and goes on, and (0, 2) came and went unseen. That leaves one pair.
  events = reported.Update({});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].begin);
  EXPECT_EQ(events[0].b.get(), &colliders[2]);
  EXPECT_EQ(reported.pairCount(), 1u);
}

TEST_F(ReportedContactLedgerTest, PolledPairsEndAtTheFirstStepThatMissesThem) {
  auto polled = [&] { return Reported::Ordered(3, &colliders[3], 1, &colliders[1], true); };
  ASSERT_EQ(reported.Update({polled(), polled()}).size(), 1u);
  EXPECT_TRUE(reported.Update({polled()}).empty());
  reported.Began(Shape(1, 3, 0, true));  // the engine takes the pair over (a body made dynamic)
  // Nothing is polled here, yet the pair goes on without a new begin, because the report now holds
  // it.
  EXPECT_TRUE(reported.Update({}).empty());
  reported.Ended(Shape(1, 3, 0, true));
  auto events = reported.Update({});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FALSE(events[0].begin);
  EXPECT_EQ(reported.pairCount(), 0u);
}

TEST_F(ReportedContactLedgerTest, PairWithADeletedColliderEndsWithoutIt) {
  auto owned = std::make_unique<FakeCollider>();
  FakeContact c{1};
  auto shape = Reported::Ordered(7, owned.get(), 0, &colliders[0], false, &c);
  reported.Began(shape);
  // Uses up the begin event, so that the later update has just the end to return.
  reported.Update({});
  reported.Ended(shape);  // the engine reports the end while the collider goes
  owned.reset();
  auto events = reported.Update({});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].b.get(), nullptr);
  EXPECT_EQ(reported.pairCount(), 0u);
}

}  // namespace
