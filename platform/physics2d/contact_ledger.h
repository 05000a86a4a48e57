#pragma once
// Remembers which collider pairs touched after the last physics step and turns this step's
// touches into begin and end events, once per pair. Shared by the 2D and 3D worlds.
//
// Pairs are keyed by the colliders' ids (creation order), so a collider whose engine shapes are
// rebuilt (resized, made a trigger) keeps its pairs, and events come out in a deterministic order.
//
// ContactLedger compares whole steps (for engines that are asked what touches);
// ReportedContactLedger follows an engine that reports each start and stop of a touch.
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>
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
  // order (Box2D and Bullet keep their contact lists): then nothing begins or ends, and no pair
  // waits.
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

// The same pairs and events for an engine that reports when two of its shapes start and stop
// touching (also when a touching shape is destroyed). Reports are recorded as they come, during
// a step or between steps, and turned into events after the step, with ContactLedger's rules
// and order; a step in which nothing began or ended costs next to nothing. `Contact` also names
// the engine's shape pair: the reports of one shape pair compare equal.
template <class Collider, class Contact>
class ReportedContactLedger {
 public:
  using Touch = typename ContactLedger<Collider, Contact>::Touch;
  using Event = typename ContactLedger<Collider, Contact>::Event;

  // A touch with the lower id first, as ContactLedger makes them.
  static Touch Ordered(uint64_t idA, Collider* a, uint64_t idB, Collider* b, bool trigger,
                       const Contact* contact = nullptr) {
    return ContactLedger<Collider, Contact>::Ordered(idA, a, idB, b, trigger, contact);
  }

  // Two shapes started touching (a touch made with ContactLedger::Ordered, with its contact).
  void Began(const Touch& t) {
    Entry& e = entries_[KeyOf(t)];
    e.a = t.a;
    e.b = t.b;
    e.shapes.push_back(t.contact);
    changed_.push_back(KeyOf(t));
  }
  // Two shapes that touched stopped touching, or one of them is being destroyed.
  void Ended(const Touch& t) {
    auto it = entries_.find(KeyOf(t));
    if (it == entries_.end()) return;
    std::erase(it->second.shapes, t.contact);
    changed_.push_back(KeyOf(t));
  }

  // After a step: the pairs that began or ended since the last call, ends first, then begins,
  // each in pair order; a begin carries the contacts of all the pair's touching shapes.
  // `polled` holds the touches the engine does not report, found by this step's own queries
  // (several per pair allowed): such a pair ends at the first step whose queries miss it.
  std::vector<Event> Update(const std::vector<Touch>& polled) {
    std::vector<Key> keys = std::move(changed_);
    changed_.clear();
    keys.insert(keys.end(), lastPolled_.begin(), lastPolled_.end());
    lastPolled_.clear();
    for (const Touch& t : polled) {
      Entry& e = entries_[KeyOf(t)];
      e.a = t.a;
      e.b = t.b;
      e.polled = true;
      keys.push_back(KeyOf(t));
      lastPolled_.push_back(KeyOf(t));
    }
    if (keys.empty()) return {};
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<Event> events, begins;
    for (const Key& key : keys) {
      auto it = entries_.find(key);
      if (it == entries_.end()) continue;
      Entry& e = it->second;
      bool touching = !e.shapes.empty() || e.polled;
      e.polled = false;
      if (touching && !e.delivered) {
        e.delivered = true;
        e.refA = e.a;
        e.refB = e.b;
        begins.push_back({true, key.trigger, e.refA, e.refB, e.shapes});
        ++pairCount_;
      } else if (!touching && e.delivered) {
        events.push_back({false, key.trigger, std::move(e.refA), std::move(e.refB), {}});
        --pairCount_;
      }
      if (!touching) entries_.erase(it);
    }
    events.insert(events.end(), std::make_move_iterator(begins.begin()),
                  std::make_move_iterator(begins.end()));
    return events;
  }

  // Pairs touching as of the last Update.
  size_t pairCount() const { return pairCount_; }

 private:
  struct Key {
    uint64_t idA, idB;
    bool trigger;
    auto operator<=>(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return size_t(k.idA * 0x9E3779B97F4A7C15ull ^ k.idB << 1 ^ uint64_t(k.trigger));
    }
  };
  struct Entry {
    Collider* a = nullptr;  // valid while a shape or this step's queries hold the pair
    Collider* b = nullptr;
    std::vector<Contact> shapes;  // the engine's shape pairs touching now
    bool polled = false;          // found by this step's queries
    bool delivered = false;       // its begin went out, its end has not
    Ref<Collider> refA, refB;     // taken when the begin went out
  };
  static Key KeyOf(const Touch& t) { return {t.idA, t.idB, t.trigger}; }

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<Key> changed_;     // reported since the last Update, repeats allowed
  std::vector<Key> lastPolled_;  // found by the last Update's queries
  size_t pairCount_ = 0;
};

}  // namespace platform
