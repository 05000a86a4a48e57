/*
 * Lets a test build a scene, run it for a number of fixed steps, and then read what its objects
 * heard as plain data. The usual order is to make the objects, attach a recorder with Log, call
 * Steps and look at the entries. A recorder hears nothing from before it was attached, so Log
 * belongs ahead of the steps of interest. Entries are lost when their object is deleted, and the
 * outside counter covers that case.
 */
#pragma once
// Small 2D scenes: static boxes, dynamic balls, and a behaviour that records its callbacks.
#include <string>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "support/engine_fixture.h"

namespace test {

// Records every physics callback its object hears.
class ContactLog2D : public platform::Behaviour {
 public:
  // Names and tags are stored as strings, so an entry stays readable after the other object is
  // gone.
  struct Entry {
    std::string kind;   // "enter", "exit", "trigger enter", "trigger exit"
    std::string other;  // the other collider's object name
    std::string otherTag;
    std::vector<platform::ContactPoint2D> contacts;
    platform::Vec2 relativeVelocity;
  };
  std::vector<Entry> entries;
  // Also counts callbacks here, for objects that are deleted before the test looks.
  int* heard = nullptr;

  // The kind has to match in full: "enter" does not count a "trigger enter".
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }
  // Returns null if there is no such entry. The pointer leads into the vector, so a callback
  // recorded later may leave it dangling; read it before stepping on.
  const Entry* First(const std::string& kind) const {
    for (auto& e : entries)
      if (e.kind == kind) return &e;
    return nullptr;
  }

 protected:
  void OnCollisionEnter2D(const platform::Collision2D& c) override { Add("enter", c); }
  void OnCollisionExit2D(const platform::Collision2D& c) override { Add("exit", c); }
  void OnTriggerEnter2D(platform::Collider2D& c) override {
    Note();
    // A trigger callback brings just the other collider, so contacts and relative velocity stay
    // empty.
    entries.push_back({"trigger enter", c.gameObject().name(), c.tag(), {}, {}});
  }
  void OnTriggerExit2D(platform::Collider2D& c) override {
    Note();
    entries.push_back({"trigger exit", c.gameObject().name(), c.tag(), {}, {}});
  }

 private:
  void Note() {
    if (heard) ++*heard;
  }
  void Add(const std::string& kind, const platform::Collision2D& c) {
    Note();
    entries.push_back(
        {kind, c.gameObject->name(), c.collider->tag(), c.contacts, c.relativeVelocity});
  }
};

class Physics2DTest : public EngineTest {
 protected:
  // One frame of 0.02 s runs exactly one fixed step.
  void Steps(int n) { Frames(n, 0.02f); }

  // Static because it has no Rigidbody2D. Tests add one to the returned object when they want a
  // moving box.
  platform::GameObject& StaticBox(const std::string& name, platform::Vec2 at, platform::Vec2 size,
                                  bool trigger = false) {
    auto& go = platform::GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<platform::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return go;
  }
  platform::GameObject& Ball(const std::string& name, platform::Vec2 at, float radius = 0.5f) {
    auto& go = platform::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<platform::Rigidbody2D>();
    go.AddComponent<platform::CircleCollider2D>().SetRadius(radius);
    return go;
  }
  // Returns the recorder the object already has, so repeated calls share one list of entries.
  static ContactLog2D& Log(platform::GameObject& go) {
    if (auto* log = go.GetComponent<ContactLog2D>()) return *log;
    return go.AddComponent<ContactLog2D>();
  }
  // The object must have a Rigidbody2D, as those from Ball do; the result is dereferenced
  // unchecked.
  static platform::Rigidbody2D& Body(platform::GameObject& go) {
    return *go.GetComponent<platform::Rigidbody2D>();
  }

  platform::Physics2D& physics = engine.Get<platform::Physics2D>();
};

}  // namespace test
