#pragma once
// The knife-throwing game of one level: picks this level's wheel, throws the ready knife on a
// press, slides the next one in, scores each knife that sticks, bursts the wheel when every
// knife is in and ends the game on the first failed throw. A new level is a reload of the scene
// (the session keeps the score), so the controller lives for one wheel.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/animator.h"
#include "platform/routine/routine.h"
#include "platform/ui/image.h"

namespace games::dadivuzer {

class DadivuZer : public platform::Behaviour {
 public:
  // Icons in the row; AmmoCount may not exceed it.
  static constexpr int kIconCount = 10;
  // Speed of a thrown knife, units per second, straight up.
  static constexpr float kThrowSpeed = 20;
  // Where the wheel rests; a bounce lifts it to kBounceHeight and back.
  static constexpr float kCircleHeight = 1.4f;
  static constexpr float kBounceHeight = 1.5f;
  // Where a new knife appears, where its slide aims and where it comes to rest.
  static constexpr float kSpawnHeight = -6;
  static constexpr float kSlideTarget = -3;
  static constexpr float kReadyHeight = -3.48f;
  // Tint of a used knife icon.
  static constexpr platform::Color kUsedIconColor{0.09433961f, 0.09433961f, 0.09433961f,
                                                  0.5803922f};

  // State of HitEffectAnim played once when a throw fails.
  static constexpr const char* kHitState = "Hit";

  // The controller of the running scene, set when it starts.
  static platform::Ref<DadivuZer> instance;
  // True once a throw has failed in this scene; every later press and contact is ignored.
  static bool GameLosed;

  // Layout values.
  platform::Ref<platform::Rigidbody2D> KnifeRb;  // the ready knife (first the scene's own)
  std::vector<platform::Template> Levels;        // one wheel per level, repeated in turn
  std::vector<platform::Ref<platform::Image>> KnivesAmmoSprites{4};  // the scene gives ten
  platform::Template AddScoreText;                                   // pop-up per stuck knife
  platform::Template Knife;                                          // copied for each reload
  platform::Ref<platform::Animator> HitEffectAnim;                   // plays kHitState on failure

  // State of the level.
  platform::Ref<platform::GameObject> CurCircle;  // this level's copy of its wheel template
  int KnivesAmmo = 4;                             // knives for this wheel once started

  // Called by a knife that has stuck in the wheel: 10 points, a pop-up and a bounce.
  void KnifeStuck();
  // Started by a knife whose throw failed: ends the game on the result screen the score decides.
  platform::Routine Lose();

  int knivesShooted() const { return KnivesShooted; }
  bool canShoot() const { return CanShoot; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool ThrowPressed() const;
  void Throw();
  void SetCirclePosition(float y);
  platform::Routine Bounce();
  platform::Routine Win();
  platform::Routine CircleHit();
  platform::Routine CreateNewKnife();

  int KnivesShooted = 0;
  bool CanShoot = true;
};

}  // namespace games::dadivuzer
