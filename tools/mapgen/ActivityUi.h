#pragma once
// The screens of the maps' activities: a canvas of their own over the map's UI, panels with
// a title, and buttons that send a message to an object of the scene.
#include <string>

#include "tools/scenekit/SceneFile.h"
#include "tools/shellgen/UiNodes.h"

namespace mapgen {

using shellgen::json;
using shellgen::Xy;

// A screen-space canvas scaled from 1280 x 720, drawn over the map's own UI.
scenekit::SceneNode& ActivityCanvas(scenekit::SceneFile& scene, const std::string& name);
// A dark panel centred on the screen with a title line at its top.
scenekit::SceneNode& Panel(scenekit::SceneNode& parent, const std::string& name, const std::string& title, json size,
                           json position = Xy(0, 0));
// A button whose click sends `message` to the object at `targetPath`.
scenekit::SceneNode& MessageButton(scenekit::SceneNode& parent, const std::string& name, const std::string& text,
                                   json size, json position, const std::string& targetPath, const std::string& message);

}  // namespace mapgen
