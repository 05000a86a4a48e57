#pragma once
// The endless road, built piece by piece ahead of the board. Each new piece is chosen among
// weighted templates so that it does not overlap the road already built and the road does not
// wind too far to one side; it comes from its template's pool and is laid at the road checker,
// the marker at the open end. Every twentieth piece is a level-up piece. The road also keeps
// the board's pose at the last pieces entered, where the second chance puts it back: at the last
// one, or an earlier one when the last was entered too short a time before the end, so that the
// player can still make the turn.
#include <deque>
#include <vector>

#include "games/arcade/pools/singleton_mono.h"
#include "games/arcade/pools/spawn_chance.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/object/ref.h"
#include "platform/util/event.h"

namespace games::boarddrift {

class RoadChecker;
class RoadPart;

class LevelController : public pools::SingletonMono<LevelController> {
 public:
  static constexpr float kDefaultHeightDelta = 3;

  // --- layout values ---
  std::vector<pools::SpawnChanceTemplate> _roadTemplates;  // the first straight one is _roadLine
  platform::Template _roadTemplateLevelup;
  platform::Ref<RoadChecker> _roadChecker;
  int _blocksBeforeBoat = 8;  // pieces built ahead at the start
  int _blocksAfterBoat = 3;   // pieces kept behind the board
  float _heightDelta = kDefaultHeightDelta;
  int _roadPartIdStarting = -1;
  int _partsToLevelUp = 20;

  // --- state ---
  platform::Vec3 roadpos;  // where the next piece starts
  platform::Quat roadrot;
  int zeros = 0;  // straight pieces chosen in a row
  int dir = 0;    // turn balance
  bool isNeedToSpawnLevelup = false;
  // Raised with each section id the board enters in order.
  platform::Event<int> onSectionEntered;

  RoadChecker* roadChecker() const { return _roadChecker.get(); }
  int blocksAfterBoat() const { return _blocksAfterBoat; }
  float heightDelta() const { return _heightDelta; }
  int partId() const { return _partId; }
  int generatedRoadParts() const { return _partId - _roadPartIdStarting; }
  RoadPart* roadPartCurrent() const { return _roadPartCurrent.get(); }
  int roadTurnsCurrent() const { return _roadTurnsCurrent; }
  int sectionCounter() const { return _sectionCounter; }
  const pools::SpawnChanceTemplate& roadLine() const { return _roadTemplates.at(roadLine_); }

  // Builds the next piece: the level-up piece when its id is due (or owed) and it fits, else
  // a random one.
  void GenerateNext();
  // Builds a random piece that fits (see GetRandomRoadTemplate).
  void GetRandomRoad();
  // The board entered piece `id`: counted only as the next section in order.
  void EnterSection(int id, platform::Vec3 position, platform::Quat rotation);
  // Second chance: the board back where it entered the last counted section, or the latest one
  // entered at least kSecondChanceLeadIn seconds of play before now (the oldest kept when none).
  void ResetBoat();
  static constexpr float kSecondChanceLeadIn = 1.5f;

  // Chooses a piece for the end of the road and whether it is mirrored; updates `zeros` and
  // `dir`. After 100 refusals the straight piece, untested.
  const pools::SpawnChanceTemplate& GetRandomRoadTemplate(bool& mirror);
  // Whether `candidate` fits at the end of the road: a free area, not a third straight, and a
  // turn balance within the range `dir` allows. `newDir` gets the balance it would make.
  bool Fits(RoadPart& candidate, bool mirror, int& newDir) const;
  // Lays `piece` at the end of the road and moves the end on.
  void GenerateRoadPart(RoadPart& piece);
  // A pooled copy of `t`, mirrored or not, counted when it turns.
  RoadPart& PrepareRoad(const platform::Template& t, bool mirror);

 protected:
  void Awake() override;
  void Start() override;
  // Counts the time the board moves, to tell how long before the end a section was entered.
  void Update() override;

 private:
  platform::Routine BuildFirstRoad();
  // The parked copy the pool would hand out next (read for its area and turn).
  static RoadPart& Peek(const platform::Template& t);

  std::unique_ptr<pools::SpawnChance> spc;
  size_t roadLine_ = 0;
  int _partId = -1;
  platform::Ref<RoadPart> _roadPartCurrent;
  int _roadTurnsCurrent = 0;
  int _sectionCounter = 0;
  platform::Vec3 _playerPositionCurrent;
  platform::Quat _playerRotoaotionCurrent;
  // The board's poses at the last sections entered, newest last, with the play time then.
  struct EntryPose {
    platform::Vec3 position;
    platform::Quat rotation;
    float playedAt;
  };
  std::deque<EntryPose> entries_;
  float played_ = 0;
};

}  // namespace games::boarddrift
