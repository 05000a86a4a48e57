#pragma once
// Remembers which collider pairs touched after the last physics step and turns this step's
// touches into begin and end events, once per pair. Shared by the 2D and 3D worlds.
//
// Pairs are keyed by the colliders' ids (creation order), so a collider whose engine shapes are
// rebuilt (resized, made a trigger) keeps its pairs, and events come out in a deterministic order.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/object/ref.h"

namespace platform {

// `Contact` describes one contact point of a pair seen from a to b; its Flip() turns it to be
// seen from b to a.
template <class Collider, class Contact>
class ContactLedger {
 public:
  // Two colliders touching after a step, through one pair of engine shapes.
  struct Touch {
    uint64_t idA, idB;
    Collider* a;
    Collider* b;
    bool trigger;
    bool hasContact = false;
    Contact contact{};
    bool lingers = false;  // missing from one step only does not end the pair
  };
  // A pair that began or ended touching; `contacts` is empty for ends.
  struct Event {
    bool begin;
    bool trigger;
    Ref<Collider> a, b;
    std::vector<Contact> contacts;
  };

  // A touch with the lower id first (the contact flipped when the two are swapped).
  static Touch Ordered(uint64_t idA, Collider* a, uint64_t idB, Collider* b, bool trigger,
                       const Contact* contact = nullptr) {
    Touch t{idA, idB, a, b, trigger};
    if (contact) {
      t.hasContact = true;
      t.contact = *contact;
    }
    if (idA > idB) {
      std::swap(t.idA, t.idB);
      std::swap(t.a, t.b);
      t.contact.Flip();
    }
    return t;
  }

  // Compares this step's touches (made with Ordered, several per pair allowed) with the last
  // step's. Ends come first, then begins, each in pair order.
  std::vector<Event> Update(std::vector<Touch> touches) {
    if (SameAsLastStep(touches)) return {};
    std::sort(touches.begin(), touches.end(),
              [](const Touch& x, const Touch& y) { return Key(x) < Key(y); });
    std::vector<Pair> now;
    now.reserve(touches.size());
    std::vector<Event> begins, events;
    size_t old = 0;
    for (size_t i = 0; i < touches.size();) {
      const Touch& t = touches[i];
      size_t end = i + 1;
      while (end < touches.size() && Key(touches[end]) == Key(t)) ++end;
      for (; old < pairs_.size() && Key(pairs_[old]) < Key(t); ++old)
        Missing(pairs_[old], now, events);
      if (old < pairs_.size() && Key(pairs_[old]) == Key(t)) {
        now.push_back(std::move(pairs_[old++]));  // moved: no reference counting per step
        now.back().lingers = t.lingers;
        now.back().missed = false;
      } else {
        // Only a new pair needs its contacts: merge those of all its engine shapes.
        Event e{true, t.trigger, t.a, t.b, {}};
        for (size_t k = i; k < end; ++k)
          if (touches[k].hasContact) e.contacts.push_back(touches[k].contact);
        begins.push_back(std::move(e));
        now.push_back({t.idA, t.idB, t.trigger, t.a, t.b, t.lingers, false});
      }
      i = end;
    }
    for (; old < pairs_.size(); ++old) Missing(pairs_[old], now, events);
    pairs_ = std::move(now);
    anyMissed_ = std::any_of(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.missed; });
    events.insert(events.end(), std::make_move_iterator(begins.begin()),
                  std::make_move_iterator(begins.end()));
    return events;
  }

  size_t pairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    uint64_t idA, idB;
    bool trigger;
    Ref<Collider> a, b;
    bool lingers;
    bool missed;  // was missing from the last step
  };
  template <class T>
  static std::tuple<uint64_t, uint64_t, bool> Key(const T& t) {
    return {t.idA, t.idB, t.trigger};
  }
  // Most steps of a settled scene report the very touches of the last step in the very same
  // order (the engines keep their contact lists): then nothing begins or ends, and no pair waits.
  bool SameAsLastStep(const std::vector<Touch>& touches) {
    bool same = !anyMissed_ && touches.size() == lastTouches_.size();
    for (size_t i = 0; same && i < touches.size(); ++i) same = Seen(touches[i]) == lastTouches_[i];
    if (same) return true;
    lastTouches_.clear();
    for (const Touch& t : touches) lastTouches_.push_back(Seen(t));
    return false;
  }
  static std::tuple<uint64_t, uint64_t, bool, bool> Seen(const Touch& t) {
    return {t.idA, t.idB, t.trigger, t.lingers};
  }

  // A known pair that is not touching in this step: it ends, or waits one step if it lingers.
  static void Missing(Pair& p, std::vector<Pair>& now, std::vector<Event>& events) {
    bool gone = !p.a || !p.b;
    if (p.lingers && !p.missed && !gone) {
      p.missed = true;
      now.push_back(std::move(p));
    } else {
      events.push_back({false, p.trigger, std::move(p.a), std::move(p.b), {}});
    }
  }

  std::vector<Pair> pairs_;                                              // sorted by key
  std::vector<std::tuple<uint64_t, uint64_t, bool, bool>> lastTouches_;  // in the order given
  bool anyMissed_ = false;
};

}  // namespace platform
