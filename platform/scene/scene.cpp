/*
 * Defines the destructor where GameObject is complete, as deleting the roots requires.
 */
#include "platform/scene/scene.h"

#include "platform/object/game_object.h"

namespace platform {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

}  // namespace platform
