/*
 * Lays out UTF-8 text as one quad per glyph and submits the quads as a single draw command.
 * GetBounds and Submit both get the mesh from GlyphMesh, which compares the fields with the copies
 * kept from the last layout and calls Layout when one differs. Layout measures in font pixels with
 * y upwards and applies the scale only as it writes vertices.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/BitmapFont.h"

namespace engine {
namespace {

// Code points of UTF-8 text; malformed bytes are skipped.
std::vector<uint32_t> Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that cannot
    // start a character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload. For E2 82 AC it is 0x0F, so cp goes 0x2, 0x82,
    // 0x20AC.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A broken sequence loses only its lead byte, so C3 41 still yields the letter A.
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
    if (ok) out.push_back(cp);
  }
  return out;
}

}  // namespace

void TextMesh::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  FIELD(v, text);
  FIELD(v, characterSize);
  FIELD(v, fontSize);
  FIELD(v, lineSpacing);
  FIELD(v, anchor);
  FIELD(v, alignment);
  FIELD(v, color);
}

// A new field that affects the layout must be added both to this comparison and to the copies in
// Layout. The cached sizes start at -1, so the default fields trigger the first layout.
const Mesh& TextMesh::GlyphMesh() const {
  if (laidOut_ != text || laidOutSize_ != characterSize || laidOutFontSize_ != fontSize ||
      laidOutSpacing_ != lineSpacing || laidOutAnchor_ != anchor || laidOutAlignment_ != alignment ||
      laidOutColor_ != color)
    Layout();
  return *mesh_;
}

void TextMesh::Layout() const {
  laidOut_ = text;
  laidOutSize_ = characterSize;
  laidOutFontSize_ = fontSize;
  laidOutSpacing_ = lineSpacing;
  laidOutAnchor_ = anchor;
  laidOutAlignment_ = alignment;
  laidOutColor_ = color;
  mesh_->Clear();
  const BitmapFont* font = BitmapFont::Default();
  if (font == nullptr) return;

  // A characterSize of 0.5 with fontSize 20 gives 0.5 x 20 x 0.1 = 1 metre per kPixelHeight.
  // Negative font sizes also count as 10.
  const float scale = characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) * 0.1f /
                      BitmapFont::kPixelHeight;
  const float lineHeight = BitmapFont::kPixelHeight * lineSpacing;
  // Starting with one line means empty text still has a line, and a trailing newline adds an empty
  // one to the block's height.
  std::vector<std::vector<uint32_t>> lines(1);
  for (uint32_t cp : Decode(text)) {
    if (cp == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(cp);
  }
  std::vector<float> widths;
  float widest = 0;
  for (const auto& line : lines) {
    float w = 0;
    for (uint32_t cp : line)
      if (const auto* g = font->Find(cp)) w += g->advance;
    widths.push_back(w);
    widest = std::max(widest, w);
  }
  // Depends on TextAnchor listing three columns per row from the top: MiddleRight is 5, so column
  // 2 and row 1, which puts the origin at the block's right edge, halfway up.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  // Block origin: top-left corner of the first line's box, placed by the anchor.
  const float left = -widest * static_cast<float>(column) * 0.5f;
  const float top = blockHeight * static_cast<float>(row) * 0.5f;
  const float ascent = BitmapFont::kPixelHeight * 0.8f;

  std::vector<Vec3> v;
  std::vector<Vec2> uv;
  std::vector<Color> c;
  std::vector<Vec3> n;
  std::vector<uint32_t> t;
  for (size_t l = 0; l < lines.size(); ++l) {
    // Alignment moves a line only within the widest one: widths 100 and 60 leave 40 free, so a
    // centred line starts 20 further right.
    const float free = widest - widths[l];
    float x = left + (alignment == TextAlignment::Center ? free * 0.5f : alignment == TextAlignment::Right ? free : 0);
    const float baseline = top - ascent - lineHeight * static_cast<float>(l);
    for (uint32_t cp : lines[l]) {
      const auto* g = font->Find(cp);
      // Characters the font lacks take no space, just as in the width pass; the two must agree or
      // aligned lines would shift.
      if (g == nullptr) continue;
      const auto base = static_cast<uint32_t>(v.size());
      const Vec2 lo = Vec2(x, baseline) + g->min, hi = Vec2(x, baseline) + g->max;
      // Corners go from lo up, across and down to match the uv order below; the two triangles
      // share the first and third corners.
      v.insert(v.end(), {Vec3(lo.x, lo.y, 0) * scale, Vec3(lo.x, hi.y, 0) * scale, Vec3(hi.x, hi.y, 0) * scale,
                         Vec3(hi.x, lo.y, 0) * scale});
      uv.insert(uv.end(), {g->uvMin, {g->uvMin.x, g->uvMax.y}, g->uvMax, {g->uvMax.x, g->uvMin.y}});
      c.insert(c.end(), 4, color);
      n.insert(n.end(), 4, Vec3(0, 0, -1));
      t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      x += g->advance;
    }
  }
  mesh_->SetVertices(std::move(v));
  mesh_->SetUv(std::move(uv));
  mesh_->SetColors(std::move(c));
  mesh_->SetNormals(std::move(n));
  mesh_->SetTriangles(std::move(t));
  mesh_->RecalculateBounds();
}

Bounds TextMesh::GetBounds() const {
  return GlyphMesh().GetBounds().Transformed(transform().LocalToWorldMatrix());
}

void TextMesh::Submit(const CameraView&, std::vector<DrawCommand>& out) {
  const Mesh& mesh = GlyphMesh();
  const BitmapFont* font = BitmapFont::Default();
  if (mesh.VertexCount() == 0 || font == nullptr) return;
  DrawCommand draw;
  // The command points at the cached mesh, so a new layout before it is drawn would change what
  // appears.
  draw.mesh = &mesh;
  // A material in slot 0 takes the place of the font's default.
  draw.material = MaterialFor(0) ? MaterialFor(0) : font->DefaultMaterial().get();
  draw.model = transform().LocalToWorldMatrix();
  draw.castShadows = false;
  out.push_back(draw);
}

}  // namespace engine
