/*
 * Lays the road piece by piece, each new one starting where the last one ended. GenerateNext picks
 * a level-up or a random piece, PrepareRoad sets its mirroring, and GenerateRoadPart places it and
 * moves `roadpos`, `roadrot` and the road checker on to its exit. After the first stretch, each
 * section entered in order builds one more piece, so the road keeps its lead over the board.
 * ResetBoat picks from the poses stored on those entries.
 */
#include "games/boarddrift/level_controller.h"

#include <algorithm>

#include "games/arcade/pools/pool_manager.h"
#include "games/boarddrift/boat.h"
#include "games/boarddrift/road_checker.h"
#include "games/boarddrift/road_part.h"
#include "platform/scene/time.h"
#include "platform/util/random.h"

using namespace platform;

namespace games::boarddrift {

namespace {
constexpr int kFirstStraights = 5;
constexpr int kMaxRejections = 100;

// A coin toss as the road makes it: a whole number -1 or 0, acting on 0.
bool CoinToss() { return Random::Range(-1, 1) == 0; }
}  // namespace

void LevelController::Awake() {
  _partId = _roadPartIdStarting;
  spc = std::make_unique<pools::SpawnChance>(_roadTemplates);
}

void LevelController::Start() {
  for (size_t i = 0; i < _roadTemplates.size(); ++i)
    if (Peek(_roadTemplates[i].original).direction() == 0) {
      roadLine_ = i;
      break;
    }
  StartCoroutine(BuildFirstRoad());
}

Routine LevelController::BuildFirstRoad() {
  // These are laid without GenerateNext: with the default start of -1, `_partId` passes 0 here
  // without a level-up and stands at 4 afterwards, so the first one falls due at 20.
  for (int i = 0; i < kFirstStraights; ++i)
    GenerateRoadPart(PrepareRoad(roadLine().original, false));
  for (int i = 0; i < _blocksBeforeBoat; ++i) {
    GenerateNext();
    co_await NextFrame();
  }
}

RoadPart& LevelController::Peek(const Template& t) { return *pools::PoolManager::Get<RoadPart>(t); }

void LevelController::GenerateNext() {
  if (_partId % _partsToLevelUp == 0 || isNeedToSpawnLevelup) {
    RoadPart& levelup = Peek(_roadTemplateLevelup);
    const GameObject* last = _roadPartCurrent ? &_roadPartCurrent->gameObject() : nullptr;
    // CheckRoad is true when the area is taken: a random piece goes down instead and the flag
    // keeps the level-up owed, so one due at 20 is tried again at 21, 22 and so on until it fits.
    if (_roadChecker->CheckRoad(levelup.check1Pos(), levelup.check2Pos(), false, last)) {
      isNeedToSpawnLevelup = true;
      GetRandomRoad();
      return;
    }
    isNeedToSpawnLevelup = false;
    GenerateRoadPart(PrepareRoad(_roadTemplateLevelup, false));
    return;
  }
  GetRandomRoad();
}

void LevelController::GetRandomRoad() {
  bool mirror = false;
  const pools::SpawnChanceTemplate& chosen = GetRandomRoadTemplate(mirror);
  GenerateRoadPart(PrepareRoad(chosen.original, mirror));
}

bool LevelController::Fits(RoadPart& candidate, bool mirror, int& newDir) const {
  // From a balance of 0 a piece may lead anywhere from -2 to 2. At 2 the top falls to 1, so a
  // straight piece is refused and only a turn back the other way passes.
  const int low = dir < -1 ? 0 : dir == -1 ? -1 : -2;
  const int high = dir <= 1 ? 2 : 1;
  newDir = dir + (mirror ? -candidate.direction() : candidate.direction());
  if (candidate.direction() == 0 && zeros >= 2) return false;
  if (newDir < low || newDir > high) return false;
  const GameObject* last = _roadPartCurrent ? &_roadPartCurrent->gameObject() : nullptr;
  return !_roadChecker->CheckRoad(candidate.check1Pos(), candidate.check2Pos(), mirror, last);
}

const pools::SpawnChanceTemplate& LevelController::GetRandomRoadTemplate(bool& mirror) {
  mirror = CoinToss();
  const pools::SpawnChanceTemplate* candidate = &_roadTemplates.at(size_t(spc->GetItemId()));
  int newDir = dir;
  for (int rejections = 0; !Fits(Peek(candidate->original), mirror, newDir);) {
    // Each pick is tried on both sides, so 100 refusals use up 50 picks; the straight piece then
    // ends the search, even as a third in a row.
    if (++rejections >= kMaxRejections) {
      candidate = &roadLine();
      mirror = false;
      newDir = dir;
      break;
    }
    // Alternately the other side of the same piece and the next template.
    if (rejections % 2 == 1)
      mirror = !mirror;
    else
      candidate = &_roadTemplates.at(size_t(spc->GetItemIdNext()));
  }
  if (Peek(candidate->original).direction() != 0) {
    zeros = 0;
    dir = newDir;
  } else {
    ++zeros;
    // A straight piece lets the balance drift home: half the time 2 becomes 1 and -1 becomes 0.
    if (CoinToss()) dir += dir > 0 ? -1 : dir < 0 ? 1 : 0;
  }
  return *candidate;
}

RoadPart& LevelController::PrepareRoad(const Template& t, bool mirror) {
  RoadPart& piece = Peek(t);
  if (piece.direction() != 0) ++_roadTurnsCurrent;
  Transform& tr = piece.transform();
  const Vec3 s = tr.localScale();
  // Written for both cases, since a pooled copy may still be mirrored from its last use.
  tr.SetLocalScale({mirror ? -1.0f : 1.0f, s.y, s.z});
  return piece;
}

void LevelController::GenerateRoadPart(RoadPart& piece) {
  _roadPartCurrent = piece;
  Transform& t = piece.transform();
  t.SetPosition(roadpos);
  t.SetRotation(_roadChecker->transform().rotation());
  // The exit's world position is right only once the piece has been placed and turned.
  if (GameObject* out = piece.out()) {
    roadpos = out->transform().position();
    // Rotations ignore scale: a mirrored piece turns its exit the other way.
    const float sign = t.localScale().x < 0 ? -1.0f : 1.0f;
    // A piece at 90 degrees with an exit turned by 90 leads on at 180, or at 0 when mirrored.
    roadrot = Quat::Euler(0, 0, t.eulerAngles().z + sign * out->transform().localEulerAngles().z);
  }
  piece.gameObject().SetActive(true);
  ++_partId;
  roadpos.z -= _heightDelta;
  _roadChecker->transform().SetPosition(roadpos);
  _roadChecker->transform().SetRotation(roadrot);
}

void LevelController::EnterSection(int id, Vec3, Quat) {
  // Entering the same piece again, or one out of order, is ignored, so a section builds just one
  // new piece.
  if (id != _sectionCounter + 1) return;
  if (Boat* boat = Boat::instance()) {
    _playerPositionCurrent = boat->transform().position();
    _playerRotoaotionCurrent = boat->transform().rotation();
    entries_.push_back({_playerPositionCurrent, _playerRotoaotionCurrent, played_});
    // Only pieces still kept behind the board can take it back.
    while (int(entries_.size()) > std::max(1, _blocksAfterBoat)) entries_.pop_front();
  }
  _sectionCounter = id;
  onSectionEntered.Invoke(id);
  GenerateNext();
}

void LevelController::Update() {
  if (Boat* boat = Boat::instance(); boat && boat->isPlaying) played_ += Time::deltaTime();
}

void LevelController::ResetBoat() {
  Boat* boat = Boat::instance();
  if (!boat) return;
  Vec3 position = _playerPositionCurrent;
  Quat rotation = _playerRotoaotionCurrent;
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    position = it->position;
    rotation = it->rotation;
    // With 20 s played and entries at 17, 18.2 and 19.4, the last is 0.6 s old and is passed over;
    // 18.2 is 1.8 s old and is taken.
    if (played_ - it->playedAt >= kSecondChanceLeadIn) break;
  }
  boat->SetPosition(position, rotation);
}

}  // namespace games::boarddrift
