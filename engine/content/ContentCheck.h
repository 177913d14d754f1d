#pragma once
// Checks a whole content folder: loads every file (JSON files and files that a registered loader
// reads; others, such as fonts, are skipped) and gathers every error of every file.
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

class AssetStore;

struct CheckReport {
    int filesChecked = 0;
    std::vector<ContentError> errors;  // file by file, in path order; each error once
};

// Files in `elsewhere` (paths under content/) are left to their own checks.
CheckReport CheckAllFiles(AssetStore& assets, const std::vector<std::string>& elsewhere = {});

}  // namespace engine
