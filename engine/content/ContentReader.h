#pragma once
// Reads the three kinds of JSON content file into assets.
//
// Template: the root object. An object is
//   {"name": "Saw", "tag": "Saw", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],    (local; Euler degrees)
//    "components": [{"type": "Saw.Rotor", "enabled": true, "fields": {"angularSpeed": 360}}],
//    "children": [ ...objects... ]}
// and every key may be left out (the name defaults to the file's stem for a root, "Object" below).
// An instance of another template, in place of an object:
//   {"instance": "saws/static-m.json", "name": "Saw1", "position": [2, 0, 3],
//    "overrides": {".": {"Saw.Rotor": {"angularSpeed": 480}},
//                  "Blade": {"active": false, "Saw.BaseSaw": {"dirt": "Saw1/Blade/Dirt"}}},
//    "components": [...], "children": [...]}                              (added to the instance)
// Override keys are paths below the instance's root ("." for the root itself); each names object
// properties (tag, active, position, rotation, scale) and component types (the object's first
// component of that type) with field values. Inner instances' overrides apply before outer ones.
// Scene: {"scene": "Game", "buildIndex": 1, "roots": [ ...objects or instances... ]}.
// Data asset: {"asset": "ShopCore.ShopData", "fields": {...}}.
//
// Paths in values lead from the file's root ("Body/Blade"; "." is the root); in a scene file the
// first step names a root ("Canvas/Label"). Values written in an override are paths of the file
// they are written in. The whole hierarchy is built before any value is read, so a path may name an
// object written later in the file.
#include <memory>
#include <string>

#include "engine/content/FieldContext.h"
#include "engine/content/Json.h"

namespace engine {

class Asset;

// The asset the document describes; none when it has errors (they are in the context).
std::shared_ptr<Asset> ReadJsonAsset(const Json& document, const std::string& path, LoadContext& context);

}  // namespace engine
