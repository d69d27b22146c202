/*
 * Checks materials, textures and fog settings as plain data, with no window or GL context.
 * Materials are set by property name and read back, and their shader name decides blending,
 * sidedness and program. Textures are sampled and read on the CPU, where coordinates outside the
 * image clamp and bad input is refused. Fog is checked as a factor that runs from 1, no fog, down
 * to 0, all fog.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(Material, NamedPropertiesReadBackAndMissingOnesHaveDefaults) {
  Material m;
  m.SetColor("_BaseColor", Color::Red());
  m.SetFloat("_ReflectionStrength", 0.4f);
  m.SetInt("_StencilComp", 6);
  m.SetTextureOffset("_MainTex", {0.25f, 0});
  EXPECT_EQ(m.GetColor("_BaseColor"), Color::Red());
  EXPECT_FLOAT_EQ(m.GetFloat("_ReflectionStrength"), 0.4f);
  EXPECT_EQ(m.GetInt("_StencilComp"), 6);
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vec2(0.25f, 0));
  // Setting the offset alone leaves the scale at one, so the texture is not shrunk to nothing.
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vec2(1.f));
  // "_BaseColor" was made red above, yet color() stays white: the two are separate properties.
  EXPECT_EQ(m.color(), Color::White());
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.f);
  EXPECT_TRUE(m.HasProperty("_StencilComp"));
  EXPECT_FALSE(m.HasProperty("_Missing"));
}

TEST(Material, AnInstanceChangesWithoutTouchingTheShared) {
  auto shared = std::make_shared<Material>("Standard");
  shared->SetColor(Color::Blue());
  auto instance = shared->Clone();
  instance->SetColor(Color::Green());
  EXPECT_EQ(shared->color(), Color::Blue());
  EXPECT_EQ(instance->color(), Color::Green());
}

TEST(Material, ShaderNameChoosesHowItBlendsAndWhichProgramDrawsIt) {
  struct Case {
    const char* shader;
    BlendMode blend;
    bool doubleSided;
    ShaderProgramKind program;
  };
  // Names in one family can differ: "Sprites/Diffuse" is lit and "Sprites/Default" is not, though
  // both blend and show both sides. "Text/Unlit" blends too but stays single sided.
  for (const Case& c : {Case{"Standard", BlendMode::Opaque, false, ShaderProgramKind::Lit},
                        Case{"Transparent/Cutout/Diffuse Double sided", BlendMode::Cutout, true, ShaderProgramKind::Lit},
                        Case{"Sprites/Diffuse", BlendMode::Transparent, true, ShaderProgramKind::Lit},
                        Case{"Sprites/Default", BlendMode::Transparent, true, ShaderProgramKind::Unlit},
                        Case{"Particles/Additive", BlendMode::Additive, true, ShaderProgramKind::Unlit},
                        Case{"Unlit/Color", BlendMode::Opaque, false, ShaderProgramKind::Unlit},
                        Case{"Unlit/Texture", BlendMode::Opaque, false, ShaderProgramKind::Unlit},
                        Case{"Text/Unlit", BlendMode::Transparent, false, ShaderProgramKind::Unlit},
                        Case{"Projector/Light", BlendMode::Transparent, false, ShaderProgramKind::Projector}}) {
    const Material m(c.shader);
    EXPECT_EQ(m.Blend(), c.blend) << c.shader;
    EXPECT_EQ(m.DoubleSided(), c.doubleSided) << c.shader;
    EXPECT_EQ(m.Program(), c.program) << c.shader;
  }
  // A shader set later chooses again.
  Material changed("Standard");
  changed.SetShader("Mobile/Particles/Alpha Blended");
  EXPECT_EQ(changed.Program(), ShaderProgramKind::Unlit);
}

TEST(Texture, BilinearSamplingWithClampedEdgesGivesAGradient) {
  Texture t(2, 1);
  t.wrapMode = WrapMode::Clamp;
  t.SetPixel(0, 0, Color::Black());
  t.SetPixel(1, 0, Color::White());
  // Pixel centres lie at u = 0.25 and 0.75. At u = 0 the sample falls between pixel -1 and pixel
  // 0, and clamping makes both black; a repeating texture would mix in white from the other edge.
  EXPECT_NEAR(t.Sample({0.f, 0.5f}).r, 0.f, 1e-3f);
  // Halfway between the two centres, so black and white weigh the same.
  EXPECT_NEAR(t.Sample({0.5f, 0.5f}).r, 0.5f, 1e-2f);
  EXPECT_NEAR(t.Sample({1.f, 0.5f}).r, 1.f, 1e-3f);
  // Reads outside the image, or of a face it lacks, give the nearest pixel it has.
  EXPECT_EQ(t.GetPixel(5, -3), Color::White());
  EXPECT_EQ(t.GetPixel(0, 0, 4), Color::Black());
}

TEST(Texture, OutOfRangeWritesAreIgnoredAndReadsClamp) {
  Texture t(2, 2, Color::Black());
  t.SetPixel(5, -1, Color::White());
  t.SetPixel(1, 1, Color::White());
  EXPECT_EQ(t.GetPixel(0, 0), Color::Black());
  EXPECT_EQ(t.GetPixel(9, 9), Color::White());
  // Three bytes cannot cover four pixels, so the data is refused and the call says so.
  EXPECT_FALSE(t.SetPixelData(std::vector<uint8_t>(3)));
}

// Both loaders report failure by a null pointer, which callers have to check.
TEST(Texture, UnreadableDataIsNoTexture) {
  const std::vector<uint8_t> junk = {1, 2, 3, 4, 5};
  EXPECT_EQ(Texture::FromEncoded(junk, "junk"), nullptr);
  EXPECT_EQ(Texture::LoadPng("/nonexistent/file.png"), nullptr);
}

TEST(RenderSettings, FogThinsWithDistanceByItsMode) {
  RenderSettings s;
  EXPECT_FLOAT_EQ(s.FogFactor(500), 1.f);  // fog off
  s.fog = true;
  s.fogMode = FogMode::Linear;
  s.fogStartDistance = 10;
  s.fogEndDistance = 110;
  // (110 - 60) / (110 - 10) = 0.5.
  EXPECT_FLOAT_EQ(s.FogFactor(60), 0.5f);
  // Past the end distance the same formula gives -0.9, so the factor must be clamped to 0.
  EXPECT_FLOAT_EQ(s.FogFactor(200), 0.f);
  s.fogMode = FogMode::Exponential;
  s.fogDensity = 0.01f;
  EXPECT_NEAR(s.FogFactor(100), std::exp(-1.f), 1e-5f);
  s.fogMode = FogMode::ExponentialSquared;
  // Density times distance is 0.01 * 100 = 1, and 1 squared is still 1, so both exponential modes
  // give the same value here.
  EXPECT_NEAR(s.FogFactor(100), std::exp(-1.f), 1e-5f);
}
