#pragma once
// The player's reduced-motion choice: no flying particles and no screen shake. Particle systems
// read it; a game that shakes its camera reads it before shaking.
namespace platform::motion {

bool Reduced();
void SetReduced(bool reduced);

}  // namespace platform::motion
