// The banded background: eight vertices in three bands, and the material's colours on them.
#include "games/arcade/woodblock/quad_center_color.h"

#include "platform/object/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"

using namespace platform;
using namespace games::woodblock;

namespace {

using QuadCenterColorTest = test::EngineTest;

TEST_F(QuadCenterColorTest, BandsTakeTheOuterColoursAtTheCornersAndTheInnerOnesInTheMiddle) {
  GameObject& o = GameObject::Create("QuadCenterColor");
  auto& quad = o.AddComponent<QuadCenterColor>();
  // Four different greys, so that a colour on the wrong vertex shows.
  const Color c0 = Color::Hex(0x101010), c1 = Color::Hex(0x202020), c23 = Color::Hex(0x303030),
              c67 = Color::Hex(0x404040);
  quad.bgMat.colors = {{"_Color0", c0}, {"_Color1", c1}, {"_Color23", c23}, {"_Color67", c67}};
  quad.SetColor();
  ASSERT_TRUE(quad.mesh);
  ASSERT_EQ(o.GetComponent<MeshRenderer>()->mesh, quad.mesh);
  // The vertices run clockwise from the top left: 0, 1, 4 and 5 are the corners, and 2, 3, 6 and 7
  // lie on the band edges at 0.2 and -0.2.
  const std::vector<Vec3> vertices{{-0.5f, 0.5f, 0},  {0.5f, 0.5f, 0},  {0.5f, 0.2f, 0},
                                   {0.5f, -0.2f, 0},  {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0},
                                   {-0.5f, -0.2f, 0}, {-0.5f, 0.2f, 0}};
  EXPECT_EQ(quad.mesh->vertices, vertices);
  EXPECT_EQ(quad.mesh->triangles,
            (std::vector<int>{0, 1, 7, 7, 1, 2, 7, 2, 6, 6, 2, 3, 6, 3, 5, 5, 3, 4}));
  // Left corners take _Color0 and right corners _Color1; the inner vertices take _Color23 on the
  // right and _Color67 on the left.
  EXPECT_EQ(quad.mesh->colors, (std::vector<Color>{c0, c1, c23, c23, c1, c0, c67, c67}));
}

}  // namespace
