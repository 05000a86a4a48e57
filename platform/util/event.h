#pragma once
// Multicast callback: listeners subscribe while they are interested and unsubscribe by id.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using ListenerId = uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds a listener; keep the id to remove it again.
  ListenerId Add(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn), nullptr});
    return lastId_;
  }
  // Adds a listener that lives only as long as its owner: `ownerAlive` is the owner's lifeline
  // token (see Lifeline), and once it reads false the listener is skipped and dropped, so a
  // handler of a destroyed object never runs even if the object never removed it.
  ListenerId AddOwned(std::shared_ptr<const bool> ownerAlive, Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn), std::move(ownerAlive)});
    return lastId_;
  }
  // Removes a listener; an unknown id is ignored.
  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAll() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }
  size_t Count() const { return listeners_.size(); }

  // Calls every listener in the order they were added. Listeners added or removed during the
  // call take effect for the next call (we iterate over a copy).
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    std::erase_if(listeners_, [](const Entry& e) { return e.ownerGone(); });
    auto snapshot = listeners_;
    for (auto& e : snapshot)
      if (!e.ownerGone()) e.fn(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
    std::shared_ptr<const bool> owner;  // none: the listener stays until removed

    bool ownerGone() const { return owner && !*owner; }
  };
  // Mutable: a call drops the listeners whose owners are gone.
  mutable std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace platform
