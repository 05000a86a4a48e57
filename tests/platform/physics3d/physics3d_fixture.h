/*
 * Builds small physics scenes and records the callbacks their objects hear. A test creates boxes
 * and balls, attaches a log to the ones it watches, advances the world in fixed steps, then reads
 * the log by kind. A log hears nothing that happened before it was attached, so attach it before
 * the steps under test. Placing and sizing happen before the first step, so the world first meets
 * each object where the test wants it.
 */
#pragma once
// Small 3D scenes: static boxes, dynamic spheres, and a behaviour that records its callbacks.
#include <string>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/physics3d.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "support/engine_fixture.h"

namespace test {

// Records every physics callback its object hears.
class ContactLog3D : public platform::Behaviour {
 public:
  struct Entry {
    std::string kind;  // "enter", "exit", "trigger enter", "trigger exit"
    std::string other;
    std::string otherTag;
    std::vector<platform::ContactPoint> contacts;
  };
  std::vector<Entry> entries;
  // Also counts callbacks here, for objects that are deleted before the test looks.
  int* heard = nullptr;

  // The match is on the exact string, so a misspelt kind counts as 0 and would quietly satisfy a
  // test that expects none.
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries) n += e.kind == kind;
    return n;
  }
  // Null when the kind was never heard. The pointer leads into the vector, which may reallocate on
  // the next callback, so read it before stepping further.
  const Entry* First(const std::string& kind) const {
    for (auto& e : entries)
      if (e.kind == kind) return &e;
    return nullptr;
  }

 protected:
  void OnCollisionEnter(const platform::Collision3D& c) override { Add("enter", c); }
  void OnCollisionExit(const platform::Collision3D& c) override { Add("exit", c); }
  void OnTriggerEnter(platform::Collider3D& c) override {
    Note();
    entries.push_back({"trigger enter", c.gameObject().name(), c.tag(), {}});
  }
  void OnTriggerExit(platform::Collider3D& c) override {
    Note();
    entries.push_back({"trigger exit", c.gameObject().name(), c.tag(), {}});
  }

 private:
  void Note() {
    // The target integer belongs to the test and has to outlive every callback of this object.
    if (heard) ++*heard;
  }
  void Add(const std::string& kind, const platform::Collision3D& c) {
    Note();
    // Names, tags and contacts are stored by value, so an entry stays readable after the other
    // object is destroyed.
    entries.push_back({kind, c.gameObject->name(), c.collider->tag(), c.contacts});
  }
};

class Physics3DTest : public EngineTest {
 protected:
  // One frame of 0.02 s runs exactly one fixed step.
  void Steps(int n) { Frames(n, 0.02f); }

  platform::GameObject& StaticBox(const std::string& name, platform::Vec3 at, platform::Vec3 size,
                                  bool trigger = false) {
    auto& go = platform::GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return go;
  }
  platform::GameObject& Ball(const std::string& name, platform::Vec3 at, float radius = 0.5f) {
    auto& go = platform::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<platform::Rigidbody>();
    go.AddComponent<platform::SphereCollider>().SetRadius(radius);
    return go;
  }
  // Reuses a log that is already there, so repeated calls for one object read the same entries.
  static ContactLog3D& Log(platform::GameObject& go) {
    if (auto* log = go.GetComponent<ContactLog3D>()) return *log;
    return go.AddComponent<ContactLog3D>();
  }
  // The object must already carry a Rigidbody, since the pointer is dereferenced unchecked. A
  // plain StaticBox has none until the test adds it.
  static platform::Rigidbody& Body(platform::GameObject& go) {
    return *go.GetComponent<platform::Rigidbody>();
  }

  platform::Physics3D& physics = engine.Get<platform::Physics3D>();
};

}  // namespace test
