#pragma once
// The HUD's pictures of the weapons: white silhouettes on clear ground, drawn from
// rectangles (a weapon's blocks seen from its side), written as PNG sprites; and the view
// through a rifle scope.
#include <filesystem>
#include <string>
#include <vector>

namespace chargen {

struct IconRect {
  float x0, y0, x1, y1;  // any units: the picture is fitted to the rectangles' bounds
};

bool WriteIcon(const std::filesystem::path& file, const std::vector<IconRect>& rects, std::string& error);
// A square picture: black round a clear lens that carries a thin cross with thicker posts
// toward its rim.
bool WriteScope(const std::filesystem::path& file, std::string& error);

}  // namespace chargen
